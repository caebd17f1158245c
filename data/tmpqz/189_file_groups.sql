-- The file groups of record attachments: the groups under the root are the
-- tabs above a record's pictures; new pictures go to the chosen one.
Create Table HT_FileGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0);
Insert Into HT_FileGroup (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '00', '附件分组', 0);
