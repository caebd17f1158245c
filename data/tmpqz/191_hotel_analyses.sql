-- What the hotel reports read beside the front desk's own columns: the
-- guest's region on a room bill, the kind and planned arrival of an order,
-- how a booking ended; and the work tables they fill, one copy per user.
Alter Table Hotel_BKKD Add CusArea Text(50);
Alter Table Hotel_Order Add CusType Text(50);
Alter Table Hotel_Order Add BeginDate DateTime;
Alter Table Hotel_YDGL Add OrderCaption Text(50);
-- Checkouts and consumption are read by their dates.
Create Index ix_Hotel_BKKD_EndDate On Hotel_BKKD (EndDate);
Create Index ix_Hotel_XFMX_XFDate On Hotel_XFMX (XFDate);
-- By guest source and by room type: the month to the end date and the
-- period, each with bills, revenue, average price and occupancy in percent.
-- OrderNo keeps the rows, the totals row "合计" and the charge items apart.
Create Table Anly_Hotel_BKLY (OrderNo Long Default 0, Name Text(100), MonFJS Double Default 0, MonSJSR Double Default 0, MonPerPrice Double Default 0, MonKFL Double Default 0, DayFJS Double Default 0, DaySJSR Double Default 0, DayPerPrice Double Default 0, DayKFL Double Default 0);
Create Table Anly_Hotel_FJLX (OrderNo Long Default 0, Name Text(100), MonFJS Double Default 0, MonSJSR Double Default 0, MonPerPrice Double Default 0, MonKFL Double Default 0, DayFJS Double Default 0, DaySJSR Double Default 0, DayPerPrice Double Default 0, DayKFL Double Default 0);
-- Rankings of the consumption items and of the settlement modes.
Create Table Anly_Hotel_PHB_I (OrderNo Long Default 0, Name Text(100), SumCount Double Default 0, SumJZ Double Default 0, SumYHMoney Double Default 0, SumPrice Double Default 0);
Create Table Anly_Hotel_PHB_O (OrderNo Long Default 0, Name Text(100), SumCount Double Default 0, SumJZ Double Default 0, SumYHMoney Double Default 0, SumPrice Double Default 0);
-- The months of this year beside last year's: room nights, occupancy as a
-- fraction, room revenue, average room price, all consumption.
Create Table Anly_Hotel_Year (MonthEx Long Default 0, SumFJS Double Default 0, SumKFL Double Default 0, SumFJFY Double Default 0, PerPrice Double Default 0, SumPrice Double Default 0, SumFJSPre Double Default 0, SumKFLPre Double Default 0, SumFJFYPre Double Default 0, PerPricePre Double Default 0, SumPricePre Double Default 0);
