#pragma once
// The check of a grid type's formula list against its data table: every
// entry runs on the account set as the statement it stands for, restricted
// to one record and always rolled back, so no row changes.
#include <QString>
#include <QStringList>

class DbLink;

namespace mdlControl {

// The problems of the list, one text each: "字段X没有指定" for a field in
// square brackets (or a target) that the table lacks, the database's error
// text for an entry it refuses. Entries are separated by ";"; an entry
// "target=expression [where condition]" is tried as an update of record
// id, one without "=" as a query of its expression. Empty when all run.
QStringList GridFuncProblems(DbLink& db, const QString& table, int id, const QString& funcList);

// The check of the grid settings window on the open account set, told to
// the user: "公式完全正确", or "公式有错误：请仔细检查" with the problems.
// True when the list is correct.
bool CheckGridFunc(const QString& table, int lID, const QString& sFuncList);

}  // namespace mdlControl
