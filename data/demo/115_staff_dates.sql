-- The staff's joining days and birthdays: their years of service and ages
-- are figured from these on the first opening of the employee list each day.
Update RS_Employee Set RZDate=#2016-03-01#, birthday=#1988-06-12#, ZZState='在职' Where ID=1;
Update RS_Employee Set RZDate=#2012-09-15#, birthday=#1979-11-03#, ZZState='在职' Where ID=2;
Update RS_Employee Set RZDate=#2020-04-20#, birthday=#1995-02-28#, ZZState='在职' Where ID=3;
Update RS_Employee Set RZDate=#2022-07-01#, birthday=#1999-08-19#, ZZState='在职' Where ID=4;
Update RS_Employee Set RZDate=#2018-05-08#, birthday=#1991-12-25#, ZZState='在职' Where ID=5;
Update RS_Employee Set RZDate=#2010-01-04#, birthday=#1975-04-30#, ZZState='在职' Where ID=6;
Update RS_Employee Set RZDate=#2019-10-10#, birthday=#1993-07-07#, ZZState='在职' Where ID=7;
Update RS_Employee Set RZDate=#2014-11-17#, birthday=#1986-01-21#, ZZState='离职' Where ID=8;
