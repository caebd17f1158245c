-- Bills of material: the components (Code) of the goods made (ParentCode),
-- Amount of each per unit of the goods made, in the component's base unit,
-- in OrderNo order. A component may have a bill of material of its own.
Create Table SC_BOM (ID Long Default 0, ParentCode Text(50), Code Text(50), Amount Double Default 0, OrderNo Long Default 0, Remark Text(255), CusText1 Text(100), CusText2 Text(100));
-- The components of a code are looked up by it at every level of a walk.
Create Index ix_SC_BOM_ParentCode On SC_BOM (ParentCode, OrderNo);
