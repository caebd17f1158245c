-- The customers' and suppliers' running totals as their bills above give
-- them, the way a saved bill keeps them: what the goods bills come to, what
-- the receipts or payments paid, and what stays open. Voided bills do not
-- count.
Update Pub_Customer Set TotalJE = Nz((Select Sum(-TotalPrice*InOutType) From JXC_IOCK Where JXC_IOCK.CustomerCode = Pub_Customer.Code And JXC_IOCK.Customer = Pub_Customer.Name And (OrderType = 41 Or OrderType = 48 Or OrderType = 42) And FlagE > -1), 0);
Update Pub_Customer Set TotalYSFMoney = Nz((Select Sum(TotalPrice) From JXC_SFB Where JXC_SFB.CustomerCode = Pub_Customer.Code And JXC_SFB.Customer = Pub_Customer.Name And OrderType = 81 And FlagE > -1), 0);
Update Pub_Customer Set TotalWSFMoney = TotalJE - TotalYSFMoney;
Update Pub_Vender Set TotalJE = Nz((Select Sum(TotalPrice*InOutType) From JXC_IOCK Where JXC_IOCK.CustomerCode = Pub_Vender.Code And JXC_IOCK.Vender = Pub_Vender.Name And (OrderType = 31 Or OrderType = 33) And FlagE > -1), 0);
Update Pub_Vender Set TotalYSFMoney = Nz((Select Sum(TotalPrice) From JXC_SFB Where JXC_SFB.CustomerCode = Pub_Vender.Code And JXC_SFB.Vender = Pub_Vender.Name And OrderType = 71 And FlagE > -1), 0);
Update Pub_Vender Set TotalWSFMoney = TotalJE - TotalYSFMoney;
