-- What the contract plan, by-day and after-sales reports read and keep: a
-- contract's category, vendor, exchange rate, changed amount and price per
-- day; a project's areas; the work table of the monthly plans (each user
-- gets a copy of it) and of the days in a period; the plan lines, receipts
-- and payments with their contract's fields; the after-sales services of a
-- customer with the due date of each kind of service.
Alter Table HTB Add GCLBCode Text(50);
Alter Table HTB Add GCLB Text(100);
Alter Table HTB Add Vender Text(100);
Alter Table HTB Add BZRate Double Default 0;
Alter Table HTB Add AuthDiffMoney Double Default 0;
Alter Table HTB Add Price Double Default 0;
Alter Table HT_XMB Add GCJZMJ Double Default 0;
Alter Table HT_XMB Add GCJRMJ Double Default 0;
Alter Table HT_XMB Add GCKGJZMJ Double Default 0;
Alter Table HT_XMB Add GCKGJRMJ Double Default 0;
Create Table HT_SFJHEx (NameX Text(255), ObjID Long Default 0, BZRate Double Default 0, XMName Text(100), GCLBCode Text(50), GCLB Text(100), Vender Text(100),
  TotalPrice Double Default 0, AuthMoney Double Default 0, AuthDiffMoney Double Default 0, SumWSFMoney Double Default 0, SumYSFMoney Double Default 0, SumCont Double Default 0,
  YSFM1 Double Default 0, YSFM2 Double Default 0, YSFM3 Double Default 0, YSFM4 Double Default 0, YSFM5 Double Default 0, YSFM6 Double Default 0,
  YSFM7 Double Default 0, YSFM8 Double Default 0, YSFM9 Double Default 0, YSFM10 Double Default 0, YSFM11 Double Default 0, YSFM12 Double Default 0,
  SumYSFM Double Default 0, SumWSFMJ Double Default 0, YSFD1 Double Default 0, YSFD2 Double Default 0, YSFD3 Double Default 0,
  CurSFKMoney Double Default 0, CurQDMoney Double Default 0, SumJDWSF Double Default 0,
  SumGD1 Double Default 0, SumGD2 Double Default 0, SumGD3 Double Default 0, SumGD4 Double Default 0, SumGD5 Double Default 0,
  GCJZMJ Double Default 0, GCJRMJ Double Default 0, GCKGJZMJ Double Default 0, GCKGJRMJ Double Default 0,
  DFPrice Double Default 0, KSDBL Double Default 0, KSPrice Double Default 0,
  Price1 Double Default 0, Price2 Double Default 0, Price3 Double Default 0, Price4 Double Default 0, Price5 Double Default 0,
  Price6 Double Default 0, Price7 Double Default 0, Price8 Double Default 0, Price9 Double Default 0, Price10 Double Default 0,
  OrderNO Long Default 0);
Create Table HT_DaysEx (ObjID Long Default 0, QJBeginDate DateTime, QJEndDate DateTime, QJDays Double Default 0, QJMoney Double Default 0, LJDays Double Default 0, LJMoney Double Default 0);
Create View v_HT_SFJH As Select P.ID, P.ObjID, P.SFKName, P.JHDate As YSDate, P.YSMoney, P.YiShouMoney, P.WSFMoney, H.Code, H.Name, H.XMName, H.GCLBCode, H.GCLB, H.Vender, H.TotalPrice, H.BeginDate, H.EndDate, H.BillDate, H.BillMan From HT_SFJH P Inner Join HTB H On H.ID = P.ObjID;
Create View v_HTSFB As Select F.ID, F.ObjID, F.Code As SFCode, F.SFKName, F.HTSFType, F.YSMoney, F.SSMoney, F.SSDate, F.KPMoney, F.KPDate, H.Code, H.Name, H.XMName, H.GCLBCode, H.GCLB, H.Vender, H.TotalPrice, H.BeginDate, H.EndDate, H.BillDate, H.BillMan From HT_SFB F Inner Join HTB H On H.ID = F.ObjID;
Create View v_HT_SFJHEx As Select E.*, H.Code, H.Name, H.XMName As HTXMName, H.BeginDate, H.EndDate, H.BillDate From HT_SFJHEx E Left Join HTB H On H.ID = E.ObjID;
Create View v_HTB As Select ID, Code, Name, XMID, XMName, GCLBCode, GCLB, Vender, BeginDate, EndDate, Price, TotalPrice, AuthMoney, SumYSFMoney, SumWSFMoney, SumCont, GCState, BillDate, BillMan From HTB;
Create Table Crm_SaleSvc (ID Long, ObjID Long Default 0, Code Text(50), Customer Text(100), CLName Text(100), SaleDate DateTime, AZDate DateTime,
  BYDate1 DateTime, BYPeriod1 Long Default 0, BYDate2 DateTime, BYPeriod2 Long Default 0, LinkMan Text(50), Phone Text(50), Remark Text(255), BillMan Text(50), BillDate DateTime);
Create Index ix_Crm_SaleSvc_ID On Crm_SaleSvc (ID);
Create Index ix_Crm_SaleSvc_ObjID On Crm_SaleSvc (ObjID);
Create View v_Crm_SaleSvc As Select S.ID, S.ObjID, S.Code, S.Customer, S.CLName, S.SaleDate, S.AZDate, S.BYDate1, S.BYPeriod1, S.BYDate2, S.BYPeriod2, S.LinkMan, S.Phone, S.Remark, S.BillMan, S.BillDate,
  DateAdd('m', S.BYPeriod1, IIf(S.BYDate1 Is Null Or S.BYDate1 < S.AZDate, S.AZDate, S.BYDate1)) As DQDate1,
  DateAdd('m', S.BYPeriod2, IIf(S.BYDate2 Is Null Or S.BYDate2 < S.AZDate, S.AZDate, S.BYDate2)) As DQDate2 From Crm_SaleSvc S;
