-- 客房资料 (1196) among the hotel commands: the list of rooms by room type.
-- The list window gives a group its own layout (GridType) as it does the
-- shop's party groups.
Alter Table Hotel_Group Add GridType Long Default 0;
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (317, 17, '1196', '客房资料', 'AAAAAAAAAAAAAAA', 13);
-- The rooms as 客房资料 lists them: each with its state's name.
Create View v_HotelRoomList As Select H.*, Case H.State When 0 Then '可供' When 1 Then '开单' When 2 Then '预订' When 3 Then '清洁' When 4 Then '维修' When 5 Then '保留' When 6 Then '停用' End As StateName From Hotel H;
