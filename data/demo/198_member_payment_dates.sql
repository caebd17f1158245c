-- The demo's stored-value payments were made on the day they were booked.
Update Mem_Pay Set JFDate=BillDate;
