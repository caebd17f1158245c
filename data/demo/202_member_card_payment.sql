-- 冯思琪 (M0003) paid 300 onto her card, with as many points; her card still
-- keeps the ordinary grade.
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFDate, JFValue, JF, BillMan, Remark) Values (5, 3, 'CZ20261210001', #2026-12-10 14:00:00#, #2026-12-10 14:00:00#, 300, 300, 'Admin', '储值卡充值');
Update Member Set TotalJE = 300, TotalJF = 300 Where ID = 3;
