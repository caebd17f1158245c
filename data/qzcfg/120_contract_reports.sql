-- The contract editions' reports in the report window: the group 合同报表
-- (8, hidden from the workbench's overview; RptStrIndex lists it in the
-- report window while the open account set holds contracts) with
-- the plans of receipts and payments by month (4140 to 4146) and the
-- contracts priced by the day (4172, 4173); under 提醒 the after-sales
-- services falling due (2073 for the first kind of service, 2074 for the
-- second), counted in the reminder through the due date the service view
-- keeps. Their grid layouts (condition fields marked SQLFlag 1) and the
-- customer list's 售后服务 tab (grid 3164) with its entry form.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (8, 0, 17, '08', '合同报表', '8', 1, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84140, 8, 1, '0801', '合同收付款计划', '8,84140', 0, 0, 0, 0, 4140, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84141, 8, 2, '0802', '项目分类收付款计划', '8,84141', 0, 0, 0, 0, 4141, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84142, 8, 3, '0803', '项目收付款计划', '8,84142', 0, 0, 0, 0, 4142, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84143, 8, 4, '0804', '项目分类单方造价', '8,84143', 0, 0, 0, 0, 4143, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84144, 8, 5, '0805', '项目单位收付款计划', '8,84144', 0, 0, 0, 0, 4144, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84145, 8, 6, '0806', '项目分类单位收付款计划', '8,84145', 0, 0, 0, 0, 4145, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84146, 8, 7, '0807', '项目面积与单价', '8,84146', 0, 0, 0, 0, 4146, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84172, 8, 8, '0808', '合同按天计费', '8,84172', 0, 0, 0, 0, 4172, 1, '', 0, 'BillDate', 'HTB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (84173, 8, 9, '0809', '项目按天计费', '8,84173', 0, 0, 0, 0, 4173, 1, '', 0, 'BillDate', 'HTB', 0, 1, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (92073, 9, 3, '0903', '售后服务到期', '9,92073', 0, 1, 30, 0, 2073, 1, 'Select * From v_Crm_SaleSvc Where BYPeriod1 > 0', 0, 'DQDate1', 'Crm_SaleSvc', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (92074, 9, 4, '0904', '售后巡检到期', '9,92074', 0, 1, 30, 0, 2074, 1, 'Select * From v_Crm_SaleSvc Where BYPeriod2 > 0', 0, 'DQDate2', 'Crm_SaleSvc', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4140, 59, '合同收付款计划', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'NameX', '合同编号', '合同编号', 1400, 8, 1, '', 0, 1, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'Code', '合同编码', '合同编码', 0, 8, 1, '', -1, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'Name', '合同名称', '合同名称', 2000, 8, 1, '', 0, 3, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'XMName', '项目', '项目', 1600, 8, 1, '', -1, 4, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'Vender', '单位', '单位', 1600, 8, 1, '', -1, 5, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'BZRate', '汇率', '汇率', 800, 5, 7, '0.0000', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM1', '付款计划1', '付款计划1', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM2', '付款计划2', '付款计划2', 1100, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM3', '付款计划3', '付款计划3', 1100, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM4', '付款计划4', '付款计划4', 1100, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM5', '付款计划5', '付款计划5', 1100, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM6', '付款计划6', '付款计划6', 1100, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM7', '付款计划7', '付款计划7', 1100, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM8', '付款计划8', '付款计划8', 1100, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM9', '付款计划9', '付款计划9', 1100, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM10', '付款计划10', '付款计划10', 1100, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM11', '付款计划11', '付款计划11', 1100, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFM12', '付款计划12', '付款计划12', 1100, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumYSFM', '计划合计', '计划合计', 1200, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumWSFMJ', '计划后未收付', '计划后未收付', 1200, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFD1', '首月上旬', '首月上旬', 1000, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFD2', '首月中旬', '首月中旬', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'YSFD3', '首月下旬', '首月下旬', 1000, 5, 7, '0.00', 0, 29, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'CurSFKMoney', '首月实收付', '首月实收付', 1100, 5, 7, '0.00', 0, 30, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'CurQDMoney', '首月签约', '首月签约', 1100, 5, 7, '0.00', 0, 31, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumJDWSF', '进度未收付', '进度未收付', 1100, 5, 7, '0.00', 0, 32, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumGD1', '审定后未收付', '审定后未收付', 1100, 5, 7, '0.00', 0, 33, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumGD2', '未收付差额', '未收付差额', 1100, 5, 7, '0.00', 0, 34, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4140, 'SumGD3', '未收付余额', '未收付余额', 1100, 5, 7, '0.00', 0, 35, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4141, 59, '项目分类收付款计划', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCLBCode', '类别编码', '类别编码', 900, 8, 1, '', 0, 3, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCLB', '类别', '类别', 1200, 8, 1, '', 0, 4, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'Vender', '单位', '单位', 1600, 8, 1, '', 0, 5, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumYSFM', '计划合计', '计划合计', 1200, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumWSFMJ', '计划后未收付', '计划后未收付', 1200, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'YSFD1', '首月上旬', '首月上旬', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'YSFD2', '首月中旬', '首月中旬', 1000, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'YSFD3', '首月下旬', '首月下旬', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'CurSFKMoney', '首月实收付', '首月实收付', 1100, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'CurQDMoney', '首月签约', '首月签约', 1100, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumJDWSF', '进度未收付', '进度未收付', 1100, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumGD1', '审定后未收付', '审定后未收付', 1100, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumGD2', '未收付差额', '未收付差额', 1100, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'SumGD3', '未收付余额', '未收付余额', 1100, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCJZMJ', '建筑面积', '建筑面积', 1100, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCJRMJ', '计容面积', '计容面积', 1100, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCKGJZMJ', '可售建筑面积', '可售建筑面积', 1200, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'GCKGJRMJ', '可售计容面积', '可售计容面积', 1200, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'DFPrice', '单方造价', '单方造价', 1100, 5, 7, '0.00', 0, 27, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'KSDBL', '可售比例', '可售比例', 1000, 5, 7, '0.0000', 0, 28, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4141, 'KSPrice', '可售单价', '可售单价', 1100, 5, 7, '0.00', 0, 29, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4142, 59, '项目收付款计划', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumYSFM', '计划合计', '计划合计', 1200, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumWSFMJ', '计划后未收付', '计划后未收付', 1200, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'YSFD1', '首月上旬', '首月上旬', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'YSFD2', '首月中旬', '首月中旬', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'YSFD3', '首月下旬', '首月下旬', 1000, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'CurSFKMoney', '首月实收付', '首月实收付', 1100, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'CurQDMoney', '首月签约', '首月签约', 1100, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumJDWSF', '进度未收付', '进度未收付', 1100, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumGD1', '审定后未收付', '审定后未收付', 1100, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumGD2', '未收付差额', '未收付差额', 1100, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'SumGD3', '未收付余额', '未收付余额', 1100, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'GCJZMJ', '建筑面积', '建筑面积', 1100, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'GCJRMJ', '计容面积', '计容面积', 1100, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'GCKGJZMJ', '可售建筑面积', '可售建筑面积', 1200, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'GCKGJRMJ', '可售计容面积', '可售计容面积', 1200, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'DFPrice', '单方造价', '单方造价', 1100, 5, 7, '0.00', 0, 24, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'KSDBL', '可售比例', '可售比例', 1000, 5, 7, '0.0000', 0, 25, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4142, 'KSPrice', '可售单价', '可售单价', 1100, 5, 7, '0.00', 0, 26, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4143, 59, '项目分类单方造价', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'GCJZMJ', '建筑面积', '建筑面积', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'GCJRMJ', '计容面积', '计容面积', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'GCKGJZMJ', '可售建筑面积', '可售建筑面积', 1200, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'GCKGJRMJ', '可售计容面积', '可售计容面积', 1200, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'DFPrice', '单方造价', '单方造价', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'Price1', '类别1单方', '类别1单方', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'Price2', '类别2单方', '类别2单方', 1000, 5, 7, '0.00', 0, 15, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'Price3', '类别3单方', '类别3单方', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'Price4', '类别4单方', '类别4单方', 1000, 5, 7, '0.00', 0, 17, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4143, 'Price5', '类别5单方', '类别5单方', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4144, 59, '项目单位收付款计划', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'Vender', '单位', '单位', 1600, 8, 1, '', 0, 3, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM1', '付款计划1', '付款计划1', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM2', '付款计划2', '付款计划2', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM3', '付款计划3', '付款计划3', 1100, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM4', '付款计划4', '付款计划4', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM5', '付款计划5', '付款计划5', 1100, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM6', '付款计划6', '付款计划6', 1100, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM7', '付款计划7', '付款计划7', 1100, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM8', '付款计划8', '付款计划8', 1100, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM9', '付款计划9', '付款计划9', 1100, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM10', '付款计划10', '付款计划10', 1100, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM11', '付款计划11', '付款计划11', 1100, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFM12', '付款计划12', '付款计划12', 1100, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'SumYSFM', '计划合计', '计划合计', 1200, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'SumWSFMJ', '计划后未收付', '计划后未收付', 1200, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFD1', '首月上旬', '首月上旬', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFD2', '首月中旬', '首月中旬', 1000, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'YSFD3', '首月下旬', '首月下旬', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'CurSFKMoney', '首月实收付', '首月实收付', 1100, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4144, 'CurQDMoney', '首月签约', '首月签约', 1100, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4145, 59, '项目分类单位收付款计划', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCLBCode', '类别编码', '类别编码', 900, 8, 1, '', 0, 3, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCLB', '类别', '类别', 1200, 8, 1, '', 0, 4, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'Vender', '单位', '单位', 1600, 8, 1, '', 0, 5, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumYSFM', '计划合计', '计划合计', 1200, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumWSFMJ', '计划后未收付', '计划后未收付', 1200, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'YSFD1', '首月上旬', '首月上旬', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'YSFD2', '首月中旬', '首月中旬', 1000, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'YSFD3', '首月下旬', '首月下旬', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'CurSFKMoney', '首月实收付', '首月实收付', 1100, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'CurQDMoney', '首月签约', '首月签约', 1100, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumJDWSF', '进度未收付', '进度未收付', 1100, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumGD1', '审定后未收付', '审定后未收付', 1100, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumGD2', '未收付差额', '未收付差额', 1100, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'SumGD3', '未收付余额', '未收付余额', 1100, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCJZMJ', '建筑面积', '建筑面积', 1100, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCJRMJ', '计容面积', '计容面积', 1100, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCKGJZMJ', '可售建筑面积', '可售建筑面积', 1200, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'GCKGJRMJ', '可售计容面积', '可售计容面积', 1200, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'DFPrice', '单方造价', '单方造价', 1100, 5, 7, '0.00', 0, 27, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'KSDBL', '可售比例', '可售比例', 1000, 5, 7, '0.0000', 0, 28, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4145, 'KSPrice', '可售单价', '可售单价', 1100, 5, 7, '0.00', 0, 29, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4146, 59, '项目面积与单价', 'HT_SFJHEx', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'OrderNO', '序号', '序号', 600, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'XMName', '项目', '项目', 1800, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'TotalPrice', '合同金额', '合同金额', 1200, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'AuthMoney', '审定金额', '审定金额', 1200, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'AuthDiffMoney', '变更金额', '变更金额', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'SumWSFMoney', '未收付', '未收付', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'SumCont', '完成产值', '完成产值', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'GCJZMJ', '建筑面积', '建筑面积', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'GCJRMJ', '计容面积', '计容面积', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'GCKGJZMJ', '可售建筑面积', '可售建筑面积', 1200, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'GCKGJRMJ', '可售计容面积', '可售计容面积', 1200, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'DFPrice', '单方造价', '单方造价', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'KSDBL', '可售比例', '可售比例', 1000, 5, 7, '0.0000', 0, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4146, 'KSPrice', '可售单价', '可售单价', 1100, 5, 7, '0.00', 0, 15, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4172, 59, '合同按天计费', 'v_HTB', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'Code', '合同编号', '合同编号', 1300, 8, 1, '', 0, 1, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'Name', '合同名称', '合同名称', 2000, 8, 1, '', 0, 2, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'XMName', '项目', '项目', 1600, 8, 1, '', 0, 3, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'Vender', '单位', '单位', 1400, 8, 1, '', 0, 4, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'BeginDate', '开始日期', '开始日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'EndDate', '结束日期', '结束日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'Price', '日单价', '日单价', 900, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'QJBeginDate', '期间起', '期间起', 1100, 7, 4, 'yyyy-mm-dd', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'QJEndDate', '期间止', '期间止', 1100, 7, 4, 'yyyy-mm-dd', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'QJDays', '期间天数', '期间天数', 900, 5, 7, '0', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'QJMoney', '期间金额', '期间金额', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'LJDays', '累计天数', '累计天数', 900, 5, 7, '0', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'LJMoney', '累计金额', '累计金额', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4172, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (4173, 59, '项目按天计费', 'v_HTB', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'XMName', '项目', '项目', 1600, 8, 1, '', 0, 1, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'Code', '合同编号', '合同编号', 1300, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'Name', '合同名称', '合同名称', 2000, 8, 1, '', 0, 3, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'Vender', '单位', '单位', 1400, 8, 1, '', 0, 4, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'BeginDate', '开始日期', '开始日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'EndDate', '结束日期', '结束日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'Price', '日单价', '日单价', 900, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'QJBeginDate', '期间起', '期间起', 1100, 7, 4, 'yyyy-mm-dd', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'QJEndDate', '期间止', '期间止', 1100, 7, 4, 'yyyy-mm-dd', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'QJDays', '期间天数', '期间天数', 900, 5, 7, '0', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'QJMoney', '期间金额', '期间金额', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'LJDays', '累计天数', '累计天数', 900, 5, 7, '0', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'LJMoney', '累计金额', '累计金额', 1100, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (4173, 'SumYSFMoney', '已收付', '已收付', 1100, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2073, 59, '售后服务到期', 'v_Crm_SaleSvc', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'Customer', '客户', '客户', 1600, 8, 1, '', 0, 1, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'CLName', '产品', '产品', 1600, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'Code', '服务单号', '服务单号', 1200, 8, 1, '', 0, 3, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'AZDate', '安装日期', '安装日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'BYDate1', '上次服务', '上次服务', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'BYPeriod1', '周期(月)', '周期(月)', 800, 3, 7, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'DQDate', '到期日期', '到期日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 8, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'Phone', '电话', '电话', 1300, 8, 1, '', 0, 9, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2073, 'Remark', '备注', '备注', 1800, 8, 1, '', 0, 10, 0, '', 0, '0', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2074, 59, '售后巡检到期', 'v_Crm_SaleSvc', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'Customer', '客户', '客户', 1600, 8, 1, '', 0, 1, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'CLName', '产品', '产品', 1600, 8, 1, '', 0, 2, 0, '', 1, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'Code', '服务单号', '服务单号', 1200, 8, 1, '', 0, 3, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'AZDate', '安装日期', '安装日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'BYDate2', '上次服务', '上次服务', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'BYPeriod2', '周期(月)', '周期(月)', 800, 3, 7, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'DQDate', '到期日期', '到期日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 8, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'Phone', '电话', '电话', 1300, 8, 1, '', 0, 9, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2074, 'Remark', '备注', '备注', 1800, 8, 1, '', 0, 10, 0, '', 0, '0', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (3164, 0, '售后服务', 'Crm_SaleSvc', 1, 0, 1, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'Code', '服务单号', '服务单号', 1200, 8, 1, '', 0, 2, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'CLName', '产品', '产品', 1600, 8, 1, '', 0, 3, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'SaleDate', '销售日期', '销售日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'AZDate', '安装日期', '安装日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'BYDate1', '上次服务', '上次服务', 1100, 7, 4, 'yyyy-mm-dd', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'BYPeriod1', '服务周期(月)', '服务周期(月)', 1000, 3, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'BYDate2', '上次巡检', '上次巡检', 1100, 7, 4, 'yyyy-mm-dd', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'BYPeriod2', '巡检周期(月)', '巡检周期(月)', 1000, 3, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 10, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'Phone', '电话', '电话', 1300, 8, 1, '', 0, 11, 0, '', 0, '0', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3164, 'Remark', '备注', '备注', 1800, 8, 1, '', 0, 12, 0, '', 0, '0', 0);
-- The customer list's 售后服务 tab and its entry form: a product installed at the customer and its two kinds of periodic service.
Insert Into TabPropInfo (ID, SoftID, ObjID, OrderNo, TabData, GridType, GridChild, HasToolBar, TabVisible, TabCaption, TableName, ChildTableName, ViewName, GridChildWidth, ControlType, OrderType, CanImport) Values (64, 2, 0, 7, 0, 3164, 0, 1, 1, '售后服务', 'Crm_SaleSvc', '', '', 0, 5, 0, 0);
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TGField, TableMain, NeedAuth, ShowSelObj, AutoCode, PreCode, Format, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (3164, 0, 3164, 0, 'Crm_SaleSvc', '售后服务', '售后服务', '', '', '', 0, 0, -1, 'SH', 'yyyymmdd', 6, 4, 300, 2400, 1300, 200, 120);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316401, 3164, 3164, 1, 2, 1, 1, '服务单号', 'Code', 'Code', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316402, 3164, 3164, 1, 4, 1, 1, '产品', 'CLName', 'CLName', 0, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316403, 3164, 3164, 2, 2, 1, 1, '销售日期', 'SaleDate', 'SaleDate', 2, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316404, 3164, 3164, 2, 4, 1, 1, '安装日期', 'AZDate', 'AZDate', 2, 0, 0, 0, 1, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316405, 3164, 3164, 3, 2, 1, 1, '上次服务', 'BYDate1', 'BYDate1', 2, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316406, 3164, 3164, 3, 4, 1, 1, '服务周期(月)', 'BYPeriod1', 'BYPeriod1', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316407, 3164, 3164, 4, 2, 1, 1, '上次巡检', 'BYDate2', 'BYDate2', 2, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316408, 3164, 3164, 4, 4, 1, 1, '巡检周期(月)', 'BYPeriod2', 'BYPeriod2', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316409, 3164, 3164, 5, 2, 1, 1, '联系人', 'LinkMan', 'LinkMan', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316410, 3164, 3164, 5, 4, 1, 1, '电话', 'Phone', 'Phone', 0, 0, 0, 0, 0, 0, 0);
Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (316411, 3164, 3164, 6, 2, 1, 3, '备注', 'Remark', 'Remark', 0, 0, 0, 0, 0, 0, 0);
-- A service prints as its service sheet, filed with the customers' templates.
Update DBTblList Set ParentPath='往来单位' Where ID = 3164;
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (64, 3164, '售后服务单.tab', 1);
