-- The lists that the category commands of the menus and the workbench name
-- by key: each command opens its own list with entries of its own. The
-- warehouse list and the overtime kinds keep their entries in tables of
-- their own; the custom lists are maintained here but offered as
-- drop-downs nowhere else.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (71, 'CkSet', '资料仓库', 12, '', 'JXC_CK', 1, 71);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (81, 'SZType', '收支类别', 12, '', '', 0, 81);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (82, 'CashBank', '现金银行', 12, '', '', 0, 82);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (123, 'Reader', '读者对象', 12, '', '', 0, 123);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (124, 'PrintKind', '印刷方式', 12, '', '', 0, 124);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (131, 'WorkKind', '加班工种设置', 12, '', 'GZ_GZSZ', 1, 131);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (141, 'BookSize', '图书开本', 12, '', '', 0, 141);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (142, 'BookLanguage', '图书语种', 12, '', '', 0, 142);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (197, 'ShelfPlace', '书架位置', 12, '', '', 0, 197);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (211, 'Custom1', '自定义类别一', 12, '', '', 1, 211);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (212, 'Custom2', '自定义类别二', 12, '', '', 1, 212);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (213, 'Custom3', '自定义类别三', 12, '', '', 1, 213);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8101, 81, '01', '图书销售收入', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8102, 81, '02', '其他业务收入', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8103, 81, '03', '房租水电', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8104, 81, '04', '员工工资', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8105, 81, '05', '运杂费', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8201, 82, '01', '现金', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8202, 82, '02', '工商银行基本户', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (8203, 82, '03', '微信商户号', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12301, 123, '01', '少年儿童', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12302, 123, '02', '中小学生', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12303, 123, '03', '大众读者', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12304, 123, '04', '专业人士', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12401, 124, '01', '胶印', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12402, 124, '02', '数码印刷', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (12403, 124, '03', '轮转印刷', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14101, 141, '01', '16开', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14102, 141, '02', '32开', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14103, 141, '03', '大32开', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14104, 141, '04', '64开', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14201, 142, '01', '中文', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14202, 142, '02', '英文', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (14203, 142, '03', '中英对照', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19701, 197, '01', 'A区1号架', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19702, 197, '02', 'A区2号架', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19703, 197, '03', 'B区1号架', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19704, 197, '04', '收银台旁', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21101, 211, '01', '畅销', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21102, 211, '02', '常销', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21103, 211, '03', '新书', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21201, 212, '01', '本地版', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21202, 212, '02', '外地版', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21301, 213, '01', '有签名', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (21302, 213, '02', '无签名', '', 2);

Create Table GZ_GZSZ (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0);
Insert Into GZ_GZSZ (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '01', '普通加班', 1);
Insert Into GZ_GZSZ (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '节假日加班', 2);
Insert Into GZ_GZSZ (ID, ParentID, Code, Name, OrderNo) Values (3, 0, '03', '夜班', 3);
