#pragma once
// Drop-down boxes filled from the database: one entry per row, the row's
// ID as its item data, and the list position saved for the box restored.
#include <QString>

class DbLink;
class QComboBox;
class Recordset;

namespace mdlControl {

// Appends the rows of the statement; a statement without rows changes
// nothing, a failing one is logged and leaves the box as it was. An empty
// regName becomes the box's window name followed by the box's name.
void LoadComboListBySql(QComboBox* box, DbLink& db, const QString& sql, const QString& displayField,
                        QString& regName, bool restorePos);
// The same with "Select * From " table " Order By OrderNo".
void LoadComboListByTable(QComboBox* box, DbLink& db, const QString& table, const QString& displayField,
                          QString& regName, bool restorePos);
void LoadComboListByRs(QComboBox* box, Recordset& rs, const QString& displayField, QString& regName,
                       bool restorePos);

}  // namespace mdlControl
