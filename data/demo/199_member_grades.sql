-- The members' points and grades as the till keeps them: a card's points
-- are what its payments and point bills add up to, and its grade is the
-- highest whose threshold (Mem_Grade) the points pass. The points a card was
-- issued with come as a payment of no money.
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFDate, JFValue, JF, BillMan, Remark) Values (3, 1, 'JF20260101001', #2026-01-01 09:00:00#, #2026-01-01 09:00:00#, 0, 1600, 'Admin', '开卡积分');
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFDate, JFValue, JF, BillMan, Remark) Values (4, 2, 'JF20260101002', #2026-01-01 09:00:00#, #2026-01-01 09:00:00#, 0, 300, 'Admin', '开卡积分');
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFDate, JFValue, JF, BillMan, Remark) Select 100 + ID, ID, Code, #2026-01-01 09:00:00#, #2026-01-01 09:00:00#, 0, TotalJF, 'Admin', '开卡积分' From Member Where ID > 2 And TotalJF > 0;
Update Member Set TotalJF = 2100 Where ID = 1;
Update Member Set TotalJF = 600 Where ID = 2;
Update Member Set MemGrade = '普通会员', YHAgio = '0.98' Where ID > 2 And TotalJF <= 500;
Update Member Set MemGrade = '银卡会员', YHAgio = '0.95' Where ID > 2 And TotalJF > 500 And TotalJF <= 2000;
