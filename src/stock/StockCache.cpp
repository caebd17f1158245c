#include "stock/StockCache.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "lookups/NumberingLock.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/AccountQuery.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

namespace mdlMtl {

namespace {

bool RefreshesCache(int orderType) { return orderType == 41 || orderType == 44 || orderType == 51; }

QString PairCondition(const QString& ck, const QString& code) {
    return QStringLiteral(" Where CKName =") + Sql::Text(ck) + QStringLiteral(" And CLCode =") + Sql::Text(code);
}

// The lock keys of warehouse and goods pairs (see LockStockRows).
QStringList StockKeys(const QList<std::pair<QString, QString>>& pairs) {
    QStringList keys;
    for (const auto& [ck, code] : pairs) keys << ck.trimmed() + u'\x1f' + code;
    return keys;
}

// The signed sum of the warehouse's movements of the goods, leaving out the
// lines of one bill when its number is given, read on db; nothing when the
// query fails.
std::optional<Money> Balance(DbLink& db, const QString& ck, const QString& code, const QString& exceptBill = {}) {
    QString sql = QStringLiteral("Select Sum(Amount*IOType) As SumAmount From v_cjkc") + PairCondition(ck, code);
    if (!exceptBill.isEmpty()) sql += QStringLiteral(" And BillCode<>") + Sql::Text(exceptBill);
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) return std::nullopt;
    return FirstNumber(rs, QStringLiteral("SumAmount"));
}

// The balances of several goods of the warehouse in one grouped query (a
// goods without movements is missing: its balance is 0).
std::optional<QHash<QString, Money>> Balances(const QString& ck, const QList<clsMtl*>& mtls) {
    QStringList codes;
    for (const clsMtl* mtl : mtls) codes << Sql::Text(mtl->Code);
    const RecordsetPtr rs = OpenOnAdo(QStringLiteral("Select CLCode, Sum(Amount*IOType) As SumAmount From v_cjkc Where CKName =") +
                                      Sql::Text(ck) + QStringLiteral(" And CLCode In (") + codes.join(u',') +
                                      QStringLiteral(") Group By CLCode"));
    if (!rs) return std::nullopt;
    QHash<QString, Money> balances;
    for (; !rs->IsEOF(); rs->MoveNext()) balances.insert(rs->Value(0).toString(), NumberOf(rs->Value(1)));
    return balances;
}

// Runs work under the locks of the balances of the warehouse and goods
// pairs, inside the caller's transaction or one of its own: a balance read
// under them counts every line another workstation committed, and no other
// writer of the cache can write an older balance over it before this
// transaction ends. Each pair is a lock of its own (NumberingLock.h), so
// saves of other goods pass.
bool UnderStockLock(DbLink& db, const QList<std::pair<QString, QString>>& pairs, const std::function<bool()>& work) {
    const bool own = !db.InTransaction();
    if (own && !db.BeginTrans()) return false;
    const bool done = LockStockRows(db, pairs) && work();
    if (!own) return done;
    if (done) return db.CommitTrans();
    const QString why = db.LastErrorText();
    db.RollbackTrans();
    mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UnderStockLock"), {}, why);
    return false;
}

constexpr int kRowsPerStatement = 200;

// count new cache row ids (mdlIndex::NewIds).
std::optional<QList<int>> NewCacheIds(DbLink& db, int count) {
    bool ok = false;
    QList<int> ids = mdlIndex::NewIds(db, QStringLiteral("JXC_CKCJB"), count, true, &ok);
    if (!ok) return std::nullopt;
    return ids;
}

// The cache rows of the goods take their balances in one statement per 200
// goods: a row that is there keeps its ID, a missing one is added with the
// next IDs, drawn once, and a row another workstation adds meanwhile (a limit
// set in the goods window) takes the balance through the unique key instead
// of failing the transaction. known: the ids of the rows there, when the
// caller read them under the lock already.
bool WriteCacheRows(const QString& ck, const QList<std::pair<QString, Money>>& balances, const QHash<QString, int>* known) {
    DbLink& db = *gDbAdo;
    for (int from = 0; from < balances.size(); from += kRowsPerStatement) {
        const QList<std::pair<QString, Money>> part = balances.mid(from, kRowsPerStatement);
        QHash<QString, int> ids;
        if (known) {
            ids = *known;
        } else {
            QStringList codes;
            for (const auto& [code, balance] : part) codes << Sql::Text(code);
            const RecordsetPtr rs = OpenOnAdo(QStringLiteral("Select CLCode, Min(ID) From JXC_CKCJB Where CKName =") +
                                              Sql::Text(ck) + QStringLiteral(" And CLCode In (") + codes.join(u',') +
                                              QStringLiteral(") Group By CLCode"));
            if (!rs) return false;
            for (; !rs->IsEOF(); rs->MoveNext()) ids.insert(rs->Value(0).toString(), rs->Value(1).toInt());
        }
        std::optional<QList<int>> fresh;
        QStringList rows;
        for (const auto& [code, balance] : part) {
            int id = ids.value(code);
            if (!ids.contains(code)) {
                int missing = 0;
                for (const auto& [other, unused] : part) missing += ids.contains(other) ? 0 : 1;
                if (!fresh && !(fresh = NewCacheIds(db, missing))) return false;
                id = fresh->takeFirst();
            }
            rows << u'(' + Sql::Num(id) + u',' + Sql::Text(ck) + u',' + Sql::Text(code) + u',' +
                        Sql::Num(balance.ToDouble()) + QStringLiteral(",'1')");
        }
        if (!db.ExecuteSql(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, GG) Values ") + rows.join(u',') +
                           QStringLiteral(" On Conflict (CKName, CLCode) Do Update Set GG='1', Amount=excluded.Amount")))
            return false;
    }
    return true;
}

// The pairs of a bill's distinct goods in the warehouse, the first row of
// each code, and the quantity each code's row is raised by as a text (bound,
// as the raise's texts are: see below).
struct Raised {
    QList<std::pair<QString, QString>> pairs;
    QStringList quantities;
};

Raised raisedOf(const QString& ck, const QList<clsMtl*>& mtls, const AddedStock& added) {
    Raised r;
    for (const clsMtl* mtl : mtls) {
        if (std::any_of(r.pairs.cbegin(), r.pairs.cend(), [&](const auto& p) { return p.second == mtl->Code; })) continue;
        r.pairs << std::pair{ck, mtl->Code};
        r.quantities << QStringLiteral("CDbl(") + Sql::Text(added.value(mtl->Code).ToText()) + u')';
    }
    return r;
}

// The raise of the rows by their ids read before the locks, each still the
// row of its code (a row deleted since is not raised, and the guard below
// sees it missing). By the ids alone, as the raise by key finds its rows
// (see there): compared in the rows found, the codes cost a case-blind
// comparison each, not a look-up.
QString raiseByIds(const Raised& r, const CacheIds& ids) {
    QStringList list, raises, codes;
    for (qsizetype i = 0; i < r.pairs.size(); ++i) {
        const QString id = QStringLiteral("CLng(") + Sql::Text(QString::number(ids.value(r.pairs[i].second))) + u')';
        list << u'(' + id + u')';
        raises << QStringLiteral(" When ") + id + QStringLiteral(" Then ") + r.quantities[i];
        codes << QStringLiteral(" When ") + id + QStringLiteral(" Then ") + Sql::Text(r.pairs[i].second.toLower());
    }
    return QStringLiteral("Update JXC_CKCJB Set GG='1', Amount=Coalesce(Amount, 0)+Case ID") + raises.join(QString()) +
           QStringLiteral(" Else 0 End Where ID = Any(Array(Select u.i From (Values ") + list.join(u',') +
           QStringLiteral(") As u(i))) And Lower(CLCode) = Case ID") + codes.join(QString()) +
           QStringLiteral(" End Returning CLCode, Amount");
}

// The select of the cache row id of each code in the warehouse (after the
// code itself, withCodes), one look-up through the warehouse and goods key
// each: a condition on the codes themselves lets the server read every
// cache row of the warehouse instead (it takes a scan for cheaper than a
// bill's worth of look-ups) and compare each row's case-blind code with the
// bill's. The list's first row, an empty read of the column, gives the
// codes the column's case-blind type (as plain text, which the program's
// casts make them, they miss the key); its id is none.
QString idsByKeyText(const QString& ck, const QStringList& codes, bool withCodes) {
    QStringList rows;
    for (const QString& code : codes) rows << u'(' + Sql::Text(code) + u')';
    return QStringLiteral("Select ") + (withCodes ? QStringLiteral("u.c, ") : QString()) +
           QStringLiteral("(Select K.ID From JXC_CKCJB K Where K.CKName=") + Sql::Text(ck) +
           QStringLiteral(" And K.CLCode=u.c) From (Values ((Select CLCode From JXC_CKCJB Where 1=0)),") + rows.join(u',') +
           QStringLiteral(") As u(c)");
}

// The raise of the rows found through the warehouse and goods key
// (idsByKeyText) and raised by their ID, all of it while the balances are
// locked: a condition on the warehouse beside the IDs would lead the server
// to read the warehouse's rows too.
QString raiseByKey(const QString& ck, const Raised& r) {
    QStringList codes, raises;
    for (qsizetype i = 0; i < r.pairs.size(); ++i) {
        codes << r.pairs[i].second;
        raises << QStringLiteral(" When ") + Sql::Text(r.pairs[i].second) + QStringLiteral(" Then ") + r.quantities[i];
    }
    return QStringLiteral("Update JXC_CKCJB Set GG='1', Amount=Coalesce(Amount, 0)+Case CLCode") + raises.join(QString()) +
           QStringLiteral(" Else 0 End Where ID = Any(Array(") + idsByKeyText(ck, codes, false) +
           QStringLiteral(")) Returning CLCode, Amount");
}

// A new bill's balances on a server, in one round trip: the locks of the
// pairs, then the cache rows raised by the bill's lines, which return the
// balances (a statement that waited for a lock still reads what was there
// before it waited, so the rows are a statement of their own after it).
// Goods without a cache row take theirs from their lines.
bool RaiseCacheRows(const QString& ck, const QList<clsMtl*>& mtls, const AddedStock& added, const CacheIds* ids) {
    DbLink& db = *gDbAdo;
    const Raised r = raisedOf(ck, mtls, added);
    QStringList statements = mdlSystem::RowLockTexts(QStringLiteral("JXC_CKCJB"), StockKeys(r.pairs));
    const bool known = ids && std::all_of(r.pairs.cbegin(), r.pairs.cend(), [&](const auto& p) { return ids->contains(p.second); });
    QString raise = known ? raiseByIds(r, *ids) : raiseByKey(ck, r);
    // A trip that commits the save must not when a row is missing (its
    // balance comes from the lines after the trip): the raise then fails
    // on a division by the rows it did not find, and the save goes on
    // without committing in it.
    if (db.CommitsWithNextTrip())
        raise = QStringLiteral("With r As (") + raise +
                QStringLiteral("), n As (Select Count(*) As c From r) Select r.CLCode, r.Amount From n Left Join r On 1=1 Where 1/(Case When n.c=") +
                Sql::Num(r.pairs.size()) + QStringLiteral(" Then 1 Else 0 End)=1");
    statements << raise;
    // The raise comes at every save with other goods and quantities: kept
    // prepared with its texts bound, it is planned once for each number of
    // goods, not under the locks of every save.
    QList<bool> keyed(statements.size(), false);
    keyed.last() = true;
    const QList<RecordsetPtr> trip = db.OpenInOneTrip(statements, 600, keyed);
    if (trip.size() != statements.size()) return false;
    QHash<QString, Money> balances;
    for (const RecordsetPtr& rs = trip.last(); !rs->IsEOF(); rs->MoveNext()) balances.insert(rs->Value(0).toString(), NumberOf(rs->Value(1)));
    QList<clsMtl*> missing;
    for (clsMtl* mtl : mtls)
        if (!balances.contains(mtl->Code)) missing << mtl;
    if (!missing.isEmpty()) {
        const std::optional<QHash<QString, Money>> fromLines = Balances(ck, missing);
        if (!fromLines) return false;
        QList<std::pair<QString, Money>> rows;
        for (const clsMtl* mtl : missing)
            if (!balances.contains(mtl->Code)) {
                balances.insert(mtl->Code, fromLines->value(mtl->Code));
                rows << std::pair{mtl->Code, fromLines->value(mtl->Code)};
            }
        const QHash<QString, int> none;
        if (!WriteCacheRows(ck, rows, &none)) return false;
    }
    for (clsMtl* mtl : mtls) mtl->CurCkSumAmount = balances.value(mtl->Code);
    return true;
}

void WriteCell(Flex::FlexGrid& grd, int row, const char* key, Money value) {
    const int c = grd.ColIndex(QLatin1String(key));
    if (c > 0) grd.SetTextMatrix(row, c, value.ToText());
}

}  // namespace

bool LockStockRows(DbLink& db, const QList<std::pair<QString, QString>>& pairs) {
    return mdlSystem::LockRows(db, QStringLiteral("JXC_CKCJB"), StockKeys(pairs));
}

bool UpdateCKKCByMtl(QString strCKName, clsMtl& mtl, int lngOrderType) {
    return UpdateCKKCByMtls(strCKName, {&mtl}, lngOrderType);
}

bool UpdateCKKCByMtls(QString strCKName, const QList<clsMtl*>& mtls, int lngOrderType, const AddedStock* added,
                      const CacheIds* ids) {
    if (!RefreshesCache(lngOrderType)) return true;
    return RefreshCacheRows(strCKName, mtls, added, ids);
}

std::shared_ptr<AheadReads> SendCacheIdsAhead(DbLink& db, const QString& ck, const QStringList& codes) {
    return db.ReadAhead({idsByKeyText(ck.trimmed(), codes, true) + QStringLiteral(" Where u.c Is Not Null")}, {true});
}

CacheIds CacheIdsFrom(DbLink& db, AheadReads& reads) {
    CacheIds ids;
    const QList<RecordsetPtr> rows = db.AheadRows(reads);
    if (rows.size() != 1) return ids;
    for (const RecordsetPtr& rs = rows.first(); !rs->IsEOF(); rs->MoveNext())
        if (!rs->Value(1).isNull()) ids.insert(rs->Value(0).toString(), rs->Value(1).toInt());
    return ids;
}

bool RefreshCacheRows(QString strCKName, const QList<clsMtl*>& mtls, const AddedStock* added, const CacheIds* ids) {
    strCKName = strCKName.trimmed();
    if (mtls.isEmpty()) return true;
    if (!gDbAdo) return false;
    // Inside a save on a server the cache rows are raised by the bill's own
    // lines, under the locks every writer of a cache row takes.
    if (added && gDbAdo->DbType == DbEngine::PostgreSQL && gDbAdo->InTransaction())
        return RaiseCacheRows(strCKName, mtls, *added, ids);
    QList<std::pair<QString, QString>> pairs;
    for (const clsMtl* mtl : mtls) pairs << std::pair{strCKName, mtl->Code};
    return UnderStockLock(*gDbAdo, pairs, [&] {
        const std::optional<QHash<QString, Money>> balances = Balances(strCKName, mtls);
        if (!balances) return false;
        QList<std::pair<QString, Money>> rows;
        QSet<QString> seen;
        for (clsMtl* mtl : mtls) {
            mtl->CurCkSumAmount = balances->value(mtl->Code);
            if (seen.contains(mtl->Code)) continue;
            seen.insert(mtl->Code);
            rows << std::pair{mtl->Code, mtl->CurCkSumAmount};
        }
        return WriteCacheRows(strCKName, rows, nullptr);
    });
}

std::optional<CacheRow> AddCacheRow(DbLink& db, const QString& ck, const QString& code) {
    std::optional<CacheRow> row;
    const bool ok = UnderStockLock(db, {{ck, code}}, [&] {
        const std::optional<Money> balance = Balance(db, ck, code);
        if (!balance) return false;
        const RecordsetPtr there = db.OpenRecordset(QStringLiteral("Select ID From JXC_CKCJB") + PairCondition(ck, code));
        if (!there) return false;
        if (!there->IsEOF()) {  // a bill saved meanwhile added it
            row = CacheRow{there->Value(0).toInt(), *balance};
            return db.ExecuteSql(QStringLiteral("Update JXC_CKCJB Set Amount=") + Sql::Num(balance->ToDouble()) +
                                 PairCondition(ck, code));
        }
        const std::optional<QList<int>> fresh = NewCacheIds(db, 1);
        const int id = fresh ? fresh->first() : 0;
        if (!fresh || !db.ExecuteSql(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount) Values (") +
                                    Sql::Num(id) + u',' + Sql::Text(ck) + u',' + Sql::Text(code) + u',' +
                                    Sql::Num(balance->ToDouble()) + u')'))
            return false;
        row = CacheRow{id, *balance};
        return true;
    });
    if (!ok) return std::nullopt;
    return row;
}

std::optional<QStringList> DeleteEmptyCacheRows(DbLink& db, const QList<std::pair<QString, QString>>& pairs) {
    QStringList holding;
    const bool ok = UnderStockLock(db, pairs, [&] {
        for (const auto& [ck, code] : pairs) {
            const std::optional<Money> balance = Balance(db, ck, code);
            if (!balance) return false;
            if (!balance->IsZero()) {
                holding << ck;
                if (!db.ExecuteSql(QStringLiteral("Update JXC_CKCJB Set Amount=") + Sql::Num(balance->ToDouble()) +
                                   PairCondition(ck, code)))
                    return false;
                continue;
            }
            if (!db.ExecuteSql(QStringLiteral("Delete From JXC_CKCJB") + PairCondition(ck, code))) return false;
        }
        return true;
    });
    if (!ok) return std::nullopt;
    return holding;
}

bool UpdateCKKC(Flex::FlexGrid& grd, const QString& strCKName, clsMtl& mtl, int lngRow, const QString& strBillCode) {
    std::optional<Money> book;
    if (!gDbAdo || !UnderStockLock(*gDbAdo, {{strCKName, mtl.Code}}, [&] {
            book = Balance(*gDbAdo, strCKName, mtl.Code, strBillCode);
            const std::optional<Money> all = strBillCode.isEmpty() ? book : Balance(*gDbAdo, strCKName, mtl.Code);
            return book && all &&
                   gDbAdo->ExecuteSql(QStringLiteral("Update JXC_CKCJB  Set Amount =") + Sql::Num(all->ToDouble()) +
                                      PairCondition(strCKName, mtl.Code));
        })) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UpdateCKKC"), {}, gDbAdo ? gDbAdo->LastErrorText() : QString());
        return false;
    }
    if (grd.ColIndex(QStringLiteral("QMAmount")) > 0) {
        mtl.QMAmount = *book;
        WriteCell(grd, lngRow, "QMAmount", mtl.QMAmount);
    }
    if (mtl.PDAmount.IsZero()) mtl.PDAmount = *book;
    WriteCell(grd, lngRow, "PDAmount", mtl.PDAmount);
    mtl.SetAmount(mtl.PDAmount - mtl.QMAmount);
    WriteCell(grd, lngRow, "Amount", mtl.Amount());
    return true;
}

bool UpdateCKKCAll(Flex::FlexGrid& grd, const QString& strCKName) {
    for (int r = grd.FixedRows(); r < grd.Rows(); ++r) {
        const MtlPtr mtl = RowMtl(grd, r);
        if (!mtl) continue;
        if (!UpdateCKKC(grd, strCKName, *mtl, r, {})) {
            mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UpdateCKKCAll"), QString::number(r), QString());
            return false;
        }
    }
    return true;
}

}  // namespace mdlMtl
