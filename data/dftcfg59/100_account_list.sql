-- The grid of the account-set chooser: one row per account set of DBList.
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (9001, 59, '帐套列表', 'wzdFile', 1, 0, 0, 300, '');

Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (9001, 'ChineseName', '帐套名称', '帐套名称', 2800, 8, 1, '', 0, 1, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (9001, 'DBName', '帐套代号', '帐套代号', 1400, 8, 1, '', 0, 2, 1, 'Asc', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (9001, 'DBSource', '数据位置', '数据位置', 3600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (9001, 'CreateTime', '创建时间', '创建时间', 2000, 7, 4, 'yyyy-MM-dd HH:mm', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (9001, 'IsDft', '默认', '默认', 700, 11, 4, '', 0, 5, 0, '', 0, '', 0);
