-- Grid layouts of the pick lists of code tables that open under a field
-- when a typed name is not in its table: suppliers (1001), customers
-- (2013), members (3001) and employees (7001); category entries use the
-- category list's own layout (12).

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1001, 0, '供应商列表', 'Pub_Vender', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'Code', '供应商编号', '供应商编号', 1200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'Name', '供应商名称', '供应商名称', 3000, 8, 1, '', 0, 3, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2013, 0, '客户列表', 'Pub_Customer', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'Code', '客户编号', '客户编号', 1200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'Name', '客户名称', '客户名称', 3000, 8, 1, '', 0, 3, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (3001, 0, '会员列表', 'Member', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'Code', '会员卡号', '会员卡号', 1400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'Name', '会员姓名', '会员姓名', 1800, 8, 1, '', 0, 3, 0, '', 0, '', 0);

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (7001, 0, '员工列表', 'RS_Employee', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'Code', '员工编号', '员工编号', 1200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'Name', '姓名', '姓名', 1400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'NewDepartMent', '部门', '部门', 1600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
