-- The drop-down lists of bill headers and record forms: shipping ways and
-- the stock-change kinds (list 72, InOutType 1 into stock, -1 out of it).
-- The master tables that drop-down fields list, with only the columns the
-- lists read, until their own records are built.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (22, 'ShipType', '发货方式', 12, '', '', 0, 22);
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (72, 'ChangeType', '出入库类别', 12, '', '', 0, 72);

Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (201, 22, '01', '快递', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (202, 22, '02', '物流托运', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (203, 22, '03', '邮政印刷品', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (204, 22, '04', '上门自提', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (721, 72, '01', '采购入库', '', 1, 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (722, 72, '02', '退货入库', '', 2, 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (723, 72, '03', '盘盈入库', '', 3, 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (724, 72, '04', '销售出库', '', 4, -1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (725, 72, '05', '赠书出库', '', 5, -1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, InOutType) Values (726, 72, '06', '报损出库', '', 6, -1);

Create Table JXC_CK (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0);
Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '01', '总仓', 1);
Create Table Pub_Bank (ID Long, Code Text(50), Name Text(100), OrderNo Long Default 0);
Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (1, '01', '现金', 1);
Create Table Pub_Customer (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long Default 0);
Create Table Pub_Vender (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long Default 0);
Create Table RS_Employee (ID Long, Code Text(50), Name Text(50), NewDepartMent Text(50), OrderNo Long Default 0,
  RZDate DateTime, birthday DateTime, ZZState Text(20), WorkYears Long, WorkMonths Long, WorkYearMonth Text(20),
  Age Long, AgeMonths Long, AgeYearMonth Text(20));
