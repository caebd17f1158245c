#include "stock/StockCache.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/AccountQuery.h"

#include <QHash>
#include <optional>

namespace mdlMtl {

namespace {

bool RefreshesCache(int orderType) { return orderType == 41 || orderType == 44 || orderType == 51; }

QString PairCondition(const QString& ck, const QString& code) {
    return QStringLiteral(" Where CKName =") + Sql::Text(ck) + QStringLiteral(" And CLCode =") + Sql::Text(code);
}

// The signed sum of the warehouse's movements of the goods, leaving out the
// lines of one bill when its number is given; nothing when the query fails.
std::optional<Money> Balance(const QString& ck, const QString& code, const QString& exceptBill = {}) {
    QString sql = QStringLiteral("Select Sum(Amount*IOType) As SumAmount From v_cjkc") + PairCondition(ck, code);
    if (!exceptBill.isEmpty()) sql += QStringLiteral(" And BillCode<>") + Sql::Text(exceptBill);
    const RecordsetPtr rs = OpenOnAdo(sql);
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

QString UpdateSql(const QString& ck, const QString& code, Money balance) {
    return QStringLiteral("Update JXC_CKCJB Set GG='1', Amount = ") + Sql::Num(balance.ToDouble()) +
           PairCondition(ck, code);
}

// The cache row of the goods takes the balance; it is added when missing.
bool WriteCacheRow(const QString& ck, const QString& code, Money balance) {
    DbLink& db = *gDbAdo;
    if (!db.ExecuteSql(UpdateSql(ck, code, balance))) return false;
    if (db.RowsAffected() > 0) return true;
    const QString insert = QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, GG) Values (") +
                           Sql::Num(mdlIndex::GetNewID(db, QStringLiteral("JXC_CKCJB"))) + u',' + Sql::Text(ck) + u',' +
                           Sql::Text(code) + u',' + Sql::Num(balance.ToDouble()) + QStringLiteral(",'1')");
    // Another workstation may have added the row in between: the unique key
    // refuses the second one, and the row is updated instead.
    if (db.ExecuteSql(insert)) return true;
    return db.ExecuteSql(UpdateSql(ck, code, balance)) && db.RowsAffected() > 0;
}

void WriteCell(Flex::FlexGrid& grd, int row, const char* key, Money value) {
    const int c = grd.ColIndex(QLatin1String(key));
    if (c > 0) grd.SetTextMatrix(row, c, value.ToText());
}

}  // namespace

bool UpdateCKKCByMtl(QString strCKName, clsMtl& mtl, int lngOrderType) {
    return UpdateCKKCByMtls(strCKName, {&mtl}, lngOrderType);
}

bool UpdateCKKCByMtls(QString strCKName, const QList<clsMtl*>& mtls, int lngOrderType) {
    strCKName = strCKName.trimmed();
    if (!RefreshesCache(lngOrderType) || mtls.isEmpty()) return true;
    if (!gDbAdo) return false;
    const std::optional<QHash<QString, Money>> balances = Balances(strCKName, mtls);
    if (!balances) return false;
    for (clsMtl* mtl : mtls) {
        mtl->CurCkSumAmount = balances->value(mtl->Code);
        if (!WriteCacheRow(strCKName, mtl->Code, mtl->CurCkSumAmount)) return false;
    }
    return true;
}

bool UpdateCKKC(Flex::FlexGrid& grd, const QString& strCKName, clsMtl& mtl, int lngRow, const QString& strBillCode) {
    const std::optional<Money> book = Balance(strCKName, mtl.Code, strBillCode);
    const std::optional<Money> all = strBillCode.isEmpty() ? book : Balance(strCKName, mtl.Code);
    if (!book || !all ||
        !gDbAdo->ExecuteSql(QStringLiteral("Update JXC_CKCJB  Set Amount =") + Sql::Num(all->ToDouble()) +
                            PairCondition(strCKName, mtl.Code))) {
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
