-- The rows that leave a summary in their master row after each save, empty
-- in the book shop: a contract's approvals (oa_auth, DBID the layout that
-- the row approves), approver sheet, changes, archiving and documents; an
-- employee's transfers and attendance, the staff files and their moves; a
-- customer's contacts and stock, the visits of an after-sales service, a
-- supplier's gradings. The master rows keep the latest of each.
Alter Table HTB Add AuthResult Text(20);
Alter Table HTB Add FlowState Text(50);
Alter Table HTB Add FlowCurStep Text(50);
Alter Table HTB Add AuthManList Text(255);
Alter Table HTB Add BGDate DateTime;
Alter Table HTB Add ZLList Text(255);
Create Table oa_auth (ID Long, ObjID Long Default 0, DBID Long Default 0, AuthDate DateTime, FlowState Text(50), FlowCurStep Text(50), AuthResult Text(20), AuthMan Text(50), Remark Text(255));
Create Index ix_oa_auth_ID On oa_auth (ID);
Create Index ix_oa_auth_ObjID On oa_auth (ObjID);
Create Table HT_SCS (ID Long, ObjID Long Default 0, EmpMan1 Text(50), EmpMan2 Text(50), EmpMan3 Text(50), EmpMan4 Text(50), EmpMan5 Text(50), EmpMan6 Text(50), EmpMan7 Text(50));
Create Index ix_HT_SCS_ID On HT_SCS (ID);
Create Index ix_HT_SCS_ObjID On HT_SCS (ObjID);
Create Table HT_CBG (ID Long, ObjID Long Default 0, BGDate DateTime, BGCont Text(255), EmpMan Text(50));
Create Index ix_HT_CBG_ID On HT_CBG (ID);
Create Index ix_HT_CBG_ObjID On HT_CBG (ObjID);
Create Table HT_GD (ID Long, ObjID Long Default 0, GDDate DateTime, GDCode Text(50), EmpMan Text(50), Remark Text(255));
Create Index ix_HT_GD_ID On HT_GD (ID);
Create Index ix_HT_GD_ObjID On HT_GD (ObjID);
Create Table HT_ZLZW (ID Long, ObjID Long Default 0, ZLCode Text(50), ZLName Text(100), Remark Text(255));
Create Index ix_HT_ZLZW_ID On HT_ZLZW (ID);
Create Index ix_HT_ZLZW_ObjID On HT_ZLZW (ObjID);
Create Table HT_SBZL (ID Long, ObjID Long Default 0, Code Text(50), Name Text(100), Remark Text(255));
Create Index ix_HT_SBZL_ID On HT_SBZL (ID);
Create Index ix_HT_SBZL_ObjID On HT_SBZL (ObjID);
-- An employee's post and post type beside the department, and the overtime
-- days of this month not yet taken off.
Alter Table RS_Employee Add HeadShip Text(50);
Alter Table RS_Employee Add GWType Text(50);
Alter Table RS_Employee Add HSTxDays Double Default 0;
Create Table RS_DDGL (ID Long, ObjID Long Default 0, Code Text(50), ddDate DateTime, OldDepartMent Text(50), OldHeadShip Text(50), OldGroupID Long Default 0, oldGWType Text(50), NewDepartment Text(50), NewHeadShip Text(50), NewGroupID Long Default 0, NewGWType Text(50), Remark Text(255), BillMan Text(50), BillDate DateTime);
Create Index ix_RS_DDGL_ID On RS_DDGL (ID);
Create Index ix_RS_DDGL_ObjID On RS_DDGL (ObjID);
Create Table RS_KQB (ID Long, ObjID Long Default 0, TXDate DateTime, JBDays Double Default 0, TXDays Double Default 0, Remark Text(255));
Create Index ix_RS_KQB_ID On RS_KQB (ID);
Create Index ix_RS_KQB_ObjID On RS_KQB (ObjID);
Create Table RS_DAB (ID Long, Code Text(50), Name Text(100), ZCIOType Text(20), JYManL Text(50), JYDate DateTime, Remark Text(255));
Create Index ix_RS_DAB_ID On RS_DAB (ID);
Create Table RS_DAIO (ID Long, ObjID Long Default 0, JCDate DateTime, ZCIOType Text(20), EmpMan Text(50), Remark Text(255));
Create Index ix_RS_DAIO_ID On RS_DAIO (ID);
Create Index ix_RS_DAIO_ObjID On RS_DAIO (ObjID);
-- A customer's last contact and its stock values; a supplier's latest grade.
Alter Table Pub_Customer Add LastRelDate DateTime;
Alter Table Pub_Customer Add CrmVal1 Double Default 0;
Alter Table Pub_Customer Add CrmVal2 Double Default 0;
Alter Table Pub_Customer Add CrmVal3 Double Default 0;
Alter Table Pub_Vender Add SumGrade Double Default 0;
Alter Table Pub_Vender Add LastGradeDate DateTime;
Create Table Crm_Note (ID Long, ObjID Long Default 0, Code Text(50), RelDate DateTime, RelMode Text(50), LinkMan Text(50), Cont Text(255), EmpMan Text(50), BillMan Text(50), BillDate DateTime);
Create Index ix_Crm_Note_ID On Crm_Note (ID);
Create Index ix_Crm_Note_ObjID On Crm_Note (ObjID);
Create Table Crm_SaleBY (ID Long, ObjID Long Default 0, BYDate1 DateTime, EmpMan Text(50), Remark Text(255));
Create Index ix_Crm_SaleBY_ID On Crm_SaleBY (ID);
Create Index ix_Crm_SaleBY_ObjID On Crm_SaleBY (ObjID);
Create Table Crm_SaleBY2 (ID Long, ObjID Long Default 0, BYDate2 DateTime, EmpMan Text(50), Remark Text(255));
Create Index ix_Crm_SaleBY2_ID On Crm_SaleBY2 (ID);
Create Index ix_Crm_SaleBY2_ObjID On Crm_SaleBY2 (ObjID);
Create Table Ven_Grade (ID Long, ObjID Long Default 0, Code Text(50), GradeDate DateTime, Grade0 Double, Grade1 Double, Grade2 Double, Grade3 Double, Grade4 Double, Grade5 Double, Grade6 Double, Grade7 Double, Grade8 Double, Grade9 Double, Grade10 Double, Grade11 Double, Grade12 Double, Grade13 Double, Grade14 Double, Grade15 Double, EmpMan Text(50), Remark Text(255), BillMan Text(50), BillDate DateTime);
Create Index ix_Ven_Grade_ID On Ven_Grade (ID);
Create Index ix_Ven_Grade_ObjID On Ven_Grade (ObjID);
Create Table Crm_Stock (ID Long, ObjID Long Default 0, StockDate DateTime, StockIO Long Default 1, SVal1 Double Default 0, SVal2 Double Default 0, SVal3 Double Default 0, Remark Text(255));
Create Index ix_Crm_Stock_ID On Crm_Stock (ID);
Create Index ix_Crm_Stock_ObjID On Crm_Stock (ObjID);
-- The rights of the new tabs of the employee, customer and supplier lists
-- (their grids + 10000): who may see, add, change and delete transfers,
-- contacts and gradings.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (330, 7, '17002', '员工调动', 'AAAAAAAAAAAAAAA', 14);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (331, 7, '12121', '客户联系记录', 'AAAAAAAAAAAAAAA', 15);
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (332, 7, '11105', '供应商评级', 'AAAAAAAAAAAAAAA', 16);
