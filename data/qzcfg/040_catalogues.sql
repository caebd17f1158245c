-- The report catalogue and the category-list kinds of the type windows.
Create Table AnlyList (
  ID Long,
  ParentID Long,
  OrderNo Long,
  Code Text(50),
  Name Text(100),
  RelKey Text(250),
  IsHide Long,
  IsTip Long,
  TipDays Long,
  RsCount Long,
  GridType Long,
  BuildType Long,
  SqlQuery Memo,
  SqlConType Long,
  DateCode Text(100),
  TblName Text(100),
  ChartType Long,
  ShowXJ Long,
  ShowZJ Long,
  RptFileName Text(100)
);

Create Table TypeList (
  ID Long,
  Code Text(50),
  Name Text(100),
  TableName Text(100),
  TableGroup Text(100),
  ParentKey Text(50),
  ViewName Text(100),
  GridType Long,
  GridTypeG Long,
  GridTypeCmb Long
);
