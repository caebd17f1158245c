-- The registers of stock materials and fixed assets: every approved movement
-- of an asset with the balance of quantity and value after it. The register
-- lists the asset's supplier, purchase date and unit, the issue's recipient
-- and the line's actual expense subject.
Alter Table EquipMent Add Unit Text(20);
Alter Table EquipMent Add Vender Text(100);
Alter Table EquipMent Add BuyDate Text(30);
Alter Table Equip_IOM Add EmpMan Text(50);
Alter Table Equip_IOD Add SJSubject Text(50);

-- The user's work table of the register (a copy per user on a server):
-- NameX groups the rows by name and model; Amount1/SumP1 come in,
-- Amount2/SumP2 go out, Amount3/SumP3 are the balance after the row.
Create Table Anly_EquipIO (
  ID Long,
  NameX Text(255),
  Vender Text(100),
  EmpMan Text(50),
  BuyDate Text(30),
  Department Text(50),
  UseDepartMent Text(50),
  SumMary Text(255),
  BillDate Text(30),
  SJSubject Text(50),
  LBSubject Text(50),
  EquipType Text(20),
  LYType Text(50),
  ZCIOType Text(20),
  Code Text(50),
  Name Text(100),
  BarCode Text(50),
  XHType Text(100),
  BGMan Text(50),
  Unit Text(20),
  Price Double Default 0,
  SumP Double Default 0,
  AccountType Text(50),
  GroupID Long Default 0,
  AmountEx Double Default 0,
  Amount1 Double Default 0,
  SumP1 Double Default 0,
  Amount2 Double Default 0,
  SumP2 Double Default 0,
  MemoF Text(255),
  Amount3 Double Default 0,
  SumP3 Double Default 0
);
Create Index ix_Anly_EquipIO_ID On Anly_EquipIO (ID);

-- The movements of the register: the receipt and issue lines with their
-- bill and asset; a receipt (入库) comes in, every other state goes out.
-- GroupID is the department's user group (Sys_UGroup), 0 for a department
-- that has none, so that a user's group rights limit the register.
Create View v_Equip_ZCIOEx As Select D.ID, D.PID, D.ObjID, M.Code As BillCode, M.ZCIOType, M.IODate As BillDate,
  M.EmpMan, M.Remark As SumMary, D.EquipType, D.AuthStatus, D.DepartMent As Department, D.UseDepartMent, D.LBSubject,
  D.SJSubject, D.LYType, D.AccountType, D.EquipAddType, D.CWCode, E.Code, E.Name, E.BarCode, E.Spec As XHType, E.Unit,
  E.BGMan, E.Vender, E.BuyDate,
  Coalesce(U.GroupID, 0) As GroupID,
  D.Price, D.AmountEx, D.AmountEx * D.Price As SumP,
  Case When M.ZCIOType = '入库' Then D.AmountEx Else 0 End As Amount1,
  Case When M.ZCIOType = '入库' Then D.AmountEx * D.Price Else 0 End As SumP1,
  Case When M.ZCIOType = '入库' Then 0 Else D.AmountEx End As Amount2,
  Case When M.ZCIOType = '入库' Then 0 Else D.AmountEx * D.Price End As SumP2
  From ((Equip_IOD D Inner Join Equip_IOM M On D.PID = M.ID) Left Join EquipMent E On D.ObjID = E.ID)
  Left Join (Select Name, Max(ID) As GroupID From Sys_UGroup Group By Name) U On U.Name = D.DepartMent;
-- The operations on fixed assets: the movements as above and the
-- disposals (处置), which take the disposed value off.
Create View v_Equip_ZCOper As Select ID, PID, ObjID, BillCode, ZCIOType, BillDate, EmpMan, SumMary, EquipType, AuthStatus,
  Department, UseDepartMent, LBSubject, SJSubject, LYType, AccountType, EquipAddType, CWCode, Code, Name, BarCode, XHType,
  Unit, BGMan, Vender, BuyDate, GroupID, Price, AmountEx, SumP, Amount1, SumP1, Amount2, SumP2 From v_Equip_ZCIOEx
  Union All Select Z.ID, 0, Z.ObjID, '', '处置', Z.CZDate, '', Z.Remark, Z.EquipType, Z.AuthStatus, Z.DepartMent,
  Z.UseDepartMent, Z.LBSubject, '', Z.LYType, Z.AccountType, Z.EquipAddType, Z.CWCode, E.Code, E.Name, E.BarCode, E.Spec,
  E.Unit, E.BGMan, E.Vender, E.BuyDate, Coalesce(U.GroupID, 0), Z.Price, Z.AmountEx, Z.SumP, 0, 0, Z.AmountEx, Z.SumP
  From (Equip_ZCCZ Z Left Join EquipMent E On Z.ObjID = E.ID)
  Left Join (Select Name, Max(ID) As GroupID From Sys_UGroup Group By Name) U On U.Name = Z.DepartMent;

-- The two registers in 设备报表 for the administrators and the shop managers.
Update Sys_Permission Set PermString = PermString & '6097|5117|' Where IsRpt = 1 And RoleID = 100059 And UserID In (102, 103);
-- The list of the asset issues on the 固定资产 page, open by default.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (350, 14, '1211', '设备出库单', 'AAAAAAAAAAAAAAA', 35);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (102, 350, 'AAAAAAAAAAAAAAA', 0, 102);
