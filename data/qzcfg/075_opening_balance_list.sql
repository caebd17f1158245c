-- 期初余额 (1220): what each customer owed, each supplier was owed and
-- each cash or bank account held when the shop began its books, listed
-- from layout row 4139.
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (4139, 0, 4139, 0, 'Pub_OpenBalance', '期初余额', '期初余额', '', '', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4139, 0, '期初余额列表', 'Pub_OpenBalance', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Kind', '类别', '类别', 1000, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Code', '编号', '编号', 1000, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Name', '名称', '名称', 2600, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'BeginDate', '开帐日期', '开帐日期', 1300, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Receivable', '期初应收', '期初应收', 1200, 5, 7, '0.00', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Payable', '期初应付', '期初应付', 1200, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Balance', '账户余额', '账户余额', 1200, 5, 7, '0.00', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4139, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 9, 0, '', 0, '', 0);
-- The entry form of an opening balance.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (723, 4139, 4139, 1, 2, 1, 1, '类别', 'Kind', 'Kind', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (724, 4139, 4139, 1, 4, 1, 1, '开帐日期', 'BeginDate', 'BeginDate', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (725, 4139, 4139, 2, 2, 1, 1, '编号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (726, 4139, 4139, 2, 4, 1, 1, '名称', 'Name', 'Name', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (727, 4139, 4139, 3, 2, 1, 1, '期初应收', 'Receivable', 'Receivable', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (728, 4139, 4139, 3, 4, 1, 1, '期初应付', 'Payable', 'Payable', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (729, 4139, 4139, 4, 2, 1, 1, '账户余额', 'Balance', 'Balance', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (730, 4139, 4139, 5, 2, 1, 3, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
