-- The shop's approval flows and the bills on their way through them: the
-- purchase orders pass the manager and then the accounts, sales returns
-- only the manager. Two orders wait, one is through, one return was sent
-- back to its maker.
Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS, Remark) Values (1, 'CG', '采购订单审批', 4201, 'JXC_Order', '[所有人]', 1, '店长审核后由财务确认付款');
Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS, Remark) Values (2, 'XT', '销售退货审批', 4205, 'JXC_IOCK', 'Admin,王小丽,林晓月', 2, '退货须店长同意');

Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (1, 1, 1, '店长审核', 'Admin,林晓月');
Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (2, 1, 2, '财务审核', '周明,Admin');
Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (3, 2, 1, '店长审核', '林晓月,Admin');

Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 1, 0, '发起申请', #2026-03-02 09:15:00#, '王小丽', '通过', '同意', 'Admin,林晓月,', '提交');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 2, 0, '发起申请', #2026-03-03 10:02:00#, '王小丽', '通过', '同意', 'Admin,林晓月,', '提交');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 2, 1, '店长审核', #2026-03-03 16:40:00#, '林晓月', '通过', '同意', '周明,Admin,', '审结');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 3, 0, '发起申请', #2026-02-20 08:50:00#, '王小丽', '通过', '同意', 'Admin,林晓月,', '提交');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 3, 1, '店长审核', #2026-02-20 11:05:00#, '林晓月', '通过', '同意', '周明,Admin,', '审结');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4201, 1, 3, 2, '财务审核', #2026-02-21 14:30:00#, '周明', '通过', '同意', ',', '审结');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4205, 2, 7, 0, '发起申请', #2026-03-04 13:20:00#, '王小丽', '通过', '同意', '林晓月,Admin,', '提交');
Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthTime, AuthMan, AuthResult, AuthNote, NextAuthMan, AuthStatus) Values (4205, 2, 7, 0, '店长审核', #2026-03-04 17:10:00#, '林晓月', '未通过', '退货书籍有污损，请核实后再提交', '王小丽,', '未通过');

Insert Into OA_FlowAuthList (ID, ParentID, ObjID, DBID, FlowID, FlowSDate, FlowEDate, Code, Name, OrderCaption, AuthStepName, AuthStepNo, BillMan, BillDate, AuthTime, AuthMan, AuthResult, AuthNote, AuthStatus, NextAuthMan, AuthEdManList) Values (1, 0, 1, 4201, 1, #2026-03-02 09:15:00#, Null, 'CG20260302-001', '浙江教育出版社 春季教辅', '采购订单', '发起申请', 0, '王小丽', #2026-03-02#, #2026-03-02 09:15:00#, '王小丽', '通过', '同意', '等待办理', 'Admin,林晓月,', '王小丽,');
Insert Into OA_FlowAuthList (ID, ParentID, ObjID, DBID, FlowID, FlowSDate, FlowEDate, Code, Name, OrderCaption, AuthStepName, AuthStepNo, BillMan, BillDate, AuthTime, AuthMan, AuthResult, AuthNote, AuthStatus, NextAuthMan, AuthEdManList) Values (2, 0, 2, 4201, 1, #2026-03-03 10:02:00#, Null, 'CG20260303-002', '人民文学出版社 名著新版', '采购订单', '店长审核', 1, '王小丽', #2026-03-03#, #2026-03-03 16:40:00#, '林晓月', '通过', '同意', '等待办理', '周明,Admin,', '王小丽,林晓月,');
Insert Into OA_FlowAuthList (ID, ParentID, ObjID, DBID, FlowID, FlowSDate, FlowEDate, Code, Name, OrderCaption, AuthStepName, AuthStepNo, BillMan, BillDate, AuthTime, AuthMan, AuthResult, AuthNote, AuthStatus, NextAuthMan, AuthEdManList) Values (3, 0, 3, 4201, 1, #2026-02-20 08:50:00#, #2026-02-21 14:30:00#, 'CG20260220-001', '中华书局 古籍整理丛书', '采购订单', '财务审核', 2, '王小丽', #2026-02-20#, #2026-02-21 14:30:00#, '周明', '通过', '同意', '办理审结', ',', '王小丽,林晓月,周明,');
Insert Into OA_FlowAuthList (ID, ParentID, ObjID, DBID, FlowID, FlowSDate, FlowEDate, Code, Name, OrderCaption, AuthStepName, AuthStepNo, BillMan, BillDate, AuthTime, AuthMan, AuthResult, AuthNote, AuthStatus, NextAuthMan, AuthEdManList) Values (4, 0, 7, 4205, 2, #2026-03-04 13:20:00#, Null, 'XT20260304-001', '读者退回 儿童绘本 3 册', '销售退货单', '店长审核', 0, '王小丽', #2026-03-04#, #2026-03-04 17:10:00#, '林晓月', '未通过', '退货书籍有污损，请核实后再提交', '未提交/未通过', '王小丽,', '王小丽,林晓月,');
