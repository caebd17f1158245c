-- The tabs of the employee, customer and supplier lists whose rows leave
-- their latest in the master row: 员工调动 (an employee's transfers, grid
-- 7002: the latest gives the department, group, post and post type),
-- 客户联系记录 (a customer's contacts, grid 2121: the latest contact date)
-- and 供应商评级 (a supplier's gradings, grid 1105: the latest total grade).
-- The transfer form shows where the employee is now and chooses the new
-- group from the departments the user's group rights show.
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TGField, TableMain, NeedAuth, ShowSelObj, AutoCode, PreCode, Format, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (7002, 0, 7002, 0, 'RS_DDGL', '员工调动', '员工调动', 'RS_EmpGroup', '', '', 0, 0, -1, 'DD', 'yyyymmdd', 5, 4, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700201, 7002, 7002, 1, 2, 1, 1, '调动单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700202, 7002, 7002, 1, 4, 1, 1, '调动日期', 'ddDate', 'ddDate', 2, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700203, 7002, 7002, 2, 2, 1, 1, '原部门', 'OldDepartMent', 'OldDepartMent', 0, 0, 0, 1, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700204, 7002, 7002, 2, 4, 1, 1, '原职务', 'OldHeadShip', 'OldHeadShip', 0, 0, 0, 1, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700205, 7002, 7002, 3, 2, 1, 1, '调入分组', 'NewGroupID', 'NewGroupID', 11, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700206, 7002, 7002, 3, 4, 1, 1, '新部门', 'NewDepartment', 'NewDepartment', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700207, 7002, 7002, 4, 2, 1, 1, '新职务', 'NewHeadShip', 'NewHeadShip', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700208, 7002, 7002, 4, 4, 1, 1, '岗位类型', 'NewGWType', 'NewGWType', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (700209, 7002, 7002, 5, 2, 1, 3, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (7002, 0, '员工调动列表', 'RS_DDGL', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'Code', '调动单号', '调动单号', 1300, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'ddDate', '调动日期', '调动日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'OldDepartMent', '原部门', '原部门', 1100, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'NewDepartment', '新部门', '新部门', 1100, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'NewHeadShip', '新职务', '新职务', 1100, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'NewGWType', '岗位类型', '岗位类型', 1100, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7002, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TGField, TableMain, NeedAuth, ShowSelObj, AutoCode, PreCode, Format, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (2121, 0, 2121, 0, 'Crm_Note', '客户联系记录', '客户联系记录', '', '', '', 0, 0, -1, 'LX', 'yyyymmdd', 4, 4, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212101, 2121, 2121, 1, 2, 1, 1, '联系单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212102, 2121, 2121, 1, 4, 1, 1, '联系日期', 'RelDate', 'RelDate', 2, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212103, 2121, 2121, 2, 2, 1, 1, '联系方式', 'RelMode', 'RelMode', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212104, 2121, 2121, 2, 4, 1, 1, '联系人', 'LinkMan', 'LinkMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212105, 2121, 2121, 3, 2, 1, 3, '联系内容', 'Cont', 'Cont', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (212106, 2121, 2121, 4, 2, 1, 1, '业务员', 'EmpMan', 'EmpMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2121, 0, '客户联系记录列表', 'Crm_Note', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'Code', '联系单号', '联系单号', 1300, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'RelDate', '联系日期', '联系日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'RelMode', '联系方式', '联系方式', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'Cont', '联系内容', '联系内容', 2400, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2121, 'EmpMan', '业务员', '业务员', 900, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TGField, TableMain, NeedAuth, ShowSelObj, AutoCode, PreCode, Format, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (1105, 0, 1105, 0, 'Ven_Grade', '供应商评级', '供应商评级', '', '', '', 0, 0, -1, 'PJ', 'yyyymmdd', 4, 4, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110501, 1105, 1105, 1, 2, 1, 1, '评级单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110502, 1105, 1105, 1, 4, 1, 1, '评级日期', 'GradeDate', 'GradeDate', 2, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110503, 1105, 1105, 2, 2, 1, 1, '质量', 'Grade1', 'Grade1', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110504, 1105, 1105, 2, 4, 1, 1, '价格', 'Grade2', 'Grade2', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110505, 1105, 1105, 3, 2, 1, 1, '交期', 'Grade3', 'Grade3', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110506, 1105, 1105, 3, 4, 1, 1, '服务', 'Grade4', 'Grade4', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110507, 1105, 1105, 4, 2, 1, 1, '评级人', 'EmpMan', 'EmpMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (110508, 1105, 1105, 4, 4, 1, 1, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1105, 0, '供应商评级列表', 'Ven_Grade', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Code', '评级单号', '评级单号', 1300, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'GradeDate', '评级日期', '评级日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Grade1', '质量', '质量', 800, 5, 7, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Grade2', '价格', '价格', 800, 5, 7, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Grade3', '交期', '交期', 800, 5, 7, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Grade4', '服务', '服务', 800, 5, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'EmpMan', '评级人', '评级人', 900, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1105, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 9, 0, '', 0, '', 0);
-- Each the last tab of its list.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (41, 7, 0, 3, 0, 7002, 0, 1, 1, '员工调动', 'RS_DDGL', '', '', 0, 5, 0, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (42, 2, 0, 6, 0, 2121, 0, 1, 1, '客户联系记录', 'Crm_Note', '', '', 0, 5, 0, 0);
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (43, 1, 0, 4, 0, 1105, 0, 1, 1, '供应商评级', 'Ven_Grade', '', '', 0, 5, 0, 0);
-- A transfer, a contact and a grading print as their own form, filed with
-- the employee's and the parties' cards.
Update DBTblList Set ParentPath='基础资料' Where ID = 7002;
Update DBTblList Set ParentPath='往来单位' Where ID In (2121, 1105);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (31, 7002, '员工调动单.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (32, 2121, '客户联系记录.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (33, 1105, '供应商评级单.tab', 1);
