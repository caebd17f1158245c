#pragma once
// The formulas of a layout: the equations (FuncList) and the fields whose
// change makes the record form apply them (FieldListCalc), read and stored
// as typed, and tried over a record of the layout without changing it.
#include "designers/LayoutStore.h"

#include <QString>
#include <QStringList>

class DbLink;

namespace LayoutFormulas {

inline const QString kOldConfig = QStringLiteral("旧版本的配置，不支持公式计算设置！");

struct Texts {
    QString funcList;
    QString fieldListCalc;
};

enum class Status { Done, NoLayout, OldConfig, Failed };

struct Loaded {
    Status status = Status::Failed;
    Texts texts;  // Null reads as empty
    QString error;
};
Loaded Load(DbLink& db, LayoutStore::Mode mode, int layoutId);

struct Saved {
    Status status = Status::Failed;
    QString error;
};
// Both texts in one transaction: both are stored, or neither.
Saved Save(DbLink& db, LayoutStore::Mode mode, int layoutId, const Texts& texts);

// The outcome of trying the formulas: the fields they wrote with their new
// values ("code = value"), or the first formula that cannot be computed.
struct Check {
    bool ok = false;
    QStringList written;
    QString failing;  // the formula as typed, or why nothing could be tried
};
// Over the first record of the layout's data table on data (its empty
// buffer when it has none), with a field for every cell of the layout, as
// the record form has them. The record is not changed.
Check Try(DbLink& sys, DbLink& data, LayoutStore::Mode mode, int layoutId, const QString& dataTable,
          const QString& funcList);

}  // namespace LayoutFormulas
