-- The shop files a party's papers apart from its event photos.
Insert Into HT_FileGroup (ID, ParentID, Code, Name, OrderNo) Values (2, 1, '01', '证件资料', 1);
Insert Into HT_FileGroup (ID, ParentID, Code, Name, OrderNo) Values (3, 1, '02', '活动照片', 2);
