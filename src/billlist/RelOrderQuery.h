#pragma once
// Which earlier bills a new bill may take lines from, and the statements
// that list them: the source table and bill types by the bill type being
// entered and the kind of source asked for, the date range and the filter
// slots of the picker. Values typed by the user go through the quoting
// helpers.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace RelOrderQuery {

struct Source {
    bool known = false;   // false: the bill type has no source bills
    QString table;        // T
    QString condition;    // C, without "Where"
    int sourceType = 0;   // the bill type of the listed bills; 0 none
    int relOrderType = 0; // the kind of source after the choice (71 asks for 31)
    QString lineTable;    // the lines shown under the current bill; "" none
    int lineGridType = 0; // 120 goods lines, 37 request lines, 0 none
};

// orderType -1 (with relOrderType -1) lists relTable, the record dialog's table.
Source ChooseSource(int orderType, int relOrderType, const QString& vender, const QString& customer,
                    const QString& relTable = {});

struct Options {
    QString extra;           // date range and filter slots, without a leading " And "
    bool auditedOnly = false;  // only audited bills may be referenced
    bool hideVoided = false;   // the account set keeps voided bills (version above 10)
    QString billMan;         // the bill maker chosen; "" any
};
// The statement listing the source bills; empty when the source is not known.
QString SourceSql(const Source& source, int orderType, const Options& options);

// The lines of one listed bill for the line grid.
QString LineSql(const Source& source, const QString& billCode);

// One filter slot of the picker as it stands.
struct Slot {
    QString key;       // the grid column's key
    QString text;      // the box's text
    QVariant itemData; // the chosen entry's data; invalid when the text matches no entry
    int dataType = 0;  // the grid column's data type (3 and 5 numbers, 11 Boolean)
    bool visible = true;
};
struct FieldContext {
    bool fuzzy = false;
    bool barcodeRanges = false;  // goods codes stand for number ranges
    QString ownDepartment;       // non-empty when the user may see his own department only
};
// The slots' conditions, each starting with " And ". deptForced is set when a
// department outside the user's own was asked for and his own was used.
QString FieldSql(const QList<Slot>& slotList, const FieldContext& context, bool* deptForced = nullptr);
// The date range on dateField joined with the slot conditions; "" without a date field.
QString FindSql(const QString& dateField, const QDate& start, const QDate& end, const QString& fieldSql);

}  // namespace RelOrderQuery
