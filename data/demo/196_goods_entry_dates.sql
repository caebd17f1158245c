-- Each book entered the catalogue on the day it was first received into
-- stock; books never received yet on the day the shop opened its books.
Update Pub_CJB Set BookInDate = (Select Min(BillDate) From v_cjio Where v_cjio.CLCode = Pub_CJB.Code And v_cjio.IOType > 0 And v_cjio.FlagE > -1);
Update Pub_CJB Set BookInDate = #2026-09-01 08:00:00# Where BookInDate Is Null;
