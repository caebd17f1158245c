-- What the register keeps of its records: the maintenance period and the
-- last and next maintenance, the upkeep period and next upkeep, the team
-- that uses it; the records that bring them up to date after a save.
Alter Table EquipMent Add WXPeriod Long Default 0;
Alter Table EquipMent Add BYPeriod Long Default 0;
Alter Table EquipMent Add EditDate Text(30);
Alter Table EquipMent Add WXDateN Text(30);
Alter Table EquipMent Add BYDateN Text(30);
Alter Table EquipMent Add UseTeam Text(50);

-- Upkeep records: the day it was done and the next one it calls for.
Create Table Equip_BY (ID Long, ObjID Long, Code Text(50), BYDate Text(30), BYDateN Text(30), BYType Text(20),
  BYMan Text(50), BYCont Text(255), BillMan Text(50), Remark Text(255));
-- Transfers: where the unit goes, who keeps it and for which team and project.
Create Table Equip_DBGL (ID Long, ObjID Long, Code Text(50), DBDate Text(30),
  OldDepartment Text(50), NewDepartment Text(50), OldAddress Text(100), NewAddress Text(100),
  OldBGMan Text(50), NewBGMan Text(50), OldTeam Text(50), NewTeam Text(50),
  OldProjName Text(100), NewProjName Text(100), BillMan Text(50), Remark Text(255));
-- Accidents: the costs of dealing with one and the loss, with their sum.
Create Table Equip_SG (ID Long, ObjID Long, Code Text(50), SGDate Text(30), SGAddress Text(100), SGCont Text(255),
  TJFY Double Default 0, SGSHMoney Double Default 0, SGSumFY Double Default 0, BillMan Text(50), Remark Text(255));
-- Transfer bills of several units (their lines name the units), with the
-- state that moves their keeper once finished, and their approval steps
-- (FlowCurNo counts the steps; the last one is the bill's state).
Create Table Equip_DBM (ID Long, Code Text(50), BillDate Text(30), DBState Text(20), OldDepartment Text(50), NewDepartment Text(50), NewBGMan Text(50),
  AuthResult Text(50), FlowState Text(50), FlowCurStep Text(50), FlowCurNo Long Default 0,
  AuthDate Text(30), AuthMan Text(50), AuthManList Text(255), BillMan Text(50), Remark Text(255));
Create Table Equip_DBAuth (ID Long, ObjID Long, FlowCurNo Long Default 0, FlowState Text(50), FlowCurStep Text(50),
  AuthResult Text(50), AuthManList Text(255), AuthMan Text(50), AuthDate Text(30), AuthCont Text(255));
-- Hand-overs: the maker and the keeper whose equipment passes to others.
Create Table Equip_ZCJJ (ID Long, Code Text(50), JJDate Text(30), OldBillMan Text(50), NewBillMan Text(50),
  OldBGMan Text(50), NewBGMan Text(50), BillMan Text(50), Remark Text(255));
-- The makers of the movement, change and disposal rows a hand-over passes on.
Alter Table Equip_IOD Add BillMan Text(50);
Alter Table Equip_ZCCZ Add BillMan Text(50);
Alter Table Equip_ZCBG Add BillMan Text(50);

-- A period's costs, shared evenly over the units of its cost rows
-- (Equip_FY.PID); the cost rows carry each unit's share.
Create Table Equip_FYM (ID Long, Code Text(50), TJDate Text(30),
  RYFY Double Default 0, GPSF Double Default 0, RGF1 Double Default 0, RGF2 Double Default 0,
  WXJJF Double Default 0, WXCLF Double Default 0, RHYF Double Default 0, QGF Double Default 0,
  BillMan Text(50), Remark Text(255));
Alter Table Equip_FY Add RGF1 Double Default 0;
Alter Table Equip_FY Add RGF2 Double Default 0;
Alter Table Equip_FY Add WXJJF Double Default 0;
Alter Table Equip_FY Add QGF Double Default 0;

-- A running-day row's figures: the share of days out and of good days, the
-- consumption against its norm and what it comes to, the hours' worth.
Alter Table Equip_Days Add CQDays Double Default 0;
Alter Table Equip_Days Add ZDDays Double Default 0;
Alter Table Equip_Days Add WXDays Double Default 0;
Alter Table Equip_Days Add Amount Double Default 0;
Alter Table Equip_Days Add YHED Double Default 0;
Alter Table Equip_Days Add Price Double Default 0;
Alter Table Equip_Days Add PriceED Double Default 0;
Alter Table Equip_Days Add PerCQ Double Default 0;
Alter Table Equip_Days Add PerWH Double Default 0;
Alter Table Equip_Days Add YHYX Double Default 0;
Alter Table Equip_Days Add YHJC Double Default 0;
Alter Table Equip_Days Add JCRY Double Default 0;
Alter Table Equip_Days Add JCJE Double Default 0;

-- The register's price and consumption norms that a running-day form copies.
Alter Table EquipMent Add PriceED Double Default 0;
Alter Table EquipMent Add YHED Double Default 0;

-- Serial records mark the rows they list as booked (Equip_LSM.CWFlag), and
-- the printed asset tables carry the finance department's mark beside their
-- serial code.
Alter Table Equip_LSM Add CWFlag Long Default 1;
Alter Table EquipMent Add CWFlag Long Default 0;
Alter Table Equip_IOD Add CWFlag Long Default 0;
Alter Table Equip_ZCCZ Add CWFlag Long Default 0;
Alter Table Equip_ZCBG Add CWFlag Long Default 0;
Alter Table Equip_FS Add CWFlag Long Default 0;

Create Index ix_Equip_BY_Obj On Equip_BY (ObjID);
Create Index ix_Equip_DBGL_Obj On Equip_DBGL (ObjID);
Create Index ix_Equip_DBAuth_Obj On Equip_DBAuth (ObjID);
-- New ids read the greatest ID.
Create Index ix_Equip_BY_ID On Equip_BY (ID);
Create Index ix_Equip_DBGL_ID On Equip_DBGL (ID);
Create Index ix_Equip_SG_ID On Equip_SG (ID);
Create Index ix_Equip_DBM_ID On Equip_DBM (ID);
Create Index ix_Equip_DBAuth_ID On Equip_DBAuth (ID);
Create Index ix_Equip_ZCJJ_ID On Equip_ZCJJ (ID);
Create Index ix_Equip_FYM_ID On Equip_FYM (ID);
