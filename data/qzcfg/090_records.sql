-- The configured record tables of the equipment records: their input
-- layouts (DBTblList with the fields in DBTblField), the related rows that
-- go with a deleted record (SysTblRelD), the check-item grid of the
-- pass or no-pass dialog (199) and the equipment list (6001).
Create Table SysTblRelD (ID Long, TableName Text(100), TableRel Text(250), RelKey Text(50), RelKey2 Text(50), Remark Text(100));
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (6001, 0, 6001, 0, 'EquipMent', '设备档案', '设备档案', 'Equip_Group', 'v_EquipMent', 1, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (6003, 0, 6003, 0, 'Equip_WX', '设备维修记录', '设备维修记录', '', 'Equip_WX', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (6022, 0, 6022, 0, 'Equip_JYJLM', '设备检验记录', '设备检验记录', '', 'Equip_JYJLM', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (1, 6001, 6001, 1, 2, 1, 1, '设备编号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (2, 6001, 6001, 1, 4, 1, 1, '设备名称', 'Name', 'Name', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (3, 6001, 6001, 2, 2, 1, 1, '规格型号', 'Spec', 'Spec', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (4, 6001, 6001, 2, 4, 1, 1, '使用部门', 'UseDepartment', 'UseDepartment', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (5, 6001, 6001, 3, 2, 1, 1, '登记数量', 'AmountDJ', 'AmountDJ', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (6, 6001, 6001, 3, 4, 1, 1, '单价', 'Price', 'Price', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (7, 6001, 6001, 4, 2, 1, 1, '登记人', 'BillMan', 'BillMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (8, 6001, 6001, 4, 4, 1, 1, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
-- A unit's manual or photo: chosen with the button beside 附件, kept in the
-- picture folder (or the shared folder) below Equip and the unit's code.
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (600101, 6001, 6001, 5, 2, 1, 1, '附件', 'FilePath', 'FilePath', 0, 1, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (600102, 6001, 6001, 5, 4, 1, 1, '文件类型', 'FileExt', 'FileExt', 0, 0, 0, 1, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (600103, 6001, 6001, 6, 2, 1, 1, '文件名称', 'FileName', 'FileName', 0, 0, 0, 0, 0, 0, 0);
Update DBTblList Set ParentPath = 'Equip' Where ID = 6001;
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (9, 6003, 6003, 1, 2, 1, 1, '维修单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (10, 6003, 6003, 1, 4, 1, 1, '设备名称', 'Name', 'Name', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (11, 6003, 6003, 2, 2, 1, 1, '维修日期', 'WXDate', 'WXDate', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (13, 6003, 6003, 2, 4, 1, 1, '维修人', 'WXMan', 'WXMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (14, 6003, 6003, 3, 2, 1, 1, '维修费用', 'WXMoney', 'WXMoney', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (15, 6003, 6003, 3, 4, 1, 1, '维修内容', 'WXCont', 'WXCont', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (16, 6022, 6022, 1, 2, 1, 1, '检验名称', 'DJName', 'DJName', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (17, 6022, 6022, 1, 4, 1, 1, '检验日期', 'JYDate', 'JYDate', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (18, 6022, 6022, 2, 2, 1, 1, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (6027, 0, 6027, 0, 'Equip_IOM', '设备出库单', '设备出库单', '', 'Equip_IOM', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (19, 6027, 6027, 1, 2, 1, 1, '单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (20, 6027, 6027, 1, 4, 1, 1, '出入库类型', 'ZCIOType', 'ZCIOType', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (21, 6027, 6027, 2, 2, 1, 1, '日期', 'IODate', 'IODate', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (22, 6027, 6027, 2, 4, 1, 1, '领用项目', 'ProjName', 'ProjName', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (23, 6027, 6027, 3, 2, 1, 1, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
Insert Into SysTblRelD (ID, TableName, TableRel, RelKey, RelKey2, Remark) Values (1, 'EquipMent', 'Equip_WX|Equip_FS|Equip_ZCBG|Equip_ZCCZ', 'ObjID', '', '设备的维修、损耗、变更与处置');
Insert Into SysTblRelD (ID, TableName, TableRel, RelKey, RelKey2, Remark) Values (2, 'Equip_DJJH', 'Equip_DJJHD', 'PID', '', '检验计划的设备');
Insert Into SysTblRelD (ID, TableName, TableRel, RelKey, RelKey2, Remark) Values (3, 'Equip_BYJH', 'Equip_BYJHD', 'PID', '', '保养计划的设备');
Insert Into SysTblRelD (ID, TableName, TableRel, RelKey, RelKey2, Remark) Values (4, 'Equip_JYJLM', 'Equip_JYJLD', 'PID', '', '检验记录的明细');

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (199, 0, '检查项目', 'Equip_JYJLD', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (199, 'Name', '检查项目', '检查项目', 2000, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (199, 'Result', '结果', '结果', 1000, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (199, 'Remark', '说明', '说明', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6001, 0, '设备档案', 'EquipMent', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'ID', '序号', '序号', 600, 8, 1, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'Code', '设备编号', '设备编号', 1200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'Name', '设备名称', '设备名称', 1600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'Spec', '规格型号', '规格型号', 1400, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'groupname', '分类', '分类', 1000, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'UseDepartment', '使用部门', '使用部门', 1000, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'AmountDJ', '登记数量', '登记数量', 900, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'AmountKC', '库存数量', '库存数量', 900, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'SumP', '金额', '金额', 1000, 8, 1, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 11, 0, '', 0, '', 0);
-- The unit's file, which 查看附件 opens from the list.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'FilePath', '附件', '附件', 1600, 8, 1, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'FileName', '文件名称', '文件名称', 1000, 8, 1, '', -1, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'FileExt', '文件类型', '文件类型', 600, 8, 1, '', -1, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6001, 'RelPath', '附件目录', '附件目录', 1000, 8, 1, '', -1, 15, 0, '', 0, '', 0);
