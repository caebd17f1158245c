-- 林晓月 (E001) came back from 仓储部 to the counter as its manager in
-- September; 文三路小学 was called about the spring term's books and
-- visited with the order list; 人民文学出版社 was graded in December.
Insert Into RS_DDGL (ID, ObjID, Code, ddDate, OldDepartMent, OldHeadShip, OldGroupID, oldGWType, NewDepartment, NewHeadShip, NewGroupID, NewGWType, Remark, BillMan, BillDate) Values (1, 1, 'DD20260901001', #2026-09-01#, '仓储部', '仓储主管', 3, '后勤', '门市部', '店长', 1, '门店', '门市部店长调回', 'Admin', #2026-09-01 09:00:00#);
Update RS_Employee Set HeadShip = '店长', GWType = '门店' Where ID = 1;
Insert Into Crm_Note (ID, ObjID, Code, RelDate, RelMode, LinkMan, Cont, EmpMan, BillMan, BillDate) Values (1, 1, 'LX20261120001', #2026-11-20#, '电话', '王老师', '询问春季学期教辅书目和到货时间', '林晓月', 'Admin', #2026-11-20 10:30:00#);
Insert Into Crm_Note (ID, ObjID, Code, RelDate, RelMode, LinkMan, Cont, EmpMan, BillMan, BillDate) Values (2, 1, 'LX20261205001', #2026-12-05#, '上门', '王老师', '送去书目清单，约定十二月中旬送货', '林晓月', 'Admin', #2026-12-05 15:00:00#);
Update Pub_Customer Set LastRelDate = #2026-12-05# Where ID = 1;
Insert Into Ven_Grade (ID, ObjID, Code, GradeDate, Grade1, Grade2, Grade3, Grade4, EmpMan, Remark, BillMan, BillDate) Values (1, 1, 'PJ20261201001', #2026-12-01#, 9, 8.5, 9, 8, '周建国', '到货及时，退货手续慢', 'Admin', #2026-12-01 16:00:00#);
Update Pub_Vender Set SumGrade = 34.5, LastGradeDate = #2026-12-01# Where ID = 1;
