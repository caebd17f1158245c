-- The condition fields of the analyses that read bill lines or money
-- movements without one so far: the price analyses, the months and their
-- comparisons, 年度销售月报, 进销平衡表 (goods, their group, warehouse and the
-- bill's maker: each side has its own kind of party), 库存结构 and 月度库存
-- (goods, group, warehouse: stock belongs to no party), the ageing (party,
-- its group, the bill's maker, as 应收/应付款汇总, which get the maker too)
-- and 银行账户 (account, the bill's maker). Each analysis compares them on
-- the lines or movements it adds up. Each field is written once, for 进货价格分析
-- (51), 销售价格分析 (61) or 年度销售月报 (64), and copied to the other
-- layouts that offer it (one row each, by their GridList row).
Update GridDisp Set SQLFlag = 1 Where GridType In (51, 161, 52, 162, 53, 163, 61, 171, 62, 172, 63, 173, 65, 175, 71, 181, 72, 182) And [Key] In ('CLCode', 'CLName');
Update GridDisp Set SQLFlag = 1 Where (GridType In (81, 191) And [Key] = 'Customer') Or (GridType In (82, 192) And [Key] = 'Vender') Or (GridType = 505 And [Key] = 'AccountName');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'GroupID', '商品分类', '商品分类', 0, 3, 1, '', -1, 35, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'CKName', '仓库', '仓库', 0, 8, 1, '', -1, 33, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'Vender', '供应商', '供应商', 0, 8, 1, '', -1, 42, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'VenGroupID', '供应商分类', '供应商分类', 0, 3, 1, '', -1, 44, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (51, 'BillMan', '制单人', '制单人', 0, 8, 1, '', -1, 45, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'Customer', '客户', '客户', 0, 8, 1, '', -1, 41, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (61, 'CusGroupID', '客户分类', '客户分类', 0, 3, 1, '', -1, 43, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'CLCode', '书号', '书号', 0, 8, 1, '', -1, 31, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (64, 'CLName', '书名', '书名', 0, 8, 1, '', -1, 32, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (161, 52, 162, 53, 163) Where D.GridType = 51 And D.[Key] In ('GroupID', 'CKName', 'Vender', 'VenGroupID', 'BillMan');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (61, 171, 62, 172, 63, 173, 64, 174) Where D.GridType = 51 And D.[Key] In ('GroupID', 'CKName', 'BillMan');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (171, 62, 172, 63, 173, 64, 174) Where D.GridType = 61 And D.[Key] In ('Customer', 'CusGroupID');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (174) Where D.GridType = 64 And D.[Key] In ('CLCode', 'CLName');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (65, 175) Where D.GridType = 51 And D.[Key] In ('GroupID', 'CKName', 'BillMan');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (71, 181, 72, 182) Where D.GridType = 51 And D.[Key] In ('GroupID', 'CKName');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (81, 191) Where D.GridType = 61 And D.[Key] In ('CusGroupID');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (82, 192) Where D.GridType = 51 And D.[Key] In ('VenGroupID');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Select L.GridType, D.[Key], D.Caption, D.Name, D.Width, D.DataType, D.Alignment, D.Format, D.IsHidden, D.OrderNo, D.SqlNo, D.SortMode, D.SQLFlag, D.TotalFunc, D.FlagC From GridDisp D Inner Join GridList L On L.GridType In (81, 191, 82, 192, 83, 84, 505) Where D.GridType = 51 And D.[Key] In ('BillMan');
