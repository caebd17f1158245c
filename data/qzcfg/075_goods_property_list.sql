-- 商品属性 (8111): the shop's own properties of its goods, each kept in one
-- of the goods record's spare fields (Custom1 to Custom9).
Insert Into TypeList (ID, Code, Name, TableName, TableGroup, ParentKey, ViewName, GridType, GridTypeG, GridTypeCmb) Values (8111, 'CJSX', '商品属性', 'Pub_CJAttr', '', '', '', 8111, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (8111, 0, '商品属性列表', 'Pub_CJAttr', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'Code', '属性编号', '属性编号', 1000, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'Name', '属性名称', '属性名称', 1600, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'FieldName', '保存字段', '保存字段', 1000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'ValueList', '可选值', '可选值', 3600, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (8111, 'Remark', '说明', '说明', 2000, 8, 1, '', 0, 6, 0, '', 0, '', 0);
