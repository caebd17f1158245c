-- 演示帐套（客房）: a small hotel of twelve rooms on two floors, run as the
-- hotel edition. Room 205 is a suite with room 206 joined to it, both
-- occupied on bills of their own; room 102 is booked and carries its
-- booking's number, as a booking made at the desk leaves it.
Update Pub_ParmSet Set [Value] = '21' Where Code = 'HotelEdition';
Update Sys_Info Set Cont = '临湖客栈' Where Code = 'CorpName';
Insert Into Hotel_Group (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '01', '标准间', 1);
Insert Into Hotel_Group (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '大床房', 2);
Insert Into Hotel_Group (ID, ParentID, Code, Name, OrderNo) Values (3, 0, '03', '豪华套房', 3);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (1, 1, 1, 0, '', '101', '101标准间', '标准间', 0, '', '8101', '一楼', 0, 2, 180, 100, 30, 200, 2, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (2, 1, 2, 0, '', '102', '102标准间', '标准间', 2, 'YD20261217001', '8102', '一楼', 0, 2, 180, 100, 30, 200, 2, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (3, 1, 3, 0, '', '103', '103标准间', '标准间', 0, '', '8103', '一楼', 0, 2, 180, 100, 30, 200, 2, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (4, 1, 4, 0, '', '104', '104标准间', '标准间', 3, '', '8104', '一楼', 0, 2, 180, 100, 30, 200, 2, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (5, 2, 1, 0, '', '105', '105大床房', '大床房', 0, '', '8105', '一楼', 0, 2, 220, 120, 40, 300, 1, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (6, 2, 2, 0, '', '106', '106大床房', '大床房', 0, '', '8106', '一楼', 0, 2, 220, 120, 40, 300, 1, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (7, 2, 3, 0, '', '201', '201大床房', '大床房', 0, '', '8201', '二楼', 0, 2, 220, 120, 40, 300, 1, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (8, 2, 4, 0, '', '202', '202大床房', '大床房', 4, '', '8202', '二楼', 0, 2, 220, 120, 40, 300, 1, 1, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (9, 3, 1, 0, '', '203', '203豪华套房', '豪华套房', 0, '', '8203', '二楼', 600, 4, 380, 200, 60, 500, 2, 0, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (10, 3, 2, 0, '', '204', '204豪华套房', '豪华套房', 0, '', '8204', '二楼', 600, 4, 380, 200, 60, 500, 2, 0, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (11, 3, 3, 0, '', '205', '205豪华套房', '豪华套房', 1, 'KF20261217001', '8205', '二楼', 600, 4, 380, 200, 60, 500, 2, 0, 1);
Insert Into Hotel (ID, ObjID, OrderNo, ParentID, ParentCode, Code, Name, GroupName, State, BillCode, RoomTel, Address, MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, AmountBed, CanHourJF, IsHotel) Values (12, 3, 4, 11, '205', '206', '206豪华套房', '豪华套房', 1, 'KF20261217002', '8206', '二楼', 600, 4, 380, 200, 60, 500, 2, 0, 1);
-- The two open bills of the suite, with the suite's deposit of 500.
Insert Into Hotel_BKKD (ID, OrderType, ObjID, ParentID, ParentCode, BillCode, Code, Name, GroupName, State, Address, BeginDate, YZDays, BillMan, BillDate, RZState, MinConsume, PriceDay, PriceHour, OriginPrice, Price, TotalSumHK, TotalPrice, YJMoney, HourJF, SKMode, CustomerCode, Customer, CusCount, Tel, IDClass, IDNumber, Agio, IsHotel, OrderCaption) Values (1, 2102, 3, 0, '', 'KF20261217001', '205', '205豪华套房', '豪华套房', 1, '二楼', #2026-12-17 14:20:00#, 1, '张三', #2026-12-17 14:20:00#, '在住', 600, 380, 60, 380, 380, 478, 478, 500, 0, '现金', 'M0001', '郑小雨', 2, '13705710001', '身份证', '330106199001010021', 1, 1, '开房单');
Insert Into Hotel_BKKD (ID, OrderType, ObjID, ParentID, ParentCode, BillCode, Code, Name, GroupName, State, Address, BeginDate, YZDays, BillMan, BillDate, RZState, MinConsume, PriceDay, PriceHour, OriginPrice, Price, TotalSumHK, TotalPrice, YJMoney, HourJF, SKMode, CustomerCode, Customer, CusCount, Tel, IDClass, IDNumber, Agio, IsHotel, OrderCaption) Values (2, 2102, 3, 11, '205', 'KF20261217002', '206', '206豪华套房', '豪华套房', 1, '二楼', #2026-12-17 14:25:00#, 1, '张三', #2026-12-17 14:25:00#, '在住', 600, 380, 60, 380, 380, 24, 24, 0, 0, '现金', 'M0001', '郑小雨', 1, '13705710001', '身份证', '330106199001010021', 1, 1, '开房单');
Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, CodeEx, MtlType, Unit, Amount, OriginPrice, CJPrice, Price, Agio, SumP, IsRoom, StopJS, PrintFlag, BillMan, CKName, XFDate, CusText1, Remark) Values (1, 'KF20261217001', 1, '205', '豪华套房房费', '', 6, '天', 1, 380, 380, 380, 1, 380, 1, 0, 1, '张三', '', #2026-12-17 14:20:00#, '', '全天房');
Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, CodeEx, MtlType, Unit, Amount, OriginPrice, CJPrice, Price, Agio, SumP, IsRoom, StopJS, PrintFlag, BillMan, CKName, XFDate, CusText1, Remark) Values (2, 'KF20261217001', 2, 'SP001', '矿泉水', '', 0, '瓶', 2, 5, 5, 5, 1, 10, 0, 0, 1, '张三', '', #2026-12-17 15:00:00#, '', '');
Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, CodeEx, MtlType, Unit, Amount, OriginPrice, CJPrice, Price, Agio, SumP, IsRoom, StopJS, PrintFlag, BillMan, CKName, XFDate, CusText1, Remark) Values (3, 'KF20261217001', 3, 'FW001', '足疗', 'J02', 1, '次', 1, 88, 88, 88, 1, 88, 0, 0, 1, '张三', '', #2026-12-17 19:30:00#, '轮单', '');
Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, CodeEx, MtlType, Unit, Amount, OriginPrice, CJPrice, Price, Agio, SumP, IsRoom, StopJS, PrintFlag, BillMan, CKName, XFDate, CusText1, Remark) Values (4, 'KF20261217002', 1, 'SP002', '啤酒', '', 0, '瓶', 3, 8, 8, 8, 1, 24, 0, 0, 1, '张三', '', #2026-12-17 20:10:00#, '', '');
Insert Into Hotel_YJGL (ID, BillCode, RelBillCode, Code, Name, GroupName, CustomerCode, Customer, BillMan, XZDays, TotalPrice, SKMode, BillDate, Remark) Values (1, 'KF20261217001', 'KF20261217001', '205', '205豪华套房', '豪华套房', 'M0001', '郑小雨', '张三', 0, 500, '现金', #2026-12-17 14:20:00#, '开房押金');
Insert Into Hotel_YDGL (ID, BillCode, Code, Name, GroupName, CustomerCode, Customer, Tel, BeginDate, EndDate, RemainTimes, YZDays, AutoCancel, YJMoney, BillMan, BillDate, State, Remark) Values (1, 'YD20261217001', '102', '102标准间', '标准间', 'M0002', '何志远', '13705710002', #2026-12-18 14:00:00#, #2026-12-20 12:00:00#, #2026-12-18 18:00:00#, 2, 1, 0, '张三', #2026-12-17 10:00:00#, 2, '电话预订');
-- The technicians in their rota; 王芳 is with the guest of 205.
Insert Into YL_JS (ID, Code, Name, Sex, JSState, OrderNo) Values (1, 'J01', '李娜', '女', '闲', 1);
Insert Into YL_JS (ID, Code, Name, Sex, JSState, OrderNo) Values (2, 'J02', '王芳', '女', '忙', 4);
Insert Into YL_JS (ID, Code, Name, Sex, JSState, OrderNo) Values (3, 'J03', '张敏', '女', '闲', 2);
Insert Into YL_JS (ID, Code, Name, Sex, JSState, OrderNo) Values (4, 'J04', '刘洋', '男', '闲', 3);
-- Goods and services sold in the rooms.
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (1, 1, 'SP001', '矿泉水', 0, '瓶', 5);
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (2, 2, 'SP002', '啤酒', 0, '瓶', 8);
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (3, 3, 'SP003', '方便面', 0, '桶', 6);
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (4, 4, 'FW001', '足疗', 1, '次', 88);
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (5, 5, 'FW002', '按摩', 1, '次', 128);
Insert Into Pub_CJB (ID, OrderNo, Code, Name, MtlType, Unit, SalePrice) Values (6, 6, 'FW003', '洗衣', 7, '件', 15);
-- Two members with stored value on their cards.
Insert Into Member (ID, GroupID, Code, Name, MemGrade, Phone, Sex, YHAgio, OrderNo, TotalJE) Values (1, 0, 'M0001', '郑小雨', '金卡会员', '13705710001', '女', '0.9', 1, 1000);
Insert Into Member (ID, GroupID, Code, Name, MemGrade, Phone, Sex, YHAgio, OrderNo, TotalJE) Values (2, 0, 'M0002', '何志远', '银卡会员', '13705710002', '男', '0.95', 2, 500);
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (1, 1, 'CZ20261201001', #2026-12-01 10:00:00#, 1000, 0, '张三', '储值');
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (2, 2, 'CZ20261205001', #2026-12-05 10:00:00#, 500, 0, '张三', '储值');

-- The front desk's rights: the administrators run every hotel command; the
-- counter clerks (营业员) open, book, enter consumption, take deposits and
-- check out, but leave merging, separating, moving, editing and expenses to
-- the manager; buyers and the storekeeper have no hotel command.
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 302, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 302, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 302, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 302, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 303, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 303, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 303, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 303, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 304, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 304, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 304, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 304, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 305, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 305, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 305, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 305, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 306, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 306, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 306, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 306, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 307, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 307, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 307, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 307, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 308, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 308, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 308, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 308, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 309, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 309, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 309, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 309, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 310, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 310, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 310, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 310, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 311, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 311, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 311, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 311, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 312, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 312, 'AAAAAAAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 312, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 312, 'XXXXXXXXXXXXXXX', 0, 106);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 313, 'AAAAAAAAAAAAAAA', 0, 102);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 313, 'XXXXXXXXXXXXXXX', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (105, 313, 'XXXXXXXXXXXXXXX', 0, 105);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (106, 313, 'XXXXXXXXXXXXXXX', 0, 106);
