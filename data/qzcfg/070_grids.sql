-- Grid layouts of the system windows: the company information of the
-- account set (529) and the operation log (110). Shared by every edition.
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (529, 0, '单位资料', 'Sys_Info', 1, 0, 0, 300, '');

Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (529, 'ID', '序号', '序号', 600, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (529, 'Code', '代码', '代码', 1400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (529, 'Name', '项目', '项目', 2000, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (529, 'Cont', '内容', '内容', 4800, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (529, 'IsOrg', '打印变量', '打印变量', 1000, 11, 4, '', -1, 5, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (110, 0, '系统日志', 'Sys_Log', 1, 0, 0, 300, '');

Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'OccurTime', '发生时间', '发生时间', 2000, 7, 4, 'yyyy-mm-dd hh:nn:ss', 0, 1, 1, 'Desc', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'LoginUserName', '操作员', '操作员', 1200, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'Operation', '操作内容', '操作内容', 2000, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'Action', '动作', '动作', 1000, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'BillCode', '单据编号', '单据编号', 1800, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'ComputerName', '计算机名', '计算机名', 1400, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'ComputerIP', 'IP地址', 'IP地址', 1400, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'ComputerUser', '系统用户', '系统用户', 1200, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (110, 'ID', '编号', '编号', 800, 3, 7, '', -1, 9, 0, '', 0, '', 0);
