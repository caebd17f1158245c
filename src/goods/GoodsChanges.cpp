/*
 * Carries a change of a goods record into the tables that refer to it by code, and deletes,
 * regroups or writes back goods records. CarryGoodsChange locks the stock rows of both codes
 * first, rewrites bill lines and bills of material next, and recounts the stock cache last,
 * because the recount depends on lines that already bear the new code. DeleteGoods asks the two
 * usage tests inside its own transaction before it deletes anything. The helpers throw on a failed
 * statement, so a sequence stops at the first failure; MoveToGroup and UpdateMtl log theirs and
 * return false.
 */
#include "goods/GoodsChanges.h"

#include "bills/clsMtl.h"
#include "billstore/BillSteps.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "stock/StockCache.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <stdexcept>

namespace GoodsChanges {

namespace {

// The bill type whose cache refresh counts every movement of a warehouse.
constexpr int kRecountType = 41;

// A query that cannot be opened throws instead of answering "no row"; otherwise DeleteGoods could
// take goods in use for unused ones.
bool HasRow(DbLink& db, const QString& sql) {
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    return !rs->IsEOF();
}

// The statement precedes the database's error text in the message, which shows the step of a
// sequence that failed.
void Run(DbLink& db, const QString& sql) {
    if (!db.ExecuteSql(sql)) throw std::runtime_error((sql + u' ' + db.LastErrorText()).toStdString());
}

// "Update table Set ... Where key = old" over the columns the table has.
void UpdateColumns(DbLink& db, const QString& table, const QList<QPair<QString, QString>>& values,
                   const QString& key, const QString& oldCode) {
    // Missing columns drop out one by one, so one value list serves tables of different layout:
    // with CLCode and CLName present and Color absent, only the first two are set.
    QStringList sets;
    for (const auto& [column, value] : values)
        if (db.ColumnExists(table, column)) sets << column + u'=' + Sql::Text(value);
    // An empty Set list would be a malformed statement, and without the key column no row could be
    // matched; both cases end quietly, not as errors.
    if (sets.isEmpty() || !db.ColumnExists(table, key)) return;
    // The key may itself be among the columns set, as CLCode is: the Where clause is evaluated on
    // the values before the update, so the old code still finds its rows.
    Run(db, QStringLiteral("Update ") + table + QStringLiteral(" Set ") + sets.join(u',') + QStringLiteral(" Where ") +
                key + u'=' + Sql::Text(oldCode));
}

// Names come back as stored, possibly padded or repeated, and callers pass them through Distinct.
// A failed query throws, so it is not mistaken for an empty list.
QStringList Warehouses(DbLink& db, const QString& sql) {
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    QStringList names;
    for (; !rs->IsEOF(); rs->MoveNext()) names << rs->Value(0).toString();
    return names;
}

// The names trimmed, each once, in their order; no empty one.
QStringList Distinct(const QStringList& names) {
    QStringList out;
    for (const QString& ck : names) {
        const QString name = ck.trimmed();
        // The comparison is case-sensitive and made after trimming: " A", "B", "A " give "A", "B",
        // while "a" and "A" would both stay.
        if (!name.isEmpty() && !out.contains(name)) out << name;
    }
    return out;
}

// A bill of either code saving meanwhile holds these balances: the change
// waits for it, so that its lines are carried with the others (never left
// under the old code) and a bill after it finds the cache rows moved. The
// warehouses where either code has cache rows or lines.
QStringList LockBalances(DbLink& db, const QString& oldCode, const QString& newCode) {
    // A file's one writer first (a server locks nothing for no pairs): the
    // reads below would otherwise leave it a view too old to write from
    // once the sale it waited for commits.
    if (!mdlMtl::LockStockRows(db, {})) throw std::runtime_error(db.LastErrorText().toStdString());
    // An unchanged code is listed once, so no pair is doubled: two warehouses give two pairs then,
    // and four when the code changes.
    const QStringList codes = oldCode == newCode ? QStringList{oldCode} : QStringList{oldCode, newCode};
    QStringList quoted;
    for (const QString& code : codes) quoted << Sql::Text(code);
    const QString of = QStringLiteral(" Where CLCode In (") + quoted.join(u',') + u')';
    // Both tables are asked because a warehouse may have lines without a cache row or the reverse;
    // the outer Distinct removes names found in both.
    const QStringList held = Distinct(Warehouses(db, QStringLiteral("Select Distinct CKName From JXC_CKCJB") + of) +
                                      Warehouses(db, QStringLiteral("Select Distinct CKName From JXC_IOCKCJB") + of));
    // The lock covers the warehouses listed in JXC_CK too, so it includes those where neither code
    // has a row yet.
    const QStringList all =
        db.TableExists(QStringLiteral("JXC_CK")) ? Distinct(held + Warehouses(db, QStringLiteral("Select Name From JXC_CK"))) : held;
    QList<std::pair<QString, QString>> pairs;
    for (const QString& name : all)
        for (const QString& code : codes) pairs.append({name, code});
    if (!mdlMtl::LockStockRows(db, pairs)) throw std::runtime_error(db.LastErrorText().toStdString());
    // Only the warehouses found in the cache or the lines are returned; those added from JXC_CK
    // were needed for the lock alone.
    return held;
}

// The old code's cache rows pass to the new code where it has none in
// that warehouse; then every warehouse of the new code (those of either
// code before) is recounted.
void MoveStockCache(DbLink& db, const QString& oldCode, const clsMtl& goods, const QStringList& warehouses) {
    const QString oldText = Sql::Text(oldCode), newText = Sql::Text(goods.Code);
    if (oldCode != goods.Code) {
        Run(db, QStringLiteral("Update JXC_CKCJB Set CLCode=") + newText + QStringLiteral(" Where CLCode=") + oldText +
                    QStringLiteral(" And CKName Not In (Select CKName From JXC_CKCJB Where CLCode=") + newText + u')');
        // What is still under the old code belongs to warehouses where the new code has its own
        // row. Such rows are dropped, not added up, since the recount below sets the balance: with
        // the old code in A and B and the new one in B, the row of A moves and the old row of B
        // goes.
        Run(db, QStringLiteral("Delete From JXC_CKCJB Where CLCode=") + oldText);
    }
    // One copy serves every warehouse, so the recount is never handed the caller's own object.
    clsMtl line = goods;
    for (const QString& ck : warehouses)
        if (!mdlMtl::UpdateCKKCByMtls(ck, {&line}, kRecountType))
            throw std::runtime_error(("stock cache of " + ck).toStdString());
}

}  // namespace

// The order lines are queried only when the stock lines hold no match. A failed query leaves by
// exception, not as false.
bool IsUsedInBills(DbLink& db, const QString& code) {
    const QString where = QStringLiteral(" Where CLCode=") + Sql::Text(code);
    return HasRow(db, QStringLiteral("Select ID From JXC_IOCKCJB") + where) ||
           HasRow(db, QStringLiteral("Select ID From JXC_OrderCJB") + where);
}

bool IsUsedInBom(DbLink& db, const QString& code) {
    // The table is optional; querying it when absent would fail and throw, although no bill of
    // material can then hold the code.
    if (!db.TableExists(QStringLiteral("SC_BOM"))) return false;
    const QString text = Sql::Text(code);
    return HasRow(db, QStringLiteral("Select ID From SC_BOM Where Code=") + text + QStringLiteral(" Or ParentCode=") + text);
}

// An unchanged code is a valid call: the texts are still rewritten and the warehouses recounted,
// but no cache row moves and no log row is written.
bool CarryGoodsChange(DbLink& db, const QString& oldCode, const clsMtl& goods, QString* error) {
    return BillStore::InOneTransaction("CarryGoodsChange", oldCode, [&] {
        // This has to come before any update, and the list it returns is kept for the recount at
        // the end.
        const QStringList warehouses = LockBalances(db, oldCode, goods.Code);
        const QList<QPair<QString, QString>> lineTexts = {
            {QStringLiteral("CLCode"), goods.Code},  {QStringLiteral("CLName"), goods.Name},
            {QStringLiteral("XHType"), goods.XHType}, {QStringLiteral("CodeEx"), goods.CodeEx},
            {QStringLiteral("PinPai"), goods.PinPai}, {QStringLiteral("Color"), goods.Color}};
        for (const char* table : {"JXC_IOCKCJB", "JXC_OrderCJB"})
            UpdateColumns(db, QLatin1String(table), lineTexts, QStringLiteral("CLCode"), oldCode);
        if (db.TableExists(QStringLiteral("SC_BOM"))) {
            UpdateColumns(db, QStringLiteral("SC_BOM"),
                          {{QStringLiteral("Code"), goods.Code},     {QStringLiteral("Name"), goods.Name},
                           {QStringLiteral("XHType"), goods.XHType}, {QStringLiteral("CodeEx"), goods.CodeEx},
                           {QStringLiteral("Unit"), goods.Unit},     {QStringLiteral("BarCode"), goods.BarCode}},
                          QStringLiteral("Code"), oldCode);
            // Rows found by ParentCode describe the components below the goods, so only the
            // parent's code changes there; writing the texts as well would overwrite those of the
            // components.
            UpdateColumns(db, QStringLiteral("SC_BOM"), {{QStringLiteral("ParentCode"), goods.Code}},
                          QStringLiteral("ParentCode"), oldCode);
        }
        // The recount needs the lines under the new code by now; run earlier, it would leave out
        // movements still under the old one.
        MoveStockCache(db, oldCode, goods, warehouses);
        if (oldCode != goods.Code)
            mdlJxc::AddLogInfoEx(oldCode, QStringLiteral("商品资料"), QStringLiteral("变更为 ") + goods.Code, 0);
        return true;
    }, error);
}

DeleteResult DeleteGoods(DbLink& db, int id) {
    if (id <= 0) return DeleteResult::NoId;
    // A step that throws leaves this value in place, because the lambda sets another one only
    // after its checks or deletes have gone through.
    DeleteResult result = DeleteResult::Failed;
    BillStore::InOneTransaction("DeleteGoods", QString::number(id), [&] {
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select Code From Pub_CJB Where ID=") + Sql::Num(id));
        if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
        // A missing record yields an empty code like a blank one does, and then the usage tests
        // are skipped. The deletes below match nothing for an ID already gone, and the result is
        // still Deleted.
        const QString code = rs->IsEOF() ? QString() : rs->Value(0).toString();
        if (!code.isEmpty() && (IsUsedInBills(db, code) || IsUsedInBom(db, code))) {
            // The lambda can only answer true or false, so the reason travels out through the
            // captured result; no delete has run at this point.
            result = DeleteResult::Used;
            return false;
        }
        Run(db, QStringLiteral("Delete From Pub_CJB Where ID =") + Sql::Num(id));
        // Pictures hang on the goods by ObjID and are deleted in the same transaction as the
        // record.
        if (db.TableExists(QStringLiteral("Pub_CJImg")))
            Run(db, QStringLiteral("Delete From Pub_CJImg Where ObjID =") + Sql::Num(id));
        result = DeleteResult::Deleted;
        return true;
    });
    return result;
}

bool MoveToGroup(DbLink& db, const QString& table, const std::vector<int>& ids, int group, QString* error) {
    const QString name = Sql::Name(table);
    // No IDs count as success; going on would build "In ()", which is not valid SQL.
    if (ids.empty()) return true;
    QStringList list;
    for (const int id : ids) list << Sql::Num(id);
    // For IDs 3 and 5 and group 2 the statement ends in "Set GroupID = 2 Where ID In (3,5)".
    const QString sql = QStringLiteral("Update ") + name + QStringLiteral(" Set GroupID = ") + Sql::Num(group) +
                        QStringLiteral(" Where ID In (") + list.join(u',') + u')';
    // An empty name means the table name was not accepted; the statement is then only logged,
    // never executed.
    if (!name.isEmpty() && db.ExecuteSql(sql)) return true;
    const QString why = name.isEmpty() ? QStringLiteral("数据表名不合法") : db.LastErrorText();
    mdlFile::WriteErrLog("frmGoods", QStringLiteral("MoveToGroup"), sql, why);
    if (error) *error = why;
    return false;
}

bool UpdateMtl(DbLink& db, const clsMtl& goods) {
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Pub_CJB Where ID=") + Sql::Num(goods.ID));
    try {
        // A failed query and a missing record take the same way out: logged in the catch below and
        // answered with false.
        if (!rs || rs->IsEOF()) throw std::runtime_error(db.LastErrorText().toStdString());
        clsMtl copy = goods;
        copy.Serial(false, *rs);
        // The audit fields belong to the record, not to a goods line.
        rs->SetValue(QStringLiteral("CheckFlag"), goods.CheckFlag);
        rs->SetValue(QStringLiteral("AuthMan"), goods.AuthMan.isEmpty() ? QVariant() : QVariant(goods.AuthMan));
        // Only the first ten characters count, so "2024-03-05 10:20:00" gives 2024-03-05. Empty
        // text or another format makes an invalid date, which is stored as null.
        const QDate authDate = QDate::fromString(goods.AuthDate.left(10), QStringLiteral("yyyy-MM-dd"));
        rs->SetValue(QStringLiteral("AuthDate"), authDate.isValid() ? QVariant(authDate) : QVariant());
        if (!rs->Update()) throw std::runtime_error(rs->LastError().toStdString());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("frmGoods", QStringLiteral("UpdateMtl"), QStringLiteral("cOrder"), e);
        return false;
    }
    return true;
}

}  // namespace GoodsChanges
