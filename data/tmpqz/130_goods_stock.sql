-- The goods, the stock cache per warehouse and batch, the anti-counterfeit
-- codes of stock lines, and the views of goods and stock movements. Goods
-- columns are named like the fields of a goods line, so that a line and a
-- goods record copy into each other column by column.
-- BillDate is the day a goods record got its maker (BillMan), set with it
-- when the goods' bill of material is first saved.
Create Table Pub_CJB (ID Long, OrderNo Long Default 0, Code Text(50), Name Text(100), sName Text(50), CodeEx Text(50), BarCode Text(50), MtlType Long Default 0, GroupID Long Default 0, XHType Text(100), Unit Text(20), FZUnit Text(100), Color Text(50), SizeEx Text(100), PinPai Text(50), ProductArea Text(100), Provide Text(100), FCode Text(50), PosCode Text(50), SNPre Text(20), SNLen Double Default 0, BuyPrice Double Default 0, CostPrice Double Default 0, SalePrice Double Default 0, Price1 Double Default 0, Price2 Double Default 0, JF Double Default 0, UpAmount Double Default 0, DownAmount Double Default 0, DefaultCK Text(50), AgioFlag Long Default 1, RateType Long Default 0, UseDate Long Default 0, CustomerID Long Default 0, EmpMan Text(50), ColorGroupID Long Default 0, SizeGroupID Long Default 0, JS Double Default 0, CusVal1 Double Default 0, CusVal2 Double Default 0, CusVal3 Double Default 0, CusText1 Text(100), CusText2 Text(100), CusText3 Text(100), CusText4 Text(100), CusText5 Text(100), GG Text(100), BookInDate DateTime, IsZZCX Long Default 0, Remark Text(255), Memos Memo, CheckFlag Long Default 0, AuthMan Text(50), AuthDate DateTime, BillMan Text(50), BillDate DateTime);
Create Unique Index ix_Pub_CJB_Code On Pub_CJB (Code);

-- One row per warehouse and goods code: the balance as last refreshed and
-- the stock limits (0: none).
Create Table JXC_CKCJB (ID Long, CKName Text(50), CLCode Text(50), Amount Double Default 0, UpAmount Double Default 0, DownAmount Double Default 0, GG Text(10));
Create Unique Index ix_JXC_CKCJB_Goods On JXC_CKCJB (CKName, CLCode);
Create Table JXC_CKCJBPH (ID Long, CKName Text(50), CLCode Text(50), PiHao Text(50), Amount Double Default 0, ProductDate DateTime, ExpDate DateTime);

Create Table JXC_IOCKCJBAnti (ID Long, BillCode Text(50), CLCode Text(50), BarCode Text(50), AntiCode Text(100));

-- A bill number names one bill; the stock views find a line's bill by it.
Create Unique Index ix_JXC_IOCK_Code On JXC_IOCK (Code);
Create Index ix_JXC_IOCKCJB_Goods On JXC_IOCKCJB (CLCode, CKName);

-- Goods with the code and name of their group.
Create View v_Pub_CJB As Select C.*, G.Code As GroupCode, G.Name As GroupName From Pub_CJB C Left Join Pub_CJGroup G On C.GroupID = G.ID;
Create View v_PubCJB As Select * From v_Pub_CJB;

-- One row per goods line of a stock bill, with its bill's type, date and
-- parties: the line's warehouse, stock sense (+1 in, -1 out) and quantity in
-- the base unit. The bill is joined once by its unique number, for the
-- queries that read its columns; a line whose bill is missing stays, with
-- empty bill columns.
Create View v_cjio As Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.XHType, L.Color, L.SizeEx, L.PiHao, L.CKName, L.IOType, L.Amount, L.Price, L.CJPrice, L.OriginPrice, L.CostPrice, L.SumP, L.SumCess, L.CusVal1, L.CusVal2, L.CusVal3, L.CusText1, L.CusText2, L.CusText3, H.OrderType, H.OrderCaption, H.BillDate, H.Customer, H.Vender, H.CheckFlag, H.FlagE From JXC_IOCKCJB L Left Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1;

-- The same rows for the stock balances, which sum the line table: a bill
-- column is looked up only where a query reads it, so that a balance is read
-- from the line table's stock index alone (neither engine leaves out an
-- unused join from a sum).
Create View v_cjkc As Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.XHType, L.Color, L.SizeEx, L.PiHao, L.CKName, L.IOType, L.Amount, L.Price, L.CJPrice, L.OriginPrice, L.CostPrice, L.SumP, L.SumCess, L.CusVal1, L.CusVal2, L.CusVal3, L.CusText1, L.CusText2, L.CusText3, L.EmpMan, L.YSFY, L.PinPai, L.FCode, L.PosCode, L.Remark, (Select H.OrderType From JXC_IOCK H Where H.Code = L.BillCode) As OrderType, (Select H.OrderCaption From JXC_IOCK H Where H.Code = L.BillCode) As OrderCaption, (Select H.BillDate From JXC_IOCK H Where H.Code = L.BillCode) As BillDate, (Select H.Customer From JXC_IOCK H Where H.Code = L.BillCode) As Customer, (Select H.Vender From JXC_IOCK H Where H.Code = L.BillCode) As Vender, (Select H.CheckFlag From JXC_IOCK H Where H.Code = L.BillCode) As CheckFlag, (Select H.FlagE From JXC_IOCK H Where H.Code = L.BillCode) As FlagE From JXC_IOCKCJB L Where L.EditFlag > -1;
