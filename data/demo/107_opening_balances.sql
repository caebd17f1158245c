-- What the demo shop's first customers, suppliers and accounts stood at
-- when it began its books.
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (1, '客户', 'C001', '文三路小学', #2024-01-01#, 3260.5, 0, 0, '上学期教材款', 1);
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (2, '客户', 'C002', '西湖区图书馆', #2024-01-01#, 12800, 0, 0, '', 2);
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (3, '供应商', 'V001', '人民文学出版社', #2024-01-01#, 0, 8650, 0, '', 3);
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (4, '供应商', 'V002', '浙江少年儿童出版社', #2024-01-01#, 0, 4120.8, 0, '', 4);
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (5, '现金银行', '01', '现金', #2024-01-01#, 0, 0, 2000, '', 5);
Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance, Remark, OrderNo) Values (6, '现金银行', '02', '工商银行基本户', #2024-01-01#, 0, 0, 56300, '', 6);
