-- The contacts of a customer as the customer card prints them: a
-- sub-report reads its records by ObjID, the customer's ID.
Create View v_CustomerContacts As Select PID As ObjID, ID, OrderNo, Name, HeadShip, MobileTel, Phone, Email From Pub_CustomerEx;
