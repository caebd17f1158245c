-- Unit conversions (XS base units per unit) and currencies (XS the rate to
-- the base currency), read in OrderNo order; the base of the last currency
-- row is the currency new bills start with.
Create Table Sys_UnitTran (ID Long, BaseUnit Text(50), Name Text(50), XS Double Default 1, OrderNo Long Default 0);
Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (1, '本', '本', 1, 1);
Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (2, '本', '册', 1, 2);
Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (3, '本', '包', 10, 3);
Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (4, '本', '捆', 20, 4);
Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (5, '本', '箱', 50, 5);

Create Table Sys_MoneyTran (ID Long, BaseUnit Text(50), Name Text(50), XS Double Default 1, OrderNo Long Default 0);
Insert Into Sys_MoneyTran (ID, BaseUnit, Name, XS, OrderNo) Values (1, '人民币', '人民币', 1, 1);
Insert Into Sys_MoneyTran (ID, BaseUnit, Name, XS, OrderNo) Values (2, '人民币', '港币', 0.92, 2);
Insert Into Sys_MoneyTran (ID, BaseUnit, Name, XS, OrderNo) Values (3, '人民币', '美元', 7.2, 3);
