-- The demo hotel's rooms and their prices are kept by the administrators.
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 317, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 317, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 317, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 317, 'XXXXXXXXXXXXXXX', 0, 106);
