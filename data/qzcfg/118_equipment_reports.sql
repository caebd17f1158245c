-- The equipment reports 设备报表 (group 38): the repair and inspection
-- plans with their states (commands 1203 and 1204 refresh the states and
-- open them), and the month figures of the equipment by the panel's year
-- and month, whose pop-up menu runs the month for all equipment.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (38, 0, 17, '38', '设备报表', '38', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6032, 38, 1, '3801', '维修计划', '38,6032', 0, 0, 0, 0, 6032, 0, 'Select P.Code, P.Name, E.Code As SBCode, E.Name As SBName, (Case When P.JHState=0 Then ''结束'' When P.JHState=1 Then ''有效'' When P.JHState=2 Then ''已过期计划'' When P.JHState=3 Then ''今日计划'' When P.JHState=4 Then ''明日计划'' When P.JHState=5 Then ''30日内计划'' When P.JHState=6 Then ''更长时间计划'' When P.JHState=7 Then ''超过运转小时'' Else '''' End) As StateText, P.DateL, P.DateN, P.Period, P.PeriodUnit, P.JHState From Equip_WXJH P Left Join EquipMent E On E.ID = P.ObjID Order By P.DateN', -1, '', 'Equip_WXJH', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6036, 38, 2, '3802', '检验计划', '38,6036', 0, 0, 0, 0, 6036, 0, 'Select P.Code, P.Name, E.Code As SBCode, E.Name As SBName, (Case When P.JHState=0 Then ''结束'' When P.JHState=1 Then ''有效'' When P.JHState=2 Then ''已过期计划'' When P.JHState=3 Then ''今日计划'' When P.JHState=4 Then ''明日计划'' When P.JHState=5 Then ''30日内计划'' When P.JHState=6 Then ''更长时间计划'' When P.JHState=7 Then ''超过运转小时'' Else '''' End) As StateText, P.DateL, P.DateN, P.Period, P.PeriodUnit, P.JHState From Equip_JYJH P Left Join EquipMent E On E.ID = P.ObjID Order By P.DateN', -1, '', 'Equip_JYJH', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6065, 38, 3, '3803', '设备完好利用天数', '38,6065', 0, 0, 0, 0, 6065, 0, 'Select E.Code, E.Name, T.TJYear, T.TJMonth, T.ZDDays, T.WHDays, T.CKDays, T.SYDays, T.LYDays, T.XCGZDays, T.XCWHDays, T.yzhours, T.xclydays From Equip_TJD T Inner Join EquipMent E On E.ID = T.ObjID', 1, 'TJYear,TJMonth', 'Equip_TJD', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6032, 59, '维修计划', 'Equip_WXJH', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'Code', '计划编号', '计划编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'Name', '计划名称', '计划名称', 1800, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'SBCode', '设备编号', '设备编号', 1100, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'SBName', '设备名称', '设备名称', 1600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'StateText', '计划状态', '计划状态', 1300, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'DateL', '上次日期', '上次日期', 1200, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'DateN', '下次日期', '下次日期', 1200, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'Period', '周期', '周期', 700, 5, 7, '0', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'PeriodUnit', '周期单位', '周期单位', 800, 8, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6032, 'JHState', '状态值', '状态值', 600, 5, 7, '0', 0, 10, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6036, 59, '检验计划', 'Equip_JYJH', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'Code', '计划编号', '计划编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'Name', '计划名称', '计划名称', 1800, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'SBCode', '设备编号', '设备编号', 1100, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'SBName', '设备名称', '设备名称', 1600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'StateText', '计划状态', '计划状态', 1300, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'DateL', '上次日期', '上次日期', 1200, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'DateN', '下次日期', '下次日期', 1200, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'Period', '周期', '周期', 700, 5, 7, '0', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'PeriodUnit', '周期单位', '周期单位', 800, 8, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6036, 'JHState', '状态值', '状态值', 600, 5, 7, '0', 0, 10, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6065, 59, '设备完好利用天数', 'Equip_TJD', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'Code', '设备编号', '设备编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'Name', '设备名称', '设备名称', 1600, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'TJYear', '年份', '年份', 700, 5, 7, '0', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'TJMonth', '月份', '月份', 600, 5, 7, '0', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'ZDDays', '制度天数', '制度天数', 900, 5, 7, '0', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'WHDays', '完好天数', '完好天数', 900, 5, 7, '0', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'CKDays', '出库天数', '出库天数', 900, 5, 7, '0', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'SYDays', '使用天数', '使用天数', 900, 5, 7, '0', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'LYDays', '利用天数', '利用天数', 900, 5, 7, '0', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'XCGZDays', '外出故障天数', '外出故障天数', 1100, 5, 7, '0', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'XCWHDays', '外出完好天数', '外出完好天数', 1100, 5, 7, '0', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'yzhours', '运转小时', '运转小时', 900, 5, 7, '0.0', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6065, 'xclydays', '运转次数', '运转次数', 900, 5, 7, '0', 0, 13, 0, '', 0, 'Sum', 0);
-- The overview page (the tab 固定资产) lists the equipment's register and
-- plans beside the shop's other records, on a row of their own.
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 7, '1209K', '设备档案', 240, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 8, '1203K', '维修计划', 1500, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 9, '1204K', '检验计划', 2760, 1380);
-- The cost and income report: each unit that earned in the period, its
-- running hours, income, costs, profit and profit rate, with the total row.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6122, 38, 4, '3804', '设备费用收入统计', '38,6122', 0, 0, 0, 0, 6122, 1, '', 0, '', 'Anly_SBFYTJ', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (6122, 59, '设备费用收入统计', 'Anly_SBFYTJ', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'Code', '设备编号', '设备编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'Name', '设备名称', '设备名称', 1600, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'UseDepartment', '使用部门', '使用部门', 1100, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'LJYZHours', '运转小时', '运转小时', 1000, 5, 7, '0.0', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'InMoney', '收入', '收入', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'OutMoney', '费用', '费用', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'YKMoney', '盈亏', '盈亏', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (6122, 'PerYK', '盈亏率', '盈亏率', 900, 5, 7, '0.00%', 0, 8, 0, '', 0, '', 0);
-- 设备档案 lists the register by its groups (EquipMent.GroupID).
Update DBTblList Set TGField = 'GroupID' Where ID = 6001;
