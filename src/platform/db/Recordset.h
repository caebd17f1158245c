#pragma once
// A client-side snapshot of a query's rows, in the manner of the recordsets
// the system's code was written against: fields by name (case-insensitive) in
// query order, exact RecordCount, moves, and AddNew / field assignment /
// Update / Delete written back to the one table the query reads. It stays
// usable after its connection closes (writes then fail with an error).
#include <QBitArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <stdexcept>

class DbLink;

// Raised when a field the query does not have is read or written; callers
// that tolerate older databases catch it and skip the field.
class MissingColumnError : public std::runtime_error {
public:
    explicit MissingColumnError(const QString& field);
    QString Field() const { return field_; }
    static constexpr int Number = 3265;  // the number callers test for
private:
    QString field_;
};

// Raised by an operation on a recordset that cannot be done (no current row,
// write-back refused by the database); Update also returns false for the latter.
class RecordsetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ADO type numbers, as the callers compare them.
namespace AdoType {
constexpr int SmallInt = 2, Integer = 3, Single = 4, Double = 5, Currency = 6, Date = 7,
              Boolean = 11, Variant = 12, BigInt = 20, Numeric = 131, VarWChar = 202,
              LongVarWChar = 203, LongVarBinary = 205;
}

struct FieldInfo {
    QString Name;
    int Type = AdoType::VarWChar;
    int DefinedSize = 0;
};

class Recordset;
using RecordsetPtr = std::shared_ptr<Recordset>;

class Recordset {
public:
    // Field accessor: rs["Name"] reads, rs["Name"] = v assigns (marking the row edited).
    class FieldRef {
    public:
        FieldRef(Recordset* rs, int index) : rs_(rs), index_(index) {}
        QVariant Value() const;
        operator QVariant() const { return Value(); }
        FieldRef& operator=(const QVariant& v);
        FieldRef& operator=(QVariant&& v);  // a value made for the field is moved in, not copied
        QString Name() const;
        int Type() const;
        QString toString() const { return Value().toString(); }
        int toInt() const { return Value().toInt(); }
        qlonglong toLongLong() const { return Value().toLongLong(); }
        double toDouble() const { return Value().toDouble(); }
        bool toBool() const;
        bool isNull() const { return Value().isNull(); }
    private:
        Recordset* rs_;
        int index_;
    };

    Recordset() = default;

    // --- fields
    int FieldCount() const { return fields_.size(); }
    const FieldInfo& Field(int i) const { return fields_.at(i); }
    QStringList FieldNames() const;
    // Set once with the fields: two recordsets of the same number have the
    // same fields, so a caller that maps fields by name may keep its map.
    quint64 FieldsNumber() const { return fieldsNumber_; }
    int FieldIndex(const QString& name) const;  // -1 when absent
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    FieldRef operator[](const QString& name);   // throws MissingColumnError
    FieldRef operator[](int index);
    QVariant Value(const QString& name) const;  // throws MissingColumnError
    QVariant Value(int index) const;
    // The current row's values in field order, sharing the recordset's own
    // storage until either side changes: no value is copied.
    QVariantList Values() const;
    // The value, or def when the field is missing or Null (never throws).
    QVariant ValueOr(const QString& name, const QVariant& def = {}) const;
    void SetValue(const QString& name, const QVariant& v);  // throws MissingColumnError

    // --- position
    int RecordCount() const;
    bool IsEOF() const;
    bool IsBOF() const;
    // Moving away from an added or edited row writes it first, as ADO does.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int n);
    // 1-based, as ADO numbers it; -1 before the first or after the last row.
    int AbsolutePosition() const;
    void SetAbsolutePosition(int oneBased);
    // Paging over the visible rows.
    int PageSize() const { return pageSize_; }
    void SetPageSize(int n) { pageSize_ = n > 0 ? n : 10; }
    int PageCount() const;
    void SetAbsolutePage(int oneBased);

    // --- edit and write-back
    void AddNew();
    bool Update();          // writes the current added or edited row; false on failure (see LastError)
    bool Delete();          // deletes the current row in the database and the snapshot
    void CancelUpdate();
    bool IsEditing() const;
    bool IsUpdatable() const { return !table_.isEmpty(); }
    // For bulk writers that set every value they need themselves: rows added
    // from now on are written without reading them back (the database's
    // defaults and counters are not fetched), and a written row leaves the
    // snapshot rather than becoming the current one, so that the position and
    // RecordCount stay as they were. Edits of read rows are not affected.
    void SetAppendOnly(bool on = true);
    bool IsAppendOnly() const { return appendOnly_; }
    // For a writer of many rows at once, with rows appended: from now on
    // Update keeps each added row back, and WriteHeldRows writes the kept
    // rows in multi-row inserts (rows setting the same columns share one, as
    // many as the engine binds at once, in counts of powers of two so that
    // the connection keeps few of them prepared). A failure shows at
    // WriteHeldRows (false, LastError); the kept rows are gone either way.
    void HoldAppendedRows(bool on = true) { holding_ = on; }
    bool WriteHeldRows();
    QString SourceTable() const { return table_; }
    QString LastError() const { return lastError_; }
    void Detach() { link_.reset(); }
    bool IsDetached() const { return !link_; }

    // --- filter, sort, find (over the snapshot, as ADO does client-side)
    // Filter in the ADO form: "Field = 'text' And Num > 3 Or Name Like 'A*'".
    // An empty text shows every row again. False when the filter text is malformed.
    bool SetFilter(const QString& filter);
    QString Filter() const { return filter_; }
    // "Field [ASC|DESC], Field2 ..."; an empty text restores query order.
    bool SetSort(const QString& sort);
    QString Sort() const { return sort_; }
    // Moves to the first row from the current one (or forward/backward) that
    // matches the one-condition criteria "Field = value"; EOF/BOF when none.
    bool Find(const QString& criteria, int skipRows = 0, bool forward = true);

    // Raw access for fast loaders (grids): the value at visible row r, field c.
    const QVariant& At(int row, int field) const;

    // Builds a snapshot; used by DbLink.
    // rows carry one more value than fields when hasLocator: the hidden row id.
    static RecordsetPtr FromQuery(const std::shared_ptr<struct DbLinkShared>& link, QVector<FieldInfo> fields,
                                  QVector<QVector<QVariant>> rows, QString table, bool hasLocator);

private:
    struct Row {
        QVector<QVariant> values;
        QVariant locator;
        QBitArray dirty;
        QVector<QVariant> original;
        bool added = false;
        bool edited = false;
        bool deleted = false;
    };
    Row& current();
    const Row& current() const;
    void rebuildVisible();
    void commitPendingMove();
    void purgeDeleted();
    bool writable(QString& why) const;
    void setAt(int field, QVariant v);
    const QVector<int>& tableFields() const;
    const QString& insertSql(const QBitArray& dirty);
    bool refreshFrom(class QSqlQuery& q, Row& row);
    bool insertRow(Row& row);
    QVector<int> heldColumns(const QBitArray& columns, const QVector<QVector<QVariant>>& rows) const;
    bool insertHeld(const QBitArray& columns, const QVector<QVector<QVariant>>& rows);
    bool updateRow(Row& row);
    QString whereForRow(const Row& row, QVariantList& binds) const;
    void failWith(const QString& text);

    std::shared_ptr<DbLinkShared> link_;
    QVector<FieldInfo> fields_;        // visible fields (the locator excluded)
    quint64 fieldsNumber_ = 0;
    mutable QHash<QString, int> index_;  // lower-case name -> field, built on first use
    mutable QHash<QString, int> spelled_;  // name as the field spells it -> field, built with index_
    mutable QVector<bool> firstSpelled_;  // the field is the first one spelled so
    mutable int lastFound_ = -1;  // the field found last: a row's fields are set in order, each often twice
    mutable QVector<int> tableFields_;
    mutable bool tableFieldsKnown_ = false;
    QBitArray insertDirty_;  // the columns insertSql_ writes
    QString insertSql_;
    bool appendOnly_ = false;
    bool holding_ = false;
    struct HeldRow {
        QVector<QVariant> values;
        QBitArray dirty;
    };
    QVector<HeldRow> held_;  // added rows not yet written
    QVector<Row> rows_;
    QVector<int> visible_;             // row numbers in rows_ passing filter, in sort order
    int pos_ = 0;
    int pageSize_ = 10;
    QString table_;
    bool hasLocator_ = false;          // rows carry the engine's row id (rowid / ctid)
    int key_ = -1;                     // ID field, -1 none
    QString filter_, sort_, lastError_;
    int editRow_ = -1;                 // row of rows_ being added, -1 none
    int pendingDeleted_ = -1;          // deleted row still current until the next move
    int justPurgedAt_ = -1;
};
