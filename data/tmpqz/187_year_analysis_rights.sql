-- The administrators and the shop managers also query the analyses of a
-- year (by month, period comparisons, stock structure).
Update Sys_Permission Set PermString = PermString & '1052|1053|1162|1163|2062|2063|2064|2172|2173|2174|3071|3072|3181|3182|' Where IsRpt = 1 And RoleID = 100059 And UserID In (102, 103);
