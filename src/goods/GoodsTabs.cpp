#include "goods/GoodsTabs.h"

#include "core/VbConvert.h"
#include "core/mdlIndex.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

namespace GoodsTabs {

namespace {

void SetCell(Flex::FlexGrid& grid, int row, const char* key, const QString& text) {
    const int col = grid.ColIndex(QLatin1String(key));
    if (col >= 0) grid.SetTextMatrix(row, col, text);
}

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
        if (!noBom) LoadBom(*grids[2], code, db);
        break;
    default: break;
    }
    return true;
}

QString PlainNumber(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool AddPriceRow(DbLink& db, const QString& code) {
    const int id = mdlIndex::GetNewID(db, QStringLiteral("Pub_CJPrice"));
    return db.ExecuteSql(QStringLiteral("Insert Into Pub_CJPrice (ID, OrderNo, Code, Name) Values (") + Sql::Num(id) + u',' +
                         Sql::Num(id) + u',' + Sql::Text(code) + QStringLiteral(",'新价格')"));
}

QString DateTableOf(const Flex::FlexGrid& grid, int tab) {
    if (tab == 1) return QStringLiteral("Pub_CJPrice");
    if (tab == 0 && grid.ColIndex(QStringLiteral("PiHao")) >= 0) return QStringLiteral("JXC_CKCJBPH");
    return {};
}

}  // namespace GoodsTabs
