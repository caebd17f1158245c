-- The customer form's mobile, QQ and web site, checked for duplicates with
-- the code, name and phone when a customer is saved.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (211, 2101, 2101, 6, 2, 1, 1, '手机', 'MobileTel', 'MobileTel', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212, 2101, 2101, 6, 4, 1, 1, 'QQ', 'QQ', 'QQ', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (213, 2101, 2101, 7, 2, 1, 1, '网址', 'CorpWebUrl', 'CorpWebUrl', 0, 0, 0, 0, 0, 0, 0);
