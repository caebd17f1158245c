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

}  // namespace

void ReportPages::Open(DbLink& db, const QString& body, const QString& orderBy) {
    Close();
    db_ = &db;
    body_ = body;
    orderBy_ = orderBy;
}

void ReportPages::Close() {
    db_ = nullptr;
    body_.clear();
    orderBy_.clear();
    counted_ = false;
    summed_.clear();
    rows_ = 0;
    sums_.clear();
}

RecordsetPtr ReportPages::Page(int pageNo, int pageSize) const {
    if (!db_) throw std::runtime_error("报表的查询没有打开");
    const int offset = std::max(pageSize == 1 ? pageNo - 1 : (pageNo - 1) * pageSize, 0);
    QString sql = body_ + orderBy_;
    // Size 1 reads to the end; a limit the engines share stands for "no limit".
    sql += QStringLiteral(" Limit ") + QString::number(pageSize >= 2 ? pageSize : std::numeric_limits<int>::max()) +
           QStringLiteral(" Offset ") + QString::number(offset);
    return readOnly(*db_, sql);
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
