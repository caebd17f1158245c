-- Repair and inspection plans of single pieces of equipment, and what a saved
-- repair, inspection, transfer or scrapping record leaves on the equipment
-- register. JHType: 0 by a fixed time, 1 by running hours, 2 once;
-- JHState: 0 ended, 1 running-time plan not due, 2 overdue, 3 today,
-- 4 tomorrow, 5 within 30 days, 6 later, 7 running hours exceeded.
Create Table Equip_WXJH (ID Long, ObjID Long, Code Text(50), Name Text(100), JHType Long Default 0, JHState Long Default 1,
  Period Double Default 0, PeriodUnit Text(20), DateL Text(30), DateN Text(30), BillMan Text(50), Remark Text(255));
Create Table Equip_JYJH (ID Long, ObjID Long, Code Text(50), Name Text(100), JHType Long Default 0, JHState Long Default 1,
  Period Double Default 0, PeriodUnit Text(20), DateL Text(30), DateN Text(30), BillMan Text(50), Remark Text(255));
Create Index ix_Equip_WXJH_ID On Equip_WXJH (ID);
Create Index ix_Equip_JYJH_ID On Equip_JYJH (ID);

-- A repair record: its number, maintenance kind (一保, 二保), the state it
-- leaves, whether an outside firm repairs (1) or the shop's own parts are
-- issued (0), and the plan it carries out.
Alter Table Equip_WX Add BillCode Text(50);
Alter Table Equip_WX Add BYType Text(20);
Alter Table Equip_WX Add WXState Text(20);
Alter Table Equip_WX Add WXCorpType Long Default 0;
Alter Table Equip_WX Add RelID Long Default 0;

-- An inspection record's state, and per equipment line the plan it carries
-- out, the certificate and the result.
Alter Table Equip_JYJLM Add JYState Text(20);
Alter Table Equip_JYJLD Add RelID Long Default 0;
Alter Table Equip_JYJLD Add ZSCode Text(50);
Alter Table Equip_JYJLD Add JYResult Text(50);

-- What the records leave on the register: repair and inspection states, the
-- inspection dates and period of its plan, where it is and who keeps it, the
-- transfer state and the scrapping reason and date.
Alter Table EquipMent Add WXState Text(20);
Alter Table EquipMent Add JYZSCode Text(50);
Alter Table EquipMent Add JYState Text(20);
Alter Table EquipMent Add JYResult Text(50);
Alter Table EquipMent Add JYDateL Text(30);
Alter Table EquipMent Add JYDateN Text(30);
Alter Table EquipMent Add JYPeriod Text(20);
Alter Table EquipMent Add ProjName Text(100);
Alter Table EquipMent Add BGMan Text(50);
Alter Table EquipMent Add DBState Text(20);
Alter Table EquipMent Add DelReason Text(255);
Alter Table EquipMent Add DelDate Text(30);
