-- A group of customers, suppliers or members may carry an input layout of
-- its own (a layout derived from the list's form): its GridType, 0 for the
-- list's own.
Alter Table Pub_CusGroup Add GridType Long Default 0;
Alter Table Pub_VenGroup Add GridType Long Default 0;
Alter Table Mem_Group Add GridType Long Default 0;
