-- The line tables the first bill file leaves out, the review opinions of
-- bills, and the keys the bill
-- save relies on: a bill number names one bill of its header table.
Create Table JXC_SQDetail (OrderNo Long Default 0, ID Long Default 0, AmountOut Double Default 0, ObjID Long Default 0, YSFY Double Default 0, CheckFlag Long Default 0, AuthMan Text(50), AuthDate DateTime, BillMan Text(50), BillDate DateTime, RowLevel Long Default 0, ParentID Long Default 0, IOType Long Default 0, Code Text(50), CLCode Text(50), ParentCode Text(50), MtlType Long Default 0, BarCode Text(50), Color Text(50), SizeEx Text(100), PinPai Text(50), PiHao Text(50), SNPre Text(20), SNLen Double Default 0, FCode Text(50), PosCode Text(50), Name Text(100), CLName Text(100), sName Text(50), GroupID Long Default 0, GroupName Text(50), BillCode Text(50), RelBillCode Text(50), RelBillDate DateTime, RelOrderType Long Default 0, ProductArea Text(100), Provide Text(100), XHType Text(100), Unit Text(20), MoneyType Text(20), CodeEx Text(50), Amount Double Default 0, AmountExec Double Default 0, PDAmount Double Default 0, UpAmount Double Default 0, DownAmount Double Default 0, OriginPrice Double Default 0, CJPrice Double Default 0, BuyPrice Double Default 0, CostPrice Double Default 0, SalePrice Double Default 0, Price Double Default 0, Price1 Double Default 0, Price2 Double Default 0, Agio Double Default 1, Cess Double Default 0, SumCess Double Default 0, DefaultCK Text(50), AgioFlag Long Default 0, TDFlag Long Default 0, EmpMan Text(50), IsRoom Long Default 0, RateType Long Default 0, Remark Text(255), Memos Memo, SumP Double Default 0, SumPEx Double Default 0, UseDate Long Default 0, ExpDate DateTime, XFDate DateTime, CKName Text(50), JF Double Default 0, SumJF Double Default 0, CusVal1 Double Default 0, CusVal2 Double Default 0, CusVal3 Double Default 0, CusText1 Text(100), CusText2 Text(100), CusText3 Text(100), CusText4 Text(100), CusText5 Text(100), XQDate DateTime, SJJHDate DateTime, StopJS Long Default 0, HourJF Long Default 0, ColorID Long Default 0, SizeGroupID Long Default 0, ColorGroupID Long Default 0, JS Double Default 0, FZUnit Text(100), UAmount1 Double Default 0, UAmount2 Double Default 0, UBAmount Double Default 0, UPrice1 Double Default 0, PrintFlag Long Default 0, EditFlag Long Default 0);
-- Voucher lines: one account per line, its debit or its credit.
Create Table CW_CertDetail (ID Long Default 0, BillCode Text(50), OrderNo Long Default 0, Remark Text(255), KMCode Text(50), KMName Text(100), JFMoney Double Default 0, DFMoney Double Default 0, Memos Memo);
-- Review opinions written by the bill window, one row per opinion.
Create Table JXC_OrderAuth (ID Counter, BillCode Text(50), OrderType Long Default 0, AuthMan Text(50), AuthDate DateTime, AuthText Text(255));
Alter Table Pub_Vender Add LastRKDate DateTime;

Create Unique Index ix_JXC_Order_Code On JXC_Order (Code);
Create Unique Index ix_JXC_SFB_Code On JXC_SFB (Code);
Create Unique Index ix_JXC_SQD_Code On JXC_SQD (Code);
Create Unique Index ix_SC_JHD_Code On SC_JHD (Code);
Create Unique Index ix_SC_JGD_Code On SC_JGD (Code);
Create Unique Index ix_SC_FYD_Code On SC_FYD (Code);
Create Unique Index ix_SC_YSD_Code On SC_YSD (Code);
Create Unique Index ix_CW_Cert_Code On CW_Cert (Code);
-- Lines are found, deleted and rewritten by their bill's number.
Create Index ix_JXC_OrderCJB_Bill On JXC_OrderCJB (BillCode);
Create Index ix_JXC_IOCKCJB_Bill On JXC_IOCKCJB (BillCode);
Create Index ix_JXC_SFDetail_Bill On JXC_SFDetail (BillCode);
Create Index ix_JXC_SFDetail_Rel On JXC_SFDetail (RelBillCode);
Create Index ix_JXC_IOCKCJB_Rel On JXC_IOCKCJB (RelBillCode, CLCode);
-- A party's totals sum its payments and receipts by its code and name.
Create Index ix_JXC_SFB_CustomerCode On JXC_SFB (CustomerCode, Customer);
Alter Table JXC_SFDetail Add EditFlag Long Default 0;
-- Production bills: planned, processed, issued, accepted and rejected quantities.
Alter Table SC_JHD Add YXDAmount Double Default 0;
Alter Table SC_JGD Add JGAmount Double Default 0;
Alter Table SC_JGD Add SYAmount Double Default 0;
Alter Table SC_JGD Add FPAmount Double Default 0;
Alter Table SC_JGDetail Add LYAmount Double Default 0;
Alter Table SC_JGDetail Add SYAmount Double Default 0;
Alter Table SC_JGDetail Add FPAmount Double Default 0;
Alter Table SC_YSDetail Add YSAmount Double Default 0;
Alter Table SC_YSDetail Add FPAmount Double Default 0;
