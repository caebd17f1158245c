-- The stock ledger reports under 库存报表: computed reports (BuildType 1)
-- whose analysis the report window picks by their grid type, with the
-- period panel, and the grid layouts whose keys name the result's fields.
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3073, 3, 10, '0310', '库存汇总表', '3,3073', 0, 0, 0, 0, 73, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3074, 3, 11, '0311', '分仓库存汇总表', '3,3074', 0, 0, 0, 0, 74, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3075, 3, 12, '0312', '库存收发存汇总表', '3,3075', 0, 0, 0, 0, 75, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3076, 3, 13, '0313', '库存汇总表（基本单位）', '3,3076', 0, 0, 0, 0, 76, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3183, 3, 14, '0314', '商品库存汇总表', '3,3183', 0, 0, 0, 0, 183, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3184, 3, 15, '0315', '商品分仓库存汇总表', '3,3184', 0, 0, 0, 0, 184, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3185, 3, 16, '0316', '商品收发存汇总表', '3,3185', 0, 0, 0, 0, 185, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3186, 3, 17, '0317', '商品库存汇总表（基本单位）', '3,3186', 0, 0, 0, 0, 186, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3420, 3, 18, '0318', '分类库存汇总表', '3,3420', 0, 0, 0, 0, 420, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3423, 3, 19, '0319', '类别库存汇总表', '3,3423', 0, 0, 0, 0, 423, 1, '', 0, 'BillDate', 'Anly_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3405, 3, 20, '0320', '分仓库存明细账', '3,3405', 0, 0, 0, 0, 405, 1, '', 0, 'BillDate', 'Anly_CJMX', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3413, 3, 21, '0321', '库存明细账', '3,3413', 0, 0, 0, 0, 413, 1, '', 0, 'BillDate', 'Anly_CJMX', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3415, 3, 22, '0322', '商品收发明细账', '3,3415', 0, 0, 0, 0, 415, 1, '', 0, 'BillDate', 'Anly_CJMX', 0, 0, 1, '');
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (73, 59, '库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (73, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (74, 59, '分仓库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'CKName', '仓库', '仓库', 1200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (74, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (75, 59, '库存收发存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (75, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (76, 59, '库存汇总表（基本单位）', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumQCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumQCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumBQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumBQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumBQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumBQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumQMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (76, 'SumQMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (183, 59, '商品库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (183, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (184, 59, '商品分仓库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'CKName', '仓库', '仓库', 1200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (184, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (185, 59, '商品收发存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (185, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (186, 59, '商品库存汇总表（基本单位）', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumQCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumQCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumBQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumBQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumBQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumBQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumQMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (186, 'SumQMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (420, 59, '分类库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'GroupName', '类别', '类别', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'XHType', '规格', '规格', 900, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'QCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'QCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'BQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'BQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'BQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'BQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'QMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (420, 'QMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 13, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (423, 59, '类别库存汇总表', 'Anly_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'GroupName', '类别', '类别', 1800, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumQCAmount', '期初数量', '期初数量', 1000, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumQCSumPrice', '期初金额', '期初金额', 1000, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumBQAmountIn', '入库数量', '入库数量', 1000, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumBQSumPriceIn', '入库金额', '入库金额', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumBQAmountOut', '出库数量', '出库数量', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumBQSumPriceOut', '出库金额', '出库金额', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumQMAmount', '期末数量', '期末数量', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (423, 'SumQMSumPrice', '期末金额', '期末金额', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (405, 59, '分仓库存明细账', 'Anly_CJMX', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'CKName', '仓库', '仓库', 1200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'BillDate', '日期', '日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'OrderCaption', '摘要', '摘要', 1100, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'CorpName', '往来单位', '往来单位', 1800, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'Amount', '数量', '数量', 900, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'CostPrice', '成本价', '成本价', 900, 5, 7, '0.00', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'SumP', '成本金额', '成本金额', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (405, 'SumPrice', '金额', '金额', 1100, 5, 7, '0.00', 0, 12, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (413, 59, '库存明细账', 'Anly_CJMX', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'BillDate', '日期', '日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'OrderCaption', '摘要', '摘要', 1100, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'CorpName', '往来单位', '往来单位', 1800, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'Amount', '数量', '数量', 900, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'CostPrice', '成本价', '成本价', 900, 5, 7, '0.00', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'SumP', '成本金额', '成本金额', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (413, 'SumPrice', '金额', '金额', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (415, 59, '商品收发明细账', 'Anly_CJMX', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'BillDate', '日期', '日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'OrderCaption', '摘要', '摘要', 1100, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'CorpName', '往来单位', '往来单位', 1800, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'Amount', '数量', '数量', 900, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'CostPrice', '成本价', '成本价', 900, 5, 7, '0.00', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'SumP', '成本金额', '成本金额', 1100, 5, 7, '0.00', 0, 10, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (415, 'SumPrice', '金额', '金额', 1100, 5, 7, '0.00', 0, 11, 0, '', 0, 'Sum', 0);
