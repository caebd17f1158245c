-- The book shop's warehouses, accounts and staff as the drop-down fields
-- list them; customers and suppliers come with their contacts before.
Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '门市库', 2);
Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (3, 0, '03', '退货库', 3);
Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (2, '02', '工商银行基本户', 2);
Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (3, '03', '微信商户', 3);
Insert Into RS_Employee (ID, Code, Name, NewDepartMent, OrderNo, GroupID) Values (1, 'E001', '林晓月', '门市部', 1, 1);
Insert Into RS_Employee (ID, Code, Name, NewDepartMent, OrderNo, GroupID) Values (2, 'E002', '周建国', '采购部', 2, 2);
Insert Into RS_Employee (ID, Code, Name, NewDepartMent, OrderNo, GroupID) Values (3, 'E003', '陈静', '仓储部', 3, 3);
