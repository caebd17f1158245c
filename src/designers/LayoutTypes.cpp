/*
 * Creates a layout type by copying the rows of an existing one under a new number, and deletes
 * derived types with the rows that belong to them. GenNewType locks the numbering, lets freeNumber
 * find an unused number through DerivedNumber, then has copyRows duplicate the rows in GridList,
 * the layout list and GridDisp. DeleteTypes first checks the whole list of ids, then removes their
 * rows. Both do their writing inside LayoutStore::InTransaction, so an error returned by a helper
 * undoes the earlier steps. ParentID ties the two together: it is set on creation, counted for
 * numbering and required for deletion.
 */
#include "designers/LayoutTypes.h"

#include "core/VbConvert.h"
#include "lookups/NumberingLock.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <functional>

namespace LayoutTypes {
namespace {

Outcome failed(const QString& why) { return {false, 0, why}; }

int intOf(const Recordset& rs, const QString& column) { return int(Vb::Val(rs.ValueOr(column).toString())); }

// The rows of the query added again to its table with the columns of
// overrides replaced; a column left out (a counter ID) is the table's to
// fill. One row (the first, which must exist) or every row. False with the
// database's answer when a row cannot be written or the one row is missing.
enum class Rows { First, Every };
// Undoes nothing itself: rows already added before a failure stay until the caller's transaction
// rolls back. With Rows::Every an empty source succeeds without copying, while Rows::First reports
// it as an error.
bool copyRows(DbLink& db, const QString& sql, const QString& skipped, const std::function<void(Recordset&)>& overrides,
              Rows rows, QString& error) {
    const RecordsetPtr source = db.OpenRecordset(sql);
    if (!source) {
        error = db.LastErrorText();
        return false;
    }
    source->Detach();
    if (rows == Rows::First && source->IsEOF()) {
        error = QStringLiteral("没有可复制的行：") + sql;
        return false;
    }
    // Opens the same columns without any rows, to serve as the target for additions. As the
    // condition is appended, the query passed in must have a Where clause and must not end in
    // Order By.
    const RecordsetPtr target = db.OpenRecordset(sql + QStringLiteral(" And 1=0"));
    if (!target) {
        error = db.LastErrorText();
        return false;
    }
    for (; !source->IsEOF(); source->MoveNext()) {
        target->AddNew();
        // An empty skipped name matches no column, so every column is copied, as GenNewType needs
        // for the layout list, where it sets the ID itself.
        for (const QString& name : source->FieldNames())
            if (name.compare(skipped, Qt::CaseInsensitive) != 0) target->SetValue(name, source->Value(name));
        // Runs after the copy, so the new values replace the copied ones.
        overrides(*target);
        if (!target->Update()) {
            error = target->LastError();
            return false;
        }
        if (rows == Rows::First) break;
    }
    return true;
}

// The first free number derived from the base, the count of its derived
// layouts giving the first sequence to try.
std::optional<int> freeNumber(DbLink& db, const QString& table, int baseId, QString& error) {
    bool ok = false;
    int sequence = int(Vb::Val(db.Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ParentID=") +
                                             Sql::Num(baseId), 0, &ok)
                                   .toString()));
    // Without the flag, a failed count would look like a base with no derived layouts.
    if (!ok) {
        error = db.LastErrorText();
        return std::nullopt;
    }
    // The count is only a starting point. After deletions it can be lower than the highest
    // sequence in use, and bases 12 and 120 both pad to 1200 and share numbers, so each candidate
    // is looked up. Base 12 with three derived layouts tries 120004 first, then 120005. The loop
    // ends at a free number, an error, or when DerivedNumber runs out of range.
    for (;;) {
        const std::optional<int> candidate = DerivedNumber(baseId, ++sequence);
        if (!candidate) {
            error = kBaseTooLong;
            return std::nullopt;
        }
        const RecordsetPtr taken =
            db.OpenRecordset(QStringLiteral("Select ID From ") + table + QStringLiteral(" Where ID=") + Sql::Num(*candidate));
        if (!taken) {
            error = db.LastErrorText();
            return std::nullopt;
        }
        if (taken->IsEOF()) return candidate;
    }
}

// Why a group of the account set keeps the layout, or nothing when none does.
QString namedByGroup(DbLink& sys, DbLink* accountSet, const QString& listTable, int id) {
    // Without an account set there are no groups to ask, and the layout counts as unused.
    if (!accountSet) return {};
    const RecordsetPtr row = sys.OpenRecordset(QStringLiteral("Select * From ") + listTable + QStringLiteral(" Where ID=") +
                                               Sql::Num(id));
    if (!row || row->IsEOF()) return {};
    // TableGroup holds the name of the group table, which goes into the SQL as a name. A blank
    // name, or a table without a GridType column, means that no group can refer to the layout.
    const QString groups = Sql::Name(row->ValueOr(QStringLiteral("TableGroup")).toString().trimmed());
    if (groups.isEmpty() || !accountSet->ColumnExists(groups, QStringLiteral("GridType"))) return {};
    const RecordsetPtr named = accountSet->OpenRecordset(QStringLiteral("Select Name From ") + groups +
                                                         QStringLiteral(" Where GridType=") + Sql::Num(id) +
                                                         QStringLiteral(" Order By ID"));
    // A failed read returns the database's error as the reason, so DeleteTypes refuses the
    // deletion instead of taking the layout as unused.
    if (!named) return accountSet->LastErrorText();
    if (named->IsEOF()) return {};
    return QStringLiteral("分组【") + named->ValueOr(QStringLiteral("Name")).toString() + QStringLiteral("】使用录入界面样式【") +
           QString::number(id) + QStringLiteral("】，请先为该分组选择其他样式再删除！");
}

}  // namespace

// Pads the base on the right to four digits and appends the sequence with at least two: base 7,
// sequence 3 gives 700003, and base 1234, sequence 12 gives 123412. From sequence 100 on the
// number simply gets longer.
std::optional<int> DerivedNumber(int baseId, int sequence) {
    const QString base = QString::number(baseId);
    if (baseId < 1 || base.size() > 4 || sequence < 1) return std::nullopt;
    const QString text = base + QString(4 - base.size(), u'0') + QStringLiteral("%1").arg(sequence, 2, 10, QChar(u'0'));
    // A long sequence can exceed the int range, for example 9999123456; the failed conversion then
    // yields no number.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

Outcome GenNewType(DbLink& sys, LayoutStore::Mode mode, int baseId, int gridSource) {
    // A trial with sequence 1 rejects an unsuitable base before a transaction or lock is taken.
    if (!DerivedNumber(baseId, 1)) return failed(kBaseTooLong);
    const QString table = LayoutStore::ListTable(mode);
    return LayoutStore::InTransaction(sys, [&]() -> Outcome {
        // Two workstations deriving from the same base draw one number each.
        if (!mdlSystem::LockNumbering(sys, table)) return failed(sys.LastErrorText());
        QString error;
        const std::optional<int> number = freeNumber(sys, table, baseId, error);
        if (!number) return failed(error);
        const int id = *number;
        const auto gridType = [id](Recordset& rs) { rs.SetValue(QStringLiteral("GridType"), id); };
        // The grid settings and columns come from gridSource, the layout row from baseId. GridList
        // and GridDisp leave ID to the table, while the layout row takes the new number as both ID
        // and GridType. The single rows must exist; a grid without columns is accepted.
        if (!copyRows(sys, QStringLiteral("Select * From GridList Where GridType=") + Sql::Num(gridSource),
                      QStringLiteral("ID"), gridType, Rows::First, error) ||
            !copyRows(sys, QStringLiteral("Select * From ") + table + QStringLiteral(" Where GridType=") + Sql::Num(baseId),
                      QString(),
                      [id, baseId](Recordset& rs) {
                          rs.SetValue(QStringLiteral("GridType"), id);
                          rs.SetValue(QStringLiteral("ID"), id);
                          rs.SetValue(QStringLiteral("ParentID"), baseId);
                      },
                      Rows::First, error) ||
            !copyRows(sys, QStringLiteral("Select * From GridDisp Where GridType=") + Sql::Num(gridSource),
                      QStringLiteral("ID"), gridType, Rows::Every, error))
            return failed(error);
        return {true, id, {}};
    });
}

Outcome DeleteTypes(DbLink& sys, DbLink* accountSet, LayoutStore::Mode mode, const QString& templateTable,
                    const std::vector<int>& ids) {
    const QString list = LayoutStore::ListTable(mode), fields = LayoutStore::FieldTable(mode);
    // The table name is joined into the delete statements as it stands, so nothing but these two
    // exact names is accepted.
    if (templateTable != QLatin1String("OrderDftRpt") && templateTable != QLatin1String("DBTblDftRpt"))
        return failed(QStringLiteral("缺省报表的表名无效：") + templateTable);
    // All ids are checked before the first delete, so one base layout or one still used by a group
    // refuses the whole request.
    for (const int id : ids) {
        const RecordsetPtr row =
            sys.OpenRecordset(QStringLiteral("Select ParentID From ") + list + QStringLiteral(" Where ID=") + Sql::Num(id));
        if (!row) return failed(sys.LastErrorText());
        // A ParentID below 1 marks a base layout. An id whose row no longer exists passes, and the
        // deletes still remove any rows left under its number.
        if (!row->IsEOF() && intOf(*row, QStringLiteral("ParentID")) < 1)
            return failed(QStringLiteral("录入界面样式【") + QString::number(id) + QStringLiteral("】是基本样式，不能删除！"));
        if (const QString why = namedByGroup(sys, accountSet, list, id); !why.isEmpty()) return failed(why);
    }
    return LayoutStore::InTransaction(sys, [&]() -> Outcome {
        for (const int id : ids) {
            const QString n = Sql::Num(id);
            // One number fits all five tables because the layout's ID is also its GridType. A
            // failure in any statement rolls back the ids handled before it as well.
            const QStringList statements{QStringLiteral("Delete From ") + fields + QStringLiteral(" Where ObjID=") + n,
                                         QStringLiteral("Delete From ") + list + QStringLiteral(" Where ID=") + n,
                                         QStringLiteral("Delete From GridDisp Where GridType=") + n,
                                         QStringLiteral("Delete From GridList Where GridType=") + n,
                                         QStringLiteral("Delete From ") + templateTable + QStringLiteral(" Where ObjID=") + n};
            for (const QString& sql : statements)
                if (!sys.ExecuteSql(sql, 600)) return failed(sys.LastErrorText());
        }
        return {true, 0, {}};
    });
}

}  // namespace LayoutTypes
