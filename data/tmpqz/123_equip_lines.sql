-- What the equipment lines of a record's child grid read of an equipment:
-- the kind of its own record (入库, 直接领用, ...), the department that now
-- holds it, and the quantity of the split being entered for it.
Alter Table EquipMent Add ZCIOType Text(20);
Alter Table EquipMent Add NewDepartMent Text(50);
Alter Table EquipMent Add AmountEx Double Default 0;
