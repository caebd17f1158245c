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
-- Where the guests come from and their region, the lists of the opening's
-- fields 客人来源 and 客人地区; the regions are those the statistics count.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (260, 'CusSource', '客人来源', 12, '', '', 0, 260);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (261, 'CusArea', '客人地区', 12, '', '', 0, 261);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26001, 260, '01', '散客', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26002, 260, '02', '协议单位', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26003, 260, '03', '网络预订', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26004, 260, '04', '旅行社', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26005, 260, '05', '会员', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26101, 261, '01', '国内', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26102, 261, '02', '香港', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26103, 261, '03', '澳门', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26104, 261, '04', '台湾', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26105, 261, '05', '日本', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26106, 261, '06', '欧美', '', 6);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26107, 261, '07', '其他', '', 7);
