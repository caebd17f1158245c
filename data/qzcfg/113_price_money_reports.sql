-- The price, balance and money reports: computed reports (BuildType 1)
-- whose analysis the report window picks by their grid type, and their
-- grid layouts, whose keys name the fields of the analyses' results. The
-- currency reports rebuild their stored query with the period and hand
-- its rows to the conversion into base currency. The layouts of the
-- second catalogue's grid types are those of the first.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1051, 1, 40, '0140', '进货价格分析', '1,1051', 0, 0, 0, 0, 51, 1, '', 0, 'BillDate', 't_cjSum', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2061, 2, 40, '0240', '销售价格分析', '2,2061', 0, 0, 0, 0, 61, 1, '', 0, 'BillDate', 't_cjSum', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2065, 2, 41, '0241', '进销平衡表', '2,2065', 0, 0, 0, 0, 65, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (5505, 5, 40, '0540', '银行账户', '5,5505', 0, 0, 0, 0, 505, 1, '', 0, 'BillDate', 'Anly_BankSumByPeriod', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6083, 6, 40, '0640', '应收款汇总', '6,6083', 0, 0, 0, 0, 83, 1, '', 0, '', 'Anly_YSF', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6084, 6, 41, '0641', '应付款汇总', '6,6084', 0, 0, 0, 0, 84, 1, '', 0, '', 'Anly_YSF', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6081, 6, 42, '0642', '应收账龄', '6,6081', 0, 0, 0, 0, 81, 1, '', 0, '', 'Anly_SFB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6082, 6, 43, '0643', '应付账龄', '6,6082', 0, 0, 0, 0, 82, 1, '', 0, '', 'Anly_SFB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1210, 1, 41, '0141', '供应商币种汇总', '1,1210', 0, 0, 0, 0, 210, 1, 'Select MoneyType, CustomerCode As CorpCode, Vender, Sum(Amount*IOType*CJPrice) As SumAmount, Sum(Amount*IOType*OriginPrice) As SumHK, Sum(SumCess*IOType) As SumCessP, Sum(SumP*IOType) As SumPrice From v_cjStock Where OrderType In (31,33,36) Group By MoneyType, CustomerCode, Vender', 0, 'BillDate', 'v_cjStock', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2313, 2, 42, '0242', '客户币种汇总', '2,2313', 0, 0, 0, 0, 313, 1, 'Select MoneyType, CustomerCode As CorpCode, Customer, Sum(-Amount*IOType*CJPrice) As SumAmount, Sum(-Amount*IOType*OriginPrice) As SumHK, Sum(-SumCess*IOType) As SumCessP, Sum(-SumP*IOType) As SumPrice From v_cjStock Where OrderType In (41,42,44) Group By MoneyType, CustomerCode, Customer', 0, 'BillDate', 'v_cjStock', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (51, 59, '进货价格分析', 't_cjSum', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'maxprice', '最高进价', '最高进价', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'MaxVender', '最高价供应商', '最高价供应商', 1800, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'minprice', '最低进价', '最低进价', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'MinVender', '最低价供应商', '最低价供应商', 1800, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'avgprice', '平均进价', '平均进价', 1000, 5, 7, '0.0000', 0, 9, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (61, 59, '销售价格分析', 't_cjSum', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'maxprice', '最高售价', '最高售价', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'MaxCustomer', '最高价客户', '最高价客户', 1800, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'minprice', '最低售价', '最低售价', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'MinCustomer', '最低价客户', '最低价客户', 1800, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'avgprice', '平均售价', '平均售价', 1000, 5, 7, '0.0000', 0, 9, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (65, 59, '进销平衡表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'QCAmount', '进货数量', '进货数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'QCSumPrice', '进货成本', '进货成本', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'QMAmount', '销售数量', '销售数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'QMSumPrice', '销售金额', '销售金额', 1100, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'BQAmount', '数量差', '数量差', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'BQSumPrice', '金额差', '金额差', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'BQCusVal1', '销进比', '销进比', 900, 5, 7, '0.00', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (65, 'BQCusVal2', '毛利率', '毛利率', 900, 5, 7, '0.00', 0, 12, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (505, 59, '银行账户', 'Anly_BankSumByPeriod', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'AccountName', '账户名称', '账户名称', 1800, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'BankAccount', '账号', '账号', 2200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'QCMoney', '期初余额', '期初余额', 1100, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'BQMoneyIn', '本期收入', '本期收入', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'BQMoneyOut', '本期支出', '本期支出', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (505, 'QMMoney', '期末余额', '期末余额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (83, 59, '应收款汇总', 'Anly_YSF', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (83, 'Customer', '客户', '客户', 2200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (83, 'QCMoney', '期初应收', '期初应收', 1100, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (83, 'BQMoney', '本期应收', '本期应收', 1100, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (83, 'BQSFMoney', '本期收款', '本期收款', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (83, 'QMMoney', '期末应收', '期末应收', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (84, 59, '应付款汇总', 'Anly_YSF', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (84, 'Vender', '供应商', '供应商', 2200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (84, 'QCMoney', '期初应付', '期初应付', 1100, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (84, 'BQMoney', '本期应付', '本期应付', 1100, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (84, 'BQSFMoney', '本期付款', '本期付款', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (84, 'QMMoney', '期末应付', '期末应付', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (81, 59, '应收账龄', 'Anly_SFB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Customer', '客户', '客户', 2200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days1', '30天以内', '30天以内', 1000, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days2', '31-39天', '31-39天', 1000, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days3', '40天', '40天', 1000, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days4', '41-90天', '41-90天', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days5', '91-180天', '91-180天', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days6', '181-270天', '181-270天', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days7', '271-365天', '271-365天', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days8', '366-731天', '366-731天', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (81, 'Days9', '731天以上', '731天以上', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (82, 59, '应付账龄', 'Anly_SFB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Vender', '供应商', '供应商', 2200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days1', '30天以内', '30天以内', 1000, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days2', '31-39天', '31-39天', 1000, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days3', '40天', '40天', 1000, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days4', '41-90天', '41-90天', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days5', '91-180天', '91-180天', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days6', '181-270天', '181-270天', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days7', '271-365天', '271-365天', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days8', '366-731天', '366-731天', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (82, 'Days9', '731天以上', '731天以上', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (210, 59, '供应商币种汇总', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'CorpCode', '单位编号', '单位编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'Vender', '供应商', '供应商', 2200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'MoneyType', '本位币', '本位币', 900, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'SumAmountEx', '金额', '金额', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'SumHKEx', '码洋', '码洋', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'SumCessPEx', '税额', '税额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (210, 'SumPriceEx', '价税合计', '价税合计', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (313, 59, '客户币种汇总', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'CorpCode', '单位编号', '单位编号', 1100, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'Customer', '客户', '客户', 2200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'MoneyType', '本位币', '本位币', 900, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'SumAmountEx', '金额', '金额', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'SumHKEx', '码洋', '码洋', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'SumCessPEx', '税额', '税额', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (313, 'SumPriceEx', '价税合计', '价税合计', 1100, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) Select 161, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList From GridList Where GridType = 51;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select 161, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC From GridDisp Where GridType = 51;
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) Select 171, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList From GridList Where GridType = 61;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select 171, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC From GridDisp Where GridType = 61;
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) Select 175, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList From GridList Where GridType = 65;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select 175, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC From GridDisp Where GridType = 65;
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) Select 191, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList From GridList Where GridType = 81;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select 191, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC From GridDisp Where GridType = 81;
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList) Select 192, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList From GridList Where GridType = 82;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select 192, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC From GridDisp Where GridType = 82;
