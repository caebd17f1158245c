-- The list windows of the basic-data commands 出版社 (1206, row 610) and
-- 图书分类 (1610, row 78), with the columns they show.
Insert Into TypeList (ID, Code, Name, TableName, TableGroup, ParentKey, ViewName, GridType, GridTypeG, GridTypeCmb) Values (610, 'CBS', '出版社', 'Pub_Publisher', '', '', '', 2101, 0, 0);
Insert Into TypeList (ID, Code, Name, TableName, TableGroup, ParentKey, ViewName, GridType, GridTypeG, GridTypeCmb) Values (78, 'BookClass', '图书分类', 'Pub_TypeDetail', '', '', 'v_BookClass', 2102, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2101, 0, '出版社列表', 'Pub_Publisher', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'Code', '出版社编号', '出版社编号', 1200, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'Name', '出版社名称', '出版社名称', 3000, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'LinkMan', '联系人', '联系人', 1000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'Phone', '电话', '电话', 1400, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2101, 'Address', '地址', '地址', 3000, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2102, 0, '图书分类列表', 'Pub_TypeDetail', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2102, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2102, 'Code', '分类编号', '分类编号', 1200, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2102, 'Name', '分类名称', '分类名称', 2400, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2102, 'Remark', '说明', '说明', 3000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
