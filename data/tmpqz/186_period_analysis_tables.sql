-- The work tables of the period comparison and the sales by month of a
-- year. Their figures default to 0: a goods that only one period has
-- compares against 0, and a month without sales shows 0.
Create Table Anly_IOAmountByPeriod (UserName Text(50), CLCode Text(100), Unit Text(100), CLName Text(100), XHType Text(100), Color Text(100), SizeEx Text(100), PiHao Text(100), PreAmount Double Default 0, PreSumPrice Double Default 0, SumAmount Double Default 0, SumPrice Double Default 0, IncAmount Double Default 0, IncSumPrice Double Default 0, PerAmount Double Default 0, PerSumPrice Double Default 0);
Create Table Anly_SaleInYear (UserName Text(50), Month Long, SumCJPrice Double Default 0, SumAmount Double Default 0, SumCostPrice Double Default 0, SumCessP Double Default 0, SumPrice Double Default 0, SumGain Double Default 0, IncSumGain Double Default 0, PerSumGain Double Default 0);
