-- The rights of the member list's 缴费记录 tab (its grid 3106 + 10000): who
-- may see, add, change and delete the money paid onto members' cards.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (316, 7, '13106', '会员缴费', 'AAAAAAAAAAAAAAA', 6);
