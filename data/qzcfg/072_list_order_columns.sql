-- The lists of parties keep their rows in the order the user gives them:
-- moving a row up or down rewrites OrderNo, which the list carries in a
-- hidden column.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'OrderNo', '序号', '序号', 600, 3, 7, '', -1, 90, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'OrderNo', '序号', '序号', 600, 3, 7, '', -1, 90, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'OrderNo', '序号', '序号', 600, 3, 7, '', -1, 90, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'OrderNo', '序号', '序号', 600, 3, 7, '', -1, 90, 0, '', 0, '', 0);
