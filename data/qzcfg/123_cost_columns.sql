-- The report columns valued at cost, marked in their layouts (CostValued 1):
-- a user without the cost right sees none of them in the grid, its prints,
-- its exports or its mail. Valued at cost is a column from which a book's
-- cost can be read: stock valued at cost, cost prices and cost sums,
-- purchase prices and the purchase amounts of a book, gains and margins.
-- Money owed to or paid to a supplier as a whole is no book's cost.

-- Stock at cost: the structure, the months, the ledger summaries.
Update GridDisp Set CostValued=1 Where GridType In (71, 181) And [Key] In ('SumPrice', 'SumCessP');
Update GridDisp Set CostValued=1 Where GridType In (72, 182)
  And [Key] In ('Sum1', 'Sum2', 'Sum3', 'Sum4', 'Sum5', 'Sum6', 'Sum7', 'Sum8', 'Sum9', 'Sum10', 'Sum11', 'Sum12');
Update GridDisp Set CostValued=1 Where GridType In (73, 74, 75, 183, 184, 185, 420)
  And [Key] In ('QCSumPrice', 'BQSumPriceIn', 'BQSumPriceOut', 'QMSumPrice');
Update GridDisp Set CostValued=1 Where GridType In (76, 186, 423)
  And [Key] In ('SumQCSumPrice', 'SumBQSumPriceIn', 'SumBQSumPriceOut', 'SumQMSumPrice');
-- The ledger detail: a purchase line's price and amount are its cost.
Update GridDisp Set CostValued=1 Where GridType In (405, 413, 415) And [Key] In ('CostPrice', 'SumP', 'SumPrice');

-- Purchases of a book: its prices, its amounts by month and period.
Update GridDisp Set CostValued=1 Where GridType In (51, 161) And [Key] In ('maxprice', 'minprice', 'avgprice');
Update GridDisp Set CostValued=1 Where GridType In (52, 162)
  And [Key] In ('Sum1', 'Sum2', 'Sum3', 'Sum4', 'Sum5', 'Sum6', 'Sum7', 'Sum8', 'Sum9', 'Sum10', 'Sum11', 'Sum12', 'TotalPrice');
Update GridDisp Set CostValued=1 Where GridType In (53, 163) And [Key] In ('PreSumPrice', 'SumPrice', 'IncSumPrice');
Update GridDisp Set CostValued=1 Where GridType=1111 And [Key] In ('CJPrice', 'SumP');
Update GridDisp Set CostValued=1 Where GridType=315 And [Key]='InSumPrice';
-- A supplier's purchases beside their list value (码洋) give the cost's share of it.
Update GridDisp Set CostValued=1 Where GridType=210 And [Key] In ('SumAmountEx', 'SumCessPEx', 'SumPriceEx');

-- Costs, gains and margins of the sales.
Update GridDisp Set CostValued=1 Where GridType In (64, 174) And [Key] In ('SumCostPrice', 'SumGain', 'IncSumGain', 'PerSumGain');
Update GridDisp Set CostValued=1 Where GridType In (65, 175) And [Key] In ('QCSumPrice', 'BQSumPrice', 'BQCusVal2');
Update GridDisp Set CostValued=1 Where GridType=1174 And [Key] In ('SaleCost', 'SaleProfit');

-- The goods lists' and price lists' cost price.
Update GridDisp Set CostValued=1 Where GridType In (4, 22) And [Key]='CostPrice';

-- Figures at cost that the results carry without a shown column: the net
-- movement's value, and the ledger lines' prices (a purchase line's are its
-- cost). Hidden columns, so that the marking withholds them from the prints too.
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (73, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (74, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (75, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (183, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (184, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (185, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (420, 'BQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (76, 'SumBQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (186, 'SumBQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (423, 'SumBQSumPrice', '本期金额', '本期金额', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, 'Sum', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (405, 'Price', '单价', '单价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (405, 'CJPrice', '成交价', '成交价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (413, 'Price', '单价', '单价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (413, 'CJPrice', '成交价', '成交价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (415, 'Price', '单价', '单价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC, CostValued)
Values (415, 'CJPrice', '成交价', '成交价', 1000, 5, 7, '0.00', -1, 99, 0, '', 0, '', 0, 1);
