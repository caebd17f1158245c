-- The usual remark texts of bills (常用摘要).
Create Table Pub_Summary (ID Long, ParentID Long Default 0, Code Text(50), Name Text(255), Remark Text(255), OrderNo Long Default 0);
Create Index ix_Pub_Summary_ID On Pub_Summary (ID);
