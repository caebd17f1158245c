-- The counter clerk 吴佳琪 of 门市部 (permission group 营业员), who looks
-- after the retail customers: her group sees the customer group 零售客户
-- only. Her password is empty until she sets one (kept as a salted hash).
Insert Into Sys_Users (ID, Name, Pwd, ParentID, IsGroup, GroupID, PermID, UserAuthID, IsTemp, AuthGrade, OrderNo, Code) Values (3, '吴佳琪', 'pbkdf2$sha256$210000$nD5RoH9NIrjmodDEVz+OGQ==$jZIQmRy3f5VezSiWBBx64PxpbK3jz8QmXwiDAcIemRQ=', 1, 0, 2, 104, 0, 0, 0, 2, '002');
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 120059, '|1|', 0, 104);
-- A clerk of the counter, not of the books' costs nor of the member list:
-- 商品资料 without its cost right (operation 6), 会员资料 not to be opened.
-- Her reports: the sales lines, the sales by customer, the receivables and
-- the stock summary, its amounts at cost withheld from her.
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 151, 'AAAAANAAAAAAAAA', 0, 104);
Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 156, 'NAAAAAAAAAAAAAA', 0, 104);
Update Sys_Permission Set PermString = '|21|61|6081|6083|2313|3073|' Where UserID = 104 And RoleID = 100059;
