-- The rights of the customer list's 售后服务 tab (its grid 3164 + 10000), and
-- the administrators' and shop managers' rights to query the contract
-- reports and the after-sales services falling due.
Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (320, 7, '13164', '售后服务', 'AAAAAAAAAAAAAAA', 7);
Update Sys_Permission Set PermString = PermString & '84140|84141|84142|84143|84144|84145|84146|84172|84173|92073|92074|' Where IsRpt = 1 And RoleID = 100059 And UserID In (102, 103);
