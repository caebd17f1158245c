-- Two after-sales services of 文三路小学: the projector's half-yearly service
-- falls due on 2027-01-05 (and stays listed once overdue), the self-service
-- lending machine's first in two years.
Insert Into Crm_SaleSvc (ID, ObjID, Code, Customer, CLName, SaleDate, AZDate, BYDate1, BYPeriod1, BYDate2, BYPeriod2, LinkMan, Phone, Remark, BillMan, BillDate) Values (1, 1, 'SH20260610', '文三路小学', '多媒体教室投影仪', #2026-06-10#, #2026-06-15#, #2026-07-05#, 6, Null, 0, '王老师', '0571-88120001', '半年清洁保养一次', '林晓月', #2026-06-10#);
Insert Into Crm_SaleSvc (ID, ObjID, Code, Customer, CLName, SaleDate, AZDate, BYDate1, BYPeriod1, BYDate2, BYPeriod2, LinkMan, Phone, Remark, BillMan, BillDate) Values (2, 1, 'SH20261118', '文三路小学', '图书馆自助借还机', #2026-11-18#, #2026-11-20#, Null, 24, Null, 0, '王老师', '0571-88120001', '两年检测一次', '林晓月', #2026-11-18#);
