-- The account sets of this installation. DBSource of a file account set is
-- its path; a bare file name lies in the data folder.
Create Table DBList (ID Counter, DBName Text(50), ChineseName Text(100), DBSource Text(255), CreateTime DateTime, IsDft Long);
Insert Into DBList (DBName, ChineseName, DBSource, CreateTime, IsDft)
Values ('demo', '演示帐套（晨光书店）', 'demo.sys', #2024-01-01 09:00:00#, 1);
Insert Into DBList (DBName, ChineseName, DBSource, CreateTime, IsDft)
Values ('demohotel', '演示帐套（客房）', 'demohotel.sys', #2026-12-17 09:00:00#, 0);
