-- The default print templates of the layouts, empty in the edition's file;
-- IsSys 1 marks a row the template list keeps.
Create Table OrderDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long, IsSys Long);
Create Table DBTblDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long, IsSys Long);
