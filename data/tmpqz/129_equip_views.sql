-- The views over the equipment tables, made once after every file that adds
-- columns to those tables: PostgreSQL fixes a view's columns when it is made.
Create View v_EquipMent As Select E.*, G.Name As GroupName From EquipMent E Left Join Equip_Group G On E.GroupID = G.ID;
Create View v_EquipMentEx As Select E.*, G.Name As GroupName From EquipMent E Left Join Equip_Group G On E.GroupID = G.ID;
Create View v_Equip_ZCIO As Select D.ID, D.PID, D.ObjID, M.ZCIOType, D.CWCode, D.AmountEx, D.Price, D.AuthStatus,
  D.EquipType, D.EquipAddType, D.LYType, D.DepartMent, D.UseDepartMent, D.AccountType, D.LBSubject,
  D.AmountEx * D.Price As SumP, M.Code As BillCode, M.IODate, E.Code, E.Name, E.Spec
  From (Equip_IOD D Inner Join Equip_IOM M On D.PID = M.ID) Left Join EquipMent E On D.ObjID = E.ID;
Create View v_Equip_ZCCZ As Select Z.*, E.Code, E.Name, E.Spec From Equip_ZCCZ Z Left Join EquipMent E On Z.ObjID = E.ID;
Create View v_Equip_ZCBG As Select Z.*, E.Code, E.Name, E.Spec From Equip_ZCBG Z Left Join EquipMent E On Z.ObjID = E.ID;
-- Inspection record lines with the day of their record: an inspection of a
-- unit is done on that day.
Create View v_Equip_JYJLD As Select D.ID, D.PID, D.ObjID, M.JYDate, D.RelID, D.ZSCode, D.JYResult, D.Result, D.NoPass, E.Name
  From (Equip_JYJLD D Inner Join Equip_JYJLM M On D.PID = M.ID) Left Join EquipMent E On D.ObjID = E.ID;
