-- The price tab shows each price row's cost and sale price beside its
-- price; the goods takes them when the row is made its default price.
Update GridDisp Set OrderNo = OrderNo + 2 Where GridType = 22 And OrderNo > 5;
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (22, 'CostPrice', '成本价', '成本价', 900, 5, 7, '0.00', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (22, 'SalePrice', '销售价', '销售价', 900, 5, 7, '0.00', 0, 7, 0, '', 0, '', 0);
