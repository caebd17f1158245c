-- A price row of a goods carries the cost and sale price that the goods
-- takes when the row is made its default price.
Alter Table Pub_CJPrice Add CostPrice Double Default 0;
Alter Table Pub_CJPrice Add SalePrice Double Default 0;
