/*
 * Paints whole rows by what one of their cells says, and works out page counts for list captions.
 * GridSetColor reads the colouring columns from gDbSys, then PaintByColumn looks up each cell in
 * the colour map that GetDicColorKey loads from gDbAdo. Those maps stay in one cache keyed by list
 * code alone, so ResetDicColorKeys has to be called when gDbAdo moves to another account set, or
 * the old colours would be used.
 */
#include "grid/GridColours.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QLabel>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

constexpr qint64 kGreen = 0xFF00;

QHash<QString, ColourKeys>& ColourCache() {
    static QHash<QString, ColourKeys> cache;
    return cache;
}

void PaintRow(FlexGrid& grid, int r, qint64 colour) {
    grid.SetCell(Flex::CellProp::BackColor, r, grid.FixedCols(), r, grid.Cols() - 1, colour);
}

// False when the painting is to stop (no colour list, or no such column).
bool PaintByColumn(FlexGrid& grid, const QString& key) {
    const std::optional<ColourKeys> colours = GetDicColorKey(key);
    if (!colours) return false;
    const int c = grid.ColIndex(key);
    if (c < 0) return false;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // The lookup is case-sensitive: a cell with "A" is looked up as "KA". A row without a
        // match keeps its present colour, perhaps from an earlier column.
        const auto it = colours->constFind(QLatin1Char('K') + grid.TextMatrix(r, c));
        if (it != colours->cend()) PaintRow(grid, r, *it);
    }
    return true;
}

void PaintDoneRows(FlexGrid& grid) {
    const int c = grid.ColIndex(QStringLiteral("FlagE"));
    if (c <= 0) return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (Vb::Val(grid.TextMatrix(r, c)) == 1) PaintRow(grid, r, kGreen);
}

}  // namespace

void GridSetColor(FlexGrid& grid, int gridType) {
    if (!gDbSys) return;
    // The later colouring column wins, so the columns come in the order they
    // were set up: a server returns an updated row wherever it stored it.
    RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where GridType =") +
                                            Sql::Num(gridType) + QStringLiteral(" And FlagC>0 Order By ID"));
    if (!rs) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridSetColor"), {}, gDbSys->LastErrorText());
        return;
    }
    // A false ends the whole method: later columns are not painted and the "FlagE" rows below are
    // not reached.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        if (!PaintByColumn(grid, rs->ValueOr(QStringLiteral("Key"), QString()).toString())) return;
    // Runs last, so green replaces a colour from any list.
    if (gridType == 4249 || gridType == 4251) PaintDoneRows(grid);
}

std::optional<ColourKeys> GetDicColorKey(const QString& listCode) {
    const auto cached = ColourCache().constFind(listCode);
    if (cached != ColourCache().cend()) return *cached;
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(
                                   QStringLiteral("SELECT Pub_TypeDetail.*, Pub_TypeList.Code") +
                                   QStringLiteral(" FROM Pub_TypeDetail INNER JOIN Pub_TypeList ON "
                                                  "Pub_TypeDetail.ObjID = Pub_TypeList.ID ") +
                                   QStringLiteral(" Where Pub_TypeList.Code =") + Sql::Text(listCode) +
                                   QStringLiteral(" Order By Pub_TypeDetail.OrderNo"))
                             : nullptr;
    // A failed read is not cached, so the next call tries again; a list that was read but has no
    // colours is cached as an empty map.
    if (!rs) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GetDicColorKey"), {},
                             gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("没有打开账套"));
        return std::nullopt;
    }
    ColourKeys colours;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const qint64 colour = qint64(Vb::Val(rs->ValueOr(QStringLiteral("BackColor"), QString()).toString()));
        const QString key = QLatin1Char('K') + rs->ValueOr(QStringLiteral("Name"), QString()).toString();
        // Of two entries with the same name the first coloured one is kept; colour 0 counts as
        // none and doesn't block a later entry of that name.
        if (colour != 0 && !colours.contains(key)) colours.insert(key, colour);
    }
    ColourCache().insert(listCode, colours);
    return colours;
}

void ResetDicColorKeys() { ColourCache().clear(); }

bool GetPageCaption(const Recordset& rs, int pageSize, int& pageCount, int currentPage, QLabel* label) {
    return GetPageCaption(rs.RecordCount(), pageSize, pageCount, currentPage, label);
}

bool GetPageCaption(int records, int pageSize, int& pageCount, int currentPage, QLabel* label) {
    // The page size is a divisor below, so zero must be turned away first.
    if (pageSize < 1) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GetPageCaption"), {},
                             QStringLiteral("每页行数无效：") + QString::number(pageSize));
        return false;
    }
    // A started page counts as a full one: 101 records at 20 a page give 5 + 1 = 6 pages, 100 give
    // 5, and no records give 0.
    pageCount = records / pageSize + (records % pageSize > 0 ? 1 : 0);
    if (label)
        label->setText(QStringLiteral("当前页[%1]共[%2]页：共[%3]条记录").arg(currentPage).arg(pageCount).arg(records));
    return true;
}

}  // namespace mdlGridEx
