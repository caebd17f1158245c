-- The counter: the two gold and silver members' card passwords (kept as
-- salted hashes; 1234 and 5678), the money paid onto their cards, and two
-- sales the till held on the last day, their lines kept out of stock.
Update Member Set Pwd = 'pbkdf2$sha256$1000$ZGVtby1tZW1iZXItTTAwMDE=$HnLlS+u6T/NthV2wf9vUTzYOlNvwZMkfQvFEGj8GBA4=', UseFlag = '可用' Where Code = 'M0001';
Update Member Set Pwd = 'pbkdf2$sha256$1000$ZGVtby1tZW1iZXItTTAwMDI=$OGM/TCBre1QNL+hfbqnz6Vi2zXO8XdRbFyTwTWOaq+8=', UseFlag = '可用' Where Code = 'M0002';
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (1, 1, 'CZ20261201001', '2026-12-01 10:00:00', 500, 500, 'Admin', '储值卡充值');
Insert Into Mem_Pay (ID, ObjID, Code, BillDate, JFValue, JF, BillMan, Remark) Values (2, 2, 'CZ20261201002', '2026-12-01 10:05:00', 300, 300, 'Admin', '储值卡充值');
Update Member Set TotalJE = 500, TotalJF = 500 Where Code = 'M0001';
Update Member Set TotalJE = 300, TotalJF = 300 Where Code = 'M0002';
Insert Into JXC_IOCK (ID, Code, MoneyType, OutCK, Customer, BillMan, CheckFlag, FlagE, OrderType, InOutType, Agio, TotalPrice, TotalSumHK, BillDate, OrderCaption, SKMode) Values (9001, 'XS20261213001', '人民币', '门市库', '零售客户', 'Admin', 0, 0, 44, -1, 0, 84, 84, '2026-12-13 10:20:00', 'Pos销售', '现金');
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (1, 9001, 'XS20261213001', '9787020024759', '9787020024759', '围城', '围城', '9787020024759', '本', '人民币', 1, 1, 39, 39, 39, 39, 1, 39, '门市库', 1, -1, -1);
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (2, 9002, 'XS20261213001', '9787506365437', '9787506365437', '活着', '活着', '9787506365437', '本', '人民币', 1, 1, 45, 45, 45, 45, 1, 45, '门市库', 1, -1, -1);
Insert Into JXC_IOCK (ID, Code, MoneyType, OutCK, Customer, CustomerCode, ObjID, BillMan, CheckFlag, FlagE, OrderType, InOutType, Agio, TotalPrice, TotalSumHK, BillDate, OrderCaption, SKMode) Values (9002, 'XS20261213002', '人民币', '门市库', '郑小雨', 'M0001', 1, 'Admin', 0, 0, 44, -1, 0.9, 97.2, 108, '2026-12-13 16:45:00', 'Pos销售', '现金');
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, UBAmount, OriginPrice, CJPrice, Price, SalePrice, Agio, SumP, CKName, AgioFlag, IOType, EditFlag) Values (1, 9003, 'XS20261213002', '9787020008735', '9787020008735', '平凡的世界（全三册）', '平凡的世界（全三册）', '9787020008735', '本', '人民币', 1, 1, 108, 97.2, 97.2, 108, 0.9, 97.2, '门市库', 1, -1, -1);
