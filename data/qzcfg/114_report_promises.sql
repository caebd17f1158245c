-- What the shipped reports promise: every report whose rows are bill lines
-- selects the bill's type beside its number (a hidden column), so that a
-- double click opens the bill; the rankings and the purchase and sales
-- balance net the returns (a line's IOType gives its side); the birthday
-- reminder looks from today to its days ahead; the computed reports that
-- take a condition offer their condition fields (SQLFlag 1); the goods and
-- partner variants of the price, balance and ageing analyses (their layouts
-- 161, 171, 175, 191, 192 are shipped) and the business report 经营报表 have
-- their catalogue rows.
Update AnlyList Set SqlQuery = 'Select BillCode, BillDate, Vender, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan, OrderType From v_cjStock Where OrderType In (31,36)' Where ID = 11;
Update AnlyList Set SqlQuery = 'Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan, OrderType From v_cjStock Where OrderType In (41,44)' Where ID = 21;
Update AnlyList Set SqlQuery = 'Select BillCode, BillDate, Vender, CLCode, CLName, Unit, Amount, AmountExec, Amount-AmountExec As AmountUnExec, CKName, OrderType From v_cjSale Where OrderType=1' Where ID = 202;
Update AnlyList Set SqlQuery = 'Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, AmountExec, Amount-AmountExec As AmountUnExec, CKName, OrderType From v_cjSale Where OrderType=2' Where ID = 310;
Update AnlyList Set SqlQuery = 'Select Code As BillCode, BillDate, OrderCaption, Customer, Vender, RealSFMoney, InAccount, OutAccount, BillMan, OrderType From JXC_SFB Where FlagE=0' Where ID = 51;
Update AnlyListEx Set SqlQuery = 'Select Code As BillCode, BillDate, OrderCaption, Customer, Vender, RealSFMoney, InAccount, OutAccount, BillMan, OrderType From JXC_SFB Where FlagE=0' Where ID = 501;
Update AnlyList Set SqlQuery = 'Select CLName As Name, Sum(-Amount*IOType) As SumCount, Sum(-SumP*IOType) As SumPrice From v_cjStock Where OrderType In (41,42,44) Group By CLName Order By Sum(-Amount*IOType) Desc' Where ID = 23;
Update AnlyList Set SqlQuery = 'Select CLCode, CLName, Sum(Case When OrderType In (31,33,36) Then Amount*IOType Else 0 End) As InAmount, Sum(Case When OrderType In (31,33,36) Then SumP*IOType Else 0 End) As InSumPrice, Sum(Case When OrderType In (41,42,44) Then -Amount*IOType Else 0 End) As OutAmount, Sum(Case When OrderType In (41,42,44) Then -SumP*IOType Else 0 End) As OutSumPrice From v_cjStock Group By CLCode, CLName' Where ID = 315;
Update AnlyList Set SqlQuery = 'Select Code, Name, Phone, Birthday From Member', SqlConType = 2, DateCode = 'Birthday' Where ID = 92;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'OrderType', '单据类型', '单据类型', 0, 3, 1, '', -1, 12, 0, '', 0, '', 0);
Update GridDisp Set SQLFlag = 1 Where GridType In (73, 74, 75, 76, 183, 184, 185, 186, 420, 423, 405, 413, 415) And [Key] In ('CLCode', 'CLName', 'CKName');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'CLCode', '书号', '书号', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'CLName', '书名', '书名', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 33, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
-- The stock ledgers narrowed to the lines of a customer or a supplier.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Update GridDisp Set SQLFlag = 1 Where (GridType = 83 And [Key] = 'Customer') Or (GridType = 84 And [Key] = 'Vender') Or (GridType = 210 And [Key] = 'Vender') Or (GridType = 313 And [Key] = 'Customer');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1161, 1, 42, '0142', '商品进货价格分析', '1,1161', 0, 0, 0, 0, 161, 1, '', 0, 'BillDate', 't_cjSum', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2171, 2, 43, '0243', '商品销售价格分析', '2,2171', 0, 0, 0, 0, 171, 1, '', 0, 'BillDate', 't_cjSum', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2175, 2, 44, '0244', '商品进销平衡表', '2,2175', 0, 0, 0, 0, 175, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6191, 6, 44, '0644', '应收账龄明细', '6,6191', 0, 0, 0, 0, 191, 1, '', 0, '', 'Anly_SFB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6192, 6, 45, '0645', '应付账龄明细', '6,6192', 0, 0, 0, 0, 192, 1, '', 0, '', 'Anly_SFB', 0, 0, 1, '');
-- 经营报表 (the command 1418): the period's sales, their cost and gross profit by title, returns netted.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (74, 2, 5, '0205', '经营报表', '2,74', 0, 0, 0, 0, 1174, 0, 'Select CLCode, CLName, Sum(-Amount*IOType) As SaleAmount, Sum(-SumP*IOType) As SalePrice, Sum(-Amount*IOType*CostPrice) As SaleCost, Sum(-SumP*IOType) - Sum(-Amount*IOType*CostPrice) As SaleProfit From v_cjStock Where OrderType In (41,42,44) Group By CLCode, CLName', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1174, 59, '经营报表', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'SaleAmount', '销售数量', '销售数量', 1000, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'SalePrice', '销售金额', '销售金额', 1100, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'SaleCost', '销售成本', '销售成本', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1174, 'SaleProfit', '毛利', '毛利', 1100, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
