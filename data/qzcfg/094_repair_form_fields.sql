-- The repair layout's state and end date, the fields its save follows the
-- equipment by: 在修 or 在检 marks the equipment as under repair, anything
-- else as sound again. The repair number the shop sees stays 维修单号
-- (Code); the record's own BillCode is numbered by the save.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (611, 6003, 6003, 4, 2, 1, 1, '维修状态', 'WXState', 'WXState', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (612, 6003, 6003, 4, 4, 1, 1, '完工日期', 'WXEndDate', 'WXEndDate', 0, 0, 0, 0, 0, 0, 0);
