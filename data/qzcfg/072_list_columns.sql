-- The columns the list window shows beyond code and name, and the fields
-- its query box offers (SQLFlag 1). Sum columns are number columns (5).
Update GridDisp Set SQLFlag=1 Where GridType In (1001, 2013, 3001, 7001) And [Key] In ('Code', 'Name');
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'GroupName', '分类', '分类', 1200, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'CorpTel', '电话', '电话', 1400, 8, 1, '', 0, 6, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'Area', '地区', '地区', 900, 8, 1, '', 0, 7, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (1001, 'CorpAddress', '地址', '地址', 2800, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'GroupName', '客户分类', '客户分类', 1200, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'LinkMan', '联系人', '联系人', 900, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'Phone', '电话', '电话', 1400, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'Area', '地区', '地区', 900, 8, 1, '', 0, 7, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'YHAgio', '折扣', '折扣', 700, 8, 1, '', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'TotalJE', '累计金额', '累计金额', 1200, 5, 7, '0.00', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (2013, 'CorpAddress', '地址', '地址', 2800, 8, 1, '', 0, 10, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'GroupName', '会员分组', '会员分组', 1200, 8, 1, '', 0, 4, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'MemGrade', '会员等级', '会员等级', 1100, 8, 1, '', 0, 5, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'Phone', '手机', '手机', 1400, 8, 1, '', 0, 6, 0, '', 1, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'Sex', '性别', '性别', 600, 8, 1, '', 0, 7, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'TotalXF', '累计消费', '累计消费', 1200, 5, 7, '0.00', 0, 8, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (3001, 'TotalJF', '积分', '积分', 1000, 5, 7, '0.00', 0, 9, 0, '', 0, '', 0);
Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC)
Values (7001, 'GroupName', '部门分组', '部门分组', 1200, 8, 1, '', 0, 5, 0, '', 0, '', 0);
