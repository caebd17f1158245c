-- Records of the master lists that go through an approval flow carry its
-- state in their own row: the flow, the step reached, who acts next, who
-- acted so far and when the run began and ended; suppliers are such records.
-- The results an approver chooses from come from the list "AuthResult".
Alter Table Pub_Vender Add BillMan Text(50);
Alter Table Pub_Vender Add FlowID Long Default 0;
Alter Table Pub_Vender Add AuthStatus Text(50);
Alter Table Pub_Vender Add AuthStepNo Long Default 0;
Alter Table Pub_Vender Add AuthStepName Text(50);
Alter Table Pub_Vender Add AuthResult Text(20);
Alter Table Pub_Vender Add NextAuthMan Text(255);
Alter Table Pub_Vender Add AuthEdManList Text(255);
Alter Table Pub_Vender Add FlowSDate DateTime;
Alter Table Pub_Vender Add FlowEDate DateTime;

Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (214, 'AuthResult', '审核结果', 0, '', '', 0, 214);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25101, 214, '01', '通过', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25102, 214, '02', '未通过', '', 2);
