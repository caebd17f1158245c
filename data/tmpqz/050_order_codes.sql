-- A count per bill type, lowered by the bill window when it closes (never
-- below 0). One row for each bill type a book shop uses.
Create Table TP_OrderCode (OrderType Long, OrderNumber Long Default 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (1, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (2, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (31, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (33, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (36, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (41, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (44, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (51, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (53, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (71, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (81, 0);
Insert Into TP_OrderCode (OrderType, OrderNumber) Values (101, 0);
