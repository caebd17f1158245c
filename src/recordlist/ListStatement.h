#pragma once
// The list statement of a list window, built from the window's
// configuration and the condition of the caller. Written in the Access form
// the connection adapts to each engine: its date literals (#yyyy-mm-dd#)
// become the engine's own there, and a "#" inside a quoted value stays text.
#include <QString>
#include <QVariantList>

namespace ListStatement {

// A WHERE body whose values are kept apart from its text: each "?" outside
// a quoted literal stands for the next value, which reaches the statement
// only through the quoting helpers. A text from a caller without values is
// taken as it stands.
struct Condition {
    QString text;
    QVariantList values;
    Condition() = default;
    Condition(const QString& t) : text(t) {}
    Condition(const char* t) : text(QString::fromUtf8(t)) {}
    Condition(const QString& t, const QVariantList& v) : text(t), values(v) {}
    bool isEmpty() const { return text.trimmed().isEmpty(); }
};
// The text with its values put in; a value without a "?" is left out, a
// "?" without a value stays as it is.
QString Render(const Condition& condition);

struct Input {
    QString tableName;   // the listed table
    QString viewName;    // read instead of the table when not empty
    QString tableGroup;  // group table; empty without groups
    QString tgField;     // group field of the layout row
    QString parentKey;   // field of a row holding its group id
    QString nodeIndexs;  // ids of the selected groups; empty for all
    QString sqlCont;     // the window's fixed condition
    Condition condition;  // the caller's WHERE body, or a whole SELECT statement
    int rowLimit = 0;    // above 0: only the newest rows
    // The layout's sort part (" Order By ...") for a list without a row
    // limit, its columns prefixed with "M." in the joined form; empty gives
    // the order by ID.
    QString sortSql;
    // The bill-maker or group-rights condition; empty for none.
    QString restriction;
};

// The group field of the join: the layout's, else the row's group field.
QString GroupField(const Input& in);
// True when the list joins its group table (group codes and names in
// front); the joined rows are read as the table "M".
bool JoinsGroups(const Input& in);
// The alias of the listed table in the statement: "M" joined, else empty.
QString TableAlias(const Input& in);
// The WHERE body: the trimmed condition (" 1=1 " before one that begins
// with "and"), else the selected groups, else "1=1"; then the fixed
// condition and the restriction, each after " and ".
QString Body(const Input& in);
// The whole statement. A body that is itself a SELECT statement is run as
// it is: the window's fixed condition and restriction cannot be joined to
// its end, so they wrap it as a subquery instead.
QString Build(const Input& in);
// The statement counting the rows Build lists (a row limit is the caller's
// to apply).
QString CountSql(const Input& in);
// The rows of Build from the offset on, at most count of them, in its order
// with the id last, so that rows of equal sort values keep to one page.
QString PageSql(const Input& in, int offset, int count);
// The rows of Build after the row of lastId, at most count of them, when
// Build lists in the order of the ids alone (either way); empty otherwise.
// A page read this way costs the same on any page.
QString PageAfterSql(const Input& in, qlonglong lastId, int count);

}  // namespace ListStatement
