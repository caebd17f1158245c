-- The assets' receipt is approved (fixed assets of the shop floor, bought
-- with the shop's own funds from the supplier), and a second issue hands a
-- register and two scanners to the new counter: approved, not printed yet,
-- so that the clerk prints its two lines on one form under a serial code.
Update EquipMent Set Unit = '台', Vender = '华星电子', BuyDate = '2026-03-02' Where ID = 1;
Update EquipMent Set Unit = '把', Vender = '华星电子', BuyDate = '2026-03-02' Where ID = 2;
Update EquipMent Set Unit = '台', Vender = '美的专卖店', BuyDate = '2026-03-02' Where ID = 3;
Update Equip_IOD Set AuthStatus = '办理审结', EquipType = '固定资产', EquipAddType = '本级自筹', LYType = '书商', DepartMent = '门市部', UseDepartMent = '门市部', AccountType = '财务部', LBSubject = '设备购置费' Where PID = 1;
Update Equip_IOD Set Price = 3200 Where ID = 1;
Update Equip_IOD Set Price = 280 Where ID = 2;
Update Equip_IOD Set Price = 6800 Where ID = 3;
Update Equip_IOM Set EmpMan = '张三' Where ID = 1;
Insert Into Equip_IOM (ID, Code, ZCIOType, IODate, ProjName, BillMan, EmpMan, Remark) Values (3, 'SBCK0002', '出库', '2026-11-20', '新收银台', 'Admin', '李四', '二号收银台启用');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, Price, AuthStatus, EquipType, EquipAddType, LYType, DepartMent, UseDepartMent, AccountType, LBSubject, CWCode)
Values (5, 3, 1, 1, 3200, '办理审结', '固定资产', '本级自筹', '书商', '门市部', '门市部', '财务部', '设备购置费', '');
Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, Price, AuthStatus, EquipType, EquipAddType, LYType, DepartMent, UseDepartMent, AccountType, LBSubject, CWCode)
Values (6, 3, 2, 2, 280, '办理审结', '固定资产', '本级自筹', '书商', '门市部', '门市部', '财务部', '设备购置费', '');
