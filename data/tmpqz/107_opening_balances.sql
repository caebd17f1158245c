-- The balances the shop began its books with (期初余额): one row for each
-- customer, supplier or cash and bank account, by its code and name.
Create Table Pub_OpenBalance (ID Long, ParentID Long Default 0, Kind Text(20), Code Text(50), Name Text(100), BeginDate DateTime, Receivable Double Default 0, Payable Double Default 0, Balance Double Default 0, Remark Text(255), OrderNo Long Default 0);
Create Index ix_Pub_OpenBalance_ID On Pub_OpenBalance (ID);
