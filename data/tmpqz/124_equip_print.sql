-- Printing asset rows together: the serial record of each first print
-- (its id, drawn by the insert and never given twice, is the serial
-- code), the code on the printed rows, and the
-- columns the print checks and groups by (type, source, supplier,
-- departments, fund department, expense subject) on every printed table.
Create Table Equip_LSM (
  ID Counter,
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
Create Index ix_Equip_LSM_CWCode On Equip_LSM (CWCode);

-- The asset register (EquipMent already has Department, UseDepartment,
-- AuthStatus, AmountDJ and Price).
Alter Table EquipMent Add EquipType Text(20);
Alter Table EquipMent Add EquipAddType Text(50);
Alter Table EquipMent Add LYType Text(50);
Alter Table EquipMent Add AccountType Text(50);
Alter Table EquipMent Add LBSubject Text(50);
Alter Table EquipMent Add CWCode Text(50);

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
