-- The publishers of the shop's books (出版社), and the book classes of the
-- category list 图书分类 (17) as a table of their own to list.
Create Table Pub_Publisher (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), LinkMan Text(50), Phone Text(50), Address Text(255), OrderNo Long Default 0);
Create View v_BookClass As Select * From Pub_TypeDetail Where ObjID=17;
Create Index ix_Pub_Publisher_ID On Pub_Publisher (ID);
