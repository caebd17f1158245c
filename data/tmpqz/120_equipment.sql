-- The shop's equipment (cash registers, scanners, air conditioning): the
-- records with their groups, the receipts and issues, changes, disposals
-- and losses behind their amounts, repairs, and the recurring inspection
-- and maintenance plans with their executions.
Create Table Equip_Group (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0);
Create Table EquipMent (
  ID Long,
  ParentID Long Default 0,
  GroupID Long Default 0,
  Code Text(50),
  CodeEx Text(50),
  BarCode Text(50),
  Name Text(100),
  Spec Text(100),
  UseDepartment Text(50),
  Department Text(50),
  AmountDJ Double Default 0,
  Price Double Default 0,
  AmountIn Double Default 0,
  AmountOut Double Default 0,
  AmountInReal Double Default 0,
  AmountOutReal Double Default 0,
  AmountKC Double Default 0,
  AmountBG Double Default 0,
  AmountCZ Double Default 0,
  AmountHB Double Default 0,
  Amount Double Default 0,
  SumP Double Default 0,
  ImgUrl Text(255),
  AuthStatus Text(50),
  AuthResult Text(50),
  BillMan Text(50),
  OrderNo Long Default 0,
  Remark Text(255),
  BeginDate Text(30),
  UseYears Double Default 0,
  UseState Text(20),
  Address Text(100),
  CKName Text(50),
  DayRent Double Default 0,
  FilePath Text(255),
  FileName Text(255),
  FileExt Text(20),
  RelPath Text(250),
  ContB LongBinary
);

-- Scrapped assets: each a copy of its EquipMent row under the same ID.
Create Table Equip_BF (ID Long, GroupID Long Default 0, Code Text(50), BarCode Text(50), Name Text(100), Spec Text(100),
  UseDepartment Text(50), Amount Double Default 0, Price Double Default 0, BeginDate Text(30), UseYears Double Default 0,
  UseState Text(20), Address Text(100), Remark Text(255), DelReason Text(255), DelDate Text(30));
-- Lendings and returns of single assets; SumRent is the rent a lending has run up.
Create Table Equip_IO (ID Long, ObjID Long, ZCIOType Text(20), JCDate Text(30), SumRent Double Default 0);
Create Table Equip_IOM (ID Long, Code Text(50), ZCIOType Text(20), IODate Text(30), ProjName Text(100), BillMan Text(50), Remark Text(255));
Create Table Equip_IOD (ID Long, PID Long, ObjID Long, AmountEx Double Default 0, CWCode Text(50));
Create View v_Equip_IODOut As Select M.ProjName, D.ObjID, D.ID From Equip_IOD D Inner Join Equip_IOM M On D.PID = M.ID Where M.ZCIOType = '出库';
Create Table Equip_ZCBG (ID Long, ObjID Long, AmountEx Double Default 0, BGDate Text(30), Remark Text(255));
Create Table Equip_ZCCZ (ID Long, ObjID Long, AmountEx Double Default 0, CZDate Text(30), Remark Text(255));
Create Table Equip_FS (ID Long, ObjID Long, AmountEx Double Default 0, FSDate Text(30), Remark Text(255));

Create Table Equip_WX (ID Long, ObjID Long, Code Text(50), Name Text(100), WXDate Text(30), WXMan Text(50), WXMoney Double Default 0, WXCont Text(255), BillMan Text(50), OrderNo Long Default 0);

Create Table Equip_DJJH (ID Long, Code Text(50), DJName Text(100), JHType Text(50), DateL Text(30), DateN Text(30), Period Double Default 0, PeriodUnit Text(20), Remark Text(255));
Create Table Equip_DJJHD (ID Long, PID Long, ObjID Long, JYCont Text(255));
Create View v_Equip_DJJHD As Select D.ID, D.PID, D.ObjID, D.JYCont, E.Name From Equip_DJJHD D Left Join EquipMent E On D.ObjID = E.ID;
Create Table Equip_JYJLM (ID Long, ObjID Long, DJName Text(100), JYDate Text(30), Remark Text(255));
Create Table Equip_JYJLD (ID Long, PID Long, ObjID Long, ExecCont Memo, Result Text(20), NoPass Text(255));

Create Table Equip_BYJH (ID Long, Code Text(50), BYName Text(100), DateL Text(30), DateN Text(30), Period Double Default 0, PeriodUnit Text(20), Remark Text(255));
Create Table Equip_BYJHD (ID Long, PID Long, ObjID Long, BYCont Text(255));
Create View v_Equip_BYJHD As Select D.ID, D.PID, D.ObjID, D.BYCont, E.Name From Equip_BYJHD D Left Join EquipMent E On D.ObjID = E.ID;
Create Table Equip_BYM (ID Long, ObjID Long, BYName Text(100), BYDate Text(30), Remark Text(255));
Create Table Equip_BYD (ID Long, PID Long, ObjID Long, ExecCont Memo);
