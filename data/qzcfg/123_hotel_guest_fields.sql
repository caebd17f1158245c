-- The guest's source, sex, party and region on the opening bill (开房单) and
-- on the edit of an open bill (修改单): the guest statistics classify the
-- stays by them. Source and region come from the lists 客人来源 and 客人地区
-- of the account set.
Update OrderList Set Rows = 6 Where ID In (2102, 2108);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210209, 2102, 0, 2102, 5, 2, 1, 1, '客人来源', '客人来源', 'CusSource', 'CusSource', 1, 0, 0, 0, 0, 0, 8);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210210, 2102, 0, 2102, 5, 4, 1, 1, '性别', '性别', 'Sex', 'Sex', 1, 0, 0, 0, 0, 0, 8);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210211, 2102, 0, 2102, 6, 2, 1, 1, '人数', '人数', 'CusCount', 'CusCount', 0, 0, 0, 0, 0, 0, 3);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210212, 2102, 0, 2102, 6, 4, 1, 1, '客人地区', '客人地区', 'CusArea', 'CusArea', 1, 0, 0, 0, 0, 0, 8);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210809, 2108, 0, 2108, 5, 2, 1, 1, '客人来源', '客人来源', 'CusSource', 'CusSource', 1, 0, 0, 0, 0, 0, 8);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210810, 2108, 0, 2108, 5, 4, 1, 1, '性别', '性别', 'Sex', 'Sex', 1, 0, 0, 0, 0, 0, 8);
Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (210811, 2108, 0, 2108, 6, 2, 1, 1, '客人地区', '客人地区', 'CusArea', 'CusArea', 1, 0, 0, 0, 0, 0, 8);
