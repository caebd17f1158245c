-- The workbench: the function icons and related functions of each page with
-- their places (twips inside their list), shared by every user of the
-- installation; page 0 is the page of every delivered tab.
Create Table ListViewPos (CurPage Long, [No] Long, [Key] Text(50), Name Text(100), [Left] Single, [Top] Single);
Create Table ListRelViewPos (CurPage Long, [No] Long, [Key] Text(50), Name Text(100), [Left] Single, [Top] Single);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 1, '1221K', '采购订单', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 2, '1381K', '采购收货', 1440, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 3, '1080K', '采购退货', 2640, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 4, '1082K', '采购付款', 3840, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 5, '1081K', '现款采购', 5040, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 6, '1083K', '销售订单', 240, 1560);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 7, '1084K', '销售开单', 1440, 1560);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 8, '1086K', '销售退货', 2640, 1560);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 9, '1085K', '销售收款', 3840, 1560);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 10, '1089K', '现款销售', 5040, 1560);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 11, '1382K', '库存盘点', 240, 3000);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 12, '1094K', '库存调拨', 1440, 3000);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 13, '1051K', '库存变更单', 2640, 3000);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 14, '1076K', '业务查找', 3840, 3000);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 15, '1063K', '费用开支', 5040, 3000);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 1, '1245K', '商品资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 2, '1242K', '客户资料', 1240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 3, '1243K', '供应商', 2240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 4, '1244K', '员工资料', 3240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 5, '1297K', '收付款方式', 4240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 6, '1294K', '公司信息', 5240, 120);

-- The reports offered on page 0 of the workbench (report group 0).
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (901, 0, 1, 'WB901', '销售日报', 0);
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (902, 0, 2, 'WB902', '进货汇总表', 0);
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (903, 0, 3, 'WB903', '库存余额表', 0);
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (904, 0, 4, 'WB904', '畅销书排行', 0);
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (905, 0, 5, 'WB905', '客户往来对账', 0);
Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide) Values (906, 0, 6, 'WB906', '单据调试明细', 1);

-- The reminders of the workbench: a caption, a count query on the open
-- account set and the command a click opens. [me] stands for the user,
-- [today] and [tipdate] for dates (written between # signs), [tipdays] for
-- the days ahead.
Create Table SysInitInfo (ID Long, IsTip Long, TypeID Long, Caption Text(100), SqlQuery Memo, TipDays Text(20), wParam Memo, MsgID Long, TableName Text(100));
Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, TipDays, wParam, MsgID, TableName) Values (1, 1, 59, '今日登录次数', 'Select Count(*) From Sys_Log Where Action=''Login'' And OccurTime>=#[today]#', '0', '', 1293, 'Sys_Log');
Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, TipDays, wParam, MsgID, TableName) Values (2, 1, 59, '我的操作记录', 'Select Count(*) From Sys_Log Where LoginUserName=''[me]''', '0', '', 1293, 'Sys_Log');
Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, TipDays, wParam, MsgID, TableName) Values (3, 1, 59, '操作员', 'Select Count(*) From Sys_Users', '0', '', 1249, 'Sys_Users');
Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, TipDays, wParam, MsgID, TableName) Values (4, 1, 59, '图书类别', 'Select Count(*) From Pub_TypeDetail', '0', '', 1246, 'Pub_TypeDetail');
