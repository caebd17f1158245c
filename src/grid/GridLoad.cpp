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

// Writes the bound cells of grid row r from record i.
void WriteRecord(FlexGrid& grid, const Recordset& rs, const std::vector<int>& fields, int r, int i) {
    for (int c = 0; c < int(fields.size()); ++c)
        if (fields[size_t(c)] >= 0) grid.SetTextMatrix(r, c, ValueText(rs.At(i, fields[size_t(c)])));
}

void MoveToEnd(Recordset& rs) {
    rs.MoveLast();
    rs.MoveNext();
}

// 0-based index of the current record, or the record count at the end.
int CurrentIndex(const Recordset& rs) {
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
    if (clear) grid.SetRows(grid.FixedRows());
    const int count = rs.RecordCount();
    if (count < 1) return;
    const std::vector<int> fields = BoundFields(grid, rs);
    {
        RedrawOff quiet(grid);
        int r = grid.Rows();
        if (insertMode < 1) grid.SetRows(r + count);
        for (int i = 0; i < count; ++i, ++r) {
            if (insertMode >= 1) r = GridAddRow(&grid, true);
            grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
            WriteRecord(grid, rs, fields, r, i);
            grid.SetIsSubtotal(r, asNodes);
            grid.SetRowOutlineLevel(r, outlineLevel);
            progress.Set(i + 1, count);
        }
    }
    MoveToEnd(rs);
    SetGridNumColWidth(grid);
}

void LoadGridByRsEx(FlexGrid& grid, Recordset& rs, bool clear) {
    if (clear) grid.SetRows(grid.FixedRows());
    const std::vector<int> fields = BoundFields(grid, rs);
    const int keyField = grid.FixedCols() < int(fields.size()) ? fields[size_t(grid.FixedCols())] : -1;
    QSet<QString> seen;
    {
        RedrawOff quiet(grid);
        for (int i = CurrentIndex(rs); i < rs.RecordCount(); ++i) {
            const QString key = (keyField >= 0 ? ValueText(rs.At(i, keyField)) : QString()) + QLatin1Char('K');
            if (seen.contains(key)) continue;
            seen.insert(key);
            const int r = grid.Rows();
            grid.SetRows(r + 1);
            grid.SetTextMatrix(r, 0, QString::number(r));
            WriteRecord(grid, rs, fields, r, i);
        }
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
}

void RefreshGridRowByRs(FlexGrid* grid, Recordset& rs, int row) {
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

// Adds up the rows first..last of the columns that add up into row target,
// leaving out the subtotal rows when asked: the records then count once,
// and a subtotal whose cell carries the label cannot drop out of the total.
void SumRowsInto(FlexGrid& grid, const std::vector<int>& fields, int first, int last, int target,
                 bool skipSubtotals) {
    for (int c = 0; c < int(fields.size()); ++c) {
        if (fields[size_t(c)] < 0 || !AddsUp(grid, c)) continue;
        double sum = Number(grid, target, c);
        for (int r = first; r <= last; ++r)
            if (!skipSubtotals || grid.RowData(r).toInt() != 1) sum += Number(grid, r, c);
        SetNumber(grid, target, c, sum);
    }
}

// The rate columns of a total row, worked out from the totals they rest on.
void SetRates(FlexGrid& grid, int r) {
    const auto col = [&](const char* key) { return grid.ColIndex(QString::fromLatin1(key)); };
    const auto total = [&](int c) { return Number(grid, r, c); };
    const int perLR = col("PerSumLR"), lr = col("SumLR"), real = col("SumRealPrice");
    if (perLR > 0 && lr > 0 && real > 0 && total(real) != 0) SetNumber(grid, r, perLR, total(lr) * 100 / total(real));
    const auto quotient = [&](int rate, int inc, int pre) {
        if (rate <= 0 || pre <= 0) return;
        if (total(pre) == 0)
            grid.SetTextMatrix(r, rate, QStringLiteral("100"));
        else if (inc > 0)
            SetNumber(grid, r, rate, total(inc) / total(pre));
    };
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
    const int groupField = 1 < int(fields.size()) ? rs.FieldIndex(grid.ColKey(1)) : -1;
    const int fixedRows = grid.FixedRows();
    const int count = rs.RecordCount();
    if (count < 1) return false;

    RedrawOff quiet(grid);
    int groupStart = fixedRows;
    const auto addRow = [&] {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        return r;
    };
    const auto closeGroup = [&](bool numbered) {
        const int last = grid.Rows() - 1;
        const int r = addRow();
        SumRowsInto(grid, fields, groupStart, last, r, false);
        grid.SetRowData(r, 1);
        if (numbered) grid.SetTextMatrix(r, 0, QString::number(r - fixedRows + 1));
        grid.SetTextMatrix(r, labelCol, kSubtotalLabel);
        groupStart = r + 1;
    };

    const int first = pageSize != 0 ? std::max(pageNo - 1, 0) * pageSize : 0;
    int loaded = 0;
    bool anyGroup = false;
    QString previous;
    int i = first;
    for (; i < count; ++i) {
        if (subtotals) {
            const QString group = groupField >= 0 ? ValueText(rs.At(i, groupField)) : QString();
            if (anyGroup && group != previous) closeGroup(true);
            previous = group;
            anyGroup = true;
        }
        const int r = addRow();
        WriteRecord(grid, rs, fields, r, i);
        grid.SetRowData(r, 0);
        grid.SetTextMatrix(r, 0, QString::number(r - fixedRows + 1));
        ++loaded;
        if (pageSize >= 2 && loaded >= pageSize) {
            ++i;
            break;
        }
    }
    if (i >= count)
        MoveToEnd(rs);
    else
        rs.SetAbsolutePosition(i + 1);

    if (grid.Rows() == fixedRows) return false;
    if (subtotals) closeGroup(false);
    if (total) {
        const int r = addRow();
        grid.SetTextMatrix(r, labelCol, kTotalLabel);
        SumRowsInto(grid, fields, fixedRows, r - 1, r, subtotals);
        SetRates(grid, r);
    }
    SetGridNumColWidth(grid);
    return true;
}

}  // namespace mdlGridEx
