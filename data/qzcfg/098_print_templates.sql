-- The print templates offered per bill type in the bill window's template
-- list; the files lie in the report folder under the bill type's folder.
Create Table OrderDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long, IsSys Long);
Update OrderList Set ParentPath='单据';
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (1, 1, '采购订单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (2, 2, '销售订单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (3, 6, '生产订单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (4, 9, '采购申请单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (5, 31, '采购收货单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (6, 33, '采购退货单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (7, 35, '估计入库单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (8, 36, '现款采购单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (9, 41, '销售出库单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (10, 42, '销售退货单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (11, 43, '委托代销单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (12, 44, '现款销售单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (13, 45, '代销结算单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (14, 51, '领料单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (15, 52, '退料单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (16, 53, '生产入库单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (17, 54, '存货调价单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (18, 55, '库存变更单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (19, 56, '盘点单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (20, 57, '调拨单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (21, 58, '组装拆卸单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (22, 61, '费用开支单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (23, 62, '银行存取款单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (24, 63, '其他收入单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (25, 71, '付款单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (26, 81, '收款单.tab', 1);
-- The requests, plans and the fund transfer print as the bills they follow.
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (27, 3, '调拨申请单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (28, 4, '物资申请单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (29, 5, '物资需求单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (30, 7, '补货计划单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (31, 8, '补货计划变更单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (32, 10, '进货计划单.tab', 1);
Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (33, 64, '资金调拨单.tab', 1);
