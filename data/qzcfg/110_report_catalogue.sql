-- The report catalogue of the report window 报表统计: the edition's report
-- groups (their IDs in SoftParm.RptStrIndex), the stored-query reports with
-- their condition panel (SqlConType), date field, grid layout and print
-- templates, and the second catalogue AnlyListEx of the commands 1237 to
-- 1240. The workbench pages list the reports of the group with their page's
-- number (采购管理 1, 销售管理 2, 仓库管理 3, 现金银行 5).
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3, 0, 11, '03', '库存报表', '3', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1, 0, 12, '01', '采购报表', '1', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2, 0, 13, '02', '销售报表', '2', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (6, 0, 14, '06', '往来报表', '6', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (5, 0, 15, '05', '资金报表', '5', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (9, 0, 16, '09', '提醒', '9', 0, 1, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (31, 3, 1, '0301', '仓库库存一览', '3,31', 0, 0, 0, 0, 1131, 0, 'Select K.CKName, K.CLCode, C.Name As CLName, C.Unit, K.Amount, K.DownAmount, K.UpAmount From JXC_CKCJB K Left Join Pub_CJB C On C.Code = K.CLCode Order By K.CKName, K.CLCode', -1, '', 'JXC_CKCJB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (11, 1, 1, '0101', '进货明细表', '1,11', 0, 0, 0, 0, 1111, 0, 'Select BillCode, BillDate, Vender, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan From v_cjStock Where OrderType In (31,36)', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '进货明细表');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (202, 1, 2, '0102', '采购订单执行情况表', '1,202', 0, 0, 0, 0, 202, 0, 'Select BillCode, BillDate, Vender, CLCode, CLName, Unit, Amount, AmountExec, Amount-AmountExec As AmountUnExec, CKName From v_cjSale Where OrderType=1', 0, 'BillDate', 'JXC_Order', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (21, 2, 1, '0201', '销售明细表', '2,21', 0, 0, 0, 0, 1121, 0, 'Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan From v_cjStock Where OrderType In (41,44)', 0, 'BillDate', 'JXC_IOCK', 0, 1, 1, '销售明细表');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (310, 2, 2, '0202', '销售订单执行情况表', '2,310', 0, 0, 0, 0, 310, 0, 'Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, AmountExec, Amount-AmountExec As AmountUnExec, CKName From v_cjSale Where OrderType=2', 0, 'BillDate', 'JXC_Order', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (23, 2, 3, '0203', '图书销售排行', '2,23', 0, 0, 0, 0, 1123, 0, 'Select CLName As Name, Sum(Amount) As SumCount, Sum(SumP) As SumPrice From v_cjStock Where OrderType In (41,44) Group By CLName Order By Sum(Amount) Desc', 2, 'BillDate', 'JXC_IOCK', 1, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (315, 2, 4, '0204', '进销综合报表', '2,315', 0, 0, 0, 0, 315, 0, 'Select CLCode, CLName, Sum(IIf(OrderType In (31,36), Amount, 0)) As InAmount, Sum(IIf(OrderType In (31,36), SumP, 0)) As InSumPrice, Sum(IIf(OrderType In (41,44), Amount, 0)) As OutAmount, Sum(IIf(OrderType In (41,44), SumP, 0)) As OutSumPrice From v_cjStock Group By CLCode, CLName', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (61, 6, 1, '0601', '客户销售汇总', '6,61', 0, 0, 0, 0, 1161, 0, 'Select Customer As Name, Count(*) As SumCount, Sum(SumP) As SumPrice From v_cjStock Where OrderType In (41,44) Group By Customer', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (519, 6, 2, '0602', '操作员上线统计', '6,519', 0, 0, 0, 0, 519, 0, 'Select LoginUserName As Name, TJYear, TJMonth, Sum(FlagL) As SumCount, Sum(FlagO) As SumOper From Sys_Log Group By LoginUserName, TJYear, TJMonth', 1, 'TJYear,TJMonth', 'Sys_Log', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (51, 5, 1, '0501', '收付款明细表', '5,51', 0, 0, 0, 0, 1151, 0, 'Select Code As BillCode, BillDate, OrderCaption, Customer, Vender, RealSFMoney, InAccount, OutAccount, BillMan From JXC_SFB Where FlagE=0', 0, 'BillDate', 'JXC_SFB', 0, 0, 1, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (91, 9, 1, '0901', '库存低于下限', '9,91', 0, 1, 0, 0, 1131, 0, 'Select K.CKName, K.CLCode, C.Name As CLName, C.Unit, K.Amount, K.DownAmount, K.UpAmount From JXC_CKCJB K Left Join Pub_CJB C On C.Code = K.CLCode Where K.DownAmount > 0 And K.Amount < K.DownAmount', -1, '', 'JXC_CKCJB', 0, 0, 0, '');
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (92, 9, 2, '0902', '会员生日提醒', '9,92', 0, 1, 7, 0, 1192, 0, 'Select Code, Name, Phone, Birthday From Member Where Month(Birthday) = Month(Date())', -1, '', 'Member', 0, 0, 0, '');

Create Table AnlyListEx (
  ID Long,
  ParentID Long,
  OrderNo Long,
  Code Text(50),
  Name Text(100),
  RelKey Text(250),
  IsHide Long,
  IsTip Long,
  TipDays Long,
  RsCount Long,
  GridType Long,
  BuildType Long,
  SqlQuery Memo,
  SqlConType Long,
  DateCode Text(100),
  TblName Text(100),
  ChartType Long,
  ShowXJ Long,
  ShowZJ Long,
  RptFileName Text(100)
);
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (1, 0, 1, '01', '采购分析', '1', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (2, 0, 2, '02', '销售分析', '2', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (3, 0, 3, '03', '仓库分析', '3', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (5, 0, 4, '05', '往来分析', '5', 0, 0, 0, 0, 0, 0, '', -1, '', '', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (101, 1, 1, '0101', '供应商进货汇总', '1,101', 0, 0, 0, 0, 1161, 0, 'Select Vender As Name, Count(*) As SumCount, Sum(SumP) As SumPrice From v_cjStock Where OrderType In (31,36) Group By Vender', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (201, 2, 1, '0201', '客户销售汇总', '2,201', 0, 0, 0, 0, 1161, 0, 'Select Customer As Name, Count(*) As SumCount, Sum(SumP) As SumPrice From v_cjStock Where OrderType In (41,44) Group By Customer', 0, 'BillDate', 'JXC_IOCK', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (301, 3, 1, '0301', '仓库库存一览', '3,301', 0, 0, 0, 0, 1131, 0, 'Select K.CKName, K.CLCode, C.Name As CLName, C.Unit, K.Amount, K.DownAmount, K.UpAmount From JXC_CKCJB K Left Join Pub_CJB C On C.Code = K.CLCode', -1, '', 'JXC_CKCJB', 0, 0, 1, '');
Insert Into AnlyListEx (ID, ParentID, OrderNo, Code, Name, RelKey, IsHide, IsTip, TipDays, RsCount, GridType, BuildType, SqlQuery, SqlConType, DateCode, TblName, ChartType, ShowXJ, ShowZJ, RptFileName)
Values (501, 5, 1, '0501', '往来收付款明细', '5,501', 0, 0, 0, 0, 1151, 0, 'Select Code As BillCode, BillDate, OrderCaption, Customer, Vender, RealSFMoney, InAccount, OutAccount, BillMan From JXC_SFB Where FlagE=0', 0, 'BillDate', 'JXC_SFB', 0, 0, 1, '');

-- The print templates a report offers in its template list, by OrderNo.
Create Table AnlyDftRptFile (ID Long, ObjID Long, FileName Text(100), OrderNo Long);
Insert Into AnlyDftRptFile (ID, ObjID, FileName, OrderNo) Values (1, 21, '销售明细表', 1);
Insert Into AnlyDftRptFile (ID, ObjID, FileName, OrderNo) Values (2, 21, '销售明细表(按客户)', 2);
Insert Into AnlyDftRptFile (ID, ObjID, FileName, OrderNo) Values (3, 11, '进货明细表', 1);

-- The result grids of the reports. SQLFlag 1 marks a condition field of the
-- report window; SqlNo and SortMode give the result's order.
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1111, 59, '进货明细表', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'BillDate', '单据日期', '单据日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'Vender', '供应商', '供应商', 1800, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'Amount', '数量', '数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'CJPrice', '单价', '单价', 900, 5, 7, '0.00', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'SumP', '金额', '金额', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'CKName', '仓库', '仓库', 1000, 8, 1, '', 0, 10, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1111, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 11, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1121, 59, '销售明细表', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'BillDate', '单据日期', '单据日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'Customer', '客户', '客户', 1800, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'Amount', '数量', '数量', 900, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'CJPrice', '单价', '单价', 900, 5, 7, '0.00', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'SumP', '金额', '金额', 1100, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'CKName', '仓库', '仓库', 1000, 8, 1, '', 0, 10, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1121, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 11, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (202, 59, '采购订单执行情况表', 'v_cjSale', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'BillCode', '订单编号', '订单编号', 1600, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'BillDate', '订单日期', '订单日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'Vender', '供应商', '供应商', 1800, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'Amount', '订货数量', '订货数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'AmountExec', '已执行', '已执行', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'AmountUnExec', '未执行', '未执行', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (202, 'CKName', '仓库', '仓库', 1000, 8, 1, '', 0, 10, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (310, 59, '销售订单执行情况表', 'v_cjSale', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'BillCode', '订单编号', '订单编号', 1600, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'BillDate', '订单日期', '订单日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'Customer', '客户', '客户', 1800, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'Amount', '订货数量', '订货数量', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'AmountExec', '已执行', '已执行', 1000, 5, 7, '0.00', 0, 8, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'AmountUnExec', '未执行', '未执行', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (310, 'CKName', '仓库', '仓库', 1000, 8, 1, '', 0, 10, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1123, 59, '图书销售排行', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1123, 'Name', '书名', '书名', 3000, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1123, 'SumCount', '销售数量', '销售数量', 1200, 5, 7, '0.00', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1123, 'SumPrice', '销售金额', '销售金额', 1300, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1123, 'CLCode', '书号', '书号', 1500, 8, 1, '', -1, 4, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (315, 59, '进销综合报表', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 1, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'InAmount', '进货数量', '进货数量', 1000, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'InSumPrice', '进货金额', '进货金额', 1200, 5, 7, '0.00', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'OutAmount', '销售数量', '销售数量', 1000, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (315, 'OutSumPrice', '销售金额', '销售金额', 1200, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1161, 59, '往来汇总', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1161, 'Name', '单位名称', '单位名称', 3000, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1161, 'SumCount', '笔数', '笔数', 900, 3, 7, '', 0, 2, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1161, 'SumPrice', '金额', '金额', 1300, 5, 7, '0.00', 0, 3, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1161, 'Customer', '客户', '客户', 1800, 8, 1, '', -1, 4, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (519, 59, '操作员上线统计', 'Sys_Log', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'Name', '操作员', '操作员', 1400, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'TJYear', '年份', '年份', 800, 3, 7, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'TJMonth', '月份', '月份', 800, 3, 7, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'SumCount', '登录次数', '登录次数', 1100, 3, 7, '', 0, 4, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'SumOper', '操作次数', '操作次数', 1100, 3, 7, '', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (519, 'LoginUserName', '操作员', '操作员', 1400, 8, 1, '', -1, 6, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1131, 59, '仓库库存', 'JXC_CKCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'CKName', '仓库', '仓库', 1200, 8, 1, '', 0, 1, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'CLCode', '书号', '书号', 1500, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'CLName', '书名', '书名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'Amount', '库存数量', '库存数量', 1100, 5, 7, '0.00', 0, 5, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'DownAmount', '库存下限', '库存下限', 1000, 5, 7, '0.00', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1131, 'UpAmount', '库存上限', '库存上限', 1000, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1151, 59, '收付款明细表', 'JXC_SFB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'BillCode', '单据编号', '单据编号', 1600, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'BillDate', '单据日期', '单据日期', 1100, 7, 4, 'yyyy-mm-dd', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'OrderCaption', '单据类型', '单据类型', 1100, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'Customer', '客户', '客户', 1800, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'Vender', '供应商', '供应商', 1800, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'RealSFMoney', '金额', '金额', 1200, 5, 7, '0.00', 0, 6, 0, '', 0, 'Sum', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'InAccount', '收款帐户', '收款帐户', 1200, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'OutAccount', '付款帐户', '付款帐户', 1200, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1151, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 9, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (1192, 59, '会员生日提醒', 'Member', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1192, 'Code', '会员编号', '会员编号', 1200, 8, 1, '', 0, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1192, 'Name', '会员姓名', '会员姓名', 1200, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1192, 'Phone', '电话', '电话', 1400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1192, 'Birthday', '生日', '生日', 1100, 7, 4, 'yyyy-mm-dd', 0, 4, 0, '', 0, '', 0);

Insert Into TypeList (ID, Code, Name, TableName, TableGroup, ParentKey, ViewName, GridType, GridTypeG, GridTypeCmb) Values (28, 'DftRpt', '报表模板', 'AnlyDftRptFile', 'AnlyList', '', '', 2801, 0, 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (2801, 0, '报表模板', 'AnlyDftRptFile', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2801, 'ID', '编号', '编号', 700, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2801, 'FileName', '模板名称', '模板名称', 2400, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2801, 'OrderNo', '顺序', '顺序', 800, 3, 7, '', 0, 3, 0, '', 0, '', 0);
