-- The shop's money beside its goods: the account numbers of the bank and
-- WeChat accounts, the opening capital, a WeChat group order, cash drawn
-- for the till, a courier fee, WeChat takings moved to the bank, part of
-- the first delivery paid to the publisher, payment terms on the bills, and
-- an imported dictionary billed in 美元 and not yet paid. Before the party
-- totals, which count these bills.
Update Pub_Bank Set BankAccount = '1202 0210 0900 1234 567' Where Name = '工商银行基本户';
Update Pub_Bank Set BankAccount = '商户号 1600123456' Where Name = '微信商户';
Insert Into JXC_SFB (ID, Code, MoneyType, InAccount, OutAccount, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, SKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (5, 'QS20260901001', '人民币', '工商银行基本户', '', 'E002', '周建国', 'Admin', 1, 0, 63, 1, '转账', 20000, 20000, '2026-09-01 09:00:00', '其他收入单', '开业资金');
Insert Into JXC_SFB (ID, Code, MoneyType, InAccount, OutAccount, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, SKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (6, 'QS20261120001', '人民币', '微信商户', '', 'E001', '林晓月', 'Admin', 1, 0, 63, 1, '微信', 860, 860, '2026-11-20 18:00:00', '其他收入单', '读书会团购');
Insert Into JXC_SFB (ID, Code, MoneyType, InAccount, OutAccount, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, SKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (7, 'YH20261201001', '人民币', '现金', '工商银行基本户', 'E002', '周建国', 'Admin', 1, 0, 62, 0, '现金', 1000, 1000, '2026-12-01 09:00:00', '银行存取款单', '门市备用金');
Insert Into JXC_SFB (ID, Code, MoneyType, InAccount, OutAccount, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, SKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (8, 'FY20261210001', '人民币', '', '现金', 'E001', '林晓月', 'Admin', 1, 0, 61, -1, '现金', 120, 120, '2026-12-10 14:00:00', '费用开支单', '快递费');
Insert Into JXC_SFB (ID, Code, MoneyType, InAccount, OutAccount, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, SKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (9, 'ZJ20261212001', '人民币', '工商银行基本户', '微信商户', 'E002', '周建国', 'Admin', 1, 0, 64, 0, '转账', 600, 600, '2026-12-12 17:00:00', '资金调拨单', '微信提现');
Insert Into JXC_SFB (ID, Code, MoneyType, OutAccount, CustomerCode, Vender, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, FKMode, TotalPrice, TotalSumHK, BillDate, OrderCaption, Remark) Values (10, 'FK20261215001', '人民币', '工商银行基本户', 'V001', '人民文学出版社', 'E002', '周建国', 'Admin', 1, 0, 71, -1, '转账', 1500, 1500, '2026-12-15 10:00:00', '付款单', '首批进货款');
Insert Into JXC_SFDetail (ID, BillCode, RelBillCode, RelBillDate, RelTotalPrice, RelOrderType, YSFMoney, WSFMoney, YTMoney, BCSFMoney, BCJHMoney, Remark, Memos, FeeType, FeeName) Values (5, 'FK20261215001', 'RK20261202001', '2026-12-02 10:00:00', 51982.2, 31, 0, 51982.2, 0, 1500, 0, '首批进货款', '', '', '');
Update JXC_IOCK Set YSFMoney = 1500 Where Code = 'RK20261202001';
Update JXC_IOCK Set SFKTimeLimit = 30 Where Code In ('XS20260920001', 'XS20261025001', 'XS20261122001', 'XS20261205001', 'XS20261208L01');
Update JXC_IOCK Set SFKTimeLimit = 60 Where Code In ('RK20260910001', 'RK20261012001', 'RK20261109001', 'RK20261202001');
Insert Into JXC_IOCK (ID, Code, MoneyType, InCK, CustomerCode, Vender, EmpCode, EmpMan, BillMan, CheckFlag, FlagE, OrderType, InOutType, Agio, Cess, TotalPrice, TotalSumHK, YSFMoney, SFKTimeLimit, BillDate, OrderCaption, Remark) Values (170, 'RK20261214001', '美元', '总仓', 'V005', '商务印书馆', 'E002', '周建国', 'Admin', 1, 0, 31, 1, 1, 0, 150, 150, 0, 60, '2026-12-14 11:00:00', '采购收货单', '进口原版词典');
Insert Into JXC_IOCKCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, BarCode, Unit, MoneyType, Amount, OriginPrice, CJPrice, Price, Agio, Cess, SumCess, SumP, CostPrice, CKName, DefaultCK, AgioFlag, IOType, BillDate, EditFlag) Values (1, 900, 'RK20261214001', '9787100151405', '9787100151405', '牛津高阶英汉双解词典（第9版）', '牛津高阶英汉双解词典（第9版）', '9787100151405', '本', '美元', 5, 30, 30, 30, 1, 0, 0, 150, 216, '总仓', '总仓', 0, 1, '2026-12-14 11:00:00', 0);
Update JXC_CKCJB Set Amount = Amount + 5 Where CKName = '总仓' And CLCode = '9787100151405';
