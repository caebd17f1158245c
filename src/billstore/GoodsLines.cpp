#include "billstore/GoodsLines.h"

#include "billstore/BillSteps.h"
#include "billstore/SourceBills.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "lookups/NumberingLock.h"
#include "lookups/OrderTables.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Progress.h"
#include "stock/StockCache.h"

#include <QMap>
#include <optional>

namespace BillStore {
namespace {

bool refreshesCache(int type) { return type == 41 || type == 44 || type == 51; }
bool recomputesCost(int type) { return type == 31 || type == 33 || type == 36 || type == 53; }

void costOf(const clsOrder& bill, const QString& goods) {
    if (gGoodsPriceCalcType == 0) return;
    const RecordsetPtr rs = Open(QStringLiteral("Select Sum(Amount*IOType) as SumAmount,Sum(SumP*IOType) as SumPrice From v_cjio "
                                                "Where OrderType In (31,33,35,36,53) And FlagE>-1 And CLCode=") +
                                 Sql::Text(goods));
    Money amount, price;
    if (!rs->IsEOF()) {
        amount = Money::FromDouble(rs->Value(0).toDouble());
        price = Money::FromDouble(rs->Value(1).toDouble());
    }
    const Money cost = amount > Money() ? price.DividedBy(amount) : Money();
    Exec(QStringLiteral("Update Pub_CJB Set CostPrice =") + cost.ToText() + QStringLiteral(" Where Code=") + Sql::Text(goods));
    Exec(QStringLiteral("Update JXC_IOCKCJB Set CostPrice =") + cost.ToText() + QStringLiteral(" Where BillCode=") +
         Sql::Text(bill.Code) + QStringLiteral(" And CLCode=") + Sql::Text(goods));
}

// The cache rows of the warehouses a bill moves besides the issuing one of
// 41, 44 and 51 (a receipt's, a transfer's): the goods window shows the
// cache as the stock, so a receipt must raise it too. Worked on copies, so
// the lines keep the balance their bill type hands them.
void otherWarehouses(const clsOrder& bill, const QList<clsMtl*>& distinct, const StockByWarehouse* added) {
    QList<clsMtl> copies;
    QList<clsMtl*> refs;
    QStringList done;
    if (refreshesCache(bill.OrderType())) done << bill.OutCK.trimmed();
    for (const QString& warehouse : {bill.OutCK.trimmed(), bill.InCK.trimmed()}) {
        if (warehouse.isEmpty() || done.contains(warehouse)) continue;
        done << warehouse;
        if (copies.isEmpty()) {  // a sale refreshes no other warehouse: no copies
            copies.reserve(distinct.size());
            for (const clsMtl* line : distinct) copies << *line;
            for (clsMtl& copy : copies) refs << &copy;
        }
        const mdlMtl::AddedStock here = added ? added->value(warehouse) : mdlMtl::AddedStock();
        if (!mdlMtl::RefreshCacheRows(warehouse, refs, added ? &here : nullptr))
            throw StoreError(QStringLiteral("库存刷新失败: ") + Ado().LastErrorText());
    }
}

// The source bills whose executed quantities a save sums again: two saves
// of follow-ups of one source take turns, the second one's sums counting
// the first one's lines; those of other sources pass.
void lockSources(const QList<std::pair<QString, int>>& sources) {
    QMap<QString, QStringList> byTable;
    for (const auto& [code, relType] : sources) byTable[mdlJxc::GetOrderTableName(relType)] << code;
    for (auto it = byTable.cbegin(); it != byTable.cend(); ++it)
        if (!it.key().isEmpty() && !mdlSystem::LockRows(Ado(), it.key(), it.value())) throw StoreError(Ado().LastErrorText());
}

}  // namespace

void DropEmptyRows(mdlJxc::GoodsRows& rows) {
    for (int r = rows.Count() - 1; r >= 0; --r) {
        const clsMtl& line = rows.Line(r);
        if ((line.Code.isEmpty() && line.Name.isEmpty()) || (line.Amount().IsZero() && rows.HasAmountColumn()))
            rows.Remove(r);
    }
}

void LockStockOf(const QList<const clsOrder*>& bills, const QStringList& goods) {
    QStringList warehouses;
    for (const clsOrder* bill : bills)
        for (const QString& warehouse : {bill->OutCK.trimmed(), bill->InCK.trimmed()})
            if (!warehouse.isEmpty() && !warehouses.contains(warehouse)) warehouses << warehouse;
    QList<std::pair<QString, QString>> pairs;
    for (const QString& warehouse : warehouses)
        for (const QString& code : goods) pairs << std::pair{warehouse, code};
    // One warehouse's balances are locked at once by the stock step's write itself.
    if (warehouses.size() > 1 && !mdlMtl::LockStockRows(Ado(), pairs)) throw StoreError(Ado().LastErrorText());
}

void StockStep(const clsOrder& bill, QList<clsMtl*> lines, bool added, const StockByWarehouse* before,
               const mdlMtl::CacheIds* ids) {
    // Once per goods code: the balance and the cost count every stored line
    // of the goods, so the later lines of a code share the first one's result.
    QHash<QString, clsMtl*> first;
    QList<clsMtl*> distinct;
    QStringList codes;
    for (clsMtl* line : lines)
        if (!first.contains(line->Code)) {
            first.insert(line->Code, line);
            distinct << line;
            codes << line->Code;
        }
    LockStockOf({&bill}, codes);
    // A new bill's lines by warehouse and goods, or a changed bill's change
    // from its stored lines, as the stock views count them: those of the
    // stock line table only (an order's lines move no stock), and there none
    // held back (a till's sale put aside, EditFlag -1).
    added = (added || before) && mdlJxc::GetOrderDetailTableName(bill.OrderType()) == QLatin1String("JXC_IOCKCJB");
    StockByWarehouse stock;
    if (added && before)
        for (auto w = before->cbegin(); w != before->cend(); ++w)
            for (auto g = w->cbegin(); g != w->cend(); ++g) stock[w.key()][g.key()] -= g.value();
    for (const clsMtl* line : lines)
        if (added && line->EditFlag > -1)
            stock[line->CKName.trimmed()][line->Code] += line->Amount().Times(Money::FromInt(line->IOType));
    const mdlMtl::AddedStock issuing = stock.value(bill.OutCK.trimmed());
    if (refreshesCache(bill.OrderType())) {
        if (!mdlMtl::UpdateCKKCByMtls(bill.OutCK, distinct, bill.OrderType(), added ? &issuing : nullptr, ids))
            throw StoreError(QStringLiteral("库存刷新失败: ") + Ado().LastErrorText());
    } else if (recomputesCost(bill.OrderType())) {
        for (const clsMtl* line : distinct) costOf(bill, line->Code);
    }
    for (clsMtl* line : lines) line->CurCkSumAmount = first.value(line->Code)->CurCkSumAmount;
    otherWarehouses(bill, distinct, added ? &stock : nullptr);
    Step(QStringLiteral("stock"));
}

bool StockStepIsOneTrip(const clsOrder& bill) {
    const QString issuing = bill.OutCK.trimmed(), receiving = bill.InCK.trimmed();
    return refreshesCache(bill.OrderType()) && !issuing.isEmpty() && (receiving.isEmpty() || receiving == issuing) &&
           mdlJxc::GetOrderDetailTableName(bill.OrderType()) == QLatin1String("JXC_IOCKCJB");
}

void WriteGoodsLines(const clsOrder& bill, mdlJxc::GoodsRows& rows, int ioType, const QString& warehouse, int& newIds,
                     const mdlJxc::ExecutedByGoods& executed, bool added, QList<clsMtl>* stockLater) {
    const int type = bill.OrderType();
    const QString table = TableName(mdlJxc::GetOrderDetailTableName(type));
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=2"));
    rs->SetAppendOnly();  // every value of a line is set here; nothing is read back
    rs->HoldAppendedRows();  // and the lines go in a few statements after the last one
    Ui::ProgressScope progress(QStringLiteral("开始保存属性表数据"));
    DropEmptyRows(rows);
    QList<std::pair<QString, int>> sources;
    QList<clsMtl*> stored;
    std::optional<RowIds> ids;
    for (int r = 0; r < rows.Count(); ++r) {
        clsMtl& line = rows.Line(r);
        line.OrderNo = r + 1;
        line.PreID = line.ID;
        if (ioType == 1 && type != 42) line.CostPrice = line.Price();
        if (type > 10) {
            line.IOType = ioType;
            line.CKName = warehouse;
        }
        line.AmountExec = executed.value(line.Code);
        if (line.ID < 0 || newIds == 1) {
            if (!ids) ids.emplace(table, rows.Count() - r);
            line.ID = ids->Next();
            newIds = 1;
        }
        line.BillCode = bill.Code;
        rs->AddNew();
        line.Serial(false, *rs);
        (*rs)[QStringLiteral("ID")] = line.ID;
        (*rs)[QStringLiteral("BillCode")] = bill.Code;
        if (!line.RelBillCode.isEmpty()) {
            (*rs)[QStringLiteral("RelBillCode")] = line.RelBillCode;
            const bool known = std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return s.first == line.RelBillCode; });
            if (!known) sources << std::pair{line.RelBillCode, line.RelOrderType};
        }
        Store(*rs);
        stored << &line;
        progress.Set(r + 1, rows.Count());
    }
    WriteHeld(*rs);
    Step(QStringLiteral("lines"));
    if (stockLater) {
        stockLater->reserve(stockLater->size() + stored.size());
        for (const clsMtl* line : stored) stockLater->append(*line);
    } else if (type > 10) {
        StockStep(bill, stored, added);
    }
    lockSources(sources);
    for (const auto& [code, relType] : sources) {
        QString why;
        if (!mdlJxc::UpdateRelOrderExec(code, type, relType, &bill, &why) || !mdlJxc::UpdateRelOrderFlag(code, relType, &why))
            throw StoreError(why);
    }
    Step(QStringLiteral("sources"));
}

}  // namespace BillStore

namespace mdlJxc {

bool SaveMtls(const clsOrder& bill, GoodsRows& rows, int ioType, const QString& warehouse, int& newIds,
              const ExecutedByGoods& executed, QString* error) {
    const int before = newIds;
    const bool ok = BillStore::InOneTransaction("SaveMtls", QStringLiteral("cOrder"), [&] {
        BillStore::WriteGoodsLines(bill, rows, ioType, warehouse, newIds, executed);
        return true;
    }, error);
    if (!ok) newIds = before;
    return ok;
}

bool UpdateStockByOrderLine(const clsOrder& bill, clsMtl& line, QString* error) {
    return BillStore::InOneTransaction("UpdateStockByOrderLine", QStringLiteral("cMtl"), [&] {
        BillStore::StockStep(bill, {&line});
        return true;
    }, error);
}

bool UpdateStockByOrder(const clsOrder& bill, QList<clsMtl>& lines, QString* error) {
    return BillStore::InOneTransaction("UpdateStockByOrder", QStringLiteral("cMtl"), [&] {
        Ui::ProgressScope progress(QStringLiteral("开始删除数据"));
        QList<clsMtl*> all;
        for (clsMtl& line : lines) all << &line;
        BillStore::StockStep(bill, all);
        return true;
    }, error);
}

bool CalcMtlCostPrice(const clsOrder& bill, const clsMtl& line, QString* error) {
    return BillStore::InOneTransaction("CalcMtlCostPrice", QStringLiteral("cOrder"), [&] {
        BillStore::costOf(bill, line.Code);
        return true;
    }, error);
}

}  // namespace mdlJxc
