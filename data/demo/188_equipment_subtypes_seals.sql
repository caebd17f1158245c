-- The shop's equipment sub-types under its equipment types, and its seal
-- register: the contract seal lent to the school book fair, the finance seal
-- out of use.
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (1, '收银设备', '0101', '收银机', 1);
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (2, '收银设备', '0102', '扫码枪', 2);
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (3, '收银设备', '0103', '小票打印机', 3);
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (4, '办公设备', '0201', '电脑', 4);
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (5, '办公设备', '0202', '复印机', 5);
Insert Into Equip_TypeX (ID, EquipType, Code, Name, OrderNo) Values (6, '门店设施', '0301', '书架', 6);
Insert Into HT_YZB (ID, Code, Name, YZState, ProjName, BGMan, OrderNo) Values (1, 'YZ01', '公章', '正常', '', '', 1);
Insert Into HT_YZB (ID, Code, Name, YZState, ProjName, BGMan, OrderNo) Values (2, 'YZ02', '合同专用章', '正常', '校园书展', '', 2);
Insert Into HT_YZB (ID, Code, Name, YZState, ProjName, BGMan, OrderNo) Values (3, 'YZ03', '财务专用章', '停用', '', '', 3);
