-- What the property tabs of the customer, supplier, member and employee
-- lists keep: the record's remark, a customer's attachments (one row per
-- file) and its one photo.
Alter Table Pub_Customer Add Remark Memo;
Alter Table Pub_Vender Add Remark Memo;
Alter Table Member Add Remark Memo;
Alter Table RS_Employee Add Remark Memo;
Create Table Pub_CustomerFJ (ID Long Default 0, ObjID Long Default 0, OrderNo Long Default 0, GroupID Long Default 0,
  FileName Text(250), FilePath Text(250), FileDate DateTime, FileExt Text(20), FileLength Long Default 0, Cont Text(250),
  ContB LongBinary, NoteF Text(250), EmpMan Text(50), Remark Text(255));
Create Table Pub_CustomerPhoto (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FilePath Text(250),
  FileExt Text(20), FileLength Long Default 0, ContB LongBinary);
Create Index ix_Pub_CustomerFJ_ID On Pub_CustomerFJ (ID);
Create Index ix_Pub_CustomerFJ_ObjID On Pub_CustomerFJ (ObjID);
Create Index ix_Pub_CustomerPhoto_ID On Pub_CustomerPhoto (ID);
Create Index ix_Pub_CustomerPhoto_ObjID On Pub_CustomerPhoto (ObjID);
-- A record's bills tab reads its bills by owner id or by customer code and
-- name (the chosen bill's lines by its number, on ix_JXC_IOCKCJB_Bill).
Create Index ix_JXC_IOCK_ObjID On JXC_IOCK (ObjID);
Create Index ix_JXC_IOCK_CustomerCode On JXC_IOCK (CustomerCode, Customer);
