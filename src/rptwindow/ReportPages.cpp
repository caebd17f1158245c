#include "rptwindow/ReportPages.h"

#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// The report's statement is the user's text: it may read, never write.
RecordsetPtr readOnly(DbLink& db, const QString& sql) {
    RecordsetPtr rs = db.OpenReadOnly(sql);
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    return rs;
}

// The terms of an Order By split at its own commas (not those inside
// brackets or quotes).
QStringList orderTerms(const QString& orderBy) {
    QString text = orderBy.trimmed();
    if (text.left(8).compare(QLatin1String("order by"), Qt::CaseInsensitive) == 0) text = text.mid(8);
    QStringList terms;
    int depth = 0;
    bool quoted = false;
    QString term;
    for (const QChar c : text) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u'(') ++depth;
        if (!quoted && c == u')') --depth;
        if (!quoted && depth == 0 && c == u',') {
            terms << term.trimmed();
            term.clear();
        } else {
            term += c;
        }
    }
    if (!term.trimmed().isEmpty()) terms << term.trimmed();
    return terms;
}

QString keyAlias(size_t i) { return QStringLiteral("PageKey") + QString::number(i); }

// An empty value sorts below every other on both engines (their own
// defaults differ), so that a page's bound orders every row. The row key
// is never empty: its plain order lets the engine walk its index.
QString orderOf(const QString& expression, bool descending, bool nullable) {
    if (!nullable) return descending ? expression + QStringLiteral(" Desc") : expression;
    return expression + (descending ? QStringLiteral(" Desc Nulls Last") : QStringLiteral(" Nulls First"));
}

// The rows whose value of the term is above (below) the bound's, an empty
// value being below all.
QString beyond(const QString& column, const QVariant& bound, bool above, bool nullable) {
    if (bound.isNull()) return above ? column + QStringLiteral(" Is Not Null") : QStringLiteral("1=0");
    const QString value = Sql::Value(bound);
    if (above) return column + QStringLiteral(" > ") + value;
    if (!nullable) return column + QStringLiteral(" < ") + value;
    return u'(' + column + QStringLiteral(" < ") + value + QStringLiteral(" Or ") + column + QStringLiteral(" Is Null)");
}

QString equal(const QString& column, const QVariant& bound) {
    return bound.isNull() ? column + QStringLiteral(" Is Null") : column + QStringLiteral(" = ") + Sql::Value(bound);
}

}  // namespace

void ReportPages::Open(DbLink& db, const QString& body, const QString& orderBy, const QStringList& rowKey) {
    Close();
    db_ = &db;
    body_ = body;
    order_ = orderBy;
    if (rowKey.isEmpty()) return;
    // The statement's order ended by the row key: two rows never tie, so
    // every read sees the rows in the same order.
    QStringList terms = orderTerms(orderBy);
    const qsizetype ownTerms = terms.size();
    for (const QString& column : rowKey)
        if (!terms.contains(column, Qt::CaseInsensitive)) terms << column;
    QStringList ordered;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const QString& term = terms[i];
        const QString lowered = term.toLower();
        Term t{term, lowered.endsWith(QLatin1String(" desc")), i < ownTerms};
        if (t.descending || lowered.endsWith(QLatin1String(" asc"))) t.expression = term.left(term.lastIndexOf(u' ')).trimmed();
        bool number = false;
        t.expression.toInt(&number);
        // A term by column position names no value a key could hold.
        if (number) keyed_ = false;
        ordered << orderOf(t.expression, t.descending, t.nullable);
        terms_.push_back(t);
    }
    order_ = QStringLiteral(" Order By ") + ordered.join(QStringLiteral(", "));
}

void ReportPages::Close() {
    db_ = nullptr;
    body_.clear();
    order_.clear();
    terms_.clear();
    keyed_ = true;
    edges_.clear();
    edgesSize_ = 0;
    counted_ = false;
    summed_.clear();
    rows_ = 0;
    sums_.clear();
}

RecordsetPtr ReportPages::byOffset(int offset, int limit) const {
    return readOnly(*db_, body_ + order_ + QStringLiteral(" Limit ") + QString::number(limit) + QStringLiteral(" Offset ") +
                              QString::number(offset));
}

// The rows after the bound in the pages' order (reversed: the rows before
// it, nearest first, handed back in the pages' order), or from the offset;
// the keys ride along as the leading columns and are left off the rows.
RecordsetPtr ReportPages::byKey(const QVariantList* bound, bool reversed, int limit, int offset, Edges& edges) const {
    QString keys, order, after;
    for (size_t i = 0; i < terms_.size(); ++i) {
        const QString column = QStringLiteral("P.") + keyAlias(i);
        keys += terms_[i].expression + QStringLiteral(" As ") + keyAlias(i) + QStringLiteral(", ");
        const bool descending = terms_[i].descending != reversed;
        order += (i ? QStringLiteral(", ") : QStringLiteral(" Order By ")) + orderOf(column, descending, terms_[i].nullable);
        if (!bound) continue;
        // Equal on the terms before, beyond the bound on this one.
        QString term;
        for (size_t j = 0; j < i; ++j)
            term += equal(QStringLiteral("P.") + keyAlias(j), (*bound)[qsizetype(j)]) + QStringLiteral(" And ");
        term += beyond(column, (*bound)[qsizetype(i)], !descending, terms_[i].nullable);
        after += (i ? QStringLiteral(" Or (") : QStringLiteral(" Where (")) + term + u')';
    }
    const QString select = body_.trimmed();
    const QString sql = QStringLiteral("Select * From (Select ") + keys + select.mid(7) + QStringLiteral(") P") + after +
                        order + QStringLiteral(" Limit ") + QString::number(limit) + QStringLiteral(" Offset ") +
                        QString::number(offset);
    const RecordsetPtr rs = readOnly(*db_, sql);
    const int keyCount = int(terms_.size());
    QVector<FieldInfo> fields;
    for (int i = keyCount; i < rs->FieldCount(); ++i) fields << rs->Field(i);
    QVector<QVector<QVariant>> rows;
    std::vector<QVariantList> rowKeys;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        QVector<QVariant> row;
        QVariantList key;
        for (int i = 0; i < rs->FieldCount(); ++i) (i < keyCount ? key : row) << rs->Value(i);
        rows << std::move(row);
        rowKeys.push_back(std::move(key));
    }
    if (reversed) {
        std::reverse(rows.begin(), rows.end());
        std::reverse(rowKeys.begin(), rowKeys.end());
    }
    if (!rowKeys.empty()) edges = Edges{rowKeys.front(), rowKeys.back()};
    RecordsetPtr page = Recordset::FromQuery(nullptr, std::move(fields), std::move(rows), QString(), false);
    if (page->RecordCount()) page->MoveFirst();
    return page;
}

// The page from the keys of a page beside it, the last page from the end,
// any other by its offset; the keys of its own edges kept for the next move.
RecordsetPtr ReportPages::keyedPage(int pageNo, int pageSize) const {
    if (edgesSize_ != pageSize) {
        edges_.clear();
        edgesSize_ = pageSize;
    }
    const auto edgesOf = [&](int page) { return edges_.count(page) ? edges_.at(page) : Edges{}; };
    const Edges before = edgesOf(pageNo - 1), after = edgesOf(pageNo + 1);
    const int lastPage = counted_ ? (rows_ + pageSize - 1) / pageSize : 0;
    Edges edges;
    RecordsetPtr page;
    if (pageNo == 1)
        page = byKey(nullptr, false, pageSize, 0, edges);
    else if (!before.last.isEmpty())
        page = byKey(&before.last, false, pageSize, 0, edges);
    else if (!after.first.isEmpty())
        page = byKey(&after.first, true, pageSize, 0, edges);
    else if (pageNo == lastPage)
        page = byKey(nullptr, true, rows_ - (lastPage - 1) * pageSize, 0, edges);
    else
        page = byKey(nullptr, false, pageSize, (pageNo - 1) * pageSize, edges);
    if (page->RecordCount()) edges_[pageNo] = edges;
    return page;
}

RecordsetPtr ReportPages::Page(int pageNo, int pageSize) const {
    if (!db_) throw std::runtime_error("报表的查询没有打开");
    // Size 1 reads to the end; a limit the engines share stands for "no limit".
    if (pageSize < 2) return byOffset(std::max(pageNo - 1, 0), std::numeric_limits<int>::max());
    if (keyed_ && !terms_.empty()) {
        try {
            return keyedPage(std::max(pageNo, 1), pageSize);
        } catch (const std::exception&) {
            // A term only the statement's own columns name (an alias) cannot
            // be read beside them: the pages go by offset, in the same order.
            keyed_ = false;
        }
    }
    return byOffset(std::max(pageNo - 1, 0) * pageSize, pageSize);
}

void ReportPages::count(const QStringList& summed) const {
    if (!db_) throw std::runtime_error("报表的查询没有打开");
    if (counted_ && summed_ == summed) return;
    QString sql = QStringLiteral("Select Count(*)");
    for (const QString& field : summed) {
        const QString name = Sql::Name(field);
        // A field name the quoting refuses fails the statement: its sum is left out instead.
        sql += name.isEmpty() ? QStringLiteral(", 0") : QStringLiteral(", Sum(R.") + name + u')';
    }
    const RecordsetPtr rs = readOnly(*db_, sql + QStringLiteral(" From (") + body_ + QStringLiteral(") R"));
    rows_ = rs->IsEOF() ? 0 : rs->Value(0).toInt();
    sums_.assign(size_t(summed.size()), 0.0);
    for (int k = 0; k < summed.size() && !rs->IsEOF(); ++k) sums_[size_t(k)] = GridCells::ValueNumber(rs->Value(k + 1));
    summed_ = summed;
    counted_ = true;
}

int ReportPages::RecordCount(const QStringList& summed) const {
    if (!counted_) count(summed);
    return rows_;
}

const std::vector<double>& ReportPages::Sums(const QStringList& summed) const {
    count(summed);
    return sums_;
}

RecordsetPtr ReportPages::LoadPage(Flex::FlexGrid& grid, int pageNo, int pageSize, bool subtotals, bool total,
                                   int mergeMode, bool* loaded) const {
    RecordsetPtr page = Page(pageNo, pageSize);
    std::vector<mdlGridEx::SummedColumn> summed;
    if (total) summed = mdlGridEx::SummedColumns(grid, *page);
    QStringList fields;
    for (const mdlGridEx::SummedColumn& column : summed) fields << column.field;
    RecordCount(fields);
    const bool any = mdlGridEx::LoadGridByRsSum(grid, *page, subtotals, total, true, mergeMode, 1, 0);
    if (any && total) mdlGridEx::WriteTotalRow(grid, grid.Rows() - 1, summed, Sums(fields));
    if (loaded) *loaded = any;
    return page;
}
