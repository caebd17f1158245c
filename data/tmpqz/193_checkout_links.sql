-- A room bill points at the 结账单 that settled it, and the 结账单 keeps
-- what stayed owed, so that a settled or on-account checkout can be opened
-- and settled again with its own rooms.
Alter Table Hotel_BKKD Add RelBillCode Text(50);
Alter Table Hotel_SFB Add GZMoney Double Default 0;
Create Index ix_Hotel_BKKD_RelBillCode On Hotel_BKKD (RelBillCode);
