/*
 * Builds stock texts by matching the warehouse list against the stock rows of one goods. gCKDict
 * is shared by the whole run, and its names become the condition of the stock query. Each text is
 * written back into the goods line, so a later call without a refresh needs no query.
 * GetCKAmountText then chooses between the two texts the line holds.
 */
#include "stock/StockInfo.h"

#include "bills/RowValues.h"
#include "core/mdlFile.h"
#include "stock/AccountQuery.h"

CalcParmDict gCKDict;

namespace mdlMtl {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString HeadLine(const clsMtl& mtl) { return mtl.Code + u'|' + mtl.Name + kLineEnd; }

QString WarehouseCondition() {
    QStringList names;
    for (const auto& [key, warehouse] : gCKDict) names << QStringLiteral("CKName=") + Sql::Text(warehouse.Name);
    return names.join(QStringLiteral(" Or "));
}

}  // namespace

void InitCKInfo() {
    gCKDict.RemoveAll();
    try {
        const RecordsetPtr rs = OpenOnAdo(QStringLiteral("Select * From JXC_CK Order By OrderNo"));
        if (!rs) throw VbError(VbErr::InternalError, gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("没有打开帐套"));
        for (; !rs->IsEOF(); rs->MoveNext()) {
            clsCalcParm warehouse;
            warehouse.Code = RowValues::Text(rs->ValueOr(QStringLiteral("Code")));
            warehouse.Name = RowValues::Text(rs->ValueOr(QStringLiteral("Name")));
            // A warehouse named A gets the key AK; the stock query uses the Name inside the entry.
            gCKDict.Add(warehouse.Name + u'K', warehouse);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("InitCKInfo"), {}, e);
    }
}

QString GetCKAmountInfo(clsMtl& mtl, bool bRefresh, int vKind) {
    const bool batches = vKind == 1;
    QString& kept = batches ? mtl.CKPHAmountInfo : mtl.CKAmountInfo;
    if (!bRefresh && !kept.isEmpty()) return kept;
    // A list still empty, for instance after a failed load, is read again here.
    if (gCKDict.IsEmpty()) InitCKInfo();
    QString text = HeadLine(mtl);
    // No warehouse: nothing to list (and no query that names none).
    if (!gCKDict.IsEmpty()) {
        const RecordsetPtr rs = OpenOnAdo(QStringLiteral("Select * From ") +
                                          (batches ? QStringLiteral("JXC_CKCJBPH") : QStringLiteral("JXC_CKCJB")) +
                                          QStringLiteral(" Where  (") + WarehouseCondition() +
                                          QStringLiteral(") And CLCode = ") + Sql::Text(mtl.Code));
        // The text kept in the line is not touched here, but GetCKAmountText stores the empty
        // result, so its next call queries again.
        if (!rs) {
            mdlFile::WriteErrLog("mdlMtl", QStringLiteral("GetCKAmountInfo"), {}, gDbAdo ? gDbAdo->LastErrorText() : QString());
            return {};
        }
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const Money amount = NumberOf(rs->ValueOr(QStringLiteral("Amount")));
            if (amount.IsZero()) continue;
            text += QStringLiteral("仓库:") + RowValues::Text(rs->ValueOr(QStringLiteral("CKName")));
            if (batches) text += QStringLiteral("|批号:") + RowValues::Text(rs->ValueOr(QStringLiteral("PiHao")));
            text += QStringLiteral("|当前库存：") + amount.ToText() + kLineEnd;
        }
    }
    // Without stock this is the head line alone, which is not empty and so is reused as well.
    kept = text;
    return text;
}

QString GetCKAmountText(clsMtl& mtl, bool bRefresh) {
    mtl.CKAmountInfo = GetCKAmountInfo(mtl, bRefresh, 0);
    // Blanks aside (the line ends count): a batch text with rows wins.
    QString batches = mtl.CKPHAmountInfo;
    while (batches.startsWith(u' ')) batches.remove(0, 1);
    while (batches.endsWith(u' ')) batches.chop(1);
    // The trimmed copy serves this test only. A batch text equal to the head line lists no stock.
    if (!batches.isEmpty() && batches != HeadLine(mtl)) return mtl.CKPHAmountInfo;
    return mtl.CKAmountInfo;
}

}  // namespace mdlMtl
