-- The contacts of a customer (联系人), shown as the child rows of the customer
-- entry form: PID holds the customer's ID, OrderNo their order in it.
Create Table Pub_CustomerEx (ID Long, PID Long Default 0, OrderNo Long Default 0, Name Text(50), HeadShip Text(50), MobileTel Text(50), Phone Text(50), Email Text(100), Birthday DateTime, Memo Text(255));
Create Index ix_Pub_CustomerEx_ID On Pub_CustomerEx (ID);
Create Index ix_Pub_CustomerEx_PID On Pub_CustomerEx (PID);
