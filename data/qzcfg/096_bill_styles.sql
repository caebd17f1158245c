-- The style cells of the bill kinds: up to twelve pairs of a title and a
-- field, three body rows and a footer row of three pairs each (FieldNo 0 to
-- 11, row FieldNo / 3 + 1, pair FieldNo mod 3 + 1). OrderSytleFiled holds the
-- delivered cells, OrderStyle what the bill style window saves, with the
-- bill field's code of each field.
Create Table OrderSytleFiled (ID Counter, OrderType Long, FieldNo Long, Title Text(50), Field Text(100));
Create Table OrderStyle (ID Counter, OrderType Long, FieldNo Long, Title Text(50), Field Text(100), Code Text(50));

-- 采购收货单
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 0, '供应商', '@供应商');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 1, '入库仓库', '@入库仓库');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 2, '业务员', '@业务员');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 3, '折前金额', '@折前金额');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 4, '合计金额', '@合计金额');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 6, '备注', '@备注');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 9, '制单', '');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 10, '审核', '');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (31, 11, '收货人', '');

-- 销售出库单
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 0, '客户', '@客户');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 1, '出库仓库', '@出库仓库');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 2, '业务员', '@业务员');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 3, '折前金额', '@折前金额');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 4, '合计金额', '@合计金额');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 6, '备注', '@备注');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 9, '制单', '');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 10, '审核', '');
Insert Into OrderSytleFiled (OrderType, FieldNo, Title, Field) Values (41, 11, '客户签收', '');
