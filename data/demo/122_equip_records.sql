-- What the equipment records of the year left on the register: the air
-- conditioning's quarterly upkeep, the scanner's move to the reading
-- corner with its approved transfer bill, the scanner dropped at the
-- counter, and the counter's keys handed from 吴佳琪 to 郑海燕.
Insert Into Equip_BY (ID, ObjID, Code, BYDate, BYDateN, BYType, BYMan, BYCont, BillMan)
Values (1, 3, 'BY0001', '2026-09-01', '2026-12-01', '季度保养', '空调售后', '清洗滤网，检查冷媒', 'Admin');
Update EquipMent Set BYPeriod = 3, BYDateN = '2026-12-01' Where ID = 3;

Insert Into Equip_DBM (ID, Code, BillDate, OldDepartment, NewDepartment, AuthResult, FlowState, FlowCurStep, FlowCurNo, AuthDate, AuthMan, AuthManList, BillMan)
Values (1, 'DB0001', '2026-04-08', '门市部', '门市部', '同意', '已审核', '店长', 1, '2026-04-09 10:20:00', '冯志强', '冯志强', 'Admin');
Insert Into Equip_DBAuth (ID, ObjID, FlowCurNo, FlowState, FlowCurStep, AuthResult, AuthManList, AuthMan, AuthDate, AuthCont)
Values (1, 1, 1, '已审核', '店长', '同意', '冯志强', '冯志强', '2026-04-09 10:20:00', '阅读角开放后使用');
Insert Into Equip_DBGL (ID, ObjID, Code, DBDate, OldDepartment, NewDepartment, OldAddress, NewAddress, OldBGMan, NewBGMan, OldTeam, NewTeam, OldProjName, NewProjName, BillMan)
Values (1, 2, 'DB0001', '2026-04-10', '门市部', '门市部', '一楼收银台', '二楼阅读角', '吴佳琪', '郑海燕', '', '早班', '', '阅读角', 'Admin');
Update EquipMent Set Address = '二楼阅读角', BGMan = '郑海燕', UseTeam = '早班', ProjName = '阅读角' Where ID = 2;

Insert Into Equip_SG (ID, ObjID, Code, SGDate, SGAddress, SGCont, TJFY, SGSHMoney, SGSumFY, BillMan)
Values (1, 2, 'SG0001', '2026-08-12', '二楼阅读角', '扫描枪跌落，外壳开裂', 60, 20, 80, 'Admin');

Insert Into Equip_ZCJJ (ID, Code, JJDate, OldBillMan, NewBillMan, OldBGMan, NewBGMan, BillMan, Remark)
Values (1, 'JJ0001', '2026-04-10', '', '', '吴佳琪', '郑海燕', 'Admin', '阅读角开放，扫描枪交郑海燕保管');
