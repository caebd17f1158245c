-- The book shop's equipment: two registers and a scanner at the counter,
-- the air conditioning of the shop floor, with their receipts, one issue
-- to the reading corner, the register's two repairs and the two recurring
-- plans.
Insert Into Equip_Group (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '01', '收银设备', 1);
Insert Into Equip_Group (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '店面设备', 2);
Insert Into EquipMent (ID, GroupID, Code, CodeEx, BarCode, Name, Spec, UseDepartment, AmountDJ, Price, AmountIn, AmountOut, AmountInReal, AmountOutReal, AmountKC, Amount, SumP, BillMan, OrderNo, Remark)
Values (1, 1, 'SB0001', 'POS-01', '6900000000011', '收银机', '触摸屏一体机', '门市部', 2, 3200, 2, 0, 2, 0, 2, 2, 6400, 'Admin', 1, '一楼收银台');
Insert Into EquipMent (ID, GroupID, Code, CodeEx, BarCode, Name, Spec, UseDepartment, AmountDJ, Price, AmountIn, AmountOut, AmountInReal, AmountOutReal, AmountKC, Amount, SumP, BillMan, OrderNo, Remark)
Values (2, 1, 'SB0002', 'SCAN-01', '6900000000028', '条码扫描枪', '有线一维', '门市部', 3, 280, 3, 1, 3, 1, 2, 3, 840, 'Admin', 2, '');
Insert Into EquipMent (ID, GroupID, Code, CodeEx, BarCode, Name, Spec, UseDepartment, AmountDJ, Price, AmountIn, AmountOut, AmountInReal, AmountOutReal, AmountKC, Amount, SumP, BillMan, OrderNo, Remark)
Values (3, 2, 'SB0003', 'AC-01', '', '立式空调', '3匹', '门市部', 1, 6800, 1, 0, 1, 0, 1, 1, 6800, 'Admin', 3, '二楼阅读区');
-- The register's photo and the scanner's manual, kept in the database: a
-- workstation that lacks them restores them into its picture folder.
Update Pub_ParmSet Set [Value] = '1' Where Code = 'FileSaveToDB';
Update EquipMent Set FilePath = 'Equip\SB0001\收银机照片.svg', FileName = '收银机照片', FileExt = 'svg', RelPath = 'Equip\SB0001', ContB = '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120"><rect width="160" height="120" fill="rgb(236,240,244)"/><rect x="30" y="14" width="100" height="62" rx="6" fill="rgb(40,52,70)"/><rect x="38" y="22" width="84" height="46" fill="rgb(120,190,230)"/><rect x="20" y="84" width="120" height="24" rx="4" fill="rgb(90,100,116)"/><text x="80" y="50" font-size="14" text-anchor="middle" fill="rgb(255,255,255)">POS-01</text></svg>' Where ID = 1;
Update EquipMent Set FilePath = 'Equip\SB0002\扫描枪说明书.txt', FileName = '扫描枪说明书', FileExt = 'txt', RelPath = 'Equip\SB0002', ContB = '条码扫描枪 SCAN-01 使用说明：USB 接口插入收银机，无需驱动；扫描商品条码后自动回车；每周用软布擦拭扫描窗口。' Where ID = 2;
Insert Into Equip_IOM (ID, Code, ZCIOType, IODate, ProjName, BillMan) Values (1, 'SBRK0001', '入库', '2026-03-02', '', 'Admin');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (1, 1, 1, 2, 'ZC001');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (2, 1, 2, 3, 'ZC002');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (3, 1, 3, 1, 'ZC003');
Insert Into Equip_IOM (ID, Code, ZCIOType, IODate, ProjName, BillMan) Values (2, 'SBCK0001', '出库', '2026-04-10', '阅读角', 'Admin');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, CWCode) Values (4, 2, 2, 1, 'ZC002');
Insert Into Equip_WX (ID, ObjID, Code, Name, WXDate, WXMan, WXMoney, WXCont, BillMan, OrderNo) Values (1, 1, 'WX0001', '收银机', '2026-06-18', '王师傅', 150, '更换小票打印头', 'Admin', 1);
Insert Into Equip_WX (ID, ObjID, Code, Name, WXDate, WXMan, WXMoney, WXCont, BillMan, OrderNo) Values (2, 1, 'WX0002', '收银机', '2026-11-05', '王师傅', 80, '清洁钱箱滑轨，紧固触摸屏排线', 'Admin', 2);
-- The register is serviced every six months: its last repair gives the next.
Update EquipMent Set WXPeriod = 6, EditDate = '2026-11-05', WXDateN = '2027-05-05' Where ID = 1;
Insert Into Equip_DJJH (ID, Code, DJName, JHType, DateL, DateN, Period, PeriodUnit) Values (1, 'DJ0001', '消防与用电月检', '固定时间循环', '2026-11-30', '2026-12-31', 1, '月');
Insert Into Equip_DJJHD (ID, PID, ObjID, JYCont) Values (1, 1, 1, '[{"Name":"电源线","Result":""},{"Name":"接地","Result":""}]');
Insert Into Equip_DJJHD (ID, PID, ObjID, JYCont) Values (2, 1, 3, '[{"Name":"滤网","Result":""},{"Name":"排水","Result":""}]');
Insert Into Equip_BYJH (ID, Code, BYName, DateL, DateN, Period, PeriodUnit) Values (1, 'BY0001', '空调季度保养', '2026-09-01', '2026-12-01', 3, '月');
Insert Into Equip_BYJHD (ID, PID, ObjID, BYCont) Values (1, 1, 3, '清洗滤网，检查冷媒');
