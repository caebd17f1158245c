-- 常用摘要 (1054): the usual remark texts a clerk picks when filling in a
-- bill, listed from layout row 122.
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (122, 0, 122, 0, 'Pub_Summary', '常用摘要', '常用摘要', '', '', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (122, 0, '常用摘要列表', 'Pub_Summary', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (122, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (122, 'Code', '摘要编号', '摘要编号', 1200, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (122, 'Name', '摘要', '摘要', 3600, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (122, 'Remark', '说明', '说明', 3000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
-- The entry form of a remark text.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (720, 122, 122, 1, 2, 1, 1, '摘要编号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (721, 122, 122, 1, 4, 1, 1, '摘要', 'Name', 'Name', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (722, 122, 122, 2, 2, 1, 3, '说明', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
