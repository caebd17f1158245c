-- The price list of each goods: named prices (members', wholesale, a
-- school's contract price) with the date they start, by goods code.
Create Table Pub_CJPrice (ID Long, OrderNo Long Default 0, Code Text(50), Name Text(50), Unit Text(20), Price Double Default 0, BillDate DateTime, Remark Text(255));
Create Index ix_Pub_CJPrice_Code On Pub_CJPrice (Code);
