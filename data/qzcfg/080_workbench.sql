-- The workbench: the function icons and related functions of each page with
-- their places (twips inside their list: six to a row, 1260 twips apart,
-- the step of the lists' icon cells), shared by every user of the
-- installation; page 0 is the shop's overview, shown on the tab 固定资产, which
-- this edition has no functions for.
Create Table ListViewPos (CurPage Long, [No] Long, [Key] Text(50), Name Text(100), [Left] Single, [Top] Single);
Create Table ListRelViewPos (CurPage Long, [No] Long, [Key] Text(50), Name Text(100), [Left] Single, [Top] Single);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 1, '1221K', '采购订单', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 2, '1381K', '采购收货', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 3, '1080K', '采购退货', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 4, '1082K', '采购付款', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 5, '1081K', '现款采购', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 6, '1083K', '销售订单', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 7, '1084K', '销售开单', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 8, '1086K', '销售退货', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 9, '1085K', '销售收款', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 10, '1089K', '现款销售', 4020, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 11, '1382K', '库存盘点', 5280, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 12, '1094K', '库存调拨', 6540, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 13, '1051K', '库存变更单', 240, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 14, '1076K', '业务查找', 1500, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 15, '1063K', '费用开支', 2760, 2640);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 1, '1245K', '商品资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 2, '1242K', '客户资料', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 3, '1243K', '供应商', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 4, '1244K', '员工资料', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 5, '1297K', '收付款方式', 5280, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 6, '1294K', '公司信息', 6540, 120);

-- The function pages of the tabs: each shows the functions of its own group.
-- 1 采购管理
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 1, '1221K', '采购订单', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 2, '1381K', '采购收货', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 3, '1056K', '采购入库单', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 4, '1079K', '估计入库', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 5, '1080K', '采购退货', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 6, '1081K', '现款采购', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 7, '1082K', '采购付款', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 8, '1611K', '采购申请单', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 9, '1613K', '进货计划单', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 10, '1609K', '采购订单查询', 4020, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 11, '1606K', '采购申请查询', 5280, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 12, '1405K', '应付管理', 6540, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 1, '1243K', '供应商', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 2, '1245K', '商品资料', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 3, '1297K', '收付款方式', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 4, '1244K', '员工资料', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (1, 5, '1294K', '公司信息', 5280, 120);
-- 2 销售管理
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 1, '1083K', '销售订单', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 2, '1084K', '销售开单', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 3, '1089K', '现款销售', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 4, '1086K', '销售退货', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 5, '1085K', '销售收款', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 6, '1087K', '委托代销', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 7, '1088K', '代销结算', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 8, '1404K', '应收管理', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 9, '1626K', 'Pos销售', 2760, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 1, '1242K', '客户资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 2, '1714K', '会员资料', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 3, '1245K', '商品资料', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 4, '1297K', '收付款方式', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (2, 5, '1294K', '公司信息', 5280, 120);
-- 3 仓库管理
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 1, '1382K', '库存盘点', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 2, '1094K', '库存调拨', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 3, '1051K', '库存变更单', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 4, '1049K', '存货调价', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 5, '1604K', '调拨申请单', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 6, '1605K', '物资申请单', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 7, '1608K', '物资申请查询', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 8, '1603K', '物资需求单', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 9, '1474K', '补货计划单', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 10, '1475K', '补货计划变更单', 4020, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 11, '1607K', '补货计划查询', 5280, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 1, '1704K', '仓库资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 2, '1295K', '资料仓库', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 3, '1296K', '仓库变动类型', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 4, '1245K', '商品资料', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (3, 5, '1246K', '类别维护', 5280, 120);
-- 4 生产管理
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 1, '1090K', '领料', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 2, '1047K', '退料', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 3, '1091K', '生产入库', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 4, '1092K', '组装拆卸', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 1, '1245K', '商品资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 2, '1704K', '仓库资料', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (4, 3, '1296K', '仓库变动类型', 2760, 120);
-- 5 现金银行
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 1, '1063K', '费用开支', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 2, '1095K', '其他收入', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 3, '1064K', '银行存取款', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 4, '1268K', '资金调拨', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 5, '1082K', '采购付款', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 6, '1085K', '销售收款', 6540, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 1, '1298K', '收支类别', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 2, '1297K', '收付款方式', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 3, '1067K', '现金银行', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 4, '1406K', '现金银行账户', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (5, 5, '1071K', '开户银行', 5280, 120);
-- 8 工资管理, shown while the account set uses the payroll
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (8, 1, '1199K', '帐套设置', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (8, 2, '1305K', '工资表', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (8, 3, '1308K', '月度处理', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (8, 1, '1244K', '员工资料', 240, 120);
-- 107 经营分析
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 1, '1237K', '采购分析', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 2, '1238K', '销售分析', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 3, '1239K', '仓库分析', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 4, '1240K', '往来分析', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 5, '1309K', '统计报表', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 6, '1418K', '经营报表', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 7, '1656K', '综合报表', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 8, '1077K', '报表查询', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 9, '1076K', '业务查找', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 10, '1473K', '单据审批', 4020, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 11, '1431K', '待我审批', 5280, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 12, '1434K', '我提交的', 6540, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 13, '1435K', '我审批的', 240, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 14, '1432K', '审批流程', 1500, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 15, '1711K', '审批中心', 2760, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 16, '1433K', '审批提醒', 4020, 2640);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 1, '1245K', '商品资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 2, '1242K', '客户资料', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (107, 3, '1243K', '供应商', 2760, 120);
-- 108 基本资料
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 1, '1245K', '商品资料', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 2, '1242K', '客户资料', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 3, '1243K', '供应商', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 4, '1244K', '员工资料', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 5, '1704K', '仓库资料', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 6, '1714K', '会员资料', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 7, '1206K', '出版社', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 8, '1610K', '图书分类', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 9, '1220K', '期初余额', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 10, '1054K', '常用摘要', 4020, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 11, '1246K', '类别维护', 5280, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 12, '8111K', '商品属性', 6540, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 13, '1218K', '图书装帧', 240, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 14, '1409K', '图书开本', 1500, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 15, '1410K', '图书语种', 2760, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 16, '1416K', '读者对象', 4020, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 17, '1417K', '印刷方式', 5280, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 18, '1500K', '书架位置', 6540, 2640);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 19, '1516K', '自定义类别一', 240, 3900);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 20, '1517K', '自定义类别二', 1500, 3900);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 21, '1518K', '自定义类别三', 2760, 3900);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 22, '1357K', '地区设置', 4020, 3900);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 1, '1295K', '资料仓库', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 2, '1296K', '仓库变动类型', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 3, '1297K', '收付款方式', 2760, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 4, '1298K', '收支类别', 4020, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 5, '1067K', '现金银行', 5280, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (108, 6, '1071K', '开户银行', 6540, 120);
-- 109 系统维护
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 1, '1266K', '系统选项', 240, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 2, '1293K', '系统日志', 1500, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 3, '1249K', '操作员管理', 2760, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 4, '1292K', '口令设置', 4020, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 5, '1247K', '数据备份', 5280, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 6, '1248K', '数据恢复', 6540, 120);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 7, '1294K', '公司信息', 240, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 8, '1031K', '操作日志', 1500, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 9, '1906K', '锁定帐套', 2760, 1380);
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 10, '1419K', '共享文件夹', 4020, 1380);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 1, '1244K', '员工资料', 240, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 2, '1357K', '地区设置', 1500, 120);
Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (109, 3, '1294K', '公司信息', 2760, 120);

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

-- The hotel editions' page (its tab shows only while the set runs one).
Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (110, 1, '1195K', '房态', 240, 120);
