-- The contract editions' tables, empty in the book shop: contracts (HTB) in
-- a tree by ParentID under projects (HT_XMB), and what points to a contract
-- through ObjID: settlements, plan items, receipts and payments, costs and
-- products, invoices, progress reports, completion approvals, material
-- supply, cost elements; the payment details of a project part (HT_GCB)
-- and the periodic settlements of a settlement header (HT_SB). Their sums,
-- states and dates in the contract and project rows follow every save.
Create Table HTB (ID Long, Code Text(50), Name Text(100), BarCode Text(50), BeginDate DateTime, EndDate DateTime, GDFlag Long Default 0, GDState Text(20), GDCode Text(50), GDDate DateTime, CBLB Text(50), Custom1 Text(100), Custom2 Text(100), Custom3 Text(100), ParentID Long Default 0, HasChild Long Default 0, XMID Long Default 0, XMName Text(100), HTCust1 Text(100), HTCust2 Text(100), HTCust3 Text(100), HTCust4 Text(100), HTCust5 Text(100), XMVal1 Double Default 0, XMVal2 Double Default 0, XMVal3 Double Default 0, XMVal4 Double Default 0, XMVal5 Double Default 0, TotalPrice Double Default 0, AuthMoney Double Default 0, SumJSMoney Double Default 0, SumWJSMoney Double Default 0, GCJSQK Text(100), GCJSState Text(50), CLGY Text(100), SumCLCB Double Default 0, CusVal1 Double Default 0, CusVal2 Double Default 0, SumRGF Double Default 0, SumCLF Double Default 0, SumFBF Double Default 0, SumCost Double Default 0, FBF Double Default 0, CLF Double Default 0, PerExec Double Default 0, GCState Text(50), JDMemo Text(255), CurCont Double Default 0, CurExec Double Default 0, SumCont Double Default 0, KGDate DateTime, WGDate DateTime, WGState Text(20), SumExec Double Default 0, CurYearExec Double Default 0, CurMonExec Double Default 0, SumYSFMoney Double Default 0, CurYearYSF Double Default 0, CurMonYSF Double Default 0, SumWSFMoney Double Default 0, PerYSF Double Default 0, SumKPMoney Double Default 0, CurYearKP Double Default 0, CurMonKP Double Default 0, PerKP Double Default 0, SumKPWSFMoney Double Default 0, SumWKPMoney Double Default 0, SumYSMoney Double Default 0, SumWSMoney Double Default 0, SumFKMoneySQ Double Default 0, SumFKMoneySJ Double Default 0, SumYFFBF Double Default 0, SumYFCLF Double Default 0, SumWFFBF Double Default 0, SumWFCLF Double Default 0, PerYFFBF Double Default 0, PerYFCLF Double Default 0, SumYFMoney Double Default 0, SumWFMoney Double Default 0, PerYF Double Default 0, SumCostReal Double Default 0, LR Double Default 0, LRL Double Default 0, BillDate DateTime, BillMan Text(50));
Create Index ix_HTB_ID On HTB (ID);
Create Table HT_XMB (ID Long, Code Text(50), Name Text(100), HTCust1 Text(100), HTCust2 Text(100), HTCust3 Text(100), HTCust4 Text(100), HTCust5 Text(100), XMVal1 Double Default 0, XMVal2 Double Default 0, XMVal3 Double Default 0, XMVal4 Double Default 0, XMVal5 Double Default 0, SumExec Double Default 0, MonthExec Double Default 0, MonthYSF Double Default 0, YearSJExec Double Default 0, YearSJTZ Double Default 0, SumYSF Double Default 0, PerYearExec Double Default 0, PerYearTZ Double Default 0, YearJHExec Double Default 0, YearJHTZ Double Default 0);
Create Index ix_HT_XMB_ID On HT_XMB (ID);
Create Table HT_FJ_YZSP (ID Long, ObjID Long Default 0, Code Text(50), ZCIOType Text(20), YZCode Text(50), DepartMent Text(50), JCState Text(20), JCDate DateTime, LYMan Text(50), ProjName Text(100), BillDate DateTime, BillMan Text(50));
Create Index ix_HT_FJ_YZSP_ID On HT_FJ_YZSP (ID);
Create Index ix_HT_FJ_YZSP_ObjID On HT_FJ_YZSP (ObjID);
Create Table HT_YJS (ID Long, ObjID Long Default 0, JSMoney Double Default 0, JSDate DateTime, GCJSQK Text(100), Remark Text(255));
Create Index ix_HT_YJS_ID On HT_YJS (ID);
Create Index ix_HT_YJS_ObjID On HT_YJS (ObjID);
Create Table HT_SFJH (ID Long, ObjID Long Default 0, SFKName Text(100), YSMoney Double Default 0, YiShouMoney Double Default 0, WSFMoney Double Default 0, JHDate DateTime);
Create Index ix_HT_SFJH_ID On HT_SFJH (ID);
Create Index ix_HT_SFJH_ObjID On HT_SFJH (ObjID);
Create Table HT_SFB (ID Long, ObjID Long Default 0, Code Text(50), SFKName Text(100), HTSFType Long Default 0, YSMoney Double Default 0, SSMoney Double Default 0, SSDate DateTime, GCJSState Text(50), KPMoney Double Default 0, KPDate DateTime, Remark Text(255));
Create Index ix_HT_SFB_ID On HT_SFB (ID);
Create Index ix_HT_SFB_ObjID On HT_SFB (ObjID);
Create Table HT_COST (ID Long, ObjID Long Default 0, Name Text(100), CBLB Text(50), CBMoney Double Default 0, CBDate DateTime);
Create Index ix_HT_COST_ID On HT_COST (ID);
Create Index ix_HT_COST_ObjID On HT_COST (ObjID);
Create Table HT_PRODUCT (ID Long, ObjID Long Default 0, Name Text(100), Amount Double Default 0, Price Double Default 0, SumP Double Default 0);
Create Index ix_HT_PRODUCT_ID On HT_PRODUCT (ID);
Create Index ix_HT_PRODUCT_ObjID On HT_PRODUCT (ObjID);
Create Table HT_FPGL (ID Long, ObjID Long Default 0, Code Text(50), KPMoney Double Default 0, KPDate DateTime, Remark Text(255));
Create Index ix_HT_FPGL_ID On HT_FPGL (ID);
Create Index ix_HT_FPGL_ObjID On HT_FPGL (ObjID);
Create Table HT_KPGL (ID Long, ObjID Long Default 0, Code Text(50), KPMoney Double Default 0, KPDate DateTime, Remark Text(255));
Create Index ix_HT_KPGL_ID On HT_KPGL (ID);
Create Index ix_HT_KPGL_ObjID On HT_KPGL (ObjID);
Create Table HT_SKB (ID Long, ObjID Long Default 0, Code Text(50), SSMoney Double Default 0, SSDate DateTime);
Create Index ix_HT_SKB_ID On HT_SKB (ID);
Create Index ix_HT_SKB_ObjID On HT_SKB (ObjID);
Create Table HT_FKB (ID Long, ObjID Long Default 0, Code Text(50), FKFBF Double Default 0, FKCLF Double Default 0, FKMoneySQ Double Default 0, FKMoneySJ Double Default 0, FlagE Long Default 0, FKDate DateTime);
Create Index ix_HT_FKB_ID On HT_FKB (ID);
Create Index ix_HT_FKB_ObjID On HT_FKB (ObjID);
Create Table HT_FKMX (ID Long, ObjID Long Default 0, CusVal1 Double Default 0, CusVal2 Double Default 0, CusVal3 Double Default 0, CusVal4 Double Default 0, CusVal5 Double Default 0, CusVal6 Double Default 0, CusVal7 Double Default 0, CusVal8 Double Default 0, CusVal9 Double Default 0, CusVal10 Double Default 0);
Create Index ix_HT_FKMX_ID On HT_FKMX (ID);
Create Index ix_HT_FKMX_ObjID On HT_FKMX (ObjID);
Create Table HT_GCB (ID Long, ObjID Long Default 0, Code Text(50), Name Text(100), CusVal1 Double Default 0, CusVal2 Double Default 0, CusVal3 Double Default 0, CusVal4 Double Default 0, CusVal5 Double Default 0, CusVal6 Double Default 0, CusVal7 Double Default 0, CusVal8 Double Default 0, CusVal9 Double Default 0, CusVal10 Double Default 0);
Create Index ix_HT_GCB_ID On HT_GCB (ID);
Create Index ix_HT_GCB_ObjID On HT_GCB (ObjID);
Create Table HT_CLGY (ID Long, ObjID Long Default 0, CLDate DateTime, CLGY Text(100), SumP Double Default 0);
Create Index ix_HT_CLGY_ID On HT_CLGY (ID);
Create Index ix_HT_CLGY_ObjID On HT_CLGY (ObjID);
Create Table HT_JSGL (ID Long, ObjID Long Default 0, BookinDate DateTime, CusVal1 Double Default 0, CusVal2 Double Default 0);
Create Index ix_HT_JSGL_ID On HT_JSGL (ID);
Create Index ix_HT_JSGL_ObjID On HT_JSGL (ObjID);
Create Table HT_CBF (ID Long, ObjID Long Default 0, RGF Double Default 0, CLF Double Default 0, FBF Double Default 0);
Create Index ix_HT_CBF_ID On HT_CBF (ID);
Create Index ix_HT_CBF_ObjID On HT_CBF (ObjID);
Create Table HT_JDGL (ID Long, ObjID Long Default 0, JDDate DateTime, SDate DateTime, EDate DateTime, GCState Text(50), PerExec Double Default 0, CurCont Double Default 0, CurExec Double Default 0, LJCont Double Default 0, JDMemo Text(255));
Create Index ix_HT_JDGL_ID On HT_JDGL (ID);
Create Index ix_HT_JDGL_ObjID On HT_JDGL (ObjID);
Create Table HT_FJ_GZZB (ID Long, ObjID Long Default 0, JDDate DateTime, SDate DateTime, EDate DateTime, GCState Text(50), PerExec Double Default 0, CurCont Double Default 0, CurExec Double Default 0, LJCont Double Default 0, JDMemo Text(255));
Create Index ix_HT_FJ_GZZB_ID On HT_FJ_GZZB (ID);
Create Index ix_HT_FJ_GZZB_ObjID On HT_FJ_GZZB (ObjID);
Create Table HT_XMJS (ID Long, ObjID Long Default 0, AuthResult Text(20), AuthMan Text(50), AuthDate DateTime);
Create Index ix_HT_XMJS_ID On HT_XMJS (ID);
Create Index ix_HT_XMJS_ObjID On HT_XMJS (ObjID);
Create Table HT_SB (ID Long, ObjID Long Default 0, Code Text(50), Name Text(100), BQPrice Double Default 0, CQPrice1 Double Default 0, CQPrice2 Double Default 0, TotalPrice Double Default 0);
Create Index ix_HT_SB_ID On HT_SB (ID);
Create Index ix_HT_SB_ObjID On HT_SB (ObjID);
Create Table HT_SBJS (ID Long, ObjID Long Default 0, BQSumP Double Default 0, BQAmount Double Default 0, CQJE1 Double Default 0, CQAmount1 Double Default 0, CQJE2 Double Default 0, CQAmount2 Double Default 0, JCF Double Default 0, SYKK Double Default 0, SumJS Double Default 0, SQSumP Double Default 0, SQAmount Double Default 0, SQSumP1 Double Default 0, SQAmount1 Double Default 0, SQSumP2 Double Default 0, SQAmount2 Double Default 0, SQJCF Double Default 0, SQSYKK Double Default 0, SQSumJS Double Default 0, QMSumP Double Default 0, QMAmount Double Default 0, QMSumP1 Double Default 0, QMAmount1 Double Default 0, QMSumP2 Double Default 0, QMAmount2 Double Default 0, QMJCF Double Default 0, QMSYKK Double Default 0, QMSumJS Double Default 0);
Create Index ix_HT_SBJS_ID On HT_SBJS (ID);
Create Index ix_HT_SBJS_ObjID On HT_SBJS (ObjID);
Create Index ix_HTB_ParentID On HTB (ParentID);
Create Index ix_HTB_XMID On HTB (XMID);
-- The seal register keeps who has a seal out, for which project and since when.
Alter Table HT_YZB Add DepartMent Text(50);
Alter Table HT_YZB Add JCDate DateTime;
Alter Table HT_YZB Add LYMan Text(50);
-- A settlement's rows with what they carry forward; a payment with the
-- contract whose family it belongs to (the parent, or itself without one).
Create View v_HT_SBJS As Select ID, ObjID, BQSumP, BQAmount, CQJE1, CQAmount1, CQJE2, CQAmount2, JCF, SYKK, SumJS From HT_SBJS;
Create View v_HT_FKB As Select F.ID, F.ObjID, F.FKFBF, F.FKCLF, F.FKMoneySQ, F.FKMoneySJ, F.FlagE, F.FKDate, (Case When H.ParentID > 0 Then H.ParentID Else H.ID End) As HTParentID From HT_FKB F Inner Join HTB H On H.ID = F.ObjID;
