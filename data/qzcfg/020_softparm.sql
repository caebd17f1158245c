-- One row per edition; the program runs edition 59, the book shop. StrIndex
-- lists the category lists the edition offers (类别维护's navigation).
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
Values (59, '图书销售管理', 'Pub_CJGroup', '1,2,3,11,13,14,15,16,17,18,19,20,21,22,25,71,72,73,74,77,81,82,83,91,123,124,141,142,191,193,197,211,212,213,214,215', '1', '0,59', '1,2,3,5,6,9,38', '', 'Pub_TypeDetail', 'dftcfg59.sys', 0, '', '', '',
        '操作日志:Sys_Log;会员类别与等级:Mem_YHType|Mem_Grade;');
