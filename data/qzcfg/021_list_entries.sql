-- The edition's list entries: what the list window lists for each entry
-- the menus and pickers open (suppliers 1, customers 2, members 3 and 5,
-- employees 7): the table, its group table and group field, the layout
-- of its columns and its navigation lists (Pub_TypeList ids).
Alter Table SoftParm Add Caption Text(100);
Alter Table SoftParm Add TableName Text(100);
Alter Table SoftParm Add ViewName Text(100);
Alter Table SoftParm Add ParentKey Text(50);
Alter Table SoftParm Add GridType Long;

Insert Into SoftParm (SoftID, Name, Caption, TableGroup, TableName, ViewName, ParentKey, GridType, StrNavIndex) Values (1, '供应商', '供应商资料', 'Pub_VenGroup', 'Pub_Vender', '', 'GroupID', 1001, '25');
Insert Into SoftParm (SoftID, Name, Caption, TableGroup, TableName, ViewName, ParentKey, GridType, StrNavIndex) Values (2, '客户资料', '客户资料', 'Pub_CusGroup', 'Pub_Customer', '', 'GroupID', 2013, '25');
Insert Into SoftParm (SoftID, Name, Caption, TableGroup, TableName, ViewName, ParentKey, GridType, StrNavIndex) Values (3, '会员资料', '会员资料', 'Mem_Group', 'Member', '', 'GroupID', 3001, '21');
Insert Into SoftParm (SoftID, Name, Caption, TableGroup, TableName, ViewName, ParentKey, GridType, StrNavIndex) Values (5, '会员资料', '会员资料', 'Mem_Group', 'Member', '', 'GroupID', 3001, '21');
Insert Into SoftParm (SoftID, Name, Caption, TableGroup, TableName, ViewName, ParentKey, GridType, StrNavIndex) Values (7, '员工资料', '员工资料', 'RS_EmpGroup', 'RS_Employee', '', 'GroupID', 7001, '');
