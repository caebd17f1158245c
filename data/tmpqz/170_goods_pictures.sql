-- Pictures of goods (a book's cover, a shelf photo), by the goods ID
-- (ObjID): the chosen file's place and name, and its content, so that a
-- picture still shows when its file is gone.
Create Table Pub_CJImg (ID Long, ObjID Long Default 0, FileName Text(255), FilePath Text(255), FileExt Text(20), FileLength Long Default 0, ContB LongBinary);
Create Index ix_Pub_CJImg_ObjID On Pub_CJImg (ObjID, ID);
