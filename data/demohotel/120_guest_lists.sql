-- Where the hotel's guests come from and their regions, the lists of the
-- opening's fields 客人来源 and 客人地区; the regions are those the guest
-- statistics count.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (260, 'CusSource', '客人来源', 12, '', '', 0, 260);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (261, 'CusArea', '客人地区', 12, '', '', 0, 261);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26001, 260, '01', '散客', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26002, 260, '02', '协议单位', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26003, 260, '03', '网络预订', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26004, 260, '04', '旅行社', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26005, 260, '05', '会员', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26101, 261, '01', '国内', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26102, 261, '02', '香港', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26103, 261, '03', '澳门', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26104, 261, '04', '台湾', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26105, 261, '05', '日本', '', 5);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26106, 261, '06', '欧美', '', 6);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (26107, 261, '07', '其他', '', 7);
