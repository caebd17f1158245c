-- Money paid onto members' stored-value cards (JFValue, with the points it
-- gives in JF), and the hotel edition's charges, from which the members'
-- totals are recomputed after every sale to a member.
Create Table Mem_Pay (ID Long, ObjID Long Default 0, Code Text(50), BillDate DateTime, JFValue Double Default 0, JF Double Default 0, BillMan Text(50), Remark Text(255));
Create Index ix_Mem_Pay_ID On Mem_Pay (ID);
Create Index ix_Mem_Pay_ObjID On Mem_Pay (ObjID);
-- A hotel receipt carries the room bill it settles: its number, room and
-- guest, the amount before discount, how it was settled ("退单" cancelled)
-- and what kind of receipt it is.
Create Table Hotel_SFB (ID Long, ObjID Long Default 0, CustomerCode Text(50), OrderType Long Default 0, BillDate DateTime, TotalPrice Double Default 0, SKMode Text(50), BillCode Text(50), Code Text(50), Customer Text(100), TotalSumHK Double Default 0, JSState Text(50), OrderCaption Text(50), BillMan Text(50));
Create Index ix_Hotel_SFB_ID On Hotel_SFB (ID);
Create Index ix_Hotel_SFB_BillCode On Hotel_SFB (BillCode);
Create Index ix_Hotel_SFB_CustomerCode On Hotel_SFB (CustomerCode);
-- The day a payment was made, by which a payment imported twice is found.
Alter Table Mem_Pay Add JFDate DateTime;
