-- The properties the demo shop keeps of its books beside the usual ones.
Insert Into Pub_CJAttr (ID, Code, Name, FieldName, ValueList, Remark, OrderNo) Values (1, '01', '开本', 'Custom1', '16开;32开;大32开;64开', '', 1);
Insert Into Pub_CJAttr (ID, Code, Name, FieldName, ValueList, Remark, OrderNo) Values (2, '02', '印次', 'Custom2', '', '最近一次印刷', 2);
Insert Into Pub_CJAttr (ID, Code, Name, FieldName, ValueList, Remark, OrderNo) Values (3, '03', '丛书名', 'Custom3', '', '', 3);
Insert Into Pub_CJAttr (ID, Code, Name, FieldName, ValueList, Remark, OrderNo) Values (4, '04', '读者对象', 'Custom4', '少儿;中小学生;大学生;成人', '', 4);
