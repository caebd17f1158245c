-- The monthly good-day and use-day figures of the equipment and what they
-- are computed from: the kind and end of a repair, the running records, the
-- usage records, and the movements in and out of the store by date.
Alter Table Equip_WX Add WXType Text(20);
Alter Table Equip_WX Add WXEndDate Text(30);

-- Running records: hours run (Period) between the last (DateL) and this
-- reading (DateN); BY1 and BY2 carry the codes of the first- and
-- second-level maintenance done that day.
Create Table Equip_YX (ID Long, ObjID Long, Code Text(50), DateL Text(30), DateN Text(30), Period Double Default 0,
  PeriodUnit Text(20), BY1 Text(50), BY2 Text(50), BillMan Text(50), Remark Text(255));

-- Usage records: one period of use for the equipment listed in its lines.
Create Table Equip_SYM (ID Long, Code Text(50), SYBeginDate Text(30), SYEndDate Text(30), UseDepartment Text(50),
  EmpMan Text(50), BillMan Text(50), Remark Text(255));
Create Table Equip_SYD (ID Long, PID Long, ObjID Long, Remark Text(255));
Create View v_Equip_SYD As Select D.ID, D.PID, D.ObjID, M.SYBeginDate, M.SYEndDate From Equip_SYD D Inner Join Equip_SYM M On D.PID = M.ID;

-- The movements that take equipment out of the store or bring it back, by
-- the date of their record; a direct use takes it out.
Create View v_Equip_IOD As Select D.ID, D.PID, D.ObjID, M.IODate As BillDate, IIf(M.ZCIOType = '直接领用', '出库', M.ZCIOType) As ZCIOType
  From Equip_IOD D Inner Join Equip_IOM M On D.PID = M.ID Where M.ZCIOType In ('入库', '出库', '直接领用');

-- Month rows: standard days (ZDDays), good days (WHDays), days out (CKDays),
-- days in use (SYDays), utilisation days (LYDays = CKDays + SYDays), fault
-- days while out (XCGZDays), good days while out (XCWHDays = CKDays -
-- XCGZDays), running hours (yzhours) and running records (xclydays).
Create Table Equip_TJD (ID Long, ObjID Long, TJYear Long, TJMonth Long, TJSeason Long, TJDate Text(30),
  ZDDays Double Default 0, WHDays Double Default 0, CKDays Double Default 0, SYDays Double Default 0,
  LYDays Double Default 0, XCGZDays Double Default 0, XCWHDays Double Default 0, yzhours Double Default 0,
  xclydays Double Default 0);
-- Quarter rows: each column's quarter total and the values of the quarter's
-- first, second and third month.
Create Table Equip_TJS (ID Long, ObjID Long, TJYear Long, TJSeason Long, TJDate Text(30), ZDDays Double Default 0,
  WHDays Double Default 0, WHDays1 Double Default 0, WHDays2 Double Default 0, WHDays3 Double Default 0,
  CKDays Double Default 0, CKDays1 Double Default 0, CKDays2 Double Default 0, CKDays3 Double Default 0,
  SYDays Double Default 0, SYDays1 Double Default 0, SYDays2 Double Default 0, SYDays3 Double Default 0,
  LYDays Double Default 0, LYDays1 Double Default 0, LYDays2 Double Default 0, LYDays3 Double Default 0,
  XCGZDays Double Default 0, XCGZDays1 Double Default 0, XCGZDays2 Double Default 0, XCGZDays3 Double Default 0,
  XCWHDays Double Default 0, XCWHDays1 Double Default 0, XCWHDays2 Double Default 0, XCWHDays3 Double Default 0,
  yzhours Double Default 0, yzhours1 Double Default 0, yzhours2 Double Default 0, yzhours3 Double Default 0,
  xclydays Double Default 0, xclydays1 Double Default 0, xclydays2 Double Default 0, xclydays3 Double Default 0);
-- Year rows: each column's year total and its four quarter totals.
Create Table Equip_TJY (ID Long, ObjID Long, TJYear Long, ZDDays Double Default 0,
  WHDays Double Default 0, WHDays1 Double Default 0, WHDays2 Double Default 0, WHDays3 Double Default 0, WHDays4 Double Default 0,
  CKDays Double Default 0, CKDays1 Double Default 0, CKDays2 Double Default 0, CKDays3 Double Default 0, CKDays4 Double Default 0,
  SYDays Double Default 0, SYDays1 Double Default 0, SYDays2 Double Default 0, SYDays3 Double Default 0, SYDays4 Double Default 0,
  LYDays Double Default 0, LYDays1 Double Default 0, LYDays2 Double Default 0, LYDays3 Double Default 0, LYDays4 Double Default 0,
  XCGZDays Double Default 0, XCGZDays1 Double Default 0, XCGZDays2 Double Default 0, XCGZDays3 Double Default 0, XCGZDays4 Double Default 0,
  XCWHDays Double Default 0, XCWHDays1 Double Default 0, XCWHDays2 Double Default 0, XCWHDays3 Double Default 0, XCWHDays4 Double Default 0,
  yzhours Double Default 0, yzhours1 Double Default 0, yzhours2 Double Default 0, yzhours3 Double Default 0, yzhours4 Double Default 0,
  xclydays Double Default 0, xclydays1 Double Default 0, xclydays2 Double Default 0, xclydays3 Double Default 0, xclydays4 Double Default 0);

-- New ids read the greatest ID; the figures are found by equipment and period.
Create Index ix_Equip_YX_ID On Equip_YX (ID);
Create Index ix_Equip_YX_ObjID On Equip_YX (ObjID);
Create Index ix_Equip_SYM_ID On Equip_SYM (ID);
Create Index ix_Equip_SYD_ID On Equip_SYD (ID);
Create Index ix_Equip_TJD_ID On Equip_TJD (ID);
Create Index ix_Equip_TJD_Month On Equip_TJD (ObjID, TJYear, TJMonth);
Create Index ix_Equip_TJS_ID On Equip_TJS (ID);
Create Index ix_Equip_TJS_Season On Equip_TJS (ObjID, TJYear, TJSeason);
Create Index ix_Equip_TJY_ID On Equip_TJY (ID);
Create Index ix_Equip_TJY_Year On Equip_TJY (ObjID, TJYear);
