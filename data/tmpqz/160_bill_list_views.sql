-- The bill lists' views: goods lines with their bill's header columns, the
-- stock bills' lines (v_cjStock) for the related-bills picker of receipts,
-- and every bill's lines (v_cjSale) for the other bill types, both with the
-- stock sense, goods key, cost and currency that the price and balance
-- analyses read, v_cjStock also with the groups of the goods and of the
-- bill's customer and supplier (a name two records share takes the higher
-- group) for the report conditions; the request lines (v_JXC_SQDetail); the attachments kept
-- per bill table; the one-row parameter table of list printing.
Create View v_cjStock As Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.Amount, L.AmountExec, L.Price, L.CJPrice, L.OriginPrice, L.SumP, L.CKName, L.CusText5, H.Code, H.OrderType, H.OrderCaption, H.BillDate, H.Vender, H.Customer, H.CustomerCode, H.CheckFlag, H.FlagE, H.BillMan, L.IOType, L.XHType, L.Color, L.SizeEx, L.PiHao, L.CostPrice, L.SumCess, H.MoneyType, (Select G.GroupID From Pub_CJB G Where G.Code = L.CLCode) As GroupID, (Select Max(P.GroupID) From Pub_Customer P Where P.Name = H.Customer) As CusGroupID, (Select Max(P.GroupID) From Pub_Vender P Where P.Name = H.Vender) As VenGroupID From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1;
Create View v_cjSale As Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.Amount, L.AmountExec, L.Price, L.CJPrice, L.OriginPrice, L.SumP, L.CKName, L.CusText5, H.Code, H.OrderType, H.OrderCaption, H.BillDate, H.Vender, H.Customer, H.CustomerCode, H.CheckFlag, H.FlagE, H.BillMan, L.IOType, L.XHType, L.Color, L.SizeEx, L.PiHao, L.CostPrice, L.SumCess, H.MoneyType From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1 Union All Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.Amount, L.AmountExec, L.Price, L.CJPrice, L.OriginPrice, L.SumP, L.CKName, L.CusText5, H.Code, H.OrderType, H.OrderCaption, H.BillDate, H.Vender, H.Customer, H.CustomerCode, H.CheckFlag, H.FlagE, H.BillMan, L.IOType, L.XHType, L.Color, L.SizeEx, L.PiHao, L.CostPrice, L.SumCess, H.MoneyType From JXC_OrderCJB L Inner Join JXC_Order H On H.Code = L.BillCode Where L.EditFlag > -1;
Create View v_JXC_SQDetail As Select D.*, H.OrderType As SQOrderType, H.BillDate As SQBillDate, H.BillMan As SQBillMan From JXC_SQDetail D Inner Join JXC_SQD H On H.Code = D.BillCode;
Create Table JXC_OrderFJ (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FileExt Text(20), FileLength Long Default 0, RelPath Text(250), FilePath Text(250), ContB LongBinary, BillMan Text(50), BillDate DateTime, Remark Text(255));
Create Table JXC_IOCKFJ (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FileExt Text(20), FileLength Long Default 0, RelPath Text(250), FilePath Text(250), ContB LongBinary, BillMan Text(50), BillDate DateTime, Remark Text(255));
Create Table JXC_SFBFJ (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FileExt Text(20), FileLength Long Default 0, RelPath Text(250), FilePath Text(250), ContB LongBinary, BillMan Text(50), BillDate DateTime, Remark Text(255));
Create Index ix_JXC_OrderFJ_Obj On JXC_OrderFJ (ObjID);
Create Index ix_JXC_IOCKFJ_Obj On JXC_IOCKFJ (ObjID);
Create Index ix_JXC_SFBFJ_Obj On JXC_SFBFJ (ObjID);
Create Table Anly_SqlContent (ID Counter, BeginDate DateTime, EndDate DateTime, BillMan Text(50));
Create Index ix_JXC_IOCK_TypeDate On JXC_IOCK (OrderType, BillDate);
