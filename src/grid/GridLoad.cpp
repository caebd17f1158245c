/*
 * Copies recordset fields into grid cells through a list that holds, per grid column, the index of
 * its field, negative for none. The plain, the distinct and the summing loader add rows and fill
 * them with WriteRecord; two further functions rewrite rows that exist. The loaders read records
 * by index, so they place the recordset's cursor themselves when they finish, and code that reads
 * on depends on that place. The summing loader adds up raw field values in LoadSums, writes them
 * to subtotal and total rows, and then derives the rates from the total row.
 */
#include "grid/GridLoad.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <QSet>
#include <cmath>

using Flex::FlexGrid;
using namespace GridCells;

namespace mdlGridEx {

namespace {

// Whether row r was just added, its cells empty.
enum class Row { Fresh, Kept };

// Writes the bound cells of grid row r from record i; a fresh row's cells
// of null values stay as they are, empty.
void WriteRecord(FlexGrid& grid, const Recordset& rs, const std::vector<int>& fields, int r, int i, Row row) {
    for (int c = 0; c < int(fields.size()); ++c) {
        if (fields[size_t(c)] < 0) continue;
        const QVariant& value = rs.At(i, fields[size_t(c)]);
        // In a kept row a null is written as well, or the cell's former text would stay and look
        // like the record's value.
        if (row == Row::Kept || !value.isNull()) grid.SetTextMatrix(r, c, ValueText(value));
    }
}

void MoveToEnd(Recordset& rs) {
    // MoveLast alone would leave the last record current; the step after it reaches the end.
    rs.MoveLast();
    rs.MoveNext();
}

// 0-based index of the current record, or the record count at the end.
int CurrentIndex(const Recordset& rs) {
    // AbsolutePosition counts from 1, so position 3 gives index 2; a position below 1 is raised to
    // index 0. At the end the record count makes a loop up to that count run no turn.
    return rs.IsEOF() ? rs.RecordCount() : std::max(rs.AbsolutePosition() - 1, 0);
}

}  // namespace

void LoadGridBySQL(FlexGrid& grid, DbLink& link, const QString& sql, bool clear, int outlineLevel, bool asNodes) {
    RecordsetPtr rs = link.OpenRecordset(sql);
    if (!rs) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("LoadGridBySQL"), QStringLiteral("[数据库应该升级]") + sql,
                             link.LastErrorText());
        return;
    }
    LoadGridByRs(grid, *rs, clear, outlineLevel, asNodes, 0);
}

void LoadGridByRs(FlexGrid& grid, Recordset& rs, bool clear, int outlineLevel, bool asNodes, int insertMode) {
    Ui::ProgressScope progress(QStringLiteral("开始加载数据"), !asNodes);
    // Clearing comes before the count test, so an empty result empties the grid too.
    if (clear) grid.SetRows(grid.FixedRows());
    const int count = rs.RecordCount();
    if (count < 1) return;
    const std::vector<int> fields = BoundFields(grid, rs);
    {
        RedrawOff quiet(grid);
        int r = grid.Rows();
        // When appending, the rows are made in one step and r walks through them. When inserting,
        // r is replaced on each turn by the row GridAddRow returns.
        if (insertMode < 1) grid.SetRows(r + count);
        for (int i = 0; i < count; ++i, ++r) {
            if (insertMode >= 1) r = GridAddRow(&grid, true);
            // Fixed rows are not counted: with 2 fixed rows, grid row 2 is numbered 1.
            grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
            WriteRecord(grid, rs, fields, r, i, insertMode < 1 ? Row::Fresh : Row::Kept);
            grid.SetIsSubtotal(r, asNodes);
            grid.SetRowOutlineLevel(r, outlineLevel);
            progress.Set(i + 1, count);
        }
    }
    MoveToEnd(rs);
    SetGridNumColWidth(grid);
    FitFigureColumns(grid);
}

QList<int> RewriteGridRowsByRs(FlexGrid& grid, const Recordset& rs, const QString& keyField,
                               const QHash<QString, int>& rowOf) {
    QList<int> written;
    const int key = rs.FieldIndex(keyField);
    if (key < 0) return written;
    const std::vector<int> fields = BoundFields(grid, rs);
    for (int i = 0; i < rs.RecordCount(); ++i) {
        // A value that is not listed gives -1, which the range test rejects together with fixed
        // rows and rows past the end. If two records share a key value, the later one wins and the
        // row is returned twice.
        const int r = rowOf.value(ValueText(rs.At(i, key)), -1);
        if (r < grid.FixedRows() || r >= grid.Rows()) continue;
        WriteRecord(grid, rs, fields, r, i, Row::Kept);
        written << r;
    }
    return written;
}

void LoadGridByRsEx(FlexGrid& grid, Recordset& rs, bool clear, const QStringList& keyFields) {
    if (clear) grid.SetRows(grid.FixedRows());
    const std::vector<int> fields = BoundFields(grid, rs);
    std::vector<int> keys;
    // Names the recordset lacks are dropped. Only when none is left does the first data column's
    // field serve as the key; that entry may be negative, hence the test when the key is built.
    for (const QString& name : keyFields)
        if (const int f = rs.FieldIndex(name); f >= 0) keys.push_back(f);
    if (keys.empty() && grid.FixedCols() < int(fields.size())) keys.push_back(fields[size_t(grid.FixedCols())]);
    QSet<QString> seen;
    {
        RedrawOff quiet(grid);
        for (int i = CurrentIndex(rs); i < rs.RecordCount(); ++i) {
            QString key;
            // The separator keeps field borders apart: "AB" with "C" and "A" with "BC" would
            // otherwise both read "ABC" and count as one value.
            for (const int f : keys)
                if (f >= 0) key += ValueText(rs.At(i, f)) + QChar(0x1f);
            key += QLatin1Char('K');
            if (seen.contains(key)) continue;
            seen.insert(key);
            const int r = grid.Rows();
            grid.SetRows(r + 1);
            grid.SetTextMatrix(r, 0, QString::number(r));
            WriteRecord(grid, rs, fields, r, i, Row::Fresh);
        }
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
}

void RefreshGridRowByRs(FlexGrid* grid, Recordset& rs, int row) {
    // Unlike the loaders, this reads the current record, so there must be one. The row number is
    // not checked; the caller has to pass an existing row.
    if (!grid || rs.RecordCount() < 1 || rs.IsEOF() || rs.IsBOF()) return;
    const std::vector<int> fields = BoundFields(*grid, rs);
    for (int c = 0; c < int(fields.size()); ++c) {
        if (fields[size_t(c)] < 0) continue;
        const QString text = ValueText(rs.Value(fields[size_t(c)]));
        if (grid->ColDataType(c) == Flex::DtBoolean)
            SetNumber(*grid, row, c, Vb::Val(text));
        else
            grid->SetTextMatrix(row, c, text);
    }
}

namespace {

// The running sums of a load: per added-up column, the records of the open
// group and everything the total counts. Records add their field values;
// the grid's texts are read only for rows that were there before the load.
class LoadSums {
public:
    // Must be built before the load adds its rows, since it takes in whatever rows the grid holds
    // at that moment. A column counts only if it has a field and IsSummed accepts it.
    LoadSums(const FlexGrid& grid, const std::vector<int>& fields, bool subtotals) : fields_(fields) {
        for (int c = 0; c < int(fields.size()); ++c)
            if (fields[size_t(c)] >= 0 && IsSummed(grid, c, false)) cols_.push_back(c);
        group_.assign(cols_.size(), 0.0);
        total_.assign(cols_.size(), 0.0);
        // Earlier rows count in the first group, and in the total unless
        // the total takes the records only (subtotal rows left out).
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            for (size_t k = 0; k < cols_.size(); ++k) {
                // With subtotals on, kept rows of 10 and 20 and their subtotal row of 30 start the
                // total at 30, not 60.
                const double v = Number(grid, r, cols_[k]);
                group_[k] += v;
                if (!subtotals || grid.RowData(r).toInt() != 1) total_[k] += v;
            }
    }
    void AddRecord(const Recordset& rs, int i) {
        for (size_t k = 0; k < cols_.size(); ++k) {
            const QVariant& value = rs.At(i, fields_[size_t(cols_[k])]);
            if (value.isNull()) continue;  // counts as 0
            const double v = ValueNumber(value);
            group_[k] += v;
            total_[k] += v;
        }
    }
    // Writes the group's sums into row r and starts the next group.
    void CloseGroup(FlexGrid& grid, int r) {
        // Only the group's sums go back to zero; the total runs on through all groups.
        Write(grid, r, group_);
        group_.assign(cols_.size(), 0.0);
    }
    void WriteTotal(FlexGrid& grid, int r) const { Write(grid, r, total_); }

private:
    void Write(FlexGrid& grid, int r, const std::vector<double>& sums) const {
        for (size_t k = 0; k < cols_.size(); ++k) SetNumber(grid, r, cols_[k], sums[k]);
    }
    // A reference, not a copy: the caller's field list must outlive this object.
    const std::vector<int>& fields_;
    // Grid column numbers; entry k of both sum lists belongs to entry k here.
    std::vector<int> cols_;
    std::vector<double> group_, total_;
};

// The rate columns of a total row, worked out from the totals they rest on.
void SetRates(FlexGrid& grid, int r) {
    // The sums must already stand in row r, because the rates are worked out from its cells. The
    // tests for an index above 0 rule out both a missing column and column 0, the row numbers.
    const auto col = [&](const char* key) { return grid.ColIndex(QString::fromLatin1(key)); };
    const auto total = [&](int c) { return Number(grid, r, c); };
    const int perLR = col("PerSumLR"), lr = col("SumLR"), real = col("SumRealPrice");
    // A percentage: 20 over 80 gives 25. With a zero divisor the cell keeps its text.
    if (perLR > 0 && lr > 0 && real > 0 && total(real) != 0) SetNumber(grid, r, perLR, total(lr) * 100 / total(real));
    const auto quotient = [&](int rate, int inc, int pre) {
        if (rate <= 0 || pre <= 0) return;
        // A zero base cannot be divided by; the cell then gets the fixed text, even if the
        // increase column is missing.
        if (total(pre) == 0)
            grid.SetTextMatrix(r, rate, QStringLiteral("100"));
        else if (inc > 0)
            SetNumber(grid, r, rate, total(inc) / total(pre));
    };
    // A profit rate is the profit of the total over its income.
    const int perYK = col("PerYK"), yk = col("YKMoney"), in = col("InMoney");
    if (perYK > 0 && yk > 0 && in > 0 && total(in) != 0) SetNumber(grid, r, perYK, total(yk) / total(in));
    quotient(col("PerAmount"), col("IncAmount"), col("PreAmount"));
    quotient(col("PerSumPrice"), col("IncSumPrice"), col("PreSumPrice"));
}

}  // namespace

bool LoadGridByRsSum(FlexGrid& grid, Recordset& rs, bool subtotals, bool total, bool clear, int mergeMode,
                     int pageNo, int pageSize) {
    WaitCursor wait;
    grid.SetMergeCells(mergeMode == 1 ? Flex::MergeRestrictColumns : Flex::MergeFixedOnly);
    if (clear) grid.SetRows(grid.FixedRows());
    const int labelCol = LabelCol(grid);
    const std::vector<int> fields = BoundFields(grid, rs);
    // Without a field for column 1 each record has the same empty group value, so the whole load
    // forms one group.
    const int groupField = 1 < int(fields.size()) ? rs.FieldIndex(grid.ColKey(1)) : -1;
    const int fixedRows = grid.FixedRows();
    const int count = rs.RecordCount();
    if (count < 1) return false;

    RedrawOff quiet(grid);
    LoadSums sums(grid, fields, subtotals);
    const auto addRow = [&] {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        return r;
    };
    // Subtotals between groups take a number in the row sequence; the last one, closed after the
    // loop, gets none. Row data 1 lets a later load recognise the row and keep it out of its
    // total.
    const auto closeGroup = [&](bool numbered) {
        const int r = addRow();
        sums.CloseGroup(grid, r);
        grid.SetRowData(r, 1);
        if (numbered) grid.SetTextMatrix(r, 0, QString::number(r - fixedRows + 1));
        grid.SetTextMatrix(r, labelCol, kSubtotalLabel);
    };

    // Page 3 of 50 starts at index 100; page numbers below 1 count as page 1.
    const int first = pageSize != 0 ? std::max(pageNo - 1, 0) * pageSize : 0;
    int loaded = 0;
    bool anyGroup = false;
    QString previous;
    int i = first;
    for (; i < count; ++i) {
        if (subtotals) {
            const QString group = groupField >= 0 ? ValueText(rs.At(i, groupField)) : QString();
            // Only neighbouring records are compared, so they must come sorted by the group field:
            // A, A, B gives two groups, but A, B, A gives three.
            if (anyGroup && group != previous) closeGroup(true);
            previous = group;
            anyGroup = true;
        }
        const int r = addRow();
        WriteRecord(grid, rs, fields, r, i, Row::Fresh);
        sums.AddRecord(rs, i);
        grid.SetRowData(r, 0);
        grid.SetTextMatrix(r, 0, QString::number(r - fixedRows + 1));
        ++loaded;
        if (pageSize >= 2 && loaded >= pageSize) {
            // Steps past the record just loaded, so that i is the next unread one. After a first
            // page of 50, i is 50 and the cursor is set to position 51, counted from 1.
            ++i;
            break;
        }
    }
    if (i >= count)
        MoveToEnd(rs);
    else
        rs.SetAbsolutePosition(i + 1);

    // Reached with no data rows when a cleared grid is asked for a page beyond the last record; no
    // subtotal or total row is added then.
    if (grid.Rows() == fixedRows) return false;
    // The loop closes a group only when the next one begins, so the last group is still open here.
    if (subtotals) closeGroup(false);
    if (total) {
        const int r = addRow();
        grid.SetTextMatrix(r, labelCol, kTotalLabel);
        // These sums cover the records loaded here, not those of other pages; WriteTotalRow can
        // replace them with sums of the whole result.
        sums.WriteTotal(grid, r);
        SetRates(grid, r);
    }
    SetGridNumColWidth(grid);
    FitFigureColumns(grid);
    return true;
}

std::vector<SummedColumn> SummedColumns(const FlexGrid& grid, const Recordset& rs) {
    const std::vector<int> fields = BoundFields(grid, rs);
    const QStringList names = rs.FieldNames();
    std::vector<SummedColumn> out;
    // The same test as in LoadSums, so the list names the same columns in the same order as the
    // total row.
    for (int c = 0; c < int(fields.size()); ++c)
        if (fields[size_t(c)] >= 0 && IsSummed(grid, c, false)) out.push_back({c, names.value(fields[size_t(c)])});
    return out;
}

void WriteTotalRow(FlexGrid& grid, int r, const std::vector<SummedColumn>& cols, const std::vector<double>& sums) {
    // Stops at the shorter list; columns without a sum keep their text. The rates follow, as they
    // are read from the new sums.
    for (size_t k = 0; k < cols.size() && k < sums.size(); ++k) SetNumber(grid, r, cols[k].col, sums[k]);
    SetRates(grid, r);
}

}  // namespace mdlGridEx
