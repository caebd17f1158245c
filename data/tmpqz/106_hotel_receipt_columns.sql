-- The hotel receipts carry the room bill they settle: its number, room and
-- guest, the amount before discount, how it was settled ("退单" cancelled)
-- and what kind of receipt it is; the hotel analyses and the checkout read
-- them, the member totals the customer code, amount and payment method.
Alter Table Hotel_SFB Add BillCode Text(50);
Alter Table Hotel_SFB Add Code Text(50);
Alter Table Hotel_SFB Add Customer Text(100);
Alter Table Hotel_SFB Add TotalSumHK Double Default 0;
Alter Table Hotel_SFB Add JSState Text(50);
Alter Table Hotel_SFB Add OrderCaption Text(50);
Alter Table Hotel_SFB Add BillMan Text(50);
Create Index ix_Hotel_SFB_BillCode On Hotel_SFB (BillCode);
Create Index ix_Hotel_SFB_CustomerCode On Hotel_SFB (CustomerCode);
