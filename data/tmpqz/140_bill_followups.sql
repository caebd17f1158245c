-- What the bill follow-ups keep and read beside the bill tables.
-- The running totals of suppliers and customers, recomputed from their bills.
Alter Table Pub_Vender Add TotalJE Double Default 0;
Alter Table Pub_Vender Add TotalYSFMoney Double Default 0;
Alter Table Pub_Vender Add TotalWSFMoney Double Default 0;
Alter Table Pub_Customer Add TotalJE Double Default 0;
Alter Table Pub_Customer Add TotalYSFMoney Double Default 0;
Alter Table Pub_Customer Add TotalWSFMoney Double Default 0;

-- The texts of the receipt, payment and refund type codes that a printed
-- bill header shows (SKType, FKType, TKType 0 to 3). Every code stands in
-- exactly one row per column, so the three joins of the print statement give
-- one row per bill. How a bill was paid (现金, 银行转账, 支票 …) is the
-- header's own SKMode or FKMode text and prints from the header.
Create Table Pub_SFType (ID Long, SKType Long, SKTypeEx Text(50), FKType Long, FKTypeEx Text(50), TKType Long, TKTypeEx Text(50), OrderNo Long Default 0);
Insert Into Pub_SFType (ID, SKType, SKTypeEx, FKType, FKTypeEx, TKType, TKTypeEx, OrderNo) Values (1, 0, '应收款', 0, '应付款', 0, '应退款', 1);
Insert Into Pub_SFType (ID, SKType, SKTypeEx, FKType, FKTypeEx, TKType, TKTypeEx, OrderNo) Values (2, 1, '预收款', 1, '预付款', 1, '预退款', 2);
Insert Into Pub_SFType (ID, SKType, SKTypeEx, FKType, FKTypeEx, TKType, TKTypeEx, OrderNo) Values (3, 2, '预收冲应收', 2, '预付冲应付', 2, '预退冲应退', 3);
Insert Into Pub_SFType (ID, SKType, SKTypeEx, FKType, FKTypeEx, TKType, TKTypeEx, OrderNo) Values (4, 3, '应收转预收', 3, '应付转预付', 3, '应退转预退', 4);

-- The quantity each scanned anti-counterfeit code of a bill covers.
Alter Table JXC_IOCKCJBAnti Add Amount Double Default 0;

-- 1 on the assembled goods of an assembly bill (type 58), 0 on its parts.
Alter Table JXC_IOCKCJB Add IsZZCX Long Default 0;
-- Fee lines print in their line order like every other line table.
Alter Table JXC_SFDetail Add OrderNo Long Default 0;
