-- The category windows: lists may nest and show their entries as a tree,
-- entries keep a short name; the book shelves by area, the bindings by kind
-- and the payroll schemes with their items, months and salary rows, which the type settings
-- window maintains. The goods' 装帧 list offers every binding.
Alter Table Pub_TypeList Add ParentID Long Default 0;
Alter Table Pub_TypeList Add IsTree Long Default 0;
Alter Table Pub_TypeDetail Add SName Text(50);
Update Pub_TypeList Set ParentID=0, IsTree=0;

Create Table Pub_ShelfArea (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long, RelKey Text(255), IsHide Long Default 0, IsOpen Bit Default 0);
Insert Into Pub_ShelfArea (ID, ParentID, Code, Name, OrderNo, RelKey, IsOpen) Values (1, 0, '01', '一楼', 1, '1', -1);
Insert Into Pub_ShelfArea (ID, ParentID, Code, Name, OrderNo, RelKey, IsOpen) Values (2, 0, '02', '二楼', 2, '2', -1);

Create Table Pub_Shelf (ID Long, ObjID Long, Code Text(50), Name Text(100), Layers Long Default 0, State Long Default 0, Remark Text(255), OrderNo Long);

Create Table Pub_BindingGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long, RelKey Text(255), IsHide Long Default 0);
Insert Into Pub_BindingGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '平装类', 1, '1');
Insert Into Pub_BindingGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '精装类', 2, '2');
Insert Into Pub_BindingGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (3, 0, '03', '传统装帧', 3, '3');

Create Table Pub_Binding (ID Long, ObjID Long, Code Text(50), Name Text(100), Remark Text(255), OrderNo Long);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (1, 1, '0101', '平装', '', 1);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (2, 1, '0102', '胶订', '', 2);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (3, 1, '0103', '骑马订', '', 3);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (4, 2, '0201', '精装', '', 4);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (5, 2, '0202', '布面精装', '', 5);
Insert Into Pub_Binding (ID, ObjID, Code, Name, Remark, OrderNo) Values (6, 3, '0301', '线装', '', 6);
Update Pub_TypeList Set tblName='Pub_Binding' Where ID=18;

Create Table GZ_ZTB (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long, RelKey Text(255), IsHide Long Default 0);
Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '门店员工工资', 1, '1');

-- IsUse ticks the items that a payroll import takes over.
Create Table GZ_ZTDetail (ID Long, ObjID Long, Code Text(50), Name Text(100), OrderNo Long, Width Long Default 1005, Alignment Long Default 1, Format Text(50), DataType Long Default 0, TypeF Long Default 0, IsUse Long Default 0);

-- The payroll months of a scheme (IsJZ closed, IsDft the month whose values
-- a new month starts from), the staff of a scheme, and one salary row per
-- month and employee (ObjID the month) with the items' columns.
Create Table GZ_GZZT (ID Long, ZTID Long, Name Text(50), GZDate DateTime, GZYear Long, GZMonth Long, GZDays Long Default 0, QQDays Double Default 0, IsJZ Long Default 0, IsDft Long Default 0, OrderNo Long Default 0);
Create Table GZ_ZTRYB (ID Long, ZTID Long, EmpID Long, OrderNo Long Default 0);
Create Table GZ_GZDetail (ID Long, ObjID Long, EmpID Long, GZDepartMent Text(50), OrderNo Long Default 0, JBGZ Double, BTGZ Double, JXGZ Double, YFGZ Double, [Sum] Double, SJ Double);
