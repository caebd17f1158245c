-- Goods library files carry the goods table's maker date as the account set does.
Alter Table Pub_CJB Add BillDate DateTime;
