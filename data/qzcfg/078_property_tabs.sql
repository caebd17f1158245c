-- The property tabs under the lists of customers (2), suppliers (1),
-- members (3, 5) and employees (7): optional main tabs (TabPropM, whose
-- TabData names the tab set) and the tabs of each set (TabPropInfo, by
-- SoftID and ObjID). ControlType is the page: 2 photo, 4 detail text,
-- 5 related records (OrderType: the bills of a bill type, TabData 7 shows
-- a bill's lines beside it), 6 attachments, 7 remark.
Create Table TabPropM (ID Long, SoftID Long, OrderNo Long Default 0, TabData Long Default 0, GridType Long Default 0,
  GridChild Long Default 0, HasToolBar Long Default 0, TabVisible Long Default 1, TabCaption Text(50),
  TableName Text(100), ChildTableName Text(100), ViewName Text(100), GridChildWidth Long Default 0,
  ControlType Long Default 0, OrderType Long Default 0);
Create Table TabPropInfo (ID Long, SoftID Long, ObjID Long Default 0, OrderNo Long Default 0, TabData Long Default 0,
  GridType Long Default 0, GridChild Long Default 0, HasToolBar Long Default 0, TabVisible Long Default 1,
  TabCaption Text(50), TableName Text(100), ChildTableName Text(100), ViewName Text(100),
  GridChildWidth Long Default 0, ControlType Long Default 0, OrderType Long Default 0);

-- Customers: one set, no main tabs.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (1, 2, 0, 1, 7, 3041, 3541, 1, 1, '销售单据', 'JXC_IOCK', 'JXC_IOCKCJB', '', 5200, 5, 48);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (2, 2, 0, 2, 0, 0, 0, 0, 1, '详细资料', 'Pub_Customer', '', '', 0, 4, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (3, 2, 0, 3, 0, 1002, 0, 1, 1, '附件图片', 'Pub_CustomerFJ', '', '', 0, 6, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (4, 2, 0, 4, 0, 0, 0, 0, 1, '照片', 'Pub_CustomerPhoto', '', '', 0, 2, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (5, 2, 0, 5, 0, 0, 0, 1, 1, '备注', 'Pub_Customer', '', '', 0, 7, 0);

-- Suppliers: their purchase receipts.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (11, 1, 0, 1, 7, 3031, 3531, 1, 1, '采购单据', 'JXC_IOCK', 'JXC_IOCKCJB', '', 5200, 5, 31);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (12, 1, 0, 2, 0, 0, 0, 0, 1, '详细资料', 'Pub_Vender', '', '', 0, 4, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (13, 1, 0, 3, 0, 0, 0, 1, 1, '备注', 'Pub_Vender', '', '', 0, 7, 0);

-- Members (both member lists): the member's file and what the member bought.
Insert Into TabPropM (ID, SoftID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (1, 3, 1, 31, 0, 0, 0, 1, '会员档案', '', '', '', 0, 0, 0);
Insert Into TabPropM (ID, SoftID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (2, 3, 2, 32, 0, 0, 0, 1, '消费记录', '', '', '', 0, 0, 0);
Insert Into TabPropM (ID, SoftID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (3, 5, 1, 31, 0, 0, 0, 1, '会员档案', '', '', '', 0, 0, 0);
Insert Into TabPropM (ID, SoftID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (4, 5, 2, 32, 0, 0, 0, 1, '消费记录', '', '', '', 0, 0, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (21, 3, 31, 1, 0, 0, 0, 0, 1, '详细资料', 'Member', '', '', 0, 4, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (22, 3, 31, 2, 0, 0, 0, 1, 1, '备注', 'Member', '', '', 0, 7, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (23, 3, 32, 1, 7, 3041, 3541, 1, 1, '消费单据', 'JXC_IOCK', 'JXC_IOCKCJB', '', 5200, 5, 48);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (24, 5, 31, 1, 0, 0, 0, 0, 1, '详细资料', 'Member', '', '', 0, 4, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (25, 5, 31, 2, 0, 0, 0, 1, 1, '备注', 'Member', '', '', 0, 7, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (26, 5, 32, 1, 7, 3041, 3541, 1, 1, '消费单据', 'JXC_IOCK', 'JXC_IOCKCJB', '', 5200, 5, 48);

-- Employees.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (31, 7, 0, 1, 0, 0, 0, 0, 1, '详细资料', 'RS_Employee', '', '', 0, 4, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) Values (32, 7, 0, 2, 0, 0, 0, 1, 1, '备注', 'RS_Employee', '', '', 0, 7, 0);

-- The attachment grid of the picture pages.
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1002, 0, '附件列表', 'Pub_CustomerFJ', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'FileName', '文件名', '文件名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'FileExt', '类型', '类型', 700, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'FileLength', '大小', '大小', 900, 3, 7, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'FileDate', '日期', '日期', 1600, 7, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'EmpMan', '上传人', '上传人', 900, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1002, 'Remark', '说明', '说明', 2000, 8, 1, '', 0, 7, 0, '', 0, '', 0);
