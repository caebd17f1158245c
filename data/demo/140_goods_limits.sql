-- The shop's price lists of its best sellers and the stock limits of the
-- counter (门市库): bestsellers are reordered below their lower limit.
Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, BillDate, Remark) Values (1, 1, '9787020024759', '会员价', '本', 35.1, #2026-01-01#, '');
Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, BillDate, Remark) Values (2, 2, '9787020024759', '批发价', '本', 29.25, #2026-01-01#, '满50本');
Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, BillDate, Remark) Values (3, 3, '9787020024759', '学校协议价', '本', 31.2, #2026-09-01#, '实验小学');
Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, BillDate, Remark) Values (4, 1, '9787536692930', '会员价', '本', 21.15, #2026-01-01#, '');
Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, BillDate, Remark) Values (5, 1, '9787100171694', '学校协议价', '本', 20.4, #2026-09-01#, '实验小学');
Update JXC_CKCJB Set UpAmount = 50, DownAmount = 10 Where CKName = '门市库' And CLCode In ('9787020008735', '9787506365437', '9787536692930');
Update JXC_CKCJB Set UpAmount = 80, DownAmount = 15 Where CKName = '门市库' And CLCode In ('9787020042494', '9787532739523');
Update JXC_CKCJB Set UpAmount = 200, DownAmount = 30 Where CKName = '总仓' And CLCode = '9787100171694';
