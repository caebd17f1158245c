-- The hotel, restaurant and leisure editions' tables, empty in a book shop.
-- Units: rooms (Hotel), private rooms and booths (YL_Hotel), tables
-- (CY_Table) and hand tags (YL_SP), grouped by Hotel_Group through ObjID.
-- A unit's ID is unique over the four unit tables, so that ParentID joins
-- a suite or a joined table across them in v_YL_SP.
Create Table Hotel_Group (ID Long Default 0, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, Remark Text(255));
Create Table Hotel (ID Long Default 0, ObjID Long Default 0, OrderNo Long Default 0, ParentID Long Default 0, ParentCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), State Long Default 0, BillCode Text(50), RoomTel Text(50), GateKeyCode Text(50), Address Text(100), MinConsume Double Default 0, MaxMans Double Default 0, PriceDay Double Default 0, PriceHalf Double Default 0, PriceHour Double Default 0, PriceYJ Double Default 0, AmountBed Long Default 0, CanHourJF Long Default 0, IsHotel Long Default 1, Remark Text(255));
Create Table YL_Hotel (ID Long Default 0, ObjID Long Default 0, OrderNo Long Default 0, ParentID Long Default 0, ParentCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), State Long Default 0, BillCode Text(50), RoomTel Text(50), GateKeyCode Text(50), Address Text(100), MinConsume Double Default 0, MaxMans Double Default 0, PriceDay Double Default 0, PriceHalf Double Default 0, PriceHour Double Default 0, PriceYJ Double Default 0, AmountBed Long Default 0, CanHourJF Long Default 0, IsHotel Long Default 0, Remark Text(255));
Create Table CY_Table (ID Long Default 0, ObjID Long Default 0, OrderNo Long Default 0, ParentID Long Default 0, ParentCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), State Long Default 0, BillCode Text(50), RoomTel Text(50), GateKeyCode Text(50), Address Text(100), MinConsume Double Default 0, MaxMans Double Default 0, PriceDay Double Default 0, PriceHalf Double Default 0, PriceHour Double Default 0, PriceYJ Double Default 0, AmountBed Long Default 0, CanHourJF Long Default 0, IsHotel Long Default 0, Remark Text(255));
Create Table YL_SP (ID Long Default 0, ObjID Long Default 0, OrderNo Long Default 0, ParentID Long Default 0, ParentCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), State Long Default 0, BillCode Text(50), RoomTel Text(50), GateKeyCode Text(50), Address Text(100), MinConsume Double Default 0, MaxMans Double Default 0, PriceDay Double Default 0, PriceHalf Double Default 0, PriceHour Double Default 0, PriceYJ Double Default 0, AmountBed Long Default 0, CanHourJF Long Default 0, IsHotel Long Default 0, Remark Text(255));
-- Room bills: one row per bill open on a unit (or settled).
Create Table Hotel_BKKD (ID Long Default 0, OrderType Long Default 0, ObjID Long Default 0, ParentID Long Default 0, ParentCode Text(50), BillCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), State Long Default 0, RoomTel Text(50), Address Text(100), BeginDate DateTime, EndDate DateTime, YZDays Long Default 0, XZDays Long Default 0, YDLKDate DateTime, BillMan Text(50), BillDate DateTime, RemainTimes DateTime, RZState Text(20), AutoCancel Long Default 0, OutDepartMent Text(50), InDepartMent Text(50), Remark Text(255), FlagF Long Default 0, EmpMan Text(50), OrderCaption Text(50), MinConsume Double Default 0, MaxMans Double Default 0, PriceDay Double Default 0, PriceHalf Double Default 0, PriceHour Double Default 0, PriceYJ Double Default 0, OriginPrice Double Default 0, Price Double Default 0, AmountBed Long Default 0, CanHourJF Long Default 0, TotalSumHK Double Default 0, TotalPrice Double Default 0, InvoiceFlag Text(10), YJMoney Double Default 0, DJQMoney Double Default 0, SSMoney Double Default 0, QDMoney Double Default 0, YHMoney Double Default 0, GZMoney Double Default 0, SKMoney Double Default 0, BKZFMoney Double Default 0, ZLMoney Double Default 0, JSState Text(20), HourJF Long Default 0, SKMode Text(50), FKMode Text(50), Sex Text(10), CusSource Text(50), CusType Text(50), CusGrade Text(50), CustomerCode Text(50), Customer Text(100), CorpName Text(100), CusCount Long Default 0, CusAddress Text(255), Tel Text(50), IDClass Text(50), IDNumber Text(50), AgioType Text(50), Agio Double Default 1, Cess Double Default 0, InCK Text(50), OutCK Text(50), InAccount Text(100), OutAccount Text(100), RateType Long Default 0, IsHotel Long Default 0, Custom1 Text(100), Custom2 Text(100), Custom3 Text(100), Custom4 Text(100), Custom5 Text(100));
Create Index ix_Hotel_BKKD_BillCode On Hotel_BKKD (BillCode);
-- Consumption lines of the room bills.
Create Table Hotel_XFMX (ID Long Default 0, BillCode Text(50), OrderNo Long Default 0, CLCode Text(50), CLName Text(100), CodeEx Text(50), MtlType Long Default 0, GroupName Text(50), Unit Text(20), Amount Double Default 0, OriginPrice Double Default 0, CJPrice Double Default 0, Price Double Default 0, Agio Double Default 1, SumP Double Default 0, IsRoom Long Default 0, StopJS Long Default 0, PrintFlag Long Default 0, HourJF Long Default 0, BillMan Text(50), CKName Text(50), XFDate DateTime, CusText1 Text(50), Remark Text(255));
Create Index ix_Hotel_XFMX_BillCode On Hotel_XFMX (BillCode);
Create Index ix_Hotel_XFMX_ID On Hotel_XFMX (ID);
-- Technicians and their rota (OrderNo 1 is chosen next).
Create Table YL_JS (ID Long Default 0, Code Text(50), Name Text(50), Sex Text(10), JSState Text(10), OrderNo Long Default 0, Remark Text(255));
-- Deposits and refunds; RelBillCode is the room bill.
Create Table Hotel_YJGL (ID Long Default 0, BillCode Text(50), RelBillCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), CustomerCode Text(50), Customer Text(100), BillMan Text(50), XZDays Long Default 0, TotalPrice Double Default 0, SKMode Text(50), BillDate DateTime, Remark Text(255));
Create Index ix_Hotel_YJGL_RelBillCode On Hotel_YJGL (RelBillCode);
-- Orders of dishes sent to the kitchen and bookings of units.
Create Table Hotel_Order (ID Long Default 0, BillCode Text(50), Code Text(50), CLCode Text(50), CLName Text(100), Amount Double Default 0, Price Double Default 0, BillMan Text(50), BillDate DateTime, Remark Text(255));
Create Table Hotel_YDGL (ID Long Default 0, BillCode Text(50), Code Text(50), Name Text(50), GroupName Text(50), CustomerCode Text(50), Customer Text(100), Tel Text(50), BeginDate DateTime, EndDate DateTime, RemainTimes DateTime, YZDays Long Default 0, AutoCancel Long Default 0, YJMoney Double Default 0, BillMan Text(50), BillDate DateTime, State Long Default 0, Remark Text(255));
-- Every table's greatest ID is read from an index.
Create Index ix_Hotel_Group_ID On Hotel_Group (ID);
Create Index ix_Hotel_ID On Hotel (ID);
Create Index ix_YL_Hotel_ID On YL_Hotel (ID);
Create Index ix_CY_Table_ID On CY_Table (ID);
Create Index ix_YL_SP_ID On YL_SP (ID);
Create Index ix_Hotel_BKKD_ID On Hotel_BKKD (ID);
Create Index ix_YL_JS_ID On YL_JS (ID);
Create Index ix_Hotel_YJGL_ID On Hotel_YJGL (ID);
Create Index ix_Hotel_Order_ID On Hotel_Order (ID);
Create Index ix_Hotel_YDGL_ID On Hotel_YDGL (ID);
Create View v_Hotel As Select * From Hotel;
Create View v_YL_SP As Select ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel, Remark From Hotel Union All Select ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel, Remark From YL_Hotel Union All Select ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel, Remark From CY_Table Union All Select ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel, Remark From YL_SP;
-- A timed line whose timing was stopped says so where its remark shows;
-- the room bill's code, dates, stay state and guest come with each line
-- for the hotel analyses.
Create View v_HotelXF As Select X.*, Case When X.StopJS = 1 Then '已停止计时' Else X.Remark End As XFRemark, B.Code, B.BillDate, B.EndDate, B.RZState, B.Customer From Hotel_XFMX X Left Join Hotel_BKKD B On B.BillCode = X.BillCode;

-- The hotel commands in the function tree, among the modules of the other
-- editions: the room board and the bill
-- window's hotel commands, each open by default.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (17, 11, '0', '客房管理', '', 6);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (302, 17, '1195', '房态', 'AAAAAAAAAAAAAAA', 1);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (303, 17, '1162', '开单', 'AAAAAAAAAAAAAAA', 2);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (304, 17, '1163', '预订', 'AAAAAAAAAAAAAAA', 3);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (305, 17, '1164', '消费', 'AAAAAAAAAAAAAAA', 4);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (306, 17, '1165', '押金续住', 'AAAAAAAAAAAAAAA', 5);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (307, 17, '1166', '结账', 'AAAAAAAAAAAAAAA', 6);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (308, 17, '1167', '并单', 'AAAAAAAAAAAAAAA', 7);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (309, 17, '1168', '拆分', 'AAAAAAAAAAAAAAA', 8);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (310, 17, '1171', '换房', 'AAAAAAAAAAAAAAA', 9);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (311, 17, '1173', '修改开单', 'AAAAAAAAAAAAAAA', 10);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (312, 17, '1180', '散客结账', 'AAAAAAAAAAAAAAA', 11);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (313, 17, '1194', '费用开支', 'AAAAAAAAAAAAAAA', 12);
