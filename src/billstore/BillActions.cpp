#include "billstore/BillActions.h"

#include "billstore/BillHeader.h"
#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "billstore/OrderInfo.h"
#include "billstore/SourceBills.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "core/VbConvert.h"
#include "lookups/OrderCode.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "stock/StockCache.h"

#include <QSet>
#include <memory>
#include <optional>

namespace mdlJxc {
namespace {

using namespace BillStore;

bool hasGoodsLines(int type) {
    return type < 20 || (type > 20 && type < 60) || type == 101 || (type >= 4702 && type <= 4704);
}
bool hasFeeLines(int type) { return type > 60 && !hasGoodsLines(type) && type != 5101 && type != 4701; }

// The bill's lines written under one number take another (given as an SQL
// expression).
QString linesRenumbering(const clsOrder& bill, const QString& from, const QString& toSql) {
    return QStringLiteral("Update ") + TableName(GetOrderDetailTableName(bill.OrderType())) + QStringLiteral(" Set BillCode=") + toSql +
           QStringLiteral(" Where BillCode=") + Sql::Text(from);
}

// The bill's rows written so far take their number (given as an SQL
// expression): run by the claim with the series' counter, on a server in the
// statement that draws the number in the stock trip, while the save holds
// the balances and the series that the other saves wait on. Lines already
// under a number reserved for them are left to keep it.
QStringList renumbering(const clsOrder& bill, const QString& from, const QString& toSql, bool lines) {
    const int type = bill.OrderType();
    QList<std::pair<QString, QLatin1String>> rows{{TableName(GetOrderTableName(type)), QLatin1String("Code")}};
    if (gAutoLog != 0) rows.append({QStringLiteral("Sys_Log"), QLatin1String("BillCode")});
    QStringList updates;
    for (const auto& [table, column] : rows)
        updates << QStringLiteral("Update ") + table + QStringLiteral(" Set ") + column + u'=' + toSql +
                       QStringLiteral(" Where ") + column + u'=' + Sql::Text(from);
    if (lines && !GetOrderDetailTableName(type).isEmpty()) updates.insert(1, linesRenumbering(bill, from, toSql));
    return updates;
}

// A new bill keeps the number it was shown with when that is free, else
// takes the next one of its type. The claim is begun before the stock step,
// whose round trip takes the series' lock and the claim's reads along, and
// its writes go with the commit: from the balances' lock to the commit the
// save makes two round trips.
struct NumberClaim {
    QString shown;
    mdlSystem::OrderCodeRequest request;
    std::shared_ptr<mdlSystem::ClaimAhead> ahead;
};

[[noreturn]] void claimFailed() {
    // A connection lost meanwhile says so (and that the save was undone), not that numbers ran out.
    if (Ado().ConnectionLost()) throw StoreError(Ado().LastErrorText());
    throw StoreError(QStringLiteral("无法取得单据编号"));
}

// The claim's writes: the rows written under the provisional number take
// the claimed one; reserved: its lines hold the number shown already.
mdlSystem::ClaimWith claimWrites(const clsOrder& bill, bool reserved = false) {
    mdlSystem::ClaimWith with;
    with.writes = [&bill, reserved](const QString& toSql) { return renumbering(bill, bill.Code, toSql, !reserved); };
    with.provisional = bill.Code;
    with.atCommit = true;
    with.shownOnly = reserved;
    return with;
}

mdlSystem::OrderCodeRequest requestOf(const clsOrder& bill) {
    OrderInfo info;
    InitOrderInfo(bill.OrderType(), info);
    return mdlSystem::OrderTypeRequest(bill.OrderType(), info.PreCode, info.Format, bill.BillDate);
}

// guarded: for a trip that commits the save (ClaimWith::guarded);
// reserved: the number shown was reserved for the save (ClaimWith::shownOnly).
NumberClaim claimAhead(const clsOrder& bill, const QString& shown, bool guarded = false, bool reserved = false) {
    NumberClaim claim{shown, requestOf(bill), {}};
    bool ok = false;
    mdlSystem::ClaimWith with = claimWrites(bill, reserved);
    with.guarded = guarded;
    claim.ahead = mdlSystem::SendClaimAhead(Ado(), shown, claim.request, &ok, with);
    if (!ok || !claim.ahead) claimFailed();
    return claim;
}

// A number reserved for a new bill's lines before its stock step
// (mdlSystem::ReserveOrderCode), and the lines that took it.
struct ReservedNumber {
    QString code;
    QList<int> lineIds;
};

// The save's number reserved, its lines moved from the provisional number
// to it in the same statement; none when every number near the one shown is taken.
std::optional<ReservedNumber> reserveNumber(const clsOrder& bill, const QString& shown, const QList<clsMtl>& written) {
    mdlSystem::OrderCodeRequest request = requestOf(bill);
    mdlSystem::ClaimWith with;
    with.writes = [&bill](const QString& toSql) { return QStringList{linesRenumbering(bill, bill.Code, toSql)}; };
    with.provisional = bill.Code;
    bool ok = false;
    const QString code = mdlSystem::ReserveOrderCode(Ado(), shown, request, with, &ok);
    if (!ok) claimFailed();
    if (code.isEmpty()) return std::nullopt;
    ReservedNumber reserved{code, {}};
    for (const clsMtl& line : written) reserved.lineIds << line.ID;
    return reserved;
}

// The lines go back to the provisional number, for a claim that may draw
// another: by their ids, as a bill typed with the reserved number may hold it meanwhile.
void linesBackFrom(const clsOrder& bill, const ReservedNumber& reserved) {
    QStringList ids;
    for (const int id : reserved.lineIds) ids << Sql::Num(id);
    Exec(linesRenumbering(bill, reserved.code, Sql::Text(bill.Code)) + QStringLiteral(" And ID In (") + ids.join(u',') + u')');
}

void claimNumber(clsOrder& bill, NumberClaim& claim, GoodsRows* goods) {
    bool ok = false;
    mdlSystem::ClaimWith with = claimWrites(bill);
    with.ahead = claim.ahead;
    const QString code = mdlSystem::ClaimOrderCode(Ado(), claim.shown, claim.request, &ok, with);
    if (!ok || code.isEmpty()) claimFailed();
    bill.Code = code;
    for (int r = 0; goods && r < goods->Count(); ++r) goods->Line(r).BillCode = code;
}

// What a changed bill's stored lines held: the executed quantity per goods
// code, the codes in line order, and the signed quantities the stock counts
// of them (lines not held back, EditFlag above -1, as the stock views count
// them) by warehouse and goods code.
struct StoredGoods {
    ExecutedByGoods executed;
    QStringList codes;
    StockByWarehouse counted;
};

StoredGoods storedGoods(const clsOrder& bill) {
    StoredGoods stored;
    const QString table = GetOrderDetailTableName(bill.OrderType());
    const bool stockLines = table == QLatin1String("JXC_IOCKCJB");  // an order's lines move no stock
    const RecordsetPtr rs = Open(QStringLiteral("Select CLCode, AmountExec") +
                                 (stockLines ? QStringLiteral(", CKName, Amount*IOType, EditFlag") : QString()) +
                                 QStringLiteral(" From ") + TableName(table) + QStringLiteral(" Where BillCode=") +
                                 Sql::Text(bill.Code));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        stored.codes << rs->Value(0).toString();
        stored.executed.insert(stored.codes.last(), Money::FromDouble(Vb::Val(rs->Value(1).toString())));
        if (stockLines && !rs->Value(4).isNull() && rs->Value(4).toInt() > -1)
            stored.counted[rs->Value(2).toString().trimmed()][stored.codes.last()] +=
                Money::FromDouble(Vb::Val(rs->Value(3).toString()));
    }
    return stored;
}

void writeGoods(clsOrder& bill, GoodsRows& rows, const ExecutedByGoods& executed, bool adding, QList<clsMtl>& written) {
    const int type = bill.OrderType();
    // A new bill is written under a provisional number of its own: no line holds it yet.
    if (!adding)
        Exec(QStringLiteral("Delete From ") + TableName(GetOrderDetailTableName(type)) + QStringLiteral(" Where BillCode = ") +
             Sql::Text(bill.Code));
    int newIds = 0;
    if (type == 57) {
        WriteGoodsLines(bill, rows, -1, bill.OutCK, newIds, executed, adding, &written);
        newIds = 1;
        WriteGoodsLines(bill, rows, 1, bill.InCK, newIds, executed, adding, &written);
        return;
    }
    int sense = bill.InOutType;
    QString warehouse;
    if (type == 56) sense = 1, warehouse = bill.InCK;
    else if (type == 58) sense = bill.ZZCXType != 0 ? 1 : -1, warehouse = bill.InCK;
    else if (type > 60) warehouse = bill.InCK;
    else if (type > 20) warehouse = bill.InOutType == 1 ? bill.InCK : bill.OutCK;
    if (type == 36 || type == 44)
        Exec(QStringLiteral("Update ") + TableName(GetOrderTableName(type)) + QStringLiteral(" Set YSFMoney=TotalPrice Where Code=") +
             Sql::Text(bill.Code));
    WriteGoodsLines(bill, rows, sense, warehouse, newIds, executed, adding, &written);
}

void checkBalance(const QList<GridCells>& rows) {
    Money debit, credit;
    for (const GridCells& cells : rows)
        for (const auto& [key, text] : cells) {
            if (key.compare(QLatin1String("JFMoney"), Qt::CaseInsensitive) == 0) debit += Money::FromDouble(Vb::Val(text));
            if (key.compare(QLatin1String("DFMoney"), Qt::CaseInsensitive) == 0) credit += Money::FromDouble(Vb::Val(text));
        }
    if (debit != credit) throw StoreError(QStringLiteral("借贷不平衡"));
}

template <class Line>
QList<Line> storedLines(const clsOrder& bill) {
    QList<Line> lines;
    const QString table = GetOrderDetailTableName(bill.OrderType());
    if (table.isEmpty()) return lines;
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + TableName(table) + QStringLiteral(" Where BillCode=") +
                                 Sql::Text(bill.Code));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        Line line;
        line.Serial(true, *rs);
        lines << line;
    }
    return lines;
}

// The stored header of a bill about to be changed.
clsOrder storedHeader(const clsOrder& bill) {
    clsOrder stored = bill;
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + TableName(GetOrderTableName(bill.OrderType())) +
                                 QStringLiteral(" Where Code =") + Sql::Text(bill.Code));
    if (!rs->IsEOF()) stored.Serial(true, *rs);
    return stored;
}

// A changed bill's previous goods that left the bill, or all of them when
// the bill left its warehouse: their stock is recomputed without the bill.
void restockLeftBehind(const clsOrder& previous, const QStringList& codes, const clsOrder& bill, GoodsRows& rows) {
    if (bill.OrderType() <= 10) return;
    const bool moved = previous.OutCK != bill.OutCK || previous.InCK != bill.InCK;
    QSet<QString> kept;
    for (int r = 0; r < rows.Count(); ++r) kept.insert(rows.Line(r).Code);
    QList<clsMtl> left;
    for (const QString& code : codes)
        if (moved || !kept.contains(code)) {
            left << clsMtl();
            left.last().Code = code;
        }
    QList<clsMtl*> refs;
    for (clsMtl& line : left) refs << &line;
    if (!refs.isEmpty()) StockStep(previous, refs);
}

// The stock step of a save, its last writes but the number: the balances of
// the lines as written, and of the goods a change left behind. A change
// locks the balances of the bill as stored and as saved together first,
// so two changes moving goods between the same warehouses in opposite
// directions cannot each hold one the other waits on.
void stockOfTheSave(const clsOrder& bill, const clsOrder& previous, const StoredGoods& stored, GoodsRows& rows,
                    QList<clsMtl>& written, bool adding, const mdlMtl::CacheIds* ids = nullptr) {
    if (bill.OrderType() <= 10) return;
    if (!adding) {
        QStringList goods = stored.codes;
        for (int r = 0; r < rows.Count(); ++r) goods << rows.Line(r).Code;
        goods.removeDuplicates();
        LockStockOf({&bill, &previous}, goods);
    }
    if (!written.isEmpty()) {
        QList<clsMtl*> refs;
        for (clsMtl& line : written) refs << &line;
        StockStep(bill, refs, adding, adding ? nullptr : &stored.counted, ids);
        // The rows show the balance their first writing was given.
        for (int r = 0; r < rows.Count() && r < written.size(); ++r) rows.Line(r).CurCkSumAmount = written[r].CurCkSumAmount;
    }
    if (!adding) restockLeftBehind(previous, stored.codes, bill, rows);
}

// Whether a new bill's stock step and number may be claimed in one round
// trip with the commit: on a server when the caller commits right after
// (see BillLines::CommitsRightAfter) and the step is that one trip. Without
// a line the step sends nothing, and the commit would go with the claim's
// own trip.
bool mayCommitInStockTrip(const clsOrder& bill, const BillLines& lines, const QList<clsMtl>& written) {
    return lines.CommitsRightAfter && Ado().DbType == DbEngine::PostgreSQL && !StepsProbed() && !written.isEmpty() &&
           StockStepIsOneTrip(bill);
}

// A new bill's stock step and number claimed in one round trip with the
// commit (mayCommitInStockTrip): the balances, the series and the party the
// save locks are let go as soon as the server has run it. Its number is
// reserved and its lines moved to it before the trip, so that the trip
// renumbers no line while it holds the balances; the party's totals go in
// the trip after the number when the caller gives them as statements
// (BillLines::BeforeStockInTrip). The trip does not commit when the
// reserved number was taken meanwhile (typed on another bill), none could
// be drawn, a balance has no cache row or the party's row is held; it then
// goes back to where it began, the lines to their provisional number, and
// false says that the save goes on as any other, shown then the number
// reserved. A probe's points are each asked in turn, which such a trip
// would pass by.
bool stockAndNumberWithTheCommit(clsOrder& bill, QString& shown, const clsOrder& previous, const StoredGoods& stored,
                                 GoodsRows& rows, QList<clsMtl>& written, std::optional<NumberClaim>& claim,
                                 const std::function<QStringList()>& beforeStockInTrip) {
    const QStringList beforeStock = beforeStockInTrip ? beforeStockInTrip() : QStringList();
    // The cache rows' ids ride the reservation's round trip: the raise finds its rows by them under the locks.
    QStringList codes;
    for (const clsMtl& line : written) codes << line.Code;
    const std::shared_ptr<AheadReads> idsAhead = mdlMtl::SendCacheIdsAhead(Ado(), bill.OutCK, codes);
    const std::optional<ReservedNumber> reserved = reserveNumber(bill, shown, written);
    const mdlMtl::CacheIds ids = mdlMtl::CacheIdsFrom(Ado(), *idsAhead);
    claim = claimAhead(bill, reserved ? reserved->code : shown, true, reserved.has_value());
    if (!mdlSystem::DrawsInTrip(*claim->ahead) || !Ado().CommitWithNextTrip()) {
        // A reserved number is drawn in the trip: only a transaction that failed already is refused its commit.
        if (reserved) claimFailed();
        return false;
    }
    if (!beforeStock.isEmpty()) Ado().ReadAhead(beforeStock, QList<bool>(beforeStock.size(), true));
    try {
        stockOfTheSave(bill, previous, stored, rows, written, true, &ids);
    } catch (const StoreError&) {
        if (!Ado().TripCommitUndone()) throw;
        claim.reset();
        if (reserved) {
            linesBackFrom(bill, *reserved);
            shown = reserved->code;
        }
        return false;
    }
    // A step that sent no trip would leave the commit to whatever trip came next.
    if (!Ado().CommittedInTrip()) throw StoreError(QStringLiteral("库存步骤没有提交本次保存"));
    return true;
}

// Deleting and voiding: the bill's stored lines are read first, then the
// sources they named and their goods' stock are recomputed without them.
bool removeBill(clsOrder& bill, bool voiding, QString* error) {
    const clsOrder before = bill;
    const bool ok = InOneTransaction(voiding ? "VoidOrder" : "DelOrder", bill.Code, [&] {
        LockAsLoaded(bill);
        const int type = bill.OrderType();
        QList<clsMtl> goods;
        QList<clsFee> fees;
        if (hasGoodsLines(type)) goods = storedLines<clsMtl>(bill);
        else if (hasFeeLines(type)) fees = storedLines<clsFee>(bill);
        if (voiding) VoidBillRows(bill);
        else DeleteBillRows(bill);
        const bool sources = voiding ? (type == 31 || type == 41 || type == 71 || type == 81)
                                     : (type == 31 || type == 33 || type == 41 || type == 42 || type == 51 || type == 71 || type == 81);
        QString why;
        if (sources && !(goods.isEmpty() ? UpdateRelOrderInfo(bill, fees, &why) : UpdateRelOrderInfo(bill, goods, &why)))
            throw StoreError(why);
        Step(QStringLiteral("sources"));
        if (type > 10 && !goods.isEmpty()) {
            QList<clsMtl*> all;
            for (clsMtl& line : goods) all << &line;
            StockStep(bill, all);
        }
        Step(QStringLiteral("commit"));
        return true;
    }, error);
    if (!ok) bill = before;
    return ok;
}

}  // namespace

bool SaveBill(clsOrder& bill, BillLines& lines, QString* error) {
    const clsOrder before = bill;
    QList<int> ids;
    if (lines.Goods) {
        DropEmptyRows(*lines.Goods);
        for (int r = 0; r < lines.Goods->Count(); ++r) ids << lines.Goods->Line(r).ID;
    }
    const bool ok = InOneTransaction("SaveBill", bill.Code, [&] {
        const bool adding = bill.OperType == 2;
        QString shown = bill.Code;
        if (adding) {
            // Written under a number of its own until its lines, stock and
            // sources are; only then is its series locked and its number
            // claimed, so saves of one series wait on each other only then.
            bill.Code = mdlSystem::ProvisionalOrderCode();
            // Its own lock, which no other save shares; on a file it makes
            // this save the writer before it reads anything.
            LockBill(bill);
            bill.EditNo = 0;
            bill.EditMan.clear();
        } else {
            LockAsLoaded(bill);
        }
        const int type = bill.OrderType();
        if (type == 56) bill.InOutType = 1;
        const bool changingGoods = !adding && hasGoodsLines(type) && lines.Goods;
        const StoredGoods stored = changingGoods ? storedGoods(bill) : StoredGoods();
        const clsOrder previous = changingGoods ? storedHeader(bill) : bill;
        if (!WriteHeader(bill, adding ? 2 : 3)) throw StoreError(QStringLiteral("单据不存在"));
        if (type == 5101) {
            checkBalance(lines.Voucher);
            WriteVoucherLines(bill.Code, lines.Voucher, GetOrderDetailTableName(type));
        } else if (hasFeeLines(type)) {
            WriteFeeLines(bill.Code, lines.Fees, type, GetOrderDetailTableName(type));
        }
        const bool movesGoods = hasGoodsLines(type) && type != 54 && lines.Goods;
        QList<clsMtl> written;  // as written, for the stock step
        if (movesGoods) writeGoods(bill, *lines.Goods, stored.executed, adding, written);
        const bool tripMayCommit = adding && movesGoods && mayCommitInStockTrip(bill, lines, written);
        const bool beforeStockInTrip = tripMayCommit && lines.BeforeStockInTrip;
        if (lines.BeforeStock && !beforeStockInTrip) lines.BeforeStock();
        // The locks that other saves wait on come last: the stock balances,
        // then the series' number, held from here only to the commit.
        std::optional<NumberClaim> claim;
        const bool inTrip = tripMayCommit && stockAndNumberWithTheCommit(bill, shown, previous, stored, *lines.Goods, written, claim,
                                                                         beforeStockInTrip ? lines.BeforeStockInTrip : nullptr);
        // A trip that went back left the work before the stock to be done as in any save.
        if (beforeStockInTrip && !inTrip && lines.BeforeStock) lines.BeforeStock();
        if (adding && !claim) claim = claimAhead(bill, shown);
        if (movesGoods && !inTrip) stockOfTheSave(bill, previous, stored, *lines.Goods, written, adding);
        if (adding) claimNumber(bill, *claim, hasGoodsLines(type) ? lines.Goods : nullptr);
        Step(QStringLiteral("commit"));
        bill.OperType = 3;  // stored now: saving again changes it
        return true;
    }, error);
    if (!ok) {
        bill = before;
        for (int r = 0; lines.Goods && r < lines.Goods->Count() && r < ids.size(); ++r) lines.Goods->Line(r).ID = ids[r];
    }
    return ok;
}

bool TakeLinesOff(clsOrder& bill, const QString& lineTable, const QList<clsMtl*>& lines, QString* error) {
    const clsOrder before = bill;
    const bool ok = InOneTransaction("ProcAddDelMtl", bill.Code, [&] {
        LockAsLoaded(bill);
        const QString table = TableName(lineTable);
        for (const clsMtl* line : lines)
            if (line->IsSaved)
                Exec(QStringLiteral("Delete From ") + table + QStringLiteral(" Where ID=") + Sql::Num(line->ID) +
                     QStringLiteral(" And BillCode=") + Sql::Text(bill.Code));
        RaiseEditNo(bill);
        if (!lines.isEmpty()) StockStep(bill, lines);
        return true;
    }, error);
    if (!ok) bill = before;
    return ok;
}

bool DeleteBill(clsOrder& bill, QString* error) { return removeBill(bill, false, error); }
bool VoidBill(clsOrder& bill, QString* error) { return removeBill(bill, true, error); }

}  // namespace mdlJxc
