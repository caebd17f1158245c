-- The part of a 结账单 that a member's stored-value card paid: what was due
-- after the deposits, which the member's balance loses (the whole stay is
-- still the member's spending).
Alter Table Hotel_SFB Add CardMoney Double Default 0;
