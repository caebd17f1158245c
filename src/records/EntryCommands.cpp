/*
 * Decides by key, grid type and property type which parameter, input mode, picker or condition a
 * command uses, and builds the update for a record's marks. Nothing is executed here: callers get
 * values and SQL text. FieldSetOf comes first for field sets, as its answer selects both the
 * parameter code and the input mode.
 */
#include "records/EntryCommands.h"

#include "platform/db/SqlQuote.h"

namespace EntryCommands {

FieldSet FieldSetOf(const QString& entryKey) {
    const QString key = entryKey.toLower();
    if (key == QLatin1String("setfield")) return FieldSet::Checked;
    if (key == QLatin1String("setcryptfield")) return FieldSet::Masked;
    if (key == QLatin1String("setfieldstrict")) return FieldSet::Strict;
    return FieldSet::None;
}

// Checked sets are kept per table, the other two per grid type: Masked with 5003 gives
// "fieldcrypt5003". None gives an empty code.
QString ParmCodeOf(FieldSet set, const QString& table, int gridType) {
    switch (set) {
    case FieldSet::Checked: return QStringLiteral("fieldlist") + table;
    case FieldSet::Masked: return QStringLiteral("fieldcrypt") + QString::number(gridType);
    case FieldSet::Strict: return QStringLiteral("fieldstrict") + QString::number(gridType);
    case FieldSet::None: break;
    }
    return {};
}

int InputModeOf(FieldSet set) {
    switch (set) {
    case FieldSet::Checked: return 15;
    case FieldSet::Masked: return 19;
    case FieldSet::Strict: return 20;
    case FieldSet::None: break;
    }
    return 0;
}

// The grid type decides first, and propType counts only for types the switch does not name. 5003
// with propType 7 is still Goods, while 2001 with 7 is Objects.
SelPicker SelPickerOf(int gridType, int propType) {
    switch (gridType) {
    case 5003: case 5073: case 6003: case 6112: return SelPicker::Goods;
    case 5106: case 6053:
    case 6026: case 6027: case 6038: case 6042: case 6045: case 6073: case 6074: return SelPicker::ObjectsBySql;
    default: break;
    }
    if (propType == 6) return SelPicker::ObjectsBySql;
    if (propType == 7) return SelPicker::Objects;
    return SelPicker::RelatedRecords;
}

QString SelCondition(int gridType, int recordId, const QString& oldDepartment) {
    // A Null never equals 0 in SQL, so it needs its own test. The parentheses keep the Or from
    // cancelling the ID condition.
    if (gridType == 5106)
        return QStringLiteral(" ID <>") + Sql::Num(recordId) + QStringLiteral(" And (IsMain=0 Or IsMain Is Null) ");
    if (gridType == 6053 && !oldDepartment.isEmpty()) return QStringLiteral(" UseDepartMent=") + Sql::Text(oldDepartment);
    return {};
}

MarkColumns AuditColumns() { return {QStringLiteral("CheckFlag"), QStringLiteral("AuthDate"), QStringLiteral("AuthMan")}; }
MarkColumns ExecuteColumns() { return {QStringLiteral("FlagE"), QStringLiteral("FKDate"), QStringLiteral("ExecMan")}; }

// Only the table name is checked; the column names enter the SQL as given, so pass AuditColumns()
// or ExecuteColumns().
QString MarkStatement(const QString& table, const MarkColumns& columns, int recordId, int state, const QString& user,
                      const QString& isoNow) {
    const QString name = Sql::Name(table);
    if (name.isEmpty()) return {};
    // Any state other than 1 reverses the mark. Reversing an audit writes CheckFlag=0 and
    // AuthDate=Null, and ignores user and isoNow.
    const bool set = state == 1;
    return QStringLiteral("Update ") + name + QStringLiteral(" Set ") + columns.flag + u'=' + (set ? u'1' : u'0') +
           QStringLiteral(", ") + columns.date + u'=' + (set ? Sql::Text(isoNow) : QStringLiteral("Null")) +
           QStringLiteral(", ") + columns.man + u'=' + Sql::Text(set ? user : QString()) + QStringLiteral(" Where ID=") +
           Sql::Num(recordId);
}

}  // namespace EntryCommands
