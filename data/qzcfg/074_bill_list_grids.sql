-- The bill lists: the list grids of the sales issues and purchase receipts
-- (also the source-bill grids of the bills made from them,
-- with the open and marked amounts of the receivables and payables lists),
-- the related-bills picker over stock and sales lines (204, 319), the
-- lines of source bills (120) and of requests (37), and the attachment
-- grids of orders (516) and of the other bills (517).

Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (3041, 0, '销售出库单列表', 'JXC_IOCK', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'Code', '单号', '单号', 1500, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'BillDate', '日期', '日期', 1600, 7, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'OrderCaption', '单据类型', '单据类型', 1000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'CustomerCode', '往来单位编码', '往来单位编码', 1000, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'Customer', '客户', '客户', 1800, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'TotalPrice', '金额', '金额', 1000, 5, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'YSFMoney', '已收付金额', '已收付金额', 1000, 5, 7, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'YTMoney', '已退金额', '已退金额', 900, 5, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'YUSFK', '预收付款', '预收付款', 900, 5, 7, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'WSFMoney', '未收付金额', '未收付金额', 1000, 5, 7, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'SFKFlag', '收付款', '收付款', 700, 11, 4, '', -1, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'BCSFMoney', '本次收付款金额', '本次收付款金额', 1200, 5, 7, '', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'OrderType', '类型', '类型', 0, 3, 7, '', -1, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'FlagE', '状态', '状态', 0, 3, 7, '', -1, 15, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'CheckFlag', '审核', '审核', 600, 11, 4, '', 0, 16, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 17, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3041, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 18, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (3031, 0, '采购收货单列表', 'JXC_IOCK', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'Code', '单号', '单号', 1500, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'BillDate', '日期', '日期', 1600, 7, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'OrderCaption', '单据类型', '单据类型', 1000, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'CustomerCode', '往来单位编码', '往来单位编码', 1000, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'Vender', '供应商', '供应商', 1800, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'TotalPrice', '金额', '金额', 1000, 5, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'YSFMoney', '已收付金额', '已收付金额', 1000, 5, 7, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'YTMoney', '已退金额', '已退金额', 900, 5, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'YUSFK', '预收付款', '预收付款', 900, 5, 7, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'WSFMoney', '未收付金额', '未收付金额', 1000, 5, 7, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'SFKFlag', '收付款', '收付款', 700, 11, 4, '', -1, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'BCSFMoney', '本次收付款金额', '本次收付款金额', 1200, 5, 7, '', 0, 13, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'OrderType', '类型', '类型', 0, 3, 7, '', -1, 14, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'FlagE', '状态', '状态', 0, 3, 7, '', -1, 15, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'CheckFlag', '审核', '审核', 600, 11, 4, '', 0, 16, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 17, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3031, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 18, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (204, 0, '相关入库明细', 'v_cjStock', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'Code', '单号', '单号', 1500, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'BillDate', '日期', '日期', 1600, 7, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'OrderType', '类型', '类型', 0, 3, 7, '', -1, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'CLCode', '商品编码', '商品编码', 1500, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'CLName', '商品名称', '商品名称', 2400, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'Amount', '数量', '数量', 900, 5, 7, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'Price', '单价', '单价', 900, 5, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'SumP', '金额', '金额', 1000, 5, 7, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'CKName', '仓库', '仓库', 900, 8, 1, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'CheckFlag', '审核', '审核', 600, 11, 4, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (204, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 13, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (319, 0, '相关销售明细', 'v_cjSale', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'Code', '单号', '单号', 1500, 8, 1, '', 0, 2, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'BillDate', '日期', '日期', 1600, 7, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'OrderType', '类型', '类型', 0, 3, 7, '', -1, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'CLCode', '商品编码', '商品编码', 1500, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'CLName', '商品名称', '商品名称', 2400, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'Amount', '数量', '数量', 900, 5, 7, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'Price', '单价', '单价', 900, 5, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'SumP', '金额', '金额', 1000, 5, 7, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'CKName', '仓库', '仓库', 900, 8, 1, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'CheckFlag', '审核', '审核', 600, 11, 4, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (319, 'BillMan', '制单人', '制单人', 900, 8, 1, '', 0, 13, 0, '', 1, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (120, 0, '相关订单明细', 'JXC_OrderCJB', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'BillCode', '单号', '单号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'CLCode', '商品编码', '商品编码', 1500, 8, 1, '', 0, 3, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'CLName', '商品名称', '商品名称', 2400, 8, 1, '', 0, 4, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'Unit', '单位', '单位', 600, 8, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'Amount', '数量', '数量', 900, 5, 7, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'AmountExec', '已执行数量', '已执行数量', 900, 5, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'UnAmountExec', '未执行数量', '未执行数量', 900, 5, 7, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'Price', '单价', '单价', 900, 5, 7, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'SumP', '金额', '金额', 1000, 5, 7, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'CKName', '仓库', '仓库', 900, 8, 1, '', 0, 11, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (120, 'CusText5', '业务员', '业务员', 900, 8, 1, '', 0, 12, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (37, 0, '申请单明细', 'v_JXC_SQDetail', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'BillCode', '申请单号', '申请单号', 1500, 8, 1, '', 0, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'RelBillCode', '付款单据', '付款单据', 1500, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'RelOrderType', '单据类型', '单据类型', 0, 3, 7, '', -1, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'RelBillDate', '单据日期', '单据日期', 1600, 7, 1, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'RelTotalPrice', '单据金额', '单据金额', 1000, 5, 7, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'WSFMoney', '未付金额', '未付金额', 1000, 5, 7, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (37, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (516, 0, '订单附件', 'JXC_OrderFJ', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'ObjID', '单据', '单据', 0, 3, 7, '', -1, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'FileName', '文件名', '文件名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'FileExt', '类型', '类型', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'FileLength', '大小', '大小', 900, 3, 7, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'RelPath', '相对路径', '相对路径', 1500, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'FilePath', '路径', '路径', 2400, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'BillMan', '上传人', '上传人', 900, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'BillDate', '上传日期', '上传日期', 1600, 7, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (516, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, RowHeight, FuncList)
Values (517, 0, '单据附件', 'JXC_IOCKFJ', 1, 0, 0, 300, '');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'ID', '序号', '序号', 0, 3, 7, '', -1, 1, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'ObjID', '单据', '单据', 0, 3, 7, '', -1, 2, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'FileName', '文件名', '文件名', 2400, 8, 1, '', 0, 3, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'FileExt', '类型', '类型', 600, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'FileLength', '大小', '大小', 900, 3, 7, '', 0, 5, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'RelPath', '相对路径', '相对路径', 1500, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'FilePath', '路径', '路径', 2400, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'BillMan', '上传人', '上传人', 900, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'BillDate', '上传日期', '上传日期', 1600, 7, 1, '', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (517, 'Remark', '备注', '备注', 2000, 8, 1, '', 0, 10, 0, '', 0, '', 0);

-- The payments' and receipts' lines show the source bill's date, total and
-- what is paid and open of it.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3571, 'RelBillDate', '单据日期', '单据日期', 1600, 7, 1, '', 0, 21, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3571, 'RelTotalPrice', '单据金额', '单据金额', 1000, 5, 7, '', 0, 22, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3571, 'YSFMoney', '已收付金额', '已收付金额', 1000, 5, 7, '', 0, 23, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3571, 'WSFMoney', '未收付金额', '未收付金额', 1000, 5, 7, '', 0, 24, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3581, 'RelBillDate', '单据日期', '单据日期', 1600, 7, 1, '', 0, 21, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3581, 'RelTotalPrice', '单据金额', '单据金额', 1000, 5, 7, '', 0, 22, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3581, 'YSFMoney', '已收付金额', '已收付金额', 1000, 5, 7, '', 0, 23, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3581, 'WSFMoney', '未收付金额', '未收付金额', 1000, 5, 7, '', 0, 24, 0, '', 0, '', 0);
