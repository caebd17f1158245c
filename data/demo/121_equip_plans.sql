-- The air conditioning's half-yearly repair plan and the registers' yearly
-- inspection by the metrology office.
Insert Into Equip_WXJH (ID, ObjID, Code, Name, JHType, JHState, Period, PeriodUnit, DateL, DateN, BillMan)
Values (1, 3, 'WXJH0001', '空调检修', 0, 6, 6, '月', '2026-07-20', '2027-01-20', 'Admin');
Insert Into Equip_JYJH (ID, ObjID, Code, Name, JHType, JHState, Period, PeriodUnit, DateL, DateN, BillMan)
Values (1, 1, 'JYJH0001', '收银机计量检定', 0, 6, 1, '年', '2026-03-15', '2027-03-15', 'Admin');
Update EquipMent Set JYDateL='2026-03-15', JYDateN='2027-03-15', JYPeriod='1年', UseState='完好' Where ID=1;
Update EquipMent Set UseState='完好' Where ID In (2, 3);
