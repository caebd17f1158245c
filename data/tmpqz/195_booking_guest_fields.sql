-- The guest's source, sex, party and region are taken at the booking and go
-- with it into the stay that opens on the booked room.
Alter Table Hotel_YDGL Add Sex Text(10);
Alter Table Hotel_YDGL Add CusSource Text(50);
Alter Table Hotel_YDGL Add CusCount Long Default 0;
Alter Table Hotel_YDGL Add CusArea Text(50);
