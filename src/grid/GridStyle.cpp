/*
 * Styles grids from layouts cached by grid type and builds their sort clauses. InitGridDispFromDB
 * fills the cache with the general settings; the columns follow on first use through CreatePage.
 * InitGrid loads a layout without the columns the operator may not see and notes the command on
 * the grid, so that ReloadGridStyle can withhold the same ones later. Withheld columns are removed
 * from the grid, not just hidden.
 */
#include "grid/GridStyle.h"

#include "core/DbGlobals.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlParmSet.h"
#include "grid/LayoutFields.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "users/mdlPermission.h"

#include <QFontMetrics>
#include <vector>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

const char* const kGridMsgIdProperty = "GridMsgId";
const QString kSumCostKey = QStringLiteral("SumCost");

// The edition list as whole numbers only, whatever the parameter row holds.
QString EditionList(const QString& list) {
    // "3, 5,,7" becomes "3,5,7". An empty list becomes "0", since In () without a value is not
    // valid SQL.
    QStringList ids;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) ids << Sql::IntFrom(part.trimmed());
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(QLatin1Char(','));
}

void RemoveColumns(FlexGrid& grid, const QStringList& keys) {
    for (const QString& key : keys) {
        // Looked up anew for each key, as every removal shifts the columns. Missing keys, repeated
        // keys and column 0 are passed over.
        const int c = grid.ColIndex(key);
        if (c <= 0) continue;
        // SetCols can only cut at the right end, so the column is moved there first: in a grid of
        // 6 columns, column 2 goes to 5 and the count drops to 5.
        grid.SetColPosition(c, grid.Cols() - 1);
        grid.SetCols(grid.Cols() - 1);
    }
}

// The command a grid was styled for: reloads that pass none keep withholding
// the protected columns of that command.
int StyledMsgId(const FlexGrid& grid, int msgId) {
    if (msgId != 0) return msgId;
    // A grid that was never styled has no such property, which reads as 0.
    return grid.property(kGridMsgIdProperty).toInt();
}

}  // namespace

void InitGridDispFromDB() {
    DbLink* db = gDbSys.get();
    if (!db) return;
    const QString sql = gSoftID != 0
                            ? QStringLiteral("Select * From GridList Where SoftID In (") +
                                  EditionList(gStrGridListIndex) + QStringLiteral(") Order By GridType")
                            : QStringLiteral("Select * From GridList   Order By GridType");
    RecordsetPtr rs = db->OpenRecordset(sql);
    if (!rs) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("InitGridDispFromDB"), {}, db->LastErrorText());
        return;
    }
    using LayoutFields::Number;
    using LayoutFields::Skipping;
    try {
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            const Recordset& row = *rs;
            auto layout = std::make_shared<clsGridDisp>();
            Skipping([&] { layout->SetFixRows(Number(row, QStringLiteral("FixRows"))); });
            Skipping([&] { layout->SetFrozeCols(Number(row, QStringLiteral("FrozenCols"))); });
            Skipping([&] { layout->SetWordWrap(Number(row, QStringLiteral("WordWrap"))); });
            Skipping([&] { layout->SetRowHeightMin(Number(row, QStringLiteral("RowHeight"))); });
            // The field is read only from system version 5 on.
            if (gSysVer >= 5)
                Skipping([&] { layout->SetFuncList(LayoutFields::Text(row, QStringLiteral("FuncList"))); });
            int gridType = 0;
            // Without a readable grid type there is no key to cache the layout under, so the row
            // is passed over.
            if (Skipping([&] { gridType = Number(row, QStringLiteral("GridType")); }))
                gGridDispList.Add(gridType, std::move(layout));
        }
    } catch (const std::exception& e) {
        // A failed query or a second row of a cached grid type ends the load.
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("InitGridDispFromDB"), {}, e);
    }
}

QStringList CostColKeys(const QString& costKey) {
    // An empty list means that the operator may see costs; CostColKeysOf relies on this to stop
    // early.
    if (!mdlSystem::IsOperDenied(kGoodsCommand, kCostRight)) return {};
    return {costKey, kSumCostKey, QStringLiteral("SumCostPrice"), QStringLiteral("SumGain"), QStringLiteral("IncSumGain"),
            QStringLiteral("PerSumGain")};
}

QStringList CostColKeysOf(int gridType) {
    QStringList keys = CostColKeys(kCostPriceKey);
    if (keys.isEmpty()) return keys;
    // A grid type that is not cached yields just the fixed cost keys.
    if (const GridDispList::LayoutPtr layout = gGridDispList.Find(gridType)) {
        // The load at start leaves the columns out, so they are created here when the layout has
        // not been used yet; otherwise the flagged columns would be missed.
        if (layout->Count() == 0) layout->CreatePage(gridType);
        for (const clsGridDisp::ColumnPtr& col : *layout)
            if (col && col->CostValued) keys << col->Key;
    }
    // A flagged column may also be one of the fixed keys.
    keys.removeDuplicates();
    return keys;
}

QStringList CryptColKeys(int gridType, int msgId) {
    if (!mdlSystem::IsOperDenied(msgId, kProtectedRight)) return {};
    // For grid type 12 the parameter is "fieldcrypt12"; "Price|Weight|" gives the keys Price and
    // Weight. An empty parameter still splits into one empty part, so removeLast has something to
    // remove.
    QStringList keys = mdlSystem::GetParmValueCached(QStringLiteral("fieldcrypt") + QString::number(gridType), {}).split(QLatin1Char('|'));
    keys.removeLast();  // the text after the last "|" is no key
    return keys;
}

QStringList WithheldColKeys(int gridType, int msgId) {
    return CostColKeysOf(gridType) + CryptColKeys(gridType, msgId);
}

void HideWithheldCostCols(FlexGrid& grid, int gridType) { RemoveColumns(grid, CostColKeysOf(gridType)); }

// Uses the fixed cost keys with the caller's own key for the price, and does not look at the
// columns flagged in a layout.
void HideCostCols(FlexGrid& grid, const QString& costKey) { RemoveColumns(grid, CostColKeys(costKey)); }

void HideCryptCols(FlexGrid& grid, int gridType, int msgId) {
    RemoveColumns(grid, CryptColKeys(gridType, msgId));
}

void InitGrid(FlexGrid* grid, int gridType, bool withCaptions, int msgId) {
    if (gridType == 0 || !grid) return;
    GridDispList::LayoutPtr layout = gGridDispList.Find(gridType);
    // A grid type without stored settings gets a default layout. The cache and this function share
    // the same object, so the columns created below are kept for the next grid of the type.
    if (!layout) {
        layout = std::make_shared<clsGridDisp>();
        layout->SetFixRows(1);
        layout->SetRowHeightMin(300);
        gGridDispList.Add(gridType, layout);
    }
    if (layout->Count() == 0) layout->CreatePage(gridType);
    layout->SetFixColWidth(0);
    // The rights are asked at each styling, not when the layout is cached, because one layout
    // serves several commands.
    layout->Without(WithheldColKeys(gridType, msgId)).LoadToGrid(*grid, withCaptions);
    if (withCaptions) FitCaptionRow(*grid);

    const QString type = QString::number(gridType);
    grid->SetTag(type);
    // StyledMsgId reads this back when a reload passes no command.
    grid->setProperty(kGridMsgIdProperty, msgId);
    mdlReg::ApplyLanCaption(grid, grid->objectName() + type, QStringLiteral("网格设置") + type);
}

void FitCaptionRow(FlexGrid& grid) {
    if (grid.FixedRows() < 1 || grid.Rows() < 1) return;
    const QFontMetrics metrics(grid.font());
    constexpr int kPadding = 8;  // the cell's margins, in pixels
    bool wraps = false;
    // Stops at the first caption too wide for its column. A text of 90 pixels needs 98 with the
    // margins, so it wraps in a column of 80. Hidden and zero-width columns do not count.
    for (int c = 0; c < grid.Cols() && !wraps; ++c)
        wraps = !grid.ColHidden(c) && grid.ColWidth(c) > 0 &&
                metrics.horizontalAdvance(grid.TextMatrix(0, c)) + kPadding > Flex::TwipsToPixels(grid.ColWidth(c));
    const int twoLines = (2 * metrics.height() + kPadding) * Flex::TwipsPerPixel;
    // The row is only ever raised: a caption row already higher keeps its height.
    if (wraps && grid.RowHeight(0) < twoLines) grid.SetRowHeight(0, twoLines);
}

void SaveGridColWidth(FlexGrid* grid, int gridType) {
    if (gridType == 0 || !grid) return;
    if (DbLink* db = gDbSys.get()) {
        // Withheld columns are not in the grid, so their stored widths stay untouched.
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
            db->ExecuteSql(QStringLiteral("Update GridDisp Set Width =") + QString::number(grid->ColWidth(c)) +
                           QStringLiteral(" Where Key =") + Sql::Text(grid->ColKey(c)) +
                           QStringLiteral(" And GridType =") + QString::number(gridType));
        }
    }
    // The 0 makes the reload use the command noted on the grid. The cached layout must be rebuilt
    // here, as it still holds the old widths.
    ReloadGridStyle(grid, gridType, 0);
}

void ReloadGridStyle(FlexGrid* grid, int gridType, int msgId) {
    if (gridType == 0) return;
    // The old layout goes first, since the cache does not take a second one for the same grid
    // type.
    gGridDispList.Remove(gridType);
    auto layout = std::make_shared<clsGridDisp>();
    layout->CreatePage(gridType);
    if (grid) {
        msgId = StyledMsgId(*grid, msgId);
        // The new layout takes row height and word wrap from the grid as it stands.
        layout->SetRowHeightMin(grid->RowHeightMin());
        layout->SetWordWrap(grid->WordWrap() ? 1 : 0);
        // The grid is updated from a layout without the withheld columns, while the full one goes
        // into the cache, so an operator with more rights still finds every column there. Fixed
        // rows and frozen columns are carried over afterwards.
        clsGridDisp visible = layout->Without(WithheldColKeys(gridType, msgId));
        visible.UpdateGridDispEx(grid);
        layout->SetFixRows(visible.GetFixRows());
        layout->SetFrozeCols(visible.GetFrozeCols());
    }
    // Must come before the columns are removed below: HideWithheldCostCols finds the flagged cost
    // columns through the cached layout.
    gGridDispList.Add(gridType, layout);
    if (grid) {
        // Rights may have been taken away since the grid was styled.
        HideWithheldCostCols(*grid, gridType);
        HideCryptCols(*grid, gridType, msgId);
    }
}

void SetGridNumColWidth(FlexGrid& grid) {
    // Rows() has at least as many digits as the highest row index: 95 rows give 2 digits and a
    // width of 375, 1200 rows give 4 and 625.
    const int digits = int(QString::number(grid.Rows()).size());
    grid.SetColWidth(0, 125 * digits + 125);
}

void FitFigureColumns(FlexGrid& grid) {
    // The widest figure has the most digits before its point, as a figure
    // or below nought, or is the longest written: only those are measured,
    // a list has many rows. The rows are read one after another, each for
    // all its figure columns, as a row's cells lie together (column by
    // column every row was fetched from cold memory once per column).
    struct Widest {
        int col;
        // Row numbers, -1 until a text qualifies; in a column of empty cells they stay so.
        int largest = -1, lowest = -1, longest = -1;
        qsizetype most = 0, mostBelow = 0, length = 0;
    };
    std::vector<Widest> figures;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const int type = grid.ColDataType(c);
        // The range test relies on the numeric types lying between DtShort and DtCurrency in the
        // enumeration.
        if (type < Flex::DtShort || type > Flex::DtCurrency || grid.ColHidden(c) || grid.ColWidth(c) <= 0) continue;
        figures.push_back({c});
    }
    if (figures.empty()) return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        for (Widest& w : figures) {
            const QStringView text = grid.TextView(r, w.col);
            const bool below = text.startsWith(u'-');
            // Its digits are no more than its length: a text no longer than
            // the longest and the most digits of its sign changes nothing.
            if (text.size() <= w.length && text.size() <= (below ? w.mostBelow : w.most)) continue;
            if (text.size() > w.length) w.length = text.size(), w.longest = r;
            // The minus sign counts as a digit here. Of "1234.5", "-1250" and "0.12345", the first
            // has the most digits (4), the second is the lowest (5 with its sign) and the third
            // the longest (7 characters), so three rows are measured.
            const qsizetype point = text.indexOf(u'.');
            const qsizetype digits = point < 0 ? text.size() : point;
            if (below) {
                if (digits > w.mostBelow) w.mostBelow = digits, w.lowest = r;
            } else if (digits > w.most) {
                w.most = digits, w.largest = r;
            }
        }
    }
    for (const Widest& w : figures) {
        QList<int> rows;
        // One row may hold several of these records and is then listed more than once.
        for (const int r : {w.largest, w.lowest, w.longest})
            if (r >= 0) rows << r;
        grid.WidenToFit(w.col, rows);
    }
}

// An empty result means that the term is refused. The mode is never copied into the statement: "
// desc" yields the fixed word Desc, and any text other than Asc, Desc or nothing is turned down.
QString SortTerm(const QString& key, const QString& mode) {
    const QString column = Sql::Name(key);
    if (column.isEmpty()) return {};
    const QString m = mode.trimmed();
    if (m.isEmpty()) return column;
    if (m.compare(QLatin1String("Asc"), Qt::CaseInsensitive) == 0) return column + QStringLiteral(" Asc");
    if (m.compare(QLatin1String("Desc"), Qt::CaseInsensitive) == 0) return column + QStringLiteral(" Desc");
    return {};
}

QString GetGridSortSql(int gridType, bool defaultSort, const QString& tablePrefix) {
    const GridDispList::LayoutPtr layout = gGridDispList.Find(gridType);
    QString sortText = layout ? layout->SearchSqlString() : QString();
    // The database is asked only when no text is cached. A failed query leaves the text empty, and
    // the default sort applies if wanted.
    if (sortText.isEmpty() && gDbSys) {
        RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where GridType=") +
                                                     QString::number(gridType) +
                                                     QStringLiteral("  And SqlNo >0 Order By SqlNo"));
        if (rs) {
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
                const QString key = rs->ValueOr(QStringLiteral("Key")).toString();
                const QString mode = rs->ValueOr(QStringLiteral("SortMode")).toString();
                const QString term = SortTerm(key, mode);
                if (term.isEmpty()) {
                    // A layout row edited outside the settings window: its text never reaches a statement.
                    mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GetGridSortSql"), key + u' ' + mode,
                                         QStringLiteral("表格%1的排序设置无效，已跳过").arg(gridType));
                    continue;
                }
                if (!tablePrefix.isEmpty()) sortText += tablePrefix + QLatin1Char('.');
                // Each term ends in a comma, and the cached text keeps the last one. With prefix
                // "a", Code/Asc and Name without a mode give "a.Code Asc,a.Name,".
                sortText += term + QLatin1Char(',');
            }
        }
        // Only a cached layout keeps the text; an uncached grid type gets no
        // empty entry that a later styling would take for its layout.
        if (layout) layout->SetSearchSqlString(sortText);
    }
    QString result;
    if (!sortText.isEmpty())
        result = QStringLiteral(" Order By ") + sortText;
    else if (defaultSort)
        result = tablePrefix.isEmpty() ? QStringLiteral(" Order By ID")
                                       : QStringLiteral(" Order By ") + tablePrefix + QStringLiteral(".ID");
    // Works for cached and freshly built text alike; a trailing comma would break the statement.
    if (result.endsWith(QLatin1Char(','))) result.chop(1);
    return result;
}

void SetGridDefaults(FlexGrid& grid) {
    grid.SetWordWrap(true);
    // The same minimum height that InitGrid gives a type without stored settings.
    grid.SetRowHeightMin(300);
    grid.SetEditable(Flex::EditKeyboardMouse);
    grid.SetSelectionMode(Flex::SelListBox);
    grid.SetAllowUserResizing(Flex::ResizeColumns);
    grid.SetExplorerBar(Flex::ExSort | Flex::ExMove | Flex::ExShowSort);
}

}  // namespace mdlGridEx
