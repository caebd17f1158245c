-- The shop's customers and suppliers with their contacts and the discount
-- each customer gets, and the reading club's members.
Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (6, 0, '04', '读书会', 4, ',6');
Update Pub_Customer Set GroupID=3, CorpAddress='杭州市西湖区文三路 120 号', LinkMan='王老师', Phone='0571-88120001', CorpFax='0571-88120002', CrmCust1='教务处', CrmCust2='每学期初订教辅', BillMan='林晓月', YHAgio='0.9' Where Code='C001';
Update Pub_Customer Set GroupID=5, CorpAddress='杭州市西湖区曙光路 35 号', LinkMan='赵馆长', Phone='0571-87990110', CorpFax='0571-87990111', CrmCust1='采编部', CrmCust2='季度集中采购', BillMan='林晓月', YHAgio='0.85' Where Code='C002';
Update Pub_Customer Set GroupID=6, CorpAddress='杭州市拱墅区大关路 8 号', LinkMan='孙会长', Phone='13905710088', CorpFax='', CrmCust1='', CrmCust2='', BillMan='周建国', YHAgio='' Where Code='C003';
Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID, CorpAddress, LinkMan, Phone, CorpFax, CrmCust1, CrmCust2, BillMan, YHAgio) Values (4, 0, 'C004', '零售散客', 4, 1, '', '', '', '', '', '', '林晓月', '1');

Insert Into Pub_VenGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '出版社', 1, ',1');
Insert Into Pub_VenGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '发行商', 2, ',2');
Update Pub_Vender Set GroupID=1, CorpAddress='北京市朝阳内大街 166 号', HomeAddress='北京市朝阳内大街 166 号', LinkMan='李编辑', CorpTel='010-65252001', HeadShip='发行部主任', CorpFax='010-65252002' Where Code='V001';
Update Pub_Vender Set GroupID=1, CorpAddress='杭州市天目山路 40 号', HomeAddress='杭州市天目山路 40 号', LinkMan='钱经理', CorpTel='0571-88909001', HeadShip='销售经理', CorpFax='0571-88909002' Where Code='V002';
Update Pub_Vender Set GroupID=2, CorpAddress='杭州市体育场路 105 号', HomeAddress='杭州市体育场路 105 号', LinkMan='吴主管', CorpTel='0571-85100001', HeadShip='业务主管', CorpFax='' Where Code='V003';

Insert Into Mem_Group (ID, ParentID, Code, Name, OrderNo, RelKey) Values (1, 0, '01', '读书会会员', 1, ',1');
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (1, 1, 'M0001', '郑小雨', '金卡会员', '杭州市西湖区古荡新村 3 幢', '', '身份证', '13705710001', '女', '0.9', 1);
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (2, 1, 'M0002', '何志远', '银卡会员', '杭州市拱墅区和睦路 21 号', '', '身份证', '13705710002', '男', '0.95', 2);
Insert Into Member (ID, GroupID, Code, Name, MemGrade, HomeAddress, IDNumber, IDClass, Phone, Sex, YHAgio, OrderNo) Values (3, 1, 'M0003', '冯思琪', '普通会员', '', '', '', '13705710003', '女', '', 3);
