-- One row per edition; the program runs edition 59, the book shop.
Create Table SoftParm (
  SoftID Long,
  Name Text(50),
  TableGroup Text(50),
  StrIndex Memo,
  RoleStrIndex Memo,
  StrGridListIndex Memo,
  RptStrIndex Memo,
  DftDBMtlFile Text(100),
  TableColor Text(50),
  DftCfgFile Text(100),
  ColorObjID Long,
  DBIDIndex Memo,
  CheckList Memo,
  StrNavIndex Memo
);
Insert Into SoftParm (SoftID, Name, TableGroup, StrIndex, RoleStrIndex, StrGridListIndex, RptStrIndex,
                      DftDBMtlFile, TableColor, DftCfgFile, ColorObjID, DBIDIndex, CheckList, StrNavIndex)
Values (59, '图书销售管理', 'Pub_CJGroup', '1,2', '1', '0,59', '', '', 'Pub_TypeDetail', 'dftcfg59.sys', 0, '', '', '');
