-- The blank account set: its structure version, the company information
-- printed on documents, and the operation log.
Create Table Sys_DBInfo (ID Counter, DBVer Long, Remark Text(100));
Insert Into Sys_DBInfo (DBVer, Remark) Values (15, '帐套结构');

Create Table Sys_Info (ID Long, Code Text(50), Name Text(50), Cont Text(255), OrderNo Long);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (1, 'CorpName', '公司名称', '', 1);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (2, 'Address', '地址', '', 2);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (3, 'PostCode', '邮编', '', 3);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (4, 'LinkMan', '联系人', '', 4);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (5, 'Phone', '电话', '', 5);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (6, 'Mobile', '手机', '', 6);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (7, 'Fax', '传真', '', 7);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (8, 'Email', '电子邮件', '', 8);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (9, 'Bank', '开户银行', '', 9);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (10, 'BankNumber', '银行帐号', '', 10);
Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (11, 'TaxNumber', '税号', '', 11);

Create Table Sys_Log (
  ID Counter,
  BillCode Text(50),
  Action Text(50),
  Operation Text(255),
  LoginUserName Text(50),
  ComputerName Text(100),
  ComputerIP Text(50),
  ComputerUser Text(50),
  Resultion Text(50),
  OccurTime DateTime Default Now(),
  TJYear Long,
  TJMonth Long,
  FlagL Long Default 0,
  FlagO Long Default 0
);
