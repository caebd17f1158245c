-- The equipment commands of the 固定资产 page in the function tree, open by
-- default: the register's list and the two plan reports; and the equipment
-- reports for the administrators and the shop managers.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (340, 14, '1209', '设备档案', 'AAAAAAAAAAAAAAA', 32);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (341, 14, '1203', '维修计划', 'AAAAAAAAAAAAAAA', 33);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (342, 14, '1204', '检验计划', 'AAAAAAAAAAAAAAA', 34);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 340, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 341, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 342, 'AAAAAAAAAAAAAAA', 0, 102);
Update Sys_Permission Set PermString = PermString & '6032|6036|6065|6122|' Where IsRpt = 1 And RoleID = 100059 And UserID In (102, 103);
