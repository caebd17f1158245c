-- The shop's own goods properties (商品属性): the name a property shows
-- under, the goods field that keeps it and the values offered for it.
Create Table Pub_CJAttr (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), FieldName Text(50), ValueList Text(255), Remark Text(255), OrderNo Long Default 0);
Create Index ix_Pub_CJAttr_ID On Pub_CJAttr (ID);
