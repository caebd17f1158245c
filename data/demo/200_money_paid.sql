-- The money bills' paid amounts: a receipt, payment or transfer the program
-- saves carries its total as the amount paid (RealSFMoney), and so do the
-- demo's, so that 收付款明细表 lists them.
Update JXC_SFB Set RealSFMoney = TotalPrice Where RealSFMoney Is Null Or RealSFMoney = 0;
