-- The member lists' tabs whose rows are imported under the chosen member:
-- 消费单据 (consumption rows become member consumption bills) and 缴费记录,
-- the money paid onto the member's card (Mem_Pay), where the shipped sample
-- 会员缴费导入示例.csv goes.
Alter Table TabPropInfo Add CanImport Long Default 0;
Update TabPropInfo Set CanImport = 0 Where CanImport Is Null;
Update TabPropInfo Set CanImport = 1 Where ID In (23, 26);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (27, 3, 32, 2, 0, 3106, 0, 1, 1, '缴费记录', 'Mem_Pay', '', '', 0, 5, 0, 1);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (28, 5, 32, 2, 0, 3106, 0, 1, 1, '缴费记录', 'Mem_Pay', '', '', 0, 5, 0, 1);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (3106, 0, '会员缴费列表', 'Mem_Pay', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'Code', '缴费单号', '缴费单号', 1400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'JFDate', '缴费日期', '缴费日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'JFValue', '缴费金额', '缴费金额', 1000, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'JF', '赠送积分', '赠送积分', 900, 5, 7, '', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'BillMan', '经手人', '经手人', 900, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3106, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 7, 0, '', 0, '', 0);
