-- The money side of the analyses: the account number of a bank account, the
-- work tables of the bank, receivables, ageing and currency reports (each
-- user works in copies of his own on the server), and the two views of the
-- money movements they read. Voided bills (FlagE -1) move no money.
Alter Table Pub_Bank Add BankAccount Text(50);
Create Table Anly_BankSumByPeriod (OrderNo Long, AccountName Text(100), BankAccount Text(50), QCMoney Double, BQMoneyIn Double, BQMoneyOut Double, QMMoney Double);
Create Table Anly_YSF (Customer Text(100), Vender Text(100), QCMoney Double, BQMoney Double, BQSFMoney Double, QMMoney Double);
Create Table Anly_SFB (Customer Text(100), Vender Text(100), Days1 Double, Days2 Double, Days3 Double, Days4 Double, Days5 Double, Days6 Double, Days7 Double, Days8 Double, Days9 Double);
Create Table Anly_IO_MoneyType (CorpCode Text(50), Vender Text(100), Customer Text(100), MoneyType Text(20), SumAmount Double, SumHK Double, SumCessP Double, SumPrice Double);
-- What a partner owes or is owed: a customer's deliveries and cash sales
-- raise it and his returns lower it, what was received on the bill or by a
-- receipt settles it; a vendor's receipts, returns and payments likewise.
-- Cash bills (36, 44) are settled in full when made; a sale held at the
-- till (its lines out of stock until it is paid) is no debt yet. The
-- balances the shop began its books with (期初余额) come first, dated when
-- the books began. Amounts in another currency count at its rate, so every
-- figure is in the base currency. Each movement names its bill's maker (an
-- opening none) for the reports' 制单人 condition.
Create View v_ysfb As Select H.Customer As Customer, '' As Vender, H.BillDate, H.Code As BillCode, H.OrderType, H.SFKTimeLimit, (Case When H.OrderType = 42 Then -H.TotalPrice Else H.TotalPrice End) * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = H.MoneyType), 1) As TotalPriceIn, (Case When H.OrderType = 44 Then H.TotalPrice When H.OrderType = 42 Then -H.RealSFMoney Else H.RealSFMoney End) * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = H.MoneyType), 1) As TotalPriceOut, H.BillMan As BillMan From JXC_IOCK H Where H.OrderType In (41, 42, 44) And H.FlagE > -1 And Not (H.OrderType = 44 And H.CheckFlag = 0 And Exists (Select 1 From JXC_IOCKCJB L Where L.BillCode = H.Code And L.EditFlag = -1)) Union All Select '' As Customer, H.Vender As Vender, H.BillDate, H.Code As BillCode, H.OrderType, H.SFKTimeLimit, (Case When H.OrderType = 33 Then -H.TotalPrice Else H.TotalPrice End) * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = H.MoneyType), 1) As TotalPriceIn, (Case When H.OrderType = 36 Then H.TotalPrice When H.OrderType = 33 Then -H.RealSFMoney Else H.RealSFMoney End) * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = H.MoneyType), 1) As TotalPriceOut, H.BillMan As BillMan From JXC_IOCK H Where H.OrderType In (31, 33, 36) And H.FlagE > -1 Union All Select S.Customer As Customer, '' As Vender, S.BillDate, S.Code As BillCode, S.OrderType, 0 As SFKTimeLimit, 0 As TotalPriceIn, S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceOut, S.BillMan As BillMan From JXC_SFB S Where S.OrderType = 81 And S.FlagE > -1 Union All Select '' As Customer, S.Vender As Vender, S.BillDate, S.Code As BillCode, S.OrderType, 0 As SFKTimeLimit, 0 As TotalPriceIn, S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceOut, S.BillMan As BillMan From JXC_SFB S Where S.OrderType = 71 And S.FlagE > -1 Union All Select O.Name As Customer, '' As Vender, Coalesce(O.BeginDate, #2000-01-01#) As BillDate, O.Code As BillCode, 0 As OrderType, 0 As SFKTimeLimit, O.Receivable As TotalPriceIn, 0 As TotalPriceOut, '' As BillMan From Pub_OpenBalance O Where O.Receivable <> 0 Union All Select '' As Customer, O.Name As Vender, Coalesce(O.BeginDate, #2000-01-01#) As BillDate, O.Code As BillCode, 0 As OrderType, 0 As SFKTimeLimit, O.Payable As TotalPriceIn, 0 As TotalPriceOut, '' As BillMan From Pub_OpenBalance O Where O.Payable <> 0;
-- The money of each account: receipts and other income come in, payments
-- and expenses go out, a deposit, withdrawal or transfer goes out of one
-- account and into the other; an account starts from its 期初余额. Each
-- movement names its bill's maker (an opening none).
Create View v_sfbUnion As Select S.InAccount As AccountName, S.BillDate, S.Code As BillCode, S.OrderType, S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceReal, S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceIn, 0 As TotalPriceOut, S.BillMan As BillMan From JXC_SFB S Where S.OrderType In (62, 63, 64, 81) And S.FlagE > -1 And S.InAccount <> '' Union All Select S.OutAccount As AccountName, S.BillDate, S.Code As BillCode, S.OrderType, -S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceReal, 0 As TotalPriceIn, S.TotalPrice * Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = S.MoneyType), 1) As TotalPriceOut, S.BillMan As BillMan From JXC_SFB S Where S.OrderType In (61, 62, 64, 71) And S.FlagE > -1 And S.OutAccount <> '' Union All Select O.Name As AccountName, Coalesce(O.BeginDate, #2000-01-01#) As BillDate, O.Code As BillCode, 0 As OrderType, O.Balance As TotalPriceReal, O.Balance As TotalPriceIn, 0 As TotalPriceOut, '' As BillMan From Pub_OpenBalance O Where O.Balance <> 0;
-- The sales side of the price and balance analyses reads v_cjSale by bill
-- type and date: its orders are found by the same pair as the stock bills,
-- so that a period's sales never walk every order line.
Create Index ix_JXC_Order_TypeDate On JXC_Order (OrderType, BillDate);
-- The administrators and the shop managers query the price, balance and
-- money reports too.
Update Sys_Permission Set PermString = PermString & '1051|1210|2061|2065|2313|5505|6081|6082|6083|6084|' Where IsRpt = 1 And RoleID = 100059 And UserID In (102, 103);
