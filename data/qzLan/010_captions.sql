-- Captions in a second language: one FrmList row per caption group (a
-- window, a bill window, a menu), one FrmDetail row per item of a group.
-- Rows are collected by the program in language-debug mode.
Create Table FrmList (ID Long, OrderNo Long, Code Text(100), Name Text(100));
Create Table FrmDetail (ID Long, OrderNo Long, ObjID Long, Code Text(100), Name Text(250), Caption Text(250), Title Text(250));
