-- Category lists of the bill lines: the fee kinds and fee names of fee lines,
-- the accounting subjects (entries of their own table) and the memos of
-- voucher lines. A line grid's category column is the list whose code is the
-- column key.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (73, 'FeeType', '费用类别', 12, '', '', 0, 73);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (74, 'FeeName', '费用名称', 12, '', '', 0, 74);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (191, 'SubCode', '会计科目', 12, '', 'CW_SubjectNew', 1, 191);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (193, 'CertMemo', '凭证摘要', 12, '', '', 0, 193);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7301, 73, '01', '运杂费', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7302, 73, '02', '办公费', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7303, 73, '03', '水电费', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7401, 74, '01', '快递费', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7402, 74, '02', '房租', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (7403, 74, '03', '电费', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19301, 193, '01', '销售收款', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19302, 193, '02', '采购付款', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (19303, 193, '03', '费用报销', '', 3);
