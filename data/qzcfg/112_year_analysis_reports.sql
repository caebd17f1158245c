-- The analyses of a year under 采购报表, 销售报表 and 库存报表: computed
-- reports (BuildType 1) on the year panel (5), the month panel (1) or the
-- quarter panel (6), and the grid layouts whose keys the analyses fill.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1052, 1, 52, '01052', '月度进货', '1,1052', 0, 0, 0, 0, 52, 1, '', 5, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1162, 1, 62, '01162', '商品月度进货', '1,1162', 0, 0, 0, 0, 162, 1, '', 5, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1053, 1, 53, '01053', '进货月度比较', '1,1053', 0, 0, 0, 0, 53, 1, '', 1, 'BillDate', 'Anly_IOAmountByPeriod', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1163, 1, 63, '01163', '进货季度比较', '1,1163', 0, 0, 0, 0, 163, 1, '', 6, 'BillDate', 'Anly_IOAmountByPeriod', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2062, 2, 62, '02062', '月度销售', '2,2062', 0, 0, 0, 0, 62, 1, '', 5, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2172, 2, 72, '02172', '商品月度销售', '2,2172', 0, 0, 0, 0, 172, 1, '', 5, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2063, 2, 63, '02063', '销售月度比较', '2,2063', 0, 0, 0, 0, 63, 1, '', 1, 'BillDate', 'Anly_IOAmountByPeriod', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2173, 2, 73, '02173', '销售季度比较', '2,2173', 0, 0, 0, 0, 173, 1, '', 6, 'BillDate', 'Anly_IOAmountByPeriod', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2064, 2, 64, '02064', '年度销售月报', '2,2064', 0, 0, 0, 0, 64, 1, '', 5, 'BillDate', 'Anly_SaleInYear', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2174, 2, 74, '02174', '年度销售毛利月报', '2,2174', 0, 0, 0, 0, 174, 1, '', 5, 'BillDate', 'Anly_SaleInYear', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3071, 3, 71, '03071', '库存结构分析', '3,3071', 0, 0, 0, 0, 71, 1, '', 5, 'BillDate', 'JXC_IOCKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3181, 3, 81, '03181', '商品库存结构分析', '3,3181', 0, 0, 0, 0, 181, 1, '', 5, 'BillDate', 'JXC_IOCKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3072, 3, 72, '03072', '月度库存', '3,3072', 0, 0, 0, 0, 72, 1, '', 5, 'BillDate', 'JXC_IOCKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3182, 3, 82, '03182', '商品月度库存', '3,3182', 0, 0, 0, 0, 182, 1, '', 5, 'BillDate', 'JXC_IOCKCJB', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (52, 59, '月度进货', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'Amount', '合计数量', '合计数量', 1000, 5, 7, '0.00', 0, 29, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (52, 'TotalPrice', '合计金额', '合计金额', 1000, 5, 7, '0.00', 0, 30, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (53, 59, '进货月度比较', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'PreAmount', '上期数量', '上期数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'PreSumPrice', '上期金额', '上期金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'SumAmount', '本期数量', '本期数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'SumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'IncAmount', '增长数量', '增长数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'IncSumPrice', '增长金额', '增长金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'PerAmount', '数量增长%', '数量增长%', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (53, 'PerSumPrice', '金额增长%', '金额增长%', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (62, 59, '月度销售', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'Amount', '合计数量', '合计数量', 1000, 5, 7, '0.00', 0, 29, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (62, 'TotalPrice', '合计金额', '合计金额', 1000, 5, 7, '0.00', 0, 30, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (63, 59, '销售月度比较', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'PreAmount', '上期数量', '上期数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'PreSumPrice', '上期金额', '上期金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'SumAmount', '本期数量', '本期数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'SumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'IncAmount', '增长数量', '增长数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'IncSumPrice', '增长金额', '增长金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'PerAmount', '数量增长%', '数量增长%', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (63, 'PerSumPrice', '金额增长%', '金额增长%', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (64, 59, '年度销售月报', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'Month', '月份', '月份', 700, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumAmount', '销售数量', '销售数量', 1000, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumCJPrice', '成交金额', '成交金额', 1100, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumCostPrice', '成本金额', '成本金额', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumCessP', '税额', '税额', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumPrice', '销售金额', '销售金额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'SumGain', '毛利', '毛利', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'IncSumGain', '毛利增长', '毛利增长', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'PerSumGain', '毛利增长%', '毛利增长%', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (71, 59, '库存结构分析', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'SumAmount', '数量', '数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'PerAmount', '数量占比%', '数量占比%', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'SumCessP', '税额', '税额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'SumPrice', '金额', '金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (71, 'PerPrice', '金额占比%', '金额占比%', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (72, 59, '月度库存', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (72, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (162, 59, '商品月度进货', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'Amount', '合计数量', '合计数量', 1000, 5, 7, '0.00', 0, 29, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (162, 'TotalPrice', '合计金额', '合计金额', 1000, 5, 7, '0.00', 0, 30, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (163, 59, '进货季度比较', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'PreAmount', '上期数量', '上期数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'PreSumPrice', '上期金额', '上期金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'SumAmount', '本期数量', '本期数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'SumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'IncAmount', '增长数量', '增长数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'IncSumPrice', '增长金额', '增长金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'PerAmount', '数量增长%', '数量增长%', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (163, 'PerSumPrice', '金额增长%', '金额增长%', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (172, 59, '商品月度销售', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'Amount', '合计数量', '合计数量', 1000, 5, 7, '0.00', 0, 29, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (172, 'TotalPrice', '合计金额', '合计金额', 1000, 5, 7, '0.00', 0, 30, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (173, 59, '销售季度比较', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'PreAmount', '上期数量', '上期数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'PreSumPrice', '上期金额', '上期金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'SumAmount', '本期数量', '本期数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'SumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'IncAmount', '增长数量', '增长数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'IncSumPrice', '增长金额', '增长金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'PerAmount', '数量增长%', '数量增长%', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (173, 'PerSumPrice', '金额增长%', '金额增长%', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (174, 59, '年度销售毛利月报', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'Month', '月份', '月份', 700, 3, 7, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumAmount', '销售数量', '销售数量', 1000, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumCJPrice', '成交金额', '成交金额', 1100, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumCostPrice', '成本金额', '成本金额', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumCessP', '税额', '税额', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumPrice', '销售金额', '销售金额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'SumGain', '毛利', '毛利', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'IncSumGain', '毛利增长', '毛利增长', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (174, 'PerSumGain', '毛利增长%', '毛利增长%', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (181, 59, '商品库存结构分析', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'SumAmount', '数量', '数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'PerAmount', '数量占比%', '数量占比%', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'SumCessP', '税额', '税额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'SumPrice', '金额', '金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (181, 'PerPrice', '金额占比%', '金额占比%', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (182, 59, '商品月度库存', '', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount1', '1月数量', '1月数量', 900, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum1', '1月金额', '1月金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount2', '2月数量', '2月数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum2', '2月金额', '2月金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount3', '3月数量', '3月数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum3', '3月金额', '3月金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount4', '4月数量', '4月数量', 900, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum4', '4月金额', '4月金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount5', '5月数量', '5月数量', 900, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum5', '5月金额', '5月金额', 1000, 5, 7, '0.00', 0, 14, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount6', '6月数量', '6月数量', 900, 5, 7, '0.00', 0, 15, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum6', '6月金额', '6月金额', 1000, 5, 7, '0.00', 0, 16, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount7', '7月数量', '7月数量', 900, 5, 7, '0.00', 0, 17, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum7', '7月金额', '7月金额', 1000, 5, 7, '0.00', 0, 18, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount8', '8月数量', '8月数量', 900, 5, 7, '0.00', 0, 19, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum8', '8月金额', '8月金额', 1000, 5, 7, '0.00', 0, 20, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount9', '9月数量', '9月数量', 900, 5, 7, '0.00', 0, 21, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum9', '9月金额', '9月金额', 1000, 5, 7, '0.00', 0, 22, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount10', '10月数量', '10月数量', 900, 5, 7, '0.00', 0, 23, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum10', '10月金额', '10月金额', 1000, 5, 7, '0.00', 0, 24, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount11', '11月数量', '11月数量', 900, 5, 7, '0.00', 0, 25, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum11', '11月金额', '11月金额', 1000, 5, 7, '0.00', 0, 26, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Amount12', '12月数量', '12月数量', 900, 5, 7, '0.00', 0, 27, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (182, 'Sum12', '12月金额', '12月金额', 1000, 5, 7, '0.00', 0, 28, 0, '', 0, 'Sum', 0);
