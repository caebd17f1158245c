/*
 * Corrects goods data in the database and keeps the grids in step with it. UpdateMtlIO checks the
 * right, asks the user and then, in one transaction on the shared connection, lets syncUnit or
 * syncNames rewrite the bill lines that carry each selected goods' code. The other operations use
 * the grids and the connection they are given: one lists goods that share a code or name, one
 * stores a price row as default prices, and one refreshes cached stock per warehouse.
 */
#include "goodsdata/GoodsMaintenance.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "lookups/UnitConversion.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/ListedGoods.h"
#include "stock/StockCache.h"
#include "users/mdlPermission.h"


namespace GoodsMaintenance {
namespace {

// Both tables get the same statements, so a table added here needs the columns CLCode, Unit,
// CLName, XHType, CodeEx, PinPai and Color.
const QStringList kLineTables{QStringLiteral("JXC_OrderCJB"), QStringLiteral("JXC_IOCKCJB")};

bool confirmed(const QString& text, const QString& title = {}) {
    return Ui::MsgBox(text, Ui::Buttons::OkCancel, Ui::Icon::Question, title) == Ui::Answer::Ok;
}

bool confirmSync(SyncField field) {
    const QString why = QStringLiteral("执行此操作将可以避免汇总时候出现同一个编码出现多个汇总的情况，确定执行此操作吗?");
    if (field == SyncField::Names)
        return confirmed(QStringLiteral("执行此同步操作将会把当前选定的商品出入库记录中的名称、型号规格等内容同步为当前商品的名称、型号规格！\r") + why);
    // A unit sync overwrites the old unit text, which cannot be recovered from the lines
    // afterwards. It therefore asks twice, and a refusal of the first question skips the second.
    return confirmed(QStringLiteral("执行此同步操作将会把当前选定的商品出入库记录中的单位同步为同一种类型的单位，如果有的商品涉及多单位出库，切勿执行此操作！\r") + why) &&
           confirmed(QStringLiteral("因为执行此操作将是不可逆转的操作，涉及多单位出入库记录的将被同步成一个单位！请认真考虑是否执行此操作，确认要同步点击确定执行此操作，如果还没想好请先取消！"),
                     QStringLiteral("再次确认是否同步单位"));
}

// A line unit whose quantities count otherwise than the goods' base unit.
bool countsOtherwise(const QString& lineUnit, const clsMtl& goods) {
    // Any part of the goods' unit text that equals the line's unit counts as a differing unit:
    // with "box=12" a line in "box" is left alone. Empty parts are skipped so that "box=" does not
    // match a line without a unit.
    for (const QString& part : goods.FZUnit().split(u'='))
        if (!part.trimmed().isEmpty() && part.trimmed() == lineUnit) return true;
    const double factor = mdlJxc::ConvertUnit(lineUnit, goods.Unit);
    // A factor of 12 keeps the line as it is, while 0 or 1 lets its unit be replaced.
    return factor != 0 && factor != 1;
}

// An empty unit may be stored as NULL or as an empty text, and a plain comparison with '' misses
// NULL. Grouping lists the two separately, so the first one's update covers both and the second
// finds nothing left.
QString unitCondition(const QString& unit) {
    return unit.isEmpty() ? QStringLiteral("(Unit Is Null Or Unit='')") : QStringLiteral("Unit=") + Sql::Text(unit);
}

// The base unit into the goods' lines in units that count the same; the
// lines left in other units into leftAlone.
bool syncUnit(DbLink& db, const clsMtl& goods, QStringList& leftAlone) {
    for (const QString& table : kLineTables) {
        // One row per distinct unit, so each unit is judged once for all its lines and N can tell
        // the user how many were left.
        const RecordsetPtr units = db.OpenRecordset(QStringLiteral("Select Unit, Count(*) As N From ") + table +
                                                    QStringLiteral(" Where CLCode=") + Sql::Text(goods.Code) +
                                                    QStringLiteral(" Group By Unit"));
        if (!units) return false;
        for (; !units->IsEOF(); units->MoveNext()) {
            const QString unit = RowValues::Text(units->ValueOr(QStringLiteral("Unit")));
            // Tested before countsOtherwise, because the base unit may itself be part of the
            // goods' unit text and would then be reported as different.
            if (unit == goods.Unit) continue;
            if (countsOtherwise(unit, goods)) {
                leftAlone << QStringLiteral("%1 %2：%3条记录单位为%4").arg(goods.Code, goods.Name,
                                                                      RowValues::Text(units->ValueOr(QStringLiteral("N"))), unit);
                continue;
            }
            if (!db.ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set Unit=") + Sql::Text(goods.Unit) +
                               QStringLiteral(" Where CLCode=") + Sql::Text(goods.Code) + QStringLiteral(" And ") +
                               unitCondition(unit)))
                return false;
        }
    }
    return true;
}

// Overwrites the descriptive columns in every line with the goods' code, whatever they held
// before. Units and quantities are not touched.
bool syncNames(DbLink& db, const clsMtl& goods) {
    for (const QString& table : kLineTables) {
        const QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set CLName=") + Sql::Text(goods.Name) +
                            QStringLiteral(",XHType=") + Sql::Text(goods.XHType) + QStringLiteral(", CodeEx=") +
                            Sql::Text(goods.CodeEx) + QStringLiteral(",PinPai=") + Sql::Text(goods.PinPai) +
                            QStringLiteral(",Color=") + Sql::Text(goods.Color) + QStringLiteral(" Where CLCode=") +
                            Sql::Text(goods.Code);
        if (!db.ExecuteSql(sql)) return false;
    }
    return true;
}

void tell(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

}  // namespace

// Returns true even when some lines kept their unit; the closing message names them.
bool UpdateMtlIO(Flex::FlexGrid& grid, SyncField field, int msgId) {
    if (mdlSystem::IsOperDenied(msgId, 6)) {
        tell(QStringLiteral("需要有商品资料执行权限才能执行此操作，管理员可以在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"));
        return false;
    }
    if (!confirmSync(field)) return false;
    if (!gDbAdo) return false;
    QStringList leftAlone;
    // One transaction: a failure half way leaves no goods half synchronised.
    if (!gDbAdo->BeginTrans()) return false;
    try {
        // Declared inside the try block, so the hourglass has ended before either the failure or
        // the success message appears.
        GridCells::WaitCursor wait;
        // The rows are collected before anything is written, so a row without goods stops the
        // whole run before the first update.
        std::vector<int> rows;
        for (int i = 0; i < grid.SelectedRows(); ++i) {
            const int row = grid.SelectedRow(i);
            // A row with neither a line nor a goods id names no goods.
            if (!mdlMtl::RowMtl(grid, row) && mdlMtl::RowGoodsId(grid, row) <= 0) throw std::runtime_error("没有商品资料");
            rows.push_back(row);
        }
        for (const MtlPtr& goods : mdlMtl::ListedGoods(grid, rows, gDbAdo.get(), false)) {
            if (!goods) throw std::runtime_error("没有商品资料");
            // Without a code the update would match every line whose code is empty, so such goods
            // are passed over.
            if (goods->Code.isEmpty()) continue;
            const bool done =
                field == SyncField::Unit ? syncUnit(*gDbAdo, *goods, leftAlone) : syncNames(*gDbAdo, *goods);
            if (!done) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
        }
        // A failed commit is thrown as well, so it takes the same path of rollback, log and
        // message as a failed update.
        if (!gDbAdo->CommitTrans()) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
    } catch (const std::exception& e) {
        // The transaction may already have ended when the commit fails, so it is rolled back only
        // if still open.
        if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        mdlFile::WriteErrLog("frmGoods", QStringLiteral("UpdateMtlIO"), {}, e);
        tell(QStringLiteral("同步失败!"));
        return false;
    }
    QString done = QStringLiteral("同步完成!");
    if (!leftAlone.isEmpty())
        done += QStringLiteral("\r\n以下记录的单位与基本单位的数量不同，没有同步：\r\n") + leftAlone.join(QStringLiteral("\r\n"));
    tell(done);
    return true;
}

bool LoadDuplicates(Flex::FlexGrid& goodsGrid, DbLink& db, const QString& field, const QString& view) {
    // The field name goes into the statement unquoted, so only these two exact words are let
    // through.
    if (field != QStringLiteral("Code") && field != QStringLiteral("Name")) return false;
    const QString v = Sql::Name(view);
    if (v.isEmpty()) return false;
    // The inner query finds values held by more than one row, the outer one fetches all their
    // rows. If goods 5 and 9 share the code A1, both are listed, not just the second.
    return mdlMtl::LoadGoodsRsToGrid(goodsGrid, db,
                                     QStringLiteral("select ID from ") + v + QStringLiteral(" where ") + field +
                                         QStringLiteral(" in ( select ") + field + QStringLiteral(" from ") + v +
                                         QStringLiteral(" group by ") + field + QStringLiteral(" having(count(*))>1 )"),
                                     v);
}

// The database is written first. The goods and its grid row change only after that succeeds, so a
// failed update leaves the old prices on screen.
bool TakeDefaultPrices(Flex::FlexGrid& goodsGrid, Flex::FlexGrid& priceGrid, DbLink& db, const QString& table) {
    const int row = goodsGrid.Row();
    const MtlPtr goods = mdlMtl::ListedGoods(goodsGrid, row, &db, true);
    const int priceRow = priceGrid.Row();
    const QString t = Sql::Name(table);
    if (!goods || priceRow < priceGrid.FixedRows() || priceRow >= priceGrid.Rows() || t.isEmpty()) return false;
    const auto price = [&](const char* key) {
        const int c = priceGrid.ColIndex(QString::fromLatin1(key));
        // A column that the price grid lacks gives a zero price, and that zero is stored.
        return c < 0 ? Money() : RowValues::Number(priceGrid.TextMatrix(priceRow, c));
    };
    const Money cost = price("CostPrice");
    const Money sale = price("SalePrice");
    if (!db.ExecuteSql(QStringLiteral("Update ") + t + QStringLiteral(" Set CostPrice =") + Sql::Num(cost.ToDouble()) +
                       QStringLiteral(",SalePrice=") + Sql::Num(sale.ToDouble()) + QStringLiteral(" Where ID=") +
                       Sql::Num(goods->ID)))
        return false;
    goods->CostPrice = cost;
    goods->SalePrice = sale;
    mdlMtl::UpdateMtlToGrid(goodsGrid, goods, row, true);
    return true;
}

bool RefreshListedStock(Flex::FlexGrid& stockGrid, clsMtl& goods) {
    // Sales deliveries are a bill kind whose refresh counts every movement of the warehouse.
    constexpr int kRefreshingKind = 41;
    const int ck = stockGrid.ColIndex(QStringLiteral("CKName"));
    const int batch = stockGrid.ColIndex(QStringLiteral("PiHao"));
    // Without a warehouse column there is nothing to refresh, which counts as success.
    if (ck < 0) return true;
    bool ok = true;
    for (int r = stockGrid.FixedRows(); r < stockGrid.Rows(); ++r) {
        const QString warehouse = stockGrid.TextMatrix(r, ck).trimmed();
        if (warehouse.isEmpty()) continue;
        // The batch is set on the caller's own goods, so after the loop it holds that of the last
        // row refreshed. Without the column, the goods keeps the batch it came with.
        if (batch > 0) goods.PiHao = stockGrid.TextMatrix(r, batch);
        // The refresh stands before the && so that it runs for every row even after a failure.
        // Results of true, false and true make three calls and return false.
        ok = mdlMtl::UpdateCKKCByMtl(warehouse, goods, kRefreshingKind) && ok;
    }
    return ok;
}

}  // namespace GoodsMaintenance
