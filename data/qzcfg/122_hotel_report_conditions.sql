-- The condition fields of the hotel reports (the 查询 panel): each list
-- shows the rooms and room types the user's group rights allow, the guest
-- sources and kinds the front desk has written. 宾客统计 compares them on the
-- room bills, 消费排行 on the lines and settlements (room and operator, which
-- both carry), 年度对比 and 客房明细 on the room bills of their lines.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2146, 'CusSource', '客人来源', '客人来源', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2146, 'CusType', '客户类型', '客户类型', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2146, 'GroupName', '房间类型', '房间类型', 0, 8, 1, '', -1, 33, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2146, 'Code', '房号', '房号', 0, 8, 1, '', -1, 34, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2147, 'Code', '房号', '房号', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2147, 'BillMan', '操作员', '操作员', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2150, 'GroupName', '房间类型', '房间类型', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2150, 'Code', '房号', '房号', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2156, 'GroupName', '房间类型', '房间类型', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2156, 'Code', '房号', '房号', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2156, 'CusSource', '客人来源', '客人来源', 0, 8, 1, '', -1, 33, 0, '', 1, '', 0);
