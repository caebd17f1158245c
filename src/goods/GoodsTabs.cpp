/*
 * Fills the property grids of a goods from the database and holds small helpers for editing them.
 * Cells filled one by one are addressed by column key, so the column order of a grid does not
 * matter. The stock and movement loaders empty their grid before they query, so after a failure it
 * holds no rows of the goods shown before. Numbers they place go through PlainNumber and look the
 * same on both pages.
 */
#include "goods/GoodsTabs.h"

#include "core/VbConvert.h"
#include "core/mdlIndex.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QDateTime>
#include <iterator>

namespace GoodsTabs {

namespace {

void SetCell(Flex::FlexGrid& grid, int row, const char* key, const QString& text) {
    const int col = grid.ColIndex(QLatin1String(key));
    // A key without a column is ignored, so a grid may leave out columns the loader offers.
    if (col >= 0) grid.SetTextMatrix(row, col, text);
}

// A null from the database is shown as 0, not as an empty cell.
QString NumberText(const QVariant& value) { return PlainNumber(value.isNull() ? 0.0 : Vb::Val(value.toString())); }

bool LoadStock(Flex::FlexGrid& grid, const QString& code, DbLink& db) {
    grid.SetRows(grid.FixedRows());
    const RecordsetPtr rs =
        db.OpenRecordset(QStringLiteral("Select * From JXC_CKCJB Where   CLCode = ") + Sql::Text(code) + u' ');
    if (!rs) return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        SetCell(grid, row, "ID", rs->Value(QStringLiteral("ID")).toString());
        SetCell(grid, row, "CKName", rs->Value(QStringLiteral("CKName")).toString());
        // The code comes from the parameter, not the record. DelKC later reads it from this cell,
        // together with the warehouse, to tell which stored row to delete.
        SetCell(grid, row, "CLCode", code);
        for (const char* key : {"Amount", "UpAmount", "DownAmount"})
            SetCell(grid, row, key, NumberText(rs->Value(QLatin1String(key))));
    }
    return true;
}

void LoadBom(Flex::FlexGrid& grid, const QString& code, DbLink& db) {
    // The stored lines keep codes and quantities; what the component is
    // called comes from the goods table.
    mdlGridEx::LoadGridBySQL(grid, db,
                             QStringLiteral("Select B.*, C.Name, C.XHType, C.Unit From SC_BOM B Left Join Pub_CJB C On "
                                            "C.Code=B.Code Where B.ParentCode=") +
                                 Sql::Text(code) + QStringLiteral(" Order By B.OrderNo"),
                             true, 0, true);
    // Each row gets its own goods line once its cells are filled, since the line is read from
    // them. Later cell edits then change that line.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto line = std::make_shared<clsMtl>();
        mdlMtl::UpdateGridRowToMtl(grid, row, *line);
        mdlMtl::SetRowMtl(grid, row, line);
    }
}

}  // namespace

bool LoadTab(const std::array<Flex::FlexGrid*, 3>& grids, int tab, const QString& code, DbLink& db, bool noBom) {
    switch (tab) {
    case 0: return LoadStock(*grids[0], code, db);
    case 1:
        mdlGridEx::LoadGridBySQL(*grids[1], db, QStringLiteral("Select * From Pub_CJPrice Where Code=") + Sql::Text(code) +
                                                   QStringLiteral(" Order By OrderNo"), true, 0, true);
        break;
    case 2:
        // Without a bill of material the grid is left untouched, and the result is still true.
        if (!noBom) LoadBom(*grids[2], code, db);
        break;
    default: break;
    }
    return true;
}

bool LoadMoves(Flex::FlexGrid& grid, const QString& code, DbLink& db) {
    static const std::pair<const char*, const char*> columns[] = {
        {"BillDate", "日期"},  {"BillCode", "单据编号"}, {"OrderCaption", "单据类型"}, {"Party", "往来单位"},
        {"CKName", "仓库"},    {"InAmount", "入库数量"}, {"OutAmount", "出库数量"},    {"Price", "单价"},
        {"SumP", "金额"}};
    // The layout is set up on each call, and the column keys must be in place before the first
    // SetCell, which finds its column by key. One row remains for the headings.
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.SetCols(int(std::size(columns)));
    grid.SetRows(1);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetColKey(c, QLatin1String(columns[c].first));
        grid.SetTextMatrix(0, c, QString::fromUtf8(columns[c].second));
    }
    const RecordsetPtr rs = db.OpenRecordset(
        QStringLiteral("Select BillDate, BillCode, OrderCaption, Customer, Vender, CKName, IOType, Amount, Price, SumP "
                       "From v_cjio Where CLCode=") +
        Sql::Text(code) + QStringLiteral(" And FlagE>-1 Order By BillDate, BillCode, ID"));
    if (!rs) return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        const QString customer = rs->Value(QStringLiteral("Customer")).toString();
        const QDateTime date = rs->Value(QStringLiteral("BillDate")).toDateTime();
        SetCell(grid, row, "BillDate", date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString());
        SetCell(grid, row, "BillCode", rs->Value(QStringLiteral("BillCode")).toString());
        SetCell(grid, row, "OrderCaption", rs->Value(QStringLiteral("OrderCaption")).toString());
        // The customer is shown when there is one, otherwise the vendor.
        SetCell(grid, row, "Party", customer.isEmpty() ? rs->Value(QStringLiteral("Vender")).toString() : customer);
        SetCell(grid, row, "CKName", rs->Value(QStringLiteral("CKName")).toString());
        // The sign of IOType picks the column, and the other one stays empty: an Amount of 5 with
        // IOType 1 goes to InAmount, with IOType -1 or 0 to OutAmount.
        const bool in = Vb::Val(rs->Value(QStringLiteral("IOType")).toString()) > 0;
        SetCell(grid, row, in ? "InAmount" : "OutAmount", NumberText(rs->Value(QStringLiteral("Amount"))));
        SetCell(grid, row, "Price", NumberText(rs->Value(QStringLiteral("Price"))));
        SetCell(grid, row, "SumP", NumberText(rs->Value(QStringLiteral("SumP"))));
    }
    grid.AutoSize(0, grid.Cols() - 1);
    return true;
}

QString PlainNumber(double value) {
    // Four decimals are written and then trimmed from the right: 12.5 gives "12.5000" and ends as
    // "12.5", while 100 gives "100.0000" and stops at "100", because trimming ends once the point
    // is gone. A tiny negative such as -0.00001 would end as "-0" and is returned as "0".
    QString text = QString::number(value, 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool AddPriceRow(DbLink& db, const QString& code) {
    const int id = mdlIndex::GetNewID(db, QStringLiteral("Pub_CJPrice"));
    // The new ID also serves as OrderNo, the column the price tab is sorted by.
    return db.ExecuteSql(QStringLiteral("Insert Into Pub_CJPrice (ID, OrderNo, Code, Name) Values (") + Sql::Num(id) + u',' +
                         Sql::Num(id) + u',' + Sql::Text(code) + QStringLiteral(",'新价格')"));
}

QString DateTableOf(const Flex::FlexGrid& grid, int tab) {
    if (tab == 1) return QStringLiteral("Pub_CJPrice");
    // Tab 0 can show plain stock rows or batch rows; the PiHao column tells them apart, and
    // without it no table is named.
    if (tab == 0 && grid.ColIndex(QStringLiteral("PiHao")) >= 0) return QStringLiteral("JXC_CKCJBPH");
    return {};
}

}  // namespace GoodsTabs
