-- 客房资料 (1196) among the hotel commands: the list of rooms by room type.
-- The list window gives a group its own layout (GridType) as it does the
-- shop's party groups.
Alter Table Hotel_Group Add GridType Long Default 0;
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (317, 17, '1196', '客房资料', 'AAAAAAAAAAAAAAA', 13);
