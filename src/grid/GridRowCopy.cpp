/*
 * Copies selected rows between grids through pairs of columns with equal keys. GridCopySrcToDst
 * checks goods codes, adds lines and gives them temporary ids, with the current GoodsLinePort
 * supplying the goods knowledge. GridSelSrcToDst and GridSelSrcToDstEx are a pair: the first notes
 * the source row number in the copy's cell data, the second uses it to show that row again.
 */
#include "grid/GridRowCopy.h"

#include "core/DbGlobals.h"
#include "core/mdlIndex.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridCells.h"
#include "grid/GridRowTools.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <vector>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

constexpr qint64 kRefusedColour = 255;
// Column whose cell data holds the source row number. GridSelSrcToDst writes it and
// GridSelSrcToDstEx reads it, so both must use the same one.
constexpr int kOriginCol = 1;

struct ColumnPair {
    int src, dst;
};

std::vector<ColumnPair> SharedColumns(const FlexGrid& src, const FlexGrid& dst) {
    std::vector<ColumnPair> pairs;
    for (int c = src.FixedCols(); c < src.Cols(); ++c) {
        const int d = dst.ColIndex(src.ColKey(c));
        // Drops keys the destination lacks (-1) as well as its column 0, which copying must not
        // overwrite.
        if (d >= 1) pairs.push_back({c, d});
    }
    return pairs;
}

void CopyShared(const FlexGrid& src, int srcRow, FlexGrid& dst, int dstRow, const std::vector<ColumnPair>& pairs) {
    for (const ColumnPair& p : pairs) dst.SetTextMatrix(dstRow, p.dst, src.TextMatrix(srcRow, p.src));
}

// Removes line breaks inside the text too, then the outer blanks: " A\r\n01 " gives "A01".
QString GoodsCode(const QString& cell) {
    QString code = cell;
    code.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return code.trimmed();
}

int GoodsCodeColumn(const FlexGrid& src) {
    const int c = src.ColIndex(QStringLiteral("CLCode"));
    return c >= 1 ? c : src.ColIndex(QStringLiteral("Code"));
}

bool HasCode(const FlexGrid& dst, const QString& code) {
    const int c = dst.ColIndex(QStringLiteral("Code"));
    return c >= 0 && dst.FindRow(code, dst.FixedRows(), c, false, true) >= 0;
}

// The first temporary id of lines copied for the table: below every id it holds.
int FirstTemporaryId(const QString& table) {
    const int least = gDbAdo ? mdlIndex::GetMinID(*gDbAdo, Sql::Name(table), QStringLiteral("ID")) : 0;
    // A least ID of -4 gives -5, and one of 12 gives min(12, 0) - 1 = -1, so the new ids are
    // negative and differ from the stored ones.
    return std::min(least, 0) - 1;
}

// Collects the line's own values to go with the goods record. A column the source lacks gives no
// entry at all, rather than an empty one.
QHash<QString, QString> LineCells(const FlexGrid& src, int r) {
    QHash<QString, QString> cells;
    for (const char* key : {"Amount", "Price", "Remark", "Memos", "XQDate", "CusText1", "CusText2"}) {
        const int c = src.ColIndex(QLatin1String(key));
        if (c >= 1) cells.insert(QLatin1String(key), src.TextMatrix(r, c));
    }
    return cells;
}

QString Summary(int copied, const QStringList& unknown, const QStringList& existing) {
    QString text = QStringLiteral("成功导入") + QString::number(copied) + QStringLiteral("条记录!");
    if (!unknown.isEmpty())
        text += QStringLiteral("\r以下编码 ") + unknown.join(QLatin1Char(',')) +
                QStringLiteral(" 在系统中的基本商品资料不存在，无法导入!");
    if (!existing.isEmpty())
        text += QStringLiteral("\r以下编码 ") + existing.join(QLatin1Char(',')) + QStringLiteral(" 已经存在，不能重复导入!");
    return text;
}

}  // namespace

void GridCopySrcToDst(FlexGrid& src, FlexGrid& dst, int goodsFlag, const QString& table, int ownerId, int insertMode,
                      int dupCheck) {
    const std::vector<ColumnPair> shared = SharedColumns(src, dst);
    if (src.SelectedRows() < 1) return;
    // The list is taken before the loop, because refused rows are unselected on the way and that
    // would shift the numbering of SelectedRow.
    const std::vector<int> rows = GridCells::SelectedRowList(src);
    int nextId = table.isEmpty() ? -1 : FirstTemporaryId(table);
    const int codeCol = GoodsCodeColumn(src);
    GoodsLinePort* goods = CurrentGoodsLinePort();
    QStringList unknown, existing;
    int copied = 0;
    for (const int r : rows) {
        QString code;
        // Without a code column no row is tested; code stays empty and each selected row is taken.
        if (codeCol >= 1) {
            code = GoodsCode(src.TextMatrix(r, codeCol));
            // With no goods port installed no code can be confirmed, so each row counts as
            // unknown.
            if (!goods || !goods->CodeExists(code)) {
                src.SetIsSelected(r, false);
                src.SetCell(Flex::CellProp::BackColor, r, src.FixedCols(), r, src.Cols() - 1, kRefusedColour);
                unknown << code;
                continue;
            }
            // The destination is searched anew for each row, so a code repeated in the selection
            // is refused once an earlier line has put it in the "Code" column.
            if (dupCheck != 0 && HasCode(dst, code)) {
                existing << code;
                continue;
            }
        }
        int d;
        if (insertMode >= 1) {
            d = GridAddRow(&dst, true);
        } else {
            d = dst.Rows();
            dst.SetRows(d + 1);
        }
        if (goodsFlag != 0) {
            if (goods) goods->FillFromGoods(dst, d, code, LineCells(src, r));
        } else {
            CopyShared(src, r, dst, d, shared);
            // Just copied rows use up an id: from -5 the next lines get -5, -6, -7. Without a
            // table each line gets -1.
            const int id = table.isEmpty() ? -1 : nextId--;
            const int idCol = dst.ColIndex(QStringLiteral("ID"));
            if (idCol >= 0) dst.SetTextMatrix(d, idCol, QString::number(id));
            if (goods) goods->LineFromRow(dst, d, id, table.isEmpty() ? 0 : ownerId);
        }
        ++copied;
    }
    Ui::MsgBox(Summary(copied, unknown, existing), Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
}

void GridSelSrcToDst(FlexGrid& src, FlexGrid& dst, bool copyAll, bool remove) {
    const std::vector<ColumnPair> shared = SharedColumns(src, dst);
    if (src.SelectedRows() < 1) return;
    const std::vector<int> rows = GridCells::SelectedRowList(src);
    const int srcCode = src.ColIndex(QStringLiteral("Code")), dstCode = dst.ColIndex(QStringLiteral("Code"));
    // From the last row up, since RemoveItem shifts the rows below it: with 3, 5 and 8 selected,
    // removing 8 leaves 3 and 5 valid. This counts on an ascending list.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int r = *it;
        const int found =
            dstCode < 0 ? -1 : dst.FindRow(src.TextMatrix(r, srcCode), dst.FixedRows(), dstCode, false, true);
        if (found < 0) {
            // A row at outline level 0 is not a leaf here, even when it has no children.
            const bool leaf = src.RowOutlineLevel(r) != 0 && src.GetNode(r).Children() == 0;
            if (!copyAll && !leaf) continue;
            const int d = dst.Rows();
            dst.SetRows(d + 1);
            CopyShared(src, r, dst, d, shared);
            // The link back for GridSelSrcToDstEx. It holds while the source rows keep their
            // numbers, which is why the source row is hidden below rather than removed when the
            // copy is to be returned.
            dst.SetCell(Flex::CellProp::Data, d, kOriginCol, r);
            if (!remove) {
                src.SetRowHidden(r, true);
                continue;
            }
        } else {
            dst.SetRowHidden(found, false);
            if (!remove) continue;
        }
        src.RemoveItem(r);
    }
}

void GridSelSrcToDstEx(FlexGrid& grid, FlexGrid& origin) {
    const std::vector<int> rows = GridCells::SelectedRowList(grid);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The source row number must be read before RemoveItem, as it goes with the row.
        origin.SetRowHidden(grid.Cell(Flex::CellProp::Data, *it, kOriginCol).toInt(), false);
        grid.RemoveItem(*it);
    }
}

}  // namespace mdlGridEx
