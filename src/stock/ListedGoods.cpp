/*
 * Finds the goods behind listed rows and reads their records in batches. ListedGoods works in
 * passes: lines already on the rows, then records read by id from the grid's source, then the
 * row's cells for whatever is still empty. Results are tied to their rows by place in the rows
 * vector, so the order of the passes and the sizes must stay in step. ReadGoodsRecords knows
 * nothing of grids and hands each record to a callback.
 */
#include "stock/ListedGoods.h"

#include "bills/RowValues.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <algorithm>

namespace mdlMtl {

namespace {

// The source is kept as a property of the grid itself, so it needs no table of grids beside it.
constexpr char kSourceProperty[] = "goodsListSource";

// Ids a read: short enough for any engine's statement, long enough that a
// catalogue takes few round trips.
constexpr size_t kIdsPerRead = 2000;

bool IsDataRow(const Flex::FlexGrid& grid, int row) { return row >= grid.FixedRows() && row < grid.Rows(); }

}  // namespace

void SetListSource(Flex::FlexGrid& grid, const QString& source) { grid.setProperty(kSourceProperty, source); }

QString ListSource(const Flex::FlexGrid& grid) { return grid.property(kSourceProperty).toString(); }

int RowGoodsId(const Flex::FlexGrid& grid, int row) {
    if (!IsDataRow(grid, row)) return 0;
    // A kept line's ID is returned as it is, so a new line may give -1; ListedGoods therefore
    // tests for an id above 0.
    if (const MtlPtr line = RowMtl(grid, row)) return line->ID;
    // Row data that is no positive number falls through to the ID cell.
    if (const int id = grid.RowData(row).toInt(); id > 0) return id;
    const int col = grid.ColIndex(QLatin1String("ID"));
    return col > 0 ? RowValues::WholeNumber(grid.TextMatrix(row, col)) : 0;
}

bool ReadGoodsRecords(DbLink& db, const QString& source, const std::vector<int>& ids,
                      const std::function<void(Recordset&)>& each, const QStringList& columns) {
    const QString from = Sql::Name(source);
    if (from.isEmpty()) return false;
    QStringList names;
    for (const QString& column : columns) {
        names << Sql::Name(column);
        // Names are checked before the first statement, so a refused column means nothing is read
        // at all.
        if (names.back().isEmpty()) return false;
    }
    const QString select = QStringLiteral("Select ") + (names.isEmpty() ? QStringLiteral("*") : names.join(u','));
    std::vector<int> sorted = ids;
    // The range, the binary search and the batches below need ascending ids without duplicates.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // With 4500 ids the batches hold 2000, 2000 and 500.
    for (size_t first = 0; first < sorted.size(); first += kIdsPerRead) {
        const auto begin = sorted.begin() + qsizetype(first);
        const auto end = sorted.begin() + qsizetype(std::min(sorted.size(), first + kIdsPerRead));
        // Worked in 64 bits, as the distance between two int ids can exceed an int. Ids 3, 4 and 7
        // have count 3 and span 5, at most 6, so they are read as a range; ids 3 and 50 have span
        // 48, over 4, so they are listed.
        const qint64 count = end - begin, span = qint64(*(end - 1)) - *begin + 1;
        // Ids close together (a whole group, the whole catalogue) are read as
        // their range: a long list of ids costs more to prepare than the
        // few records in between that nobody asked for.
        QString where;
        if (span <= 2 * count) {
            where = QStringLiteral("ID>=") + QString::number(*begin) + QStringLiteral(" And ID<=") + QString::number(*(end - 1));
        } else {
            QStringList list;
            for (auto it = begin; it != end; ++it) list << QString::number(*it);
            where = QStringLiteral("ID In (") + list.join(u',') + u')';
        }
        const RecordsetPtr rs = db.OpenRecordset(select + QStringLiteral(" From ") + from + QStringLiteral(" Where ") + where);
        // Records of earlier batches have already been handed over when a later one fails.
        if (!rs) return false;
        const int idField = rs->FieldIndex(QStringLiteral("ID"));
        // Drops the neighbours a range brings along, such as 5 and 6 for ids 3, 4 and 7. Without
        // an ID column this cannot be checked and every record is passed on.
        for (; !rs->IsEOF(); rs->MoveNext())
            if (idField < 0 || std::binary_search(begin, end, rs->Value(idField).toInt())) each(*rs);
    }
    return true;
}

std::vector<MtlPtr> ListedGoods(Flex::FlexGrid& grid, const std::vector<int>& rows, DbLink* db, bool keep) {
    std::vector<MtlPtr> lines(rows.size());
    std::vector<std::pair<int, size_t>> wanted;  // goods id, place in rows
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!IsDataRow(grid, rows[i])) continue;
        lines[i] = RowMtl(grid, rows[i]);
        if (lines[i]) continue;
        if (const int id = RowGoodsId(grid, rows[i]); id > 0) wanted.push_back({id, i});
    }
    const QString source = ListSource(grid);
    if (db && !source.isEmpty() && !wanted.empty()) {
        // Brings rows of the same goods together, which both the duplicate test below and
        // equal_range rely on.
        std::sort(wanted.begin(), wanted.end());
        std::vector<int> ids;
        for (const auto& [id, place] : wanted)
            if (ids.empty() || ids.back() != id) ids.push_back(id);
        const bool read = ReadGoodsRecords(*db, source, ids, [&](Recordset& rs) {
            auto line = std::make_shared<clsMtl>();
            line->Serial(true, rs);
            line->IsSaved = true;
            // Only the id is compared; the 0 merely completes the pair. If places 0 and 5 both
            // want id 12, both receive the same line object, so a change to one shows in the
            // other.
            const auto same = std::equal_range(wanted.begin(), wanted.end(), std::pair{line->ID, size_t(0)},
                                               [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto it = same.first; it != same.second; ++it) lines[it->second] = line;
        });
        // A failed read is logged but does not stop the call: lines already read are used and the
        // other rows fall back to their cells.
        if (!read) mdlFile::WriteErrLog("mdlMtl", QStringLiteral("ListedGoods"), source, db->LastErrorText());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (lines[i] || !IsDataRow(grid, rows[i])) continue;
        lines[i] = std::make_shared<clsMtl>();
        UpdateGridRowToMtl(grid, rows[i], *lines[i]);
    }
    // The line replaces the goods id in the row data, and RowGoodsId then takes the id from the
    // line. Rows that already hold a line are not touched.
    if (keep)
        for (size_t i = 0; i < rows.size(); ++i)
            if (lines[i] && !RowMtl(grid, rows[i])) SetRowMtl(grid, rows[i], lines[i]);
    return lines;
}

MtlPtr ListedGoods(Flex::FlexGrid& grid, int row, DbLink* db, bool keep) {
    return ListedGoods(grid, std::vector<int>{row}, db, keep).front();
}

}  // namespace mdlMtl
