-- The category windows: lists may nest and show their entries as a tree,
-- entries keep a short name; the book shelves by area and the payroll
-- account sets with their items, which the type settings window maintains.
Alter Table Pub_TypeList Add ParentID Long Default 0;
Alter Table Pub_TypeList Add IsTree Long Default 0;
Alter Table Pub_TypeDetail Add SName Text(50);
Update Pub_TypeList Set ParentID=0, IsTree=0;

Create Table Pub_ShelfArea (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long, RelKey Text(255), IsHide Long Default 0, IsOpen Bit Default 0);
Insert Into Pub_ShelfArea (ID, ParentID, Code, Name, OrderNo, RelKey, IsOpen) Values (1, 0, '01', '一楼', 1, '1', -1);
Insert Into Pub_ShelfArea (ID, ParentID, Code, Name, OrderNo, RelKey, IsOpen) Values (2, 0, '02', '二楼', 2, '2', -1);

Create Table Pub_Shelf (ID Long, ObjID Long, Code Text(50), Name Text(100), Layers Long Default 0, State Long Default 0, Remark Text(255), OrderNo Long);

Create Table GZ_ZT (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long, RelKey Text(255), IsHide Long Default 0);
Insert Into GZ_ZT (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '门店员工工资', 1, '1');

Create Table GZ_ZTDetail (ID Long, ObjID Long, Code Text(50), Name Text(100), OrderNo Long, Width Long Default 1005, Alignment Long Default 1, Format Text(50), DataType Long Default 0, TypeF Long Default 0);
