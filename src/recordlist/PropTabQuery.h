#pragma once
// The statements of a property tab's content: the bills of a bill type
// that belong to the current record (by its id, or by its code and name),
// the related rows of a plain table, the attachments, and the rows of the
// child grid beside them. Codes, names and bill numbers are quoted values,
// table names pass the name check, so a record's texts never change a
// statement.
#include <QString>

struct clsProp;

namespace PropTabQuery {

// "Select * From" the tab's table and the condition of its bill type;
// a tab over "Hotel_SFB" (exactly so written) matches the code only.
QString BillSql(const clsProp& prop, int objId, const QString& code, const QString& name);
// "Select <fields> From <source> Where ObjID=<id> ".
QString RecordSql(const QString& fields, const QString& source, int objId);
// The approval history of a tab keeps to the window's grid type; then the
// sort part.
QString Finish(QString sql, const clsProp& prop, int windowGridType, const QString& sortSql);

// The attachment rows of the owner with their stored content, of the file
// group when above 0; browMode 2 (the grid page) reads the file date and
// the note too. The retry, for older tables, names MemoF for Remark and no
// content, unsorted.
QString AttachmentSql(const QString& table, int objId, int browMode, const QString& sortSql, int groupId = 0);
QString AttachmentRetrySql(const QString& table, int objId);
// The file groups under the root that the condition lets through (all when empty), in order.
QString FileGroupsSql(const QString& condition);

// The bill type whose line table a tab's bills use (3651 shares 51's).
int LineKind(int orderType);
// The rows of the child grid for the selected row of the tab's grid: the
// lines of the bill with that number (a bill tab of kind 7 or 8), or the
// rows of the child table (or its view) under that id; empty when the tab
// has no child rows.
QString ChildSql(const clsProp& prop, const QString& lineTable, const QString& billCode, const QString& rowId);

}  // namespace PropTabQuery
