-- A member's birthday, for the birthday reminder of the report window.
Alter Table Member Add Birthday DateTime;
