-- The print templates of the goods window's template box (records of input
-- layout 4, the goods); the files lie in the report folder under 仓库管理.
Create Table DBTblDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long, IsSys Long);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (1, 4, '商品条码标签.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (2, 4, '商品清单.tab', 2);
