-- The counter: the two gold and silver members' card passwords (kept as
-- salted hashes; 1234 and 5678), the money paid onto their cards, and two
-- sales the till held on the last day, their lines kept out of stock.
Update Member Set Pwd = 'pbkdf2$sha256$1000$ZGVtby1tZW1iZXItTTAwMDE=$HnLlS+u6T/NthV2wf9vUTzYOlNvwZMkfQvFEGj8GBA4=', UseFlag = '可用' Where Code = 'M0001';
Update Member Set Pwd = 'pbkdf2$sha256$1000$ZGVtby1tZW1iZXItTTAwMDI=$OGM/TCBre1QNL+hfbqnz6Vi2zXO8XdRbFyTwTWOaq+8=', UseFlag = '可用' Where Code = 'M0002';
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (1, 1, 'CZ20261201001', '2026-12-01 10:00:00', 500, 500, 'Admin', '储值卡充值');
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (2, 2, 'CZ20261201002', '2026-12-01 10:05:00', 300, 300, 'Admin', '储值卡充值');
Update Member Set TotalJE = 500, TotalJF = 500 Where Code = 'M0001';
Update Member Set TotalJE = 300, TotalJF = 300 Where Code = 'M0002';
Insert Into JXC_IOCK (ID, Code, MoneyType, OutCK, Customer, CustomerCode, ObjID, BillMan, CheckFlag, FlagE, OrderType, InOutType, Agio, TotalPrice, TotalSumHK, BillDate, OrderCaption, SKMode) Values (164, 'XS20261213001', '人民币', '门市库', '零售客户', '', 0, 'Admin', 0, 0, 44, -1, 0, 54, 54, '2026-12-13 10:20:00', 'Pos销售', '现金');
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (1, 210, 'XS20261213001', '9787532739523', '9787532739523', '夏洛的网', '夏洛的网', '9787532739523', '本', '人民币', 1, 1, 28, 28, 28, 28, 1, 28, '门市库', 1, -1, -1);
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (2, 211, 'XS20261213001', '9787534623240', '9787534623240', '草房子', '草房子', '9787534623240', '本', '人民币', 1, 1, 26, 26, 26, 26, 1, 26, '门市库', 1, -1, -1);
Insert Into JXC_IOCK (ID, Code, MoneyType, OutCK, Customer, CustomerCode, ObjID, BillMan, CheckFlag, FlagE, OrderType, InOutType, Agio, TotalPrice, TotalSumHK, BillDate, OrderCaption, SKMode) Values (165, 'XS20261213002', '人民币', '门市库', '郑小雨', 'M0001', 1, 'Admin', 0, 0, 44, -1, 0.9, 31.5, 35, '2026-12-13 16:45:00', 'Pos销售', '现金');
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (1, 212, 'XS20261213002', '9787020085811', '9787020085811', '安徒生童话', '安徒生童话', '9787020085811', '本', '人民币', 1, 1, 35, 31.5, 31.5, 35, 0.9, 31.5, '门市库', 1, -1, -1);
