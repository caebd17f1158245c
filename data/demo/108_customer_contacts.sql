-- The people the shop deals with at its first customers.
Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Birthday, Memo) Values (1, 1, 1, '王老师', '教务主任', '13805710001', '0571-88120001', 'wang@wsl-school.cn', #1978-03-12#, '教辅征订');
Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Birthday, Memo) Values (2, 1, 2, '陈会计', '财务', '13805710002', '0571-88120003', '', Null, '开票与结算');
Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Birthday, Memo) Values (3, 2, 1, '赵馆长', '馆长', '13905710110', '0571-87990110', 'zhao@xhlib.cn', #1970-11-02#, '季度采购');
Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Birthday, Memo) Values (4, 2, 2, '周编目', '采编部', '13905710111', '0571-87990112', '', Null, '');
Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name, HeadShip, MobileTel, Phone, Email, Birthday, Memo) Values (5, 3, 1, '孙会长', '会长', '13905710088', '', '', Null, '读书会活动');
