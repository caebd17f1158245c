-- The layout the customer card's contacts sub-report names ("8,2112" in
-- the card's cell (2, 2)): the contacts table and the view keyed by ObjID.
Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Name, TableGroup, TableView, NeedAuth, ShowSelObj, Rows, Cols, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) Values (2112, 0, 2111, 0, 'Pub_CustomerEx', '客户联系人', '客户联系人', '', 'v_CustomerContacts', 0, 0, 0, 2, 300, 2400, 1300, 200, 120);
