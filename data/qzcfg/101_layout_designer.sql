-- The layout designer (数据字段设置): its list of bill layouts (114), of
-- record layouts (115) and of a layout's default print templates (116).
-- The bill kinds are listed by their group (1 purchases, 2 sales, 3 the
-- warehouse, 5 cash and bank), and every layout says how many designer
-- columns (two per layout column) and lines its cells use, so that the
-- designer shows each cell. A cell's designer text is "@" and its caption.
-- The layout number (表格类型) is the program's own key: kept, not shown.

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (114, 0, '单据录入界面', 'OrderList', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'ID', '编号', '编号', 700, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'GridType', '表格类型', '表格类型', 900, 3, 7, '', 1, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'Caption', '单据标题', '单据标题', 1600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'tblName', '数据表', '数据表', 1200, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'ParentPath', '报表目录', '报表目录', 1200, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'RptFileName', '缺省报表', '缺省报表', 1600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'AutoCode', '自动编号', '自动编号', 900, 11, 4, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'PreCode', '编号前缀', '编号前缀', 900, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'Format', '编号格式', '编号格式', 1400, 8, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'DateField', '日期字段', '日期字段', 1000, 8, 1, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'Rows', '行数', '行数', 600, 5, 7, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'Cols', '列数', '列数', 600, 5, 7, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'RowHeight', '行高', '行高', 700, 5, 7, '', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'ColWidth', '内容宽度', '内容宽度', 900, 5, 7, '', 0, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'lblWidth', '标题宽度', '标题宽度', 900, 5, 7, '', 0, 15, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'SpaceColWidth', '列间距', '列间距', 800, 5, 7, '', 0, 16, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (114, 'SpaceRowHeight', '行间距', '行间距', 800, 5, 7, '', 0, 17, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (115, 0, '资料录入界面', 'DBTblList', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'ID', '编号', '编号', 800, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'ParentID', '上级', '上级', 700, 3, 7, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'GridType', '表格类型', '表格类型', 900, 3, 7, '', 1, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'tblName', '数据表', '数据表', 1400, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'Caption', '标题', '标题', 1600, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'ParentPath', '报表目录', '报表目录', 1200, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'RptFileName', '缺省报表', '缺省报表', 1600, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'AutoCode', '自动编号', '自动编号', 900, 11, 4, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'PreCode', '编号前缀', '编号前缀', 900, 8, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'Format', '编号格式', '编号格式', 1400, 8, 1, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'DateField', '日期字段', '日期字段', 1000, 8, 1, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'Rows', '行数', '行数', 600, 5, 7, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'Cols', '列数', '列数', 600, 5, 7, '', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'RowHeight', '行高', '行高', 700, 5, 7, '', 0, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'ColWidth', '内容宽度', '内容宽度', 900, 5, 7, '', 0, 15, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'lblWidth', '标题宽度', '标题宽度', 900, 5, 7, '', 0, 16, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'SpaceColWidth', '列间距', '列间距', 800, 5, 7, '', 0, 17, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (115, 'SpaceRowHeight', '行间距', '行间距', 800, 5, 7, '', 0, 18, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (116, 0, '缺省报表', 'DBTblDftRpt', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (116, 'ID', '编号', '编号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (116, 'FileName', '报表文件', '报表文件', 3000, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (116, 'OrderNo', '次序', '次序', 700, 3, 7, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (116, 'IsSys', '系统', '系统', 700, 11, 4, '', 0, 4, 0, '', 0, '', 0);

Update OrderList Set SoftID = 1 Where OrderType In (1, 9, 10, 31, 33, 35, 36);
Update OrderList Set SoftID = 2 Where OrderType In (2, 41, 42, 43, 44, 45);
Update OrderList Set SoftID = 3 Where OrderType In (3, 4, 5, 6, 7, 8, 51, 52, 53, 54, 55, 56, 57, 58);
Update OrderList Set SoftID = 5 Where OrderType In (61, 62, 63, 64, 71, 81);

-- The record layouts are the edition's, listed under its SoftParm row.
Update DBTblList Set SoftID = 59 Where SoftID = 0 Or SoftID Is Null;

Update OrderList Set Cols = 4, Rows = 0;
Update OrderList Set Cols = (Select Max(F.Col) From OrderField F Where F.ObjID = OrderList.ID)
Where (Select Max(F.Col) From OrderField F Where F.ObjID = OrderList.ID) > 4;
Update OrderList Set Rows = (Select Max(F.[Row]) From OrderField F Where F.ObjID = OrderList.ID)
Where Exists (Select 1 From OrderField F Where F.ObjID = OrderList.ID);
Update DBTblList Set Cols = 4, Rows = 0;
Update DBTblList Set Cols = (Select Max(F.Col) From DBTblField F Where F.ObjID = DBTblList.ID)
Where (Select Max(F.Col) From DBTblField F Where F.ObjID = DBTblList.ID) > 4;
Update DBTblList Set Rows = (Select Max(F.[Row]) From DBTblField F Where F.ObjID = DBTblList.ID)
Where Exists (Select 1 From DBTblField F Where F.ObjID = DBTblList.ID);

Update OrderField Set Field = '@' || Title Where Field Is Null Or Field Not Like '@%';
Update DBTblField Set Field = '@' || Title Where Field Is Null Or Field Not Like '@%';

-- The sales issue's header fields that its list does not show, offered to
-- the designer beside the list's own columns.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'OutCK', '出库仓库', '出库仓库', 1000, 8, 1, '', -1, 20, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'EmpMan', '业务员', '业务员', 1000, 8, 1, '', -1, 21, 0, '', 0, '', 0);
