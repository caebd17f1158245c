-- A small book shop to open at the first start.
Update Sys_Info Set Cont='晨光书店' Where Code='CorpName';
Update Sys_Info Set Cont='杭州市西湖区文三路 88 号' Where Code='Address';
Update Sys_Info Set Cont='310012' Where Code='PostCode';
Update Sys_Info Set Cont='林晓月' Where Code='LinkMan';
Update Sys_Info Set Cont='0571-88886666' Where Code='Phone';
Update Sys_Info Set Cont='13800571234' Where Code='Mobile';
Update Sys_Info Set Cont='0571-88886667' Where Code='Fax';
Update Sys_Info Set Cont='shop@chenguang-books.example' Where Code='Email';
Update Sys_Info Set Cont='中国工商银行杭州文三路支行' Where Code='Bank';
Update Sys_Info Set Cont='1202 0210 0900 1234 567' Where Code='BankNumber';
Update Sys_Info Set Cont='91330106MA2H000001' Where Code='TaxNumber';
Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (11, 1, '06', '张', '', 6);
