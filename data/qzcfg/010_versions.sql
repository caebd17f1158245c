-- Version stamps of the system database: the structure level (DBSysVer 2 is
-- current), the configuration version read by the layout readers, and the
-- flag of the one-time merge of the edition's default configuration.
Create Table DBInfo (ID Counter, DBVer Long, DBSysVer Long, Remark Text(100));
Insert Into DBInfo (DBVer, DBSysVer, Remark) Values (1, 2, '系统库结构');

Create Table SysVer (ID Counter, ValueF Long, Name Text(50));
Insert Into SysVer (ValueF, Name) Values (7, '配置版本');

Create Table SysInfo (ID Counter, Code Text(50), Name Text(50), ValueF Long);
Insert Into SysInfo (Code, Name, ValueF) Values ('DftCfgMerged', '默认配置已合并', 0);

-- Window placement and panel sizes, keyed by the window's name.
Create Table RegPostion (ID Counter, Name Text(250), State Long, [Left] Long, [Top] Long, Width Long, Height Long);
