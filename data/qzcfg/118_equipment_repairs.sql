-- 设备档案's tab of the unit's repairs, where a repair is added for it.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (65, 6001, 0, 1, 0, 6003, 0, 1, 1, '维修记录', 'Equip_WX', '', '', 0, 5, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6003, 0, '设备维修记录', 'Equip_WX', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'Code', '维修单号', '维修单号', 1100, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'WXDate', '维修日期', '维修日期', 1100, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'WXMan', '维修人', '维修人', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'WXMoney', '维修费用', '维修费用', 900, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6003, 'WXCont', '维修内容', '维修内容', 2000, 8, 1, '', 0, 6, 0, '', 0, '', 0);
