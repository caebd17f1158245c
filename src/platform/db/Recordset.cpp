/*
 * Keeps a query's rows in memory as an ADO-style recordset: a cursor moves over them, fields are
 * read and set, and changes are written back to the table. rows_ holds the rows and visible_ the
 * indexes of those shown, in order; pos_ is a place in visible_, while editRow_ points straight
 * into rows_ at a row being added. Setting a field marks it in the row's dirty bits, from which
 * Update builds its INSERT or UPDATE. Moves, filters, sorts and searches first go through
 * commitPendingMove, which saves a pending edit and drops a row deleted earlier.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbLinkShared.h"
#include "platform/db/RecordsetFilter.h"
#include "platform/db/SqlDialectDates.h"

#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>

MissingColumnError::MissingColumnError(const QString& field)
    : std::runtime_error(("Item cannot be found in the collection: " + field).toStdString()), field_(field) {}

// ---------------------------------------------------------------- field access

QVariant Recordset::FieldRef::Value() const { return rs_->Value(index_); }

Recordset::FieldRef& Recordset::FieldRef::operator=(const QVariant& v) {
    rs_->setAt(index_, v);
    return *this;
}

Recordset::FieldRef& Recordset::FieldRef::operator=(QVariant&& v) {
    rs_->setAt(index_, std::move(v));
    return *this;
}

QString Recordset::FieldRef::Name() const { return rs_->Field(index_).Name; }
int Recordset::FieldRef::Type() const { return rs_->Field(index_).Type; }

bool Recordset::FieldRef::toBool() const {
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        return s.toDouble() != 0;
    }
    return v.toDouble() != 0 || (v.typeId() == QMetaType::Bool && v.toBool());
}

RecordsetPtr Recordset::FromQuery(const std::shared_ptr<DbLinkShared>& link, QVector<FieldInfo> fields,
                                  QVector<QVector<QVariant>> rows, QString table, bool hasLocator) {
    auto rs = std::make_shared<Recordset>();
    rs->link_ = link;
    static std::atomic<quint64> numbers{0};
    rs->fields_ = std::move(fields);
    rs->fieldsNumber_ = ++numbers;
    rs->table_ = std::move(table);
    rs->hasLocator_ = hasLocator;
    // The first field named ID, in any case, becomes the key by which whereForRow finds a row that
    // has no locator; key_ stays -1 when there is none.
    for (int i = 0; i < rs->fields_.size() && rs->key_ < 0; ++i)
        if (rs->fields_[i].Name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) rs->key_ = i;
    const int n = rs->fields_.size();
    rs->rows_.reserve(rows.size());
    for (auto& values : rows) {
        Row r;
        // The locator comes as one more value after the fields: with 3 fields, values[3] is taken
        // into r.locator and the row is cut back to 3, so that values and fields_ match by index.
        if (hasLocator && values.size() > n) {
            r.locator = std::move(values[n]);
            values.resize(n);
        }
        r.values = std::move(values);
        rs->rows_.push_back(std::move(r));
    }
    rs->rebuildVisible();
    return rs;
}

QStringList Recordset::FieldNames() const {
    QStringList names;
    for (const FieldInfo& f : fields_) names << f.Name;
    return names;
}

// The index by name is built on first use: a look-up of one row by position
// would spend more on it than on its query. A name spelled as the field is
// found without lower-casing it.
int Recordset::FieldIndex(const QString& name) const {
    // A copy sets the fields of every row in order, asking for each one
    // before setting it: the field found last or the next one is the answer
    // far more often than not, and comparing a name is cheaper than hashing it.
    for (const int i : {lastFound_, lastFound_ + 1})
        if (i >= 0 && i < firstSpelled_.size() && firstSpelled_[i] && fields_[i].Name == name) return lastFound_ = i;
    // Of fields with the same name the first wins. For A, a, A the lower-case index gives a as 0,
    // spelled_ gives A as 0 and a as 1, and firstSpelled_ is true, true, false, which keeps the
    // shortcut above from answering 2 for A. Before this first build firstSpelled_ is empty and
    // the shortcut finds nothing.
    if (index_.isEmpty()) {
        firstSpelled_.fill(false, fields_.size());
        for (int i = 0; i < fields_.size(); ++i) {
            const QString key = fields_[i].Name.toLower();
            if (!index_.contains(key)) index_.insert(key, i);
            if (!spelled_.contains(fields_[i].Name)) {
                spelled_.insert(fields_[i].Name, i);
                firstSpelled_[i] = true;
            }
        }
    }
    const auto exact = spelled_.constFind(name);
    const int found = exact != spelled_.constEnd() ? *exact : index_.value(name.toLower(), -1);
    if (found >= 0) lastFound_ = found;
    return found;
}

Recordset::FieldRef Recordset::operator[](const QString& name) {
    const int i = FieldIndex(name);
    if (i < 0) throw MissingColumnError(name);
    return FieldRef(this, i);
}

Recordset::FieldRef Recordset::operator[](int index) {
    if (index < 0 || index >= fields_.size()) throw MissingColumnError(QString::number(index));
    return FieldRef(this, index);
}

Recordset::Row& Recordset::current() {
    // A row being added comes before the cursor, as it is not in visible_ yet. A deleted row stays
    // under the cursor until the next move, so it is refused here on its own.
    if (editRow_ >= 0) return rows_[editRow_];
    if (IsEOF() || IsBOF()) throw RecordsetError("BOF or EOF is true, or the current record has been deleted");
    Row& r = rows_[visible_[pos_]];
    if (r.deleted) throw RecordsetError("the current record has been deleted");
    return r;
}

const Recordset::Row& Recordset::current() const { return const_cast<Recordset*>(this)->current(); }

QVariant Recordset::Value(int index) const {
    if (index < 0 || index >= fields_.size()) throw MissingColumnError(QString::number(index));
    return current().values.value(index);
}

QVariantList Recordset::Values() const {
    QVariantList values = current().values;
    if (values.size() < fields_.size()) values.resize(fields_.size());
    return values;
}

QVariant Recordset::Value(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw MissingColumnError(name);
    return current().values.value(i);
}

QVariant Recordset::ValueOr(const QString& name, const QVariant& def) const {
    const int i = FieldIndex(name);
    // A missing column, no current row and a null all give def, but a current row that has been
    // deleted still throws from current().
    if (i < 0 || (editRow_ < 0 && (IsEOF() || IsBOF()))) return def;
    const QVariant v = current().values.value(i);
    return v.isNull() ? def : v;
}

void Recordset::SetValue(const QString& name, const QVariant& v) {
    const int i = FieldIndex(name);
    if (i < 0) throw MissingColumnError(name);
    setAt(i, v);
}

void Recordset::setAt(int i, QVariant v) {
    Row& r = current();
    // The values as read are copied at the first change of an edit, because whereForRow has to
    // look for the row as the database still holds it. Copying again at a later change would put
    // the new values into the search. An added row has nothing to look for.
    if (!r.added && !r.edited) r.original = r.values;
    r.values[i] = std::move(v);
    if (r.dirty.size() != fields_.size()) r.dirty.resize(fields_.size());
    r.dirty.setBit(i);
    if (!r.added) r.edited = true;
}

const QVariant& Recordset::At(int row, int field) const {
    static const QVariant empty;
    if (row < 0 || row >= visible_.size() || field < 0 || field >= fields_.size()) return empty;
    return rows_[visible_[row]].values[field];
}

// ---------------------------------------------------------------- position

void Recordset::purgeDeleted() {
    if (pendingDeleted_ < 0) return;
    // pendingDeleted_ is an index into rows_, not a place in visible_, so it is looked up. The row
    // itself stays in rows_, as taking it out would shift the indexes visible_ holds.
    const int at = visible_.indexOf(pendingDeleted_);
    pendingDeleted_ = -1;
    if (at < 0) return;
    visible_.remove(at);
    if (pos_ > at) --pos_;
    // With the cursor on the deleted place 2, pos_ stays 2 and already names the row that was at
    // 3. justPurgedAt_ tells MoveNext not to step past it and MovePrevious to go to 1.
    justPurgedAt_ = at;
}

void Recordset::MoveFirst() { commitPendingMove(); pos_ = 0; }
void Recordset::MoveLast() { commitPendingMove(); pos_ = visible_.isEmpty() ? 0 : visible_.size() - 1; }
void Recordset::MoveNext() {
    commitPendingMove();
    if (justPurgedAt_ >= 0) { pos_ = justPurgedAt_; justPurgedAt_ = -1; return; }  // the next row moved up
    if (pos_ < visible_.size()) ++pos_;
}
void Recordset::MovePrevious() {
    commitPendingMove();
    if (justPurgedAt_ >= 0) { pos_ = justPurgedAt_ - 1; justPurgedAt_ = -1; return; }
    if (pos_ >= 0) --pos_;
}
void Recordset::Move(int n) {
    commitPendingMove();
    justPurgedAt_ = -1;
    pos_ = qBound(-1, pos_ + n, int(visible_.size()));
}

void Recordset::commitPendingMove() {
    if (editRow_ >= 0) Update();  // ADO saves an edited row when the cursor moves
    else if (!IsEOF() && !IsBOF() && rows_[visible_[pos_]].edited) Update();
    // Cleared before the purge, which sets it again only when this very move drops a row; a mark
    // left by an earlier move would send MoveNext to an old place.
    justPurgedAt_ = -1;
    purgeDeleted();
}

// A deleted row waits in visible_ for the next move but is not counted, so deleting the sole row
// makes both IsEOF and IsBOF true at once.
int Recordset::RecordCount() const { return visible_.size() - (pendingDeleted_ >= 0 ? 1 : 0); }

bool Recordset::IsEOF() const {
    if (editRow_ >= 0) return false;
    return visible_.isEmpty() || pos_ >= visible_.size() || RecordCount() == 0;
}

bool Recordset::IsBOF() const {
    if (editRow_ >= 0) return false;
    return visible_.isEmpty() || pos_ < 0 || RecordCount() == 0;
}

int Recordset::AbsolutePosition() const {
    return (pos_ >= 0 && pos_ < visible_.size()) ? pos_ + 1 : -1;
}

void Recordset::SetAbsolutePosition(int oneBased) {
    commitPendingMove();
    pos_ = qBound(-1, oneBased - 1, int(visible_.size()));
}

int Recordset::PageCount() const {
    const int n = RecordCount();
    return n == 0 ? 0 : (n + pageSize_ - 1) / pageSize_;
}

void Recordset::SetAbsolutePage(int oneBased) {
    commitPendingMove();
    pos_ = qBound(0, (oneBased - 1) * pageSize_, int(visible_.size()));
}

// ---------------------------------------------------------------- editing

void Recordset::AddNew() {
    if (editRow_ >= 0 || (!IsEOF() && !IsBOF() && rows_[visible_[pos_]].edited)) commitPendingMove();
    Row r;
    r.values.resize(fields_.size());
    r.dirty.resize(fields_.size());
    r.added = true;
    // The new row goes at the end of rows_ and not into visible_, which Update does once it is
    // stored. Being last, it can be taken out again without shifting the indexes in visible_.
    rows_.push_back(std::move(r));
    editRow_ = rows_.size() - 1;
}

void Recordset::SetAppendOnly(bool on) {
    if (on == appendOnly_) return;
    appendOnly_ = on;
    insertSql_.clear();  // the insert reads back, or does not
}

bool Recordset::IsEditing() const {
    if (editRow_ >= 0) return true;
    if (IsEOF() || IsBOF()) return false;
    return rows_[visible_[pos_]].edited;
}

void Recordset::CancelUpdate() {
    if (editRow_ >= 0) {
        rows_.remove(editRow_);
        editRow_ = -1;
        return;
    }
    if (IsEOF() || IsBOF()) return;
    Row& r = rows_[visible_[pos_]];
    if (r.edited) {
        r.values = r.original;
        r.edited = false;
        r.dirty.fill(false);
    }
}

void Recordset::failWith(const QString& text) { lastError_ = text; }

bool Recordset::writable(QString& why) const {
    // The methods that build SQL use link_ without testing it, so Update, Delete and WriteHeldRows
    // ask here before they call them.
    if (table_.isEmpty()) { why = QStringLiteral("记录集不可更新：查询不只读取一个表"); return false; }
    if (!link_ || !link_->open) { why = QStringLiteral("记录集已脱离连接，不能写回"); return false; }
    return true;
}

// The columns of the table that this snapshot's fields write to, found once.
const QVector<int>& Recordset::tableFields() const {
    // A separate flag, as an empty list is a possible answer too: a query may yield no field that
    // is a column of the table.
    if (tableFieldsKnown_) return tableFields_;
    const QStringList columns = link_->columnsOf(table_);
    // "Select *" lists the table's own columns in their order and spelling.
    const bool wholeRow = columns.size() == fields_.size() &&
                          std::equal(columns.cbegin(), columns.cend(), fields_.cbegin(),
                                     [](const QString& column, const auto& field) { return column == field.Name; });
    if (wholeRow) {
        for (int i = 0; i < fields_.size(); ++i) tableFields_ << i;
    } else {
        QSet<QString> cols;
        for (const QString& c : columns) cols.insert(c.toLower());
        for (int i = 0; i < fields_.size(); ++i)
            if (cols.contains(fields_[i].Name.toLower())) tableFields_ << i;
    }
    tableFieldsKnown_ = true;
    return tableFields_;
}

QString Recordset::whereForRow(const Row& row, QVariantList& binds) const {
    // The search uses the values from before an edit. A locator is tried first, then a non-null
    // ID, then all the table's fields together, which can match several identical rows. An empty
    // answer means no condition at all, and the callers refuse it, since the statement would touch
    // the whole table.
    const QVector<QVariant>& vals = row.edited ? row.original : row.values;
    if (hasLocator_ && !row.locator.isNull()) {
        binds << row.locator;
        return link_->dbType == 1 ? QStringLiteral("ctid = ?::tid") : QStringLiteral("rowid = ?");
    }
    if (key_ >= 0 && !vals.value(key_).isNull()) {
        binds << vals.value(key_);
        return link_->quoteName(fields_[key_].Name) + QStringLiteral(" = ?");
    }
    QStringList parts;
    for (int i : tableFields()) {
        const QString col = link_->quoteName(fields_[i].Name);
        // NULL = ? is never true in SQL, so a null needs its own test: values 5 and null in a and
        // b give a = ? AND b IS NULL, with 5 alone bound.
        if (vals.value(i).isNull()) parts << col + QStringLiteral(" IS NULL");
        else { parts << col + QStringLiteral(" = ?"); binds << vals.value(i); }
    }
    return parts.join(QStringLiteral(" AND "));
}

// Takes the values the database stored (keys, defaults) back into the row.
bool Recordset::refreshFrom(QSqlQuery& q, Row& row) {
    if (!q.next()) return false;
    const QSqlRecord rec = q.record();
    for (int c = 0; c < rec.count(); ++c) {
        const QString name = rec.fieldName(c);
        // An update in PostgreSQL moves the row to a new ctid, so the old locator would miss it at
        // the next save.
        if (name == QLatin1String("ostrel_loc__")) { row.locator = q.value(c); continue; }
        // RETURNING * gives the table's columns in the snapshot's order.
        const int i = c < fields_.size() && fields_[c].Name.compare(name, Qt::CaseInsensitive) == 0 ? c : FieldIndex(name);
        if (i < 0) continue;
        QVariant v = q.value(c);
        if (fields_[i].Type == AdoType::Date && v.typeId() == QMetaType::QString) {
            const QDateTime dt = SqlDialect::ReadStoredDate(v.toString());
            if (dt.isValid()) v = dt;
        }
        row.values[i] = v;
    }
    return true;
}

namespace {
// Values bound for writing: dates as the text form SQLite keeps.
QVariant bindable(const QVariant& v, int dbType) {
    if (v.isNull() || !v.isValid()) return QVariant();
    if (dbType == 0) {
        if (v.typeId() == QMetaType::QDateTime) return SqlDialect::StoredDateText(v.toDateTime());
        if (v.typeId() == QMetaType::QDate) return SqlDialect::StoredDateText(QDateTime(v.toDate(), QTime(0, 0)));
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    } else if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? -1 : 0;
    }
    return v;
}
}  // namespace

// The insert of the columns set in dirty; rows added one after another set
// the same columns, so the text is built again only when they change.
const QString& Recordset::insertSql(const QBitArray& dirty) {
    if (!insertSql_.isEmpty() && insertDirty_ == dirty) return insertSql_;
    QStringList cols, marks;
    // The columns are walked just as insertRow walks them for its values, so the two must keep the
    // same order and the same test of dirty, or values would land in other columns.
    for (int i : tableFields()) {
        if (!dirty.testBit(i)) continue;
        cols << link_->quoteName(fields_[i].Name);
        marks << QStringLiteral("?");
    }
    const QString locator = link_->dbType == 1 ? QStringLiteral("ctid") : QStringLiteral("rowid");
    // With a and c set in table t this makes, quoting aside, INSERT INTO t (a,c) VALUES (?,?). An
    // empty column list is not valid there, so a row with nothing set uses DEFAULT VALUES.
    insertSql_ = QStringLiteral("INSERT INTO ") + link_->quoteName(table_);
    insertSql_ += cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                 : QStringLiteral(" (") + cols.join(u',') + QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    if (!appendOnly_) insertSql_ += QStringLiteral(" RETURNING *, ") + locator + QStringLiteral(" AS ostrel_loc__");
    insertDirty_ = dirty;
    return insertSql_;
}

bool Recordset::insertRow(Row& row) {
    QVariantList binds;
    binds.reserve(fields_.size());
    for (int i : tableFields())
        if (row.dirty.testBit(i)) binds << bindable(row.values[i], link_->dbType);
    const QString& sql = insertSql(row.dirty);
    if (appendOnly_) {
        QString error;
        if (!link_->append(sql, binds, error)) { failWith(error); return false; }
        return true;
    }
    // The rows a recordset adds one after another share one prepared
    // statement, kept by the connection.
    QSqlQuery& q = link_->keptWrite(sql)->query;
    QString error;
    if (!link_->run(q, sql, binds, 600, error)) { failWith(error); return false; }
    refreshFrom(q, row);
    link_->finished(q);
    return true;
}

bool Recordset::WriteHeldRows() {
    lastError_.clear();
    // The rows leave held_ before anything can fail: a refused or broken write does not put them
    // back, and the next call starts with what was held since.
    const QVector<HeldRow> held = std::move(held_);
    held_.clear();
    if (held.isEmpty()) return true;
    QString why;
    if (!writable(why)) { failWith(why); return false; }
    // The rows by the columns they set, each set in the order it first came.
    QVector<QBitArray> sets;
    QVector<QVector<QVector<QVariant>>> rowsOf;
    for (const HeldRow& row : held) {
        // Rows that set a, then a and b, then a again make two sets: rows 1 and 3 are inserted
        // first, then row 2, so the order is kept only within a set.
        qsizetype at = sets.indexOf(row.dirty);
        if (at < 0) {
            at = sets.size();
            sets << row.dirty;
            rowsOf.push_back({});
        }
        rowsOf[at] << row.values;
    }
    for (qsizetype s = 0; s < sets.size(); ++s)
        if (!insertHeld(sets[s], rowsOf[s])) return false;
    return true;
}

// The columns the rows set, less those whose every value is the one the
// column takes when left out (a line's many noughts): the engine builds
// and checks the same rows from fewer values. One column at least.
QVector<int> Recordset::heldColumns(const QBitArray& columns, const QVector<QVector<QVariant>>& rows) const {
    const OmittedValues& omitted = link_->omittedValuesOf(table_);
    QVector<int> fields;
    for (int i : tableFields()) {
        if (!columns.testBit(i)) continue;
        // A column is left out only if every row agrees: amounts 0, 0, 0 go when the omitted value
        // is 0, while 0, 0, 5 keep the column for all three rows.
        const auto left = omitted.constFind(fields_[i].Name.toLower());
        const bool leftOut = left != omitted.cend() && std::all_of(rows.cbegin(), rows.cend(), [&](const QVector<QVariant>& row) {
            return left->Matches(row[i]);
        });
        if (!leftOut) fields << i;
    }
    // With every column left out there would be nothing to list in a multi-row VALUES, so the
    // first one set comes back. The answer is empty only when the rows set no column of the table.
    if (fields.isEmpty())
        for (int i : tableFields())
            if (columns.testBit(i)) return {i};
    return fields;
}

bool Recordset::insertHeld(const QBitArray& columns, const QVector<QVector<QVariant>>& rows) {
    const QVector<int> fields = heldColumns(columns, rows);
    QStringList names, marks;
    for (int i : fields) {
        names << link_->quoteName(fields_[i].Name);
        marks << QStringLiteral("?");
    }
    QString error;
    if (fields.isEmpty()) {  // rows of defaults only: one statement each
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (!link_->append(insertSql(columns), {}, error)) { failWith(error); return false; }
        return true;
    }
    const QString head = QStringLiteral("INSERT INTO ") + link_->quoteName(table_) + QStringLiteral(" (") + names.join(u',') +
                         QStringLiteral(") VALUES ");
    const QString one = u'(' + marks.join(u',') + u')';
    // Rows per statement are held to the bind limit, at least 1 and at most 256: a limit of 999
    // and 10 fields allow 99. The branch above has returned for empty fields, so this does not
    // divide by zero.
    const qsizetype most = std::clamp<qsizetype>(link_->BindLimit() / fields.size(), 1, 256);
    for (qsizetype from = 0; from < rows.size();) {
        // Batches are powers of two, so the statement texts come in a few lengths only. With most
        // at 99, 100 rows go as 64, 32 and 4.
        qsizetype count = 1;
        while (count * 2 <= std::min(most, rows.size() - from)) count *= 2;
        QString sql = head;
        QVariantList binds;
        binds.reserve(count * fields.size());
        for (qsizetype r = from; r < from + count; ++r) {
            if (r > from) sql += u',';
            sql += one;
            for (int i : fields) binds << bindable(rows[r][i], link_->dbType);
        }
        if (!link_->append(sql, binds, error)) { failWith(error); return false; }
        from += count;
    }
    return true;
}

bool Recordset::updateRow(Row& row) {
    QStringList sets;
    QVariantList binds;
    for (int i : tableFields()) {
        if (!row.dirty.testBit(i)) continue;
        sets << link_->quoteName(fields_[i].Name) + QStringLiteral(" = ?");
        binds << bindable(row.values[i], link_->dbType);
    }
    // Only fields outside the table were changed: there is nothing to write, and Update keeps the
    // new values in memory as saved.
    if (sets.isEmpty()) return true;
    // Called after the SET list is built, because its values are bound after those of the SET
    // marks.
    const QString where = whereForRow(row, binds);
    if (where.isEmpty()) { failWith(QStringLiteral("无法确定要更新的行")); return false; }
    const QString locator = link_->dbType == 1 ? QStringLiteral("ctid") : QStringLiteral("rowid");
    const QString sql = QStringLiteral("UPDATE ") + link_->quoteName(table_) + QStringLiteral(" SET ") +
                        sets.join(u',') + QStringLiteral(" WHERE ") + where + QStringLiteral(" RETURNING *, ") +
                        locator + QStringLiteral(" AS ostrel_loc__");
    // A row saved again and again (a bill's header) sets the same columns:
    // one statement kept prepared for it, as the inserts are.
    QSqlQuery& q = link_->keptWrite(sql)->query;
    QString error;
    if (!link_->run(q, sql, binds, 600, error)) { failWith(error); return false; }
    const bool found = refreshFrom(q, row);
    link_->finished(q);
    if (!found) {
        failWith(QStringLiteral("要更新的行已被删除或修改"));
        return false;
    }
    return true;
}

bool Recordset::Update() {
    lastError_.clear();
    QString why;
    Row* target = nullptr;
    if (editRow_ >= 0) target = &rows_[editRow_];
    else if (!IsEOF() && !IsBOF() && rows_[visible_[pos_]].edited) target = &rows_[visible_[pos_]];
    if (!target) return true;
    if (!writable(why)) { failWith(why); return false; }
    // Held rows are sent later by WriteHeldRows, many to a statement; until then they are in held_
    // alone, and true here does not mean they are stored.
    if (target->added && appendOnly_ && holding_) {
        held_.push_back({std::move(target->values), std::move(target->dirty)});
        rows_.remove(editRow_);
        editRow_ = -1;
        return true;
    }
    if (target->added) {
        // On failure the row stays in editRow_ with its values, so that it can be corrected and
        // saved again or cancelled.
        if (!insertRow(*target)) return false;
        if (appendOnly_) {
            rows_.remove(editRow_);
            editRow_ = -1;
            return true;
        }
        target->added = false;
        target->dirty.fill(false);
        // The stored row is shown last, whatever the filter and sort in force, and becomes the
        // current one; they are applied to it when next set.
        const int added = editRow_;
        editRow_ = -1;
        visible_.push_back(added);
        pos_ = visible_.size() - 1;
        return true;
    }
    if (!updateRow(*target)) return false;
    target->edited = false;
    target->dirty.fill(false);
    target->original.clear();
    return true;
}

bool Recordset::Delete() {
    lastError_.clear();
    if (editRow_ >= 0) { CancelUpdate(); return true; }
    if (IsEOF() || IsBOF()) { failWith(QStringLiteral("没有当前行")); return false; }
    Row& row = rows_[visible_[pos_]];
    QString why;
    if (!writable(why)) { failWith(why); return false; }
    QVariantList binds;
    const QString where = whereForRow(row, binds);
    if (where.isEmpty()) { failWith(QStringLiteral("无法确定要删除的行")); return false; }
    QString sql = QStringLiteral("DELETE FROM ") + link_->quoteName(table_) + QStringLiteral(" WHERE ") + where;
    // Without a row id, a table of identical rows loses only one of them.
    if (!hasLocator_ && key_ < 0 && link_->dbType == 0)
        sql = QStringLiteral("DELETE FROM ") + link_->quoteName(table_) + QStringLiteral(" WHERE rowid IN (SELECT rowid FROM ") +
              link_->quoteName(table_) + QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1)");
    QSqlQuery q(link_->database());
    QString error;
    if (!link_->run(q, sql, binds, 600, error)) { failWith(error); return false; }
    // visible_ is left alone until the next move: reading the row throws, while MoveNext and
    // MovePrevious still start from its place.
    row.deleted = true;
    pendingDeleted_ = visible_[pos_];
    return true;
}

// ---------------------------------------------------------------- filter, sort, find

void Recordset::rebuildVisible() {
    // The list goes back to the order of rows_, filter and sort gone, so callers apply both again
    // where wanted. Deleted rows fall out here, which leaves no pending one to purge.
    visible_.clear();
    visible_.reserve(rows_.size());
    for (int i = 0; i < rows_.size(); ++i)
        if (!rows_[i].deleted) visible_.push_back(i);
    pendingDeleted_ = -1;
    justPurgedAt_ = -1;
}

bool Recordset::SetFilter(const QString& filter) {
    commitPendingMove();
    RecordsetFilter::Condition cond;
    if (!filter.trimmed().isEmpty() && !RecordsetFilter::Parse(filter, cond, lastError_)) return false;
    filter_ = filter.trimmed();
    rebuildVisible();
    if (!filter_.isEmpty()) {
        auto lookup = [this](int row) {
            return [this, row](const QString& field, bool& found) -> QVariant {
                const int i = FieldIndex(field);
                found = i >= 0;
                return found ? rows_[row].values[i] : QVariant();
            };
        };
        QVector<int> kept;
        for (int r : visible_)
            if (RecordsetFilter::Matches(cond, lookup(r))) kept << r;
        visible_ = kept;
    }
    // rebuildVisible lost the sorted order, so the sort is run again over the rows kept.
    if (!sort_.isEmpty()) SetSort(sort_);
    pos_ = 0;
    return true;
}

bool Recordset::SetSort(const QString& sort) {
    commitPendingMove();
    struct Key { int field; bool desc; };
    QVector<Key> keys;
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = part.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        bool desc = false;
        if (words.size() > 1) {
            // The last word is a direction only if it is asc or desc, otherwise it is put back as
            // part of the name: [Bill No] desc gives Bill No descending, and Bill No alone
            // ascends.
            const QString dir = words.takeLast();
            if (dir.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0) desc = true;
            else if (dir.compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0) words << dir;
        }
        QString name = words.join(u' ');
        if (name.startsWith(u'[') && name.endsWith(u']')) name = name.mid(1, name.size() - 2);
        const int f = FieldIndex(name);
        if (f < 0) { lastError_ = QStringLiteral("排序字段不存在：") + name; return false; }
        keys << Key{f, desc};
    }
    sort_ = sort.trimmed();
    if (keys.isEmpty()) {
        // Clearing the sort has to bring back the order of rows_, which the sorted visible_ no
        // longer holds: the list is rebuilt, through SetFilter if a filter is in force.
        const QString keepFilter = filter_;
        filter_.clear();
        if (!keepFilter.isEmpty()) return SetFilter(keepFilter);
        rebuildVisible();
        pos_ = 0;
        return true;
    }
    // Later keys count only where the earlier ones are equal. Sorting starts from the present
    // order of visible_ and is stable, so rows equal in each key keep the order they had before.
    std::stable_sort(visible_.begin(), visible_.end(), [&](int a, int b) {
        for (const Key& k : keys) {
            const int c = RecordsetFilter::Compare(rows_[a].values[k.field], rows_[b].values[k.field]);
            if (c != 0) return k.desc ? c > 0 : c < 0;
        }
        return false;
    });
    pos_ = 0;
    return true;
}

bool Recordset::Find(const QString& criteria, int skipRows, bool forward) {
    commitPendingMove();
    RecordsetFilter::Condition cond;
    if (!RecordsetFilter::Parse(criteria, cond, lastError_)) return false;
    // The search starts skipRows away from the cursor: at place 3, 0 tests the current row first,
    // 1 forward starts at 4 and 1 backward at 2.
    int i = pos_ + (forward ? skipRows : -skipRows);
    for (; i >= 0 && i < visible_.size(); i += forward ? 1 : -1) {
        const int r = visible_[i];
        auto lookup = [this, r](const QString& field, bool& found) -> QVariant {
            const int f = FieldIndex(field);
            found = f >= 0;
            return found ? rows_[r].values[f] : QVariant();
        };
        if (RecordsetFilter::Matches(cond, lookup)) { pos_ = i; return true; }
    }
    pos_ = forward ? visible_.size() : -1;
    return false;
}
