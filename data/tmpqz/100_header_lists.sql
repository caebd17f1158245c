-- What bill headers read of the parties and lists they name: the contact
-- columns and the discount of customers and suppliers, their groups, the
-- member cards, and the discount kinds with the ratio each one gives
-- (Pub_TypeDetail.Agio, 1 for entries of lists that are no discount).
Alter Table Pub_TypeDetail Add Agio Double Default 1;
Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) Values (77, 'AgioType', '折扣类别', 12, '', '', 0, 77);
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, Agio, Remark) Values (771, 77, '01', '零售原价', '', 1, 1, '');
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, Agio, Remark) Values (772, 77, '02', '团购九五折', '', 2, 0.95, '');
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, Agio, Remark) Values (773, 77, '03', '学校九折', '', 3, 0.9, '教辅:0.95;');
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo, Agio, Remark) Values (774, 77, '04', '批发八折', '', 4, 0.8, '');

Alter Table Pub_Customer Add GroupID Long Default 0;
Alter Table Pub_Customer Add CorpAddress Text(255);
Alter Table Pub_Customer Add LinkMan Text(50);
Alter Table Pub_Customer Add Phone Text(50);
Alter Table Pub_Customer Add CorpFax Text(50);
Alter Table Pub_Customer Add CrmCust1 Text(100);
Alter Table Pub_Customer Add CrmCust2 Text(100);
Alter Table Pub_Customer Add BillMan Text(50);
Alter Table Pub_Customer Add YHAgio Text(20);

Create Table Pub_VenGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0);
Alter Table Pub_Vender Add GroupID Long Default 0;
Alter Table Pub_Vender Add HomeAddress Text(255);
Alter Table Pub_Vender Add CorpAddress Text(255);
Alter Table Pub_Vender Add LinkMan Text(50);
Alter Table Pub_Vender Add CorpTel Text(50);
Alter Table Pub_Vender Add HeadShip Text(50);
Alter Table Pub_Vender Add CorpFax Text(50);

Create Table Mem_Group (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0);
Create Table Member (ID Long, GroupID Long Default 0, Code Text(50), Name Text(100), MemGrade Text(50), HomeAddress Text(255), IDNumber Text(50), IDClass Text(50), Phone Text(50), Sex Text(10), YHAgio Text(20), OrderNo Long Default 0, TotalJE Double Default 0, TotalJF Double Default 0, TotalXF Double Default 0, TotalXFCZK Double Default 0, Pwd Text(255), UseFlag Text(20) Default '可用');

-- Parties are looked up by the name typed and by their code.
Create Index ix_Pub_Customer_Name On Pub_Customer (Name);
Create Index ix_Pub_Customer_Code On Pub_Customer (Code);
Create Index ix_Pub_Vender_Name On Pub_Vender (Name);
Create Index ix_Member_Code On Member (Code);
