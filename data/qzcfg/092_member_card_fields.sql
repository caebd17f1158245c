-- The member card's password and state on the member form: the password is
-- stored as a hash and opens empty; the state is changed by the list's card
-- loss commands only.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310, 3101, 3101, 5, 4, 1, 1, '卡状态', 'UseFlag', 'UseFlag', 0, 0, 0, 1, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (311, 3101, 3101, 6, 2, 1, 1, '卡密码', 'Pwd', 'Pwd', 0, 0, 0, 0, 0, 0, 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'UseFlag', '卡状态', '卡状态', 800, 8, 1, '', 0, 10, 0, '', 0, '', 0);
