-- The print templates of the party and place records: a record card per
-- entry layout, the files in the report folder under the layout's folder.
-- A supplier's card lists the steps of its approval.
Update DBTblList Set ParentPath='往来单位' Where ID In (1101, 2101, 3101);
Update DBTblList Set ParentPath='基础资料' Where ID In (1201, 7101);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (11, 1101, '供应商资料卡.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (12, 1201, '仓库资料卡.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (13, 2101, '客户资料卡.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (14, 3101, '会员资料卡.tab', 1);
Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (15, 7101, '员工资料卡.tab', 1);
