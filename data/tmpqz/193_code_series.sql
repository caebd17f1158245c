-- The greatest number each series of numbers has given (the number table
-- and column, and the series' prefix with its year): a save draws the next
-- one by this row, under the series' lock, instead of seeking the greatest
-- among every number of the year.
Create Table Sys_CodeSeries (CodeTable Text(100), Series Text(100), LastCode Text(100));
Create Unique Index ux_Sys_CodeSeries On Sys_CodeSeries (CodeTable, Series);
