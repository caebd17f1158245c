-- The approval workflow: flows (OA_FlowList, offered through the view
-- v_OA_FlowList) with their steps and approvers (OA_FlowStep), the history
-- of every approval action (OA_AuthStep), one application row per record
-- and flow (OA_FlowAuthList, the approval list) and the records of tables
-- that need approval (HT_Auth). A flow names the table of its records
-- (TblName), so that an approval list of several kinds reaches each record.
-- Approver and starter lists are user names separated by ","; "[所有人]"
-- stands for everyone, "[本级领导]" and "[上级领导]" for the leaders of the
-- applicant's group and of the group above it.
Create Table OA_FlowList (
  ID Long,
  Code Text(20),
  Name Text(50),
  DBID Long,
  TblName Text(50),
  UserListPerm Text(255),
  StepS Long Default 0,
  Remark Text(255)
);

Create View v_OA_FlowList As Select ID, Code, Name, DBID, TblName, UserListPerm, StepS, Remark From OA_FlowList;

Create Table OA_FlowStep (
  ID Long,
  ObjID Long,
  StepNo Long,
  Name Text(50),
  AuthManList Text(255)
);

Create Table OA_AuthStep (
  ID Counter,
  DBID Long,
  FlowID Long,
  ObjID Long,
  StepNo Long,
  StepName Text(50),
  AuthTime DateTime,
  AuthMan Text(50),
  AuthResult Text(20),
  AuthNote Text(255),
  NextAuthMan Text(255),
  AuthStatus Text(20),
  AuthCont Text(255)
);

Create Table OA_FlowAuthList (
  ID Long,
  ParentID Long Default 0,
  ObjID Long,
  DBID Long,
  FlowID Long,
  FlowSDate DateTime,
  FlowEDate DateTime,
  Code Text(50),
  Name Text(100),
  OrderCaption Text(50),
  AuthStepName Text(50),
  AuthStepNo Long Default 0,
  BillMan Text(50),
  BillDate DateTime,
  AuthTime DateTime,
  AuthMan Text(50),
  AuthResult Text(20),
  AuthNote Text(255),
  AuthStatus Text(20),
  NextAuthMan Text(255),
  AuthEdManList Text(255)
);

Create Table HT_Auth (
  ID Long,
  OrderID Long,
  OrderType Long,
  OrderNo Long Default 0,
  DBInputID Long Default 0,
  OrderCaption Text(50),
  TableName Text(50),
  Cont Text(255),
  BillMan Text(50),
  BillDate DateTime,
  ObjID Long Default 0,
  HTCode Text(50),
  ProjName Text(100),
  BillCode Text(50),
  FileName Text(100),
  RelPath Text(255),
  FilePath Text(255),
  FileExt Text(20),
  FileLength Long Default 0,
  FlowCurStep Long Default 0,
  FlowState Text(20),
  AuthMan Text(50),
  AuthDate DateTime,
  AuthResult Text(20),
  AuthMemo Text(255)
);
