-- What the list windows navigate and group by: the list of regions (25)
-- and the field it fills, the employees' groups (departments), and
-- the group tables' own layout (GridType 0: the list's own).
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (25, 'Area', '所在地区', 12, '', '', 0, 25);
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (25001, 25, 0, '01', '西湖区', 1);
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (25002, 25, 0, '02', '拱墅区', 2);
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (25003, 25, 0, '03', '上城区', 3);
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (25004, 25, 0, '04', '滨江区', 4);
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (25005, 25, 0, '05', '余杭区', 5);
Alter Table Pub_Customer Add Area Text(50);
Alter Table Pub_Vender Add Area Text(50);
Create Table RS_EmpGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0, GridType Long Default 0);
Alter Table RS_Employee Add GroupID Long Default 0;
Alter Table Pub_CusGroup Add GridType Long Default 0;
Alter Table Pub_VenGroup Add GridType Long Default 0;
Alter Table Mem_Group Add GridType Long Default 0;
Insert Into RS_EmpGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '门市部', 1, ',1');
Insert Into RS_EmpGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '采购部', 2, ',2');
Insert Into RS_EmpGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (3, 0, '03', '仓储部', 3, ',3');
Insert Into RS_EmpGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (4, 0, '04', '财务部', 4, ',4');
Create Index ix_RS_EmpGroup_ID On RS_EmpGroup (ID);
