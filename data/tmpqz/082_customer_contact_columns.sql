-- The customer's mobile, QQ and web site: with the code, name and phone they
-- are what a new customer is checked against for duplicates.
Alter Table Pub_Customer Add MobileTel Text(50);
Alter Table Pub_Customer Add QQ Text(50);
Alter Table Pub_Customer Add CorpWebUrl Text(255);
