-- Group tables: goods groups and customer groups. ParentID 0 is the top
-- level; OrderNo numbers the top level from 1 and the children of a group
-- from 0; RelKey is the path of IDs from the top (",1,2"). DftPrint is the
-- default printer of a goods group.
Create Table Pub_CJGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0, DftPrint Text(100));
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '图书', 1, ',1');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 1, '0101', '文学', 0, ',1,2');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (3, 1, '0102', '少儿', 1, ',1,3');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (4, 1, '0103', '教辅', 2, ',1,4');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (5, 2, '010101', '小说', 0, ',1,2,5');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (6, 2, '010102', '诗歌散文', 1, ',1,2,6');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (7, 1, '0104', '社科', 3, ',1,7');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (8, 0, '02', '文具', 2, ',8');
Insert Into Pub_CJGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (9, 0, '03', '音像制品', 3, ',9');

Create Table Pub_CusGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0);
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '零售客户', 1, ',1');
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '学校', 2, ',2');
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (3, 2, '0201', '中小学', 0, ',2,3');
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (4, 2, '0202', '高等院校', 1, ',2,4');
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (5, 0, '03', '图书馆', 3, ',5');
