-- The cost and sale price of each price list row: the wholesale row comes
-- with the publisher's larger discount.
Update Pub_CJPrice Set CostPrice = 23.4, SalePrice = 35.1 Where ID = 1;
Update Pub_CJPrice Set CostPrice = 22.5, SalePrice = 29.25 Where ID = 2;
Update Pub_CJPrice Set CostPrice = 23.4, SalePrice = 31.2 Where ID = 3;
Update Pub_CJPrice Set CostPrice = 13.8, SalePrice = 21.15 Where ID = 4;
Update Pub_CJPrice Set CostPrice = 16.14, SalePrice = 20.4 Where ID = 5;
