-- The remark texts the demo shop's clerks use most.
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (1, '01', '门市零售', '柜台散客购书', 1);
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (2, '02', '学校教材征订', '按学期征订的教材', 2);
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (3, '03', '出版社新书到货', '', 3);
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (4, '04', '滞销图书退回出版社', '', 4);
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (5, '05', '收到客户货款', '', 5);
Insert Into Pub_Summary (ID, Code, Name, Remark, OrderNo) Values (6, '06', '支付供应商货款', '', 6);
