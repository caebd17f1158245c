-- Colours and sizes of goods that come in them: the members (FZ_Color,
-- FZ_Size), their groups in OrderNo order, and which member belongs to which
-- group (ObjID the group's ID, ID the member's ID; one member may be in
-- several groups). A book shop leaves them empty.
Create Table FZ_ColorGroup (ID Long, Name Text(50), OrderNo Long Default 0);
Create Table FZ_Color (ID Long, Code Text(50), Name Text(50), OrderNo Long Default 0);
Create Table FZ_ColorRel (ObjID Long, ID Long);

Create Table FZ_SizeGroup (ID Long, Name Text(50), OrderNo Long Default 0);
Create Table FZ_Size (ID Long, Code Text(50), Name Text(50), OrderNo Long Default 0);
Create Table FZ_SizeRel (ObjID Long, ID Long);
