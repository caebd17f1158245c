-- Category lists: one Pub_TypeList row per list, its entries in Pub_TypeDetail
-- (by ObjID) unless the list names a table of its own.
Create Table Pub_TypeList (ID Long, Code Text(50), Name Text(50), GridType Long, DataField Text(50), tblName Text(50), NotDropDown Long Default 0, OrderNo Long);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (1, 'Unit', '计量单位', 0, '', '', 0, 1);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (2, 'Currency', '币种', 0, '', '', 0, 2);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (3, 'PayType', '结算方式', 0, '', '', 0, 3);

Create Table Pub_TypeDetail (ID Long, ObjID Long, ParentID Long Default 0, Code Text(50), Name Text(100), Data Text(50), OrderNo Long, InOutType Long Default 0, ForeColor Long Default 0, BackColor Long Default 0, Remark Text(255));
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (1, 1, '01', '本', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (2, 1, '02', '册', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (3, 1, '03', '套', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (4, 1, '04', '盒', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (5, 1, '05', '包', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (6, 2, 'RMB', '人民币', '1', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7, 3, '01', '现金', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8, 3, '02', '银行转账', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (9, 3, '03', '微信支付', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (10, 3, '04', '支付宝', '', 4);
