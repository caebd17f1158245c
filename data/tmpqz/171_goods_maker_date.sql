-- The day a goods record got its maker (BillMan), set with it when the
-- goods' bill of material is first saved.
Alter Table Pub_CJB Add BillDate DateTime;
