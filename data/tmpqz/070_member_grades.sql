-- Member card kinds (YHType 1 discount card, 2 stored-value card, 3 count
-- card; Agio the discount factor) and member grades: a member whose points
-- pass Data gets the grade and its discount factor Agio.
Create Table Mem_YHType (ID Long, Code Text(50), Name Text(50), Agio Double Default 1, YHType Long Default 1, OrderNo Long Default 0);
Insert Into Mem_YHType (ID, Code, Name, Agio, YHType, OrderNo) Values (1, '01', '普通折扣卡', 0.95, 1, 1);
Insert Into Mem_YHType (ID, Code, Name, Agio, YHType, OrderNo) Values (2, '02', '储值卡', 0.9, 2, 2);
Insert Into Mem_YHType (ID, Code, Name, Agio, YHType, OrderNo) Values (3, '03', '读书会计次卡', 1, 3, 3);

Create Table Mem_Grade (ID Long, Name Text(50), Data Double Default 0, Agio Text(20), OrderNo Long Default 0);
Insert Into Mem_Grade (ID, Name, Data, Agio, OrderNo) Values (1, '普通会员', 0, '0.98', 1);
Insert Into Mem_Grade (ID, Name, Data, Agio, OrderNo) Values (2, '银卡会员', 500, '0.95', 2);
Insert Into Mem_Grade (ID, Name, Data, Agio, OrderNo) Values (3, '金卡会员', 2000, '0.9', 3);
Insert Into Mem_Grade (ID, Name, Data, Agio, OrderNo) Values (4, '钻石会员', 5000, '0.85', 4);
