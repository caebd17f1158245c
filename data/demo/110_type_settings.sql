-- The book shop's shelves, a nested book classification shown as a tree,
-- and the items of its payroll.
Update Pub_TypeList Set IsTree=1 Where ID=17;
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, Data, OrderNo, SName) Values (140, 17, 124, '0101', '小说', '', 1, 'XS');
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, Data, OrderNo, SName) Values (141, 17, 124, '0102', '诗歌散文', '', 2, 'SGSW');
Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, Data, OrderNo, SName) Values (142, 17, 125, '0201', '绘本', '', 1, 'HB');

Insert Into Pub_Shelf (ID, ObjID, Code, Name, Layers, State, Remark, OrderNo) Values (1, 1, 'A01', '文学新书架', 5, 0, '入口左侧', 1);
Insert Into Pub_Shelf (ID, ObjID, Code, Name, Layers, State, Remark, OrderNo) Values (2, 1, 'A02', '畅销书架', 4, 1, '收银台旁', 2);
Insert Into Pub_Shelf (ID, ObjID, Code, Name, Layers, State, Remark, OrderNo) Values (3, 1, 'A03', '社科书架', 6, 0, '', 3);
Insert Into Pub_Shelf (ID, ObjID, Code, Name, Layers, State, Remark, OrderNo) Values (4, 2, 'B01', '绘本书架', 3, 0, '少儿阅读区', 1);
Insert Into Pub_Shelf (ID, ObjID, Code, Name, Layers, State, Remark, OrderNo) Values (5, 2, 'B02', '教辅书架', 6, 2, '开学季预订', 2);

Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, Width, Alignment, Format, DataType, TypeF) Values (1, 1, 'EmpMan', '职员姓名', 1, 1005, 1, '', 8, 2);
Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, Width, Alignment, Format, DataType, TypeF) Values (2, 1, 'JBGZ', '基本工资', 2, 1005, 7, '0.00', 5, 0);
Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, Width, Alignment, Format, DataType, TypeF) Values (3, 1, 'YFGZ', '应发工资', 3, 1005, 7, '0.00', 5, 1);
Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, Width, Alignment, Format, DataType, TypeF) Values (4, 1, 'SJ', '实发工资', 4, 1005, 7, '0.00', 5, 1);
