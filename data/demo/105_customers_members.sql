-- The shop's customers and suppliers with their contacts and the discount
-- each customer gets, and the reading club's members.
Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, LinkMan, Phone, CorpFax, CrmCust1, CrmCust2, BillMan, YHAgio, Area) Values (1, 0, 'C001', '文三路小学', 1, 3, '杭州市西湖区文三路 120 号', '王老师', '0571-88120001', '0571-88120002', '教务处', '每学期初订教辅', '林晓月', '0.9', '西湖区');
Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, LinkMan, Phone, CorpFax, CrmCust1, CrmCust2, BillMan, YHAgio, Area) Values (2, 0, 'C002', '西湖区图书馆', 2, 5, '杭州市西湖区曙光路 35 号', '赵馆长', '0571-87990110', '0571-87990111', '采编部', '季度集中采购', '林晓月', '0.85', '西湖区');
Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, LinkMan, Phone, CorpFax, CrmCust1, CrmCust2, BillMan, YHAgio, Area) Values (3, 0, 'C003', '求是读书会', 3, 1, '杭州市拱墅区大关路 8 号', '孙会长', '13905710088', '', '', '', '周建国', '', '拱墅区');

Insert Into Pub_VenGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '出版社', 1, ',1');
Insert Into Pub_VenGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '发行商', 2, ',2');
Insert Into Pub_Vender (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, HomeAddress, LinkMan, CorpTel, HeadShip, CorpFax, Area) Values (1, 0, 'V001', '人民文学出版社', 1, 1, '北京市朝阳内大街 166 号', '北京市朝阳内大街 166 号', '李编辑', '010-65252001', '发行部主任', '010-65252002', '西湖区');
Insert Into Pub_Vender (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, HomeAddress, LinkMan, CorpTel, HeadShip, CorpFax, Area) Values (2, 0, 'V002', '浙江少年儿童出版社', 2, 1, '杭州市天目山路 40 号', '杭州市天目山路 40 号', '钱经理', '0571-88909001', '销售经理', '0571-88909002', '西湖区');
Insert Into Pub_Vender (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, HomeAddress, LinkMan, CorpTel, HeadShip, CorpFax, Area) Values (3, 0, 'V003', '新华书店图书发行中心', 3, 2, '杭州市体育场路 105 号', '杭州市体育场路 105 号', '吴主管', '0571-85100001', '业务主管', '', '上城区');

Insert Into Mem_Group (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '读书会会员', 1, ',1');
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (1, 1, 'M0001', '郑小雨', '金卡会员', '杭州市西湖区古荡新村 3 幢', '', '身份证', '13705710001', '女', '0.9', 1);
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (2, 1, 'M0002', '何志远', '银卡会员', '杭州市拱墅区和睦路 21 号', '', '身份证', '13705710002', '男', '0.95', 2);
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (3, 1, 'M0003', '冯思琪', '普通会员', '', '', '', '13705710003', '女', '', 3);
