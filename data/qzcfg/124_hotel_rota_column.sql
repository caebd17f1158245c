-- The consumption lines show how a service line's technician was chosen:
-- "轮单" when the line's menu took the rota's next one, whom its save then
-- moves to the rota's end.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Values (2603, 'CusText1', '轮单', '轮单', 700, 8, 1, '', 0, 13, 0, '', 0, '', 0);
