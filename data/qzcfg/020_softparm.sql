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
  StrNavIndex Memo,
  TableList Memo
);
Insert Into SoftParm (SoftID, Name, TableGroup, StrIndex, RoleStrIndex, StrGridListIndex, RptStrIndex,
                      DftDBMtlFile, TableColor, DftCfgFile, ColorObjID, DBIDIndex, CheckList, StrNavIndex, TableList)
Values (59, '图书销售管理', 'Pub_CJGroup', '1,2', '1', '0,59', '', '', 'Pub_TypeDetail', 'dftcfg59.sys', 0, '', '', '',
        '操作日志:Sys_Log;会员类别与等级:Mem_YHType|Mem_Grade;');
