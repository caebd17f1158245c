-- A new supplier is taken on only after the buyer in charge and then the
-- shop manager have agreed: the flow of the supplier records (layout 1101).
Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS, Remark) Values (3, 'GYS', '新供应商审批', 1101, 'Pub_Vender', '[所有人]', 3, '采购主管审核后由店长确认');
Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (4, 3, 1, '采购主管审核', '张三,Admin');
Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (5, 3, 2, '店长审批', '林晓月,Admin');
