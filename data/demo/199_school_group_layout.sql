-- The school customers open with the school form (210101).
Update Pub_CusGroup Set GridType = 210101 Where ID = 2;
