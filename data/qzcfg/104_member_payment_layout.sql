-- The entry form of the member list's 缴费记录 tab (grid 3106): money paid
-- onto the member's card with the points it gives. It numbers each payment
-- itself (CZ and the day) and requires the number and the amount; saving or
-- deleting a payment brings the member's balance, points and grade up.
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TGField, TableMain, NeedAuth, ShowSelObj, AutoCode, PreCode, Format, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (3106, 0, 3106, 0, 'Mem_Pay', '会员缴费', '会员缴费', '', '', '', 0, 0, -1, 'CZ', 'yyyymmdd', 3, 4, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310601, 3106, 3106, 1, 2, 1, 1, '缴费单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310602, 3106, 3106, 1, 4, 1, 1, '缴费日期', 'JFDate', 'JFDate', 2, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310603, 3106, 3106, 2, 2, 1, 1, '缴费金额', 'JFValue', 'JFValue', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310604, 3106, 3106, 2, 4, 1, 1, '赠送积分', 'JF', 'JF', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (310605, 3106, 3106, 3, 2, 1, 3, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
-- The member list shows the card's balance beside its points.
Update GridDisp Set OrderNo = 11 Where GridType = 3001 And [Key] = 'UseFlag';
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'TotalJE', '储值余额', '储值余额', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, '', 0);
-- A payment prints as its receipt, filed with the member's card.
Update DBTblList Set ParentPath='往来单位' Where ID = 3106;
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (16, 3106, '会员缴费单.tab', 1);
