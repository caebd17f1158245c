/*
 * Serves a list window with details of single records and with attachment links. The detail text
 * joins a cached grid layout, which gives captions and order, to the values of the current record.
 * Attachment functions build one relative address from the cells of a row; it is either stored
 * with a record or turned into a full URL and opened. The search for repeated values builds its
 * SQL here and leaves the filling of the grid to the loader.
 */
#include "records/RecordDetail.h"

#include "core/DbGlobals.h"
#include "core/ServerFileUrl.h"
#include "grid/GridDispList.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/WebLinks.h"

#include <QPlainTextEdit>

namespace mdlDoc {
namespace {

// Counts positions in the layout, not printed lines: if two of the positions 1 to 19 are hidden,
// the first box gets 17 lines.
constexpr int kFirstBoxLines = 20;

// The layout is shared through the global list and created on first use. One that holds no columns
// is loaded again at the next call.
GridDispList::LayoutPtr layoutOf(int gridType) {
    GridDispList::LayoutPtr layout = gGridDispList.Find(gridType);
    if (!layout) {
        layout = std::make_shared<clsGridDisp>();
        gGridDispList.Add(gridType, layout);
    }
    if (layout->Count() == 0) layout->CreatePage(gridType);
    return layout;
}

QString attachmentCell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col < 0 ? QString() : grid.TextMatrix(row, col);
}

// False for caption rows and for a grid with no current row, so the callers never build an address
// from them.
bool onDataRow(const Flex::FlexGrid& grid) { return grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows(); }

}  // namespace

void FillDetailInfo(Recordset* rs, int lngGridType, QPlainTextEdit* txtDetail, QPlainTextEdit* txtDetailEx) {
    const GridDispList::LayoutPtr layout = layoutOf(lngGridType);
    if (!rs || rs->IsEOF() || rs->IsBOF()) return;
    QString first, second;
    for (int i = 1; i < layout->Count(); ++i) {
        const clsGridCol& col = *layout->Item(i);
        // The field test must come before the value is read, as a layout may name columns that
        // this recordset does not have.
        if (col.Hidden || col.Key == QLatin1String("groupname") || !rs->HasField(col.Key)) continue;
        const QVariant value = rs->Value(col.Key);
        (i < kFirstBoxLines ? first : second) += col.Caption + QStringLiteral(": ") +
                                                  (value.isNull() ? QString() : value.toString()) + QStringLiteral("\r\n");
    }
    // Either box may be null; its share of the text is then dropped.
    if (txtDetail) txtDetail->setPlainText(first);
    if (txtDetailEx) txtDetailEx->setPlainText(second);
}

// The inner query finds the repeated values, the outer one fetches their rows: A, B, A gives the
// two A rows.
void ShowDuplicateRows(const QString& strField, Flex::FlexGrid& grid, const QString& strTable) {
    const QString f = Sql::Name(strField), t = Sql::Name(strTable);
    if (f.isEmpty() || t.isEmpty() || !gDbAdo) return;
    const QString sql = QStringLiteral("  select * from ") + t + QStringLiteral(" ") + QStringLiteral(" where ") + f +
                        QStringLiteral(" in ( select ") + f + QStringLiteral("  from ") + t + QStringLiteral(" group by ") + f +
                        QStringLiteral("   having(count(*))>1 )");
    mdlGridEx::LoadGridBySQL(grid, *gDbAdo, sql, true, 0, true);
}

// "docs/img", "pump" and "jpg" give "docs/img/pump.jpg". The separators are added even when a
// column is missing or its cell is empty.
QString AttachmentAddress(const Flex::FlexGrid& grid, int row) {
    return attachmentCell(grid, row, QStringLiteral("FilePath")) + u'/' + attachmentCell(grid, row, QStringLiteral("FileName")) + u'.' +
           attachmentCell(grid, row, QStringLiteral("FileExt"));
}

// The id names the record that receives the picture, not the attachment's row. The relative
// address is stored, without the server part that OpenAttachmentUrl puts in front.
bool SaveImageUrl(int lngID, const Flex::FlexGrid& grid, const QString& strTable) {
    const QString table = Sql::Name(strTable);
    if (!onDataRow(grid) || table.isEmpty() || !gDbAdo) return false;
    return gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set ImgUrl=") +
                              Sql::Text(AttachmentAddress(grid, grid.Row())) + QStringLiteral(" Where ID=") + Sql::Num(lngID));
}

void OpenAttachmentUrl(const Flex::FlexGrid& grid) {
    // A caption row names no attachment.
    if (!onDataRow(grid)) return;
    QString url = BuildServerFileUrl(AttachmentAddress(grid, grid.Row()));
    mdlSystem::GoWebURL(url);
}

}  // namespace mdlDoc
