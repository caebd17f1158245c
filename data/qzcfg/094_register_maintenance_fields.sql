-- The register's maintenance period in months and the next maintenance it
-- gives, which every saved repair brings forward from its date (locked:
-- the repairs set it).
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (600104, 6001, 6001, 6, 4, 1, 1, '维修周期', 'WXPeriod', 'WXPeriod', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (600105, 6001, 6001, 7, 2, 1, 1, '下次维修', 'WXDateN', 'WXDateN', 0, 0, 0, 1, 0, 0, 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'WXPeriod', '维修周期', '维修周期', 900, 8, 1, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'WXDateN', '下次维修', '下次维修', 1100, 8, 1, '', 0, 13, 0, '', 0, '', 0);

