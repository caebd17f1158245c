-- Printing asset rows together: the serial record of each first print
-- (its id is the serial code), the code on the printed rows, and the
-- columns the print checks and groups by (type, source, supplier,
-- departments, fund department, expense subject) on every printed table.
Create Table Equip_LSM (
  ID Long,
  BillMan Text(50),
  BillDate Text(30),
  CWCode Text(50),
  TotalPrice Double Default 0,
  TotalPrice1 Double Default 0,
  TotalPrice2 Double Default 0,
  TotalPrice11 Double Default 0,
  TotalPrice12 Double Default 0,
  TotalPrice21 Double Default 0,
  TotalPrice22 Double Default 0,
  TotalAmount Double Default 0,
  DBID Long Default 0,
  OrderCaption Text(100),
  tblName Text(50),
  ObjIDList Memo,
  EquipAddType Text(50),
  LYType Text(50),
  DepartMent Text(50),
  UseDepartMent Text(50),
  AccountType Text(50),
  LBSubject Text(50),
  OldDepartMent Text(50),
  OldUseDepartMent Text(50)
);
-- Two workstations printing at once cannot take the same serial code.
Create Unique Index ix_Equip_LSM_ID On Equip_LSM (ID);
Create Index ix_Equip_LSM_CWCode On Equip_LSM (CWCode);

-- The asset register (EquipMent already has Department, UseDepartment,
-- AuthStatus, AmountDJ and Price).
Alter Table EquipMent Add EquipType Text(20);
Alter Table EquipMent Add EquipAddType Text(50);
Alter Table EquipMent Add LYType Text(50);
Alter Table EquipMent Add AccountType Text(50);
Alter Table EquipMent Add LBSubject Text(50);
Alter Table EquipMent Add CWCode Text(50);
-- Both views list every column of the register, those just added too.
Drop View v_EquipMent;
Create View v_EquipMent As Select E.*, G.Name As GroupName From EquipMent E Left Join Equip_Group G On E.GroupID = G.ID;
Create View v_EquipMentEx As Select E.*, G.Name As GroupName From EquipMent E Left Join Equip_Group G On E.GroupID = G.ID;

-- The lines of the receipts and issues (their CWCode is already there).
Alter Table Equip_IOD Add Price Double Default 0;
Alter Table Equip_IOD Add AuthStatus Text(50);
Alter Table Equip_IOD Add EquipType Text(20);
Alter Table Equip_IOD Add EquipAddType Text(50);
Alter Table Equip_IOD Add LYType Text(50);
Alter Table Equip_IOD Add DepartMent Text(50);
Alter Table Equip_IOD Add UseDepartMent Text(50);
Alter Table Equip_IOD Add AccountType Text(50);
Alter Table Equip_IOD Add LBSubject Text(50);
Drop View v_Equip_ZCIO;
Create View v_Equip_ZCIO As Select D.ID, D.PID, D.ObjID, M.ZCIOType, D.CWCode, D.AmountEx, D.Price, D.AuthStatus,
  D.EquipType, D.EquipAddType, D.LYType, D.DepartMent, D.UseDepartMent, D.AccountType, D.LBSubject,
  M.Code As BillCode, M.IODate, E.Code, E.Name, E.Spec
  From (Equip_IOD D Inner Join Equip_IOM M On D.PID = M.ID) Left Join EquipMent E On D.ObjID = E.ID;

-- Disposals, changes and losses.
Alter Table Equip_ZCCZ Add CWCode Text(50);
Alter Table Equip_ZCCZ Add AuthStatus Text(50);
Alter Table Equip_ZCCZ Add Price Double Default 0;
Alter Table Equip_ZCCZ Add SumP Double Default 0;
Alter Table Equip_ZCCZ Add BJMoney Double Default 0;
Alter Table Equip_ZCCZ Add EquipType Text(20);
Alter Table Equip_ZCCZ Add EquipAddType Text(50);
Alter Table Equip_ZCCZ Add LYType Text(50);
Alter Table Equip_ZCCZ Add DepartMent Text(50);
Alter Table Equip_ZCCZ Add UseDepartMent Text(50);
Alter Table Equip_ZCCZ Add AccountType Text(50);
Alter Table Equip_ZCCZ Add LBSubject Text(50);
Drop View v_Equip_ZCCZ;
Create View v_Equip_ZCCZ As Select Z.*, E.Code, E.Name, E.Spec From Equip_ZCCZ Z Left Join EquipMent E On Z.ObjID = E.ID;

Alter Table Equip_ZCBG Add CWCode Text(50);
Alter Table Equip_ZCBG Add AuthStatus Text(50);
Alter Table Equip_ZCBG Add Price Double Default 0;
Alter Table Equip_ZCBG Add SumP Double Default 0;
Alter Table Equip_ZCBG Add EquipType Text(20);
Alter Table Equip_ZCBG Add EquipAddType Text(50);
Alter Table Equip_ZCBG Add LYType Text(50);
Alter Table Equip_ZCBG Add DepartMent Text(50);
Alter Table Equip_ZCBG Add UseDepartMent Text(50);
Alter Table Equip_ZCBG Add OldDepartMent Text(50);
Alter Table Equip_ZCBG Add OldUseDepartMent Text(50);
Alter Table Equip_ZCBG Add AccountType Text(50);
Alter Table Equip_ZCBG Add LBSubject Text(50);
Drop View v_Equip_ZCBG;
Create View v_Equip_ZCBG As Select Z.*, E.Code, E.Name, E.Spec From Equip_ZCBG Z Left Join EquipMent E On Z.ObjID = E.ID;

Alter Table Equip_FS Add CWCode Text(50);
Alter Table Equip_FS Add AuthStatus Text(50);
Alter Table Equip_FS Add Price Double Default 0;
Alter Table Equip_FS Add EquipType Text(20);
Alter Table Equip_FS Add EquipAddType Text(50);
Alter Table Equip_FS Add LYType Text(50);
Alter Table Equip_FS Add DepartMent Text(50);
Alter Table Equip_FS Add UseDepartMent Text(50);
Alter Table Equip_FS Add AccountType Text(50);
Alter Table Equip_FS Add LBSubject Text(50);
