-- The customer list's query box offers a customer's province and city (the
-- province's cities follow the province chosen there); the list keeps them
-- among its hidden columns.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'CorpProvince', '省份', '省份', 900, 8, 1, '', 1, 11, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'CorpCity', '城市', '城市', 900, 8, 1, '', 1, 12, 0, '', 1, '', 0);
