-- The employee list's service and age columns, figured once a day.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'RZDate', '入职日期', '入职日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'WorkYears', '工龄', '工龄', 700, 3, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'birthday', '出生日期', '出生日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'Age', '年龄', '年龄', 700, 3, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'ZZState', '在职状态', '在职状态', 900, 8, 1, '', 0, 10, 0, '', 0, '', 0);
