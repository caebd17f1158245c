-- The words offered when a reviewer writes an opinion on a bill; the
-- approval steps read the pass and reject words as they stand.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (91, 'AuthCont', '评审意见', 12, '', '', 0, 91);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (9101, 91, '', '同意', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (9102, 91, '', '通过', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (9103, 91, '', '未通过', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (9104, 91, '', '不同意', '', 4);
-- The opinion's own text column, beside the older AuthText.
Alter Table JXC_OrderAuth Add AuthCont Text(255);
