-- What the shared reactions of input fields read: a party's province, city,
-- post code and bank account; a member's card kind, discount kind and second
-- password; the card kinds themselves; the sub-types of an equipment type
-- and the seal register (a shop's own, empty here); and the people of a user group who may approve, as
-- users and as employees (an employee counts as the operator of the same name).
Alter Table Pub_Customer Add CorpProvince Text(50);
Alter Table Pub_Customer Add CorpCity Text(50);
Alter Table Pub_Customer Add CorpPost Text(20);
Alter Table Pub_Customer Add AccountCode Text(50);
Alter Table Pub_Customer Add AccountName Text(100);
Alter Table Pub_Vender Add CorpProvince Text(50);
Alter Table Pub_Vender Add CorpCity Text(50);
Alter Table Pub_Vender Add CorpPost Text(20);
Alter Table Pub_Vender Add AccountCode Text(50);
Alter Table Pub_Vender Add AccountName Text(100);
Alter Table RS_Employee Add Tel Text(50);
Alter Table RS_Employee Add MobileTel Text(50);
Alter Table Member Add MemCardType Long;
Alter Table Member Add YHType Long;
Alter Table Member Add PwdEx Text(255);

Create Table Mem_CardType (ID Long, Code Text(50), Name Text(50), OrderNo Long Default 0);
Insert Into Mem_CardType (ID, Code, Name, OrderNo) Values (1, '01', '折扣卡', 1);
Insert Into Mem_CardType (ID, Code, Name, OrderNo) Values (2, '02', '储值卡', 2);
Insert Into Mem_CardType (ID, Code, Name, OrderNo) Values (3, '03', '计次卡', 3);

Create Table Equip_TypeX (ID Long, EquipType Text(50), Code Text(50), Name Text(50), OrderNo Long Default 0);

Create Table HT_YZB (ID Long, Code Text(50), Name Text(50), YZState Text(20) Default '正常', ProjName Text(100), BGMan Text(50), OrderNo Long Default 0);

Create View v_Sys_users As Select ID, Code, Name, GroupID, AuthGrade, OrderNo From Sys_Users Where IsGroup = 0;
Create View v_RS_Employee As Select E.ID, E.Code, E.Name, E.NewDepartMent, U.GroupID, U.AuthGrade, E.OrderNo From RS_Employee E Inner Join Sys_Users U On U.Name = E.Name Where U.IsGroup = 0;

-- The departments as a category list: a department chosen in a field names
-- its code.
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (215, 'Department', '部门', 0, '', '', 0, 215);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25201, 215, 'D01', '门市部', '', 1);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25202, 215, 'D02', '采购部', '', 2);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25203, 215, 'D03', '仓储部', '', 3);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25204, 215, 'D04', '财务部', '', 4);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (25205, 215, 'D05', '办公室', '', 5);
