-- December's running days of the register and the air conditioning, with
-- their takings, and their cost rows: the register earned 100 on 22 hours
-- against 30 of parts and repair, the air conditioning 50 on 8 hours
-- against a repair of 80; the scanner only ran.
Insert Into Equip_Days (ID, ObjID, MonthN, LJYZHours, YZMoney, BillMan) Values (1, 1, '2026-12-02', 10, 60, 'Admin');
Insert Into Equip_Days (ID, ObjID, MonthN, LJYZHours, YZMoney, BillMan) Values (2, 1, '2026-12-09', 12, 40, 'Admin');
Insert Into Equip_Days (ID, ObjID, MonthN, LJYZHours, YZMoney, BillMan) Values (3, 3, '2026-12-05', 8, 50, 'Admin');
Insert Into Equip_Days (ID, ObjID, MonthN, LJYZHours, YZMoney, BillMan) Values (4, 2, '2026-12-06', 6, 0, 'Admin');
Insert Into Equip_FY (ID, ObjID, TJDate, FYLY, IOType, ZJF, WXF) Values (1, 1, '2026-12-08', '维修', 1, 20, 10);
Insert Into Equip_FY (ID, ObjID, TJDate, FYLY, IOType, ZJF, WXF) Values (2, 3, '2026-12-10', '维修', 1, 0, 80);
