-- The equipment's running days with their running hours and income, its cost
-- rows by statistics date, and the work table of the cost and income report
-- (each user sums into copies of it).
Create Table Equip_Days (ID Long, ObjID Long, MonthN Text(30), LJYZHours Double Default 0, YZMoney Double Default 0,
  BillMan Text(50), Remark Text(255));
Create Table Equip_FY (ID Long, PID Long Default 0, ObjID Long, TJDate Text(30), FYLY Text(50), IOType Long Default 1,
  ZJF Double Default 0, GPSF Double Default 0, RYFY Double Default 0, RANYOU Double Default 0, WXF Double Default 0,
  RHYF Double Default 0, WXHJXF Double Default 0, WXCLF Double Default 0, Remark Text(255));
Create Table Anly_SBFYTJ (ObjID Long, LJYZHours Double Default 0, InMoney Double Default 0, OutMoney Double Default 0);
Create Index ix_Equip_Days_Obj On Equip_Days (ObjID, MonthN);
Create Index ix_Equip_FY_Obj On Equip_FY (ObjID, TJDate);
Create Index ix_Equip_FY_PID On Equip_FY (PID);
-- The register's running hours to date and its income and costs, kept by
-- the unit's own records (the report computes its period apart).
Alter Table EquipMent Add LJYZHours Double Default 0;
Alter Table EquipMent Add InMoney Double Default 0;
Alter Table EquipMent Add OutMoney Double Default 0;
Create Index ix_Equip_Days_ID On Equip_Days (ID);
Create Index ix_Equip_FY_ID On Equip_FY (ID);
-- An equipment group's own entry layout (0: the register's), which the
-- register's list reads for the group it shows, as for every group table.
Alter Table Equip_Group Add GridType Long Default 0;
