/*
 * Decides by layout number whether a record's fields allow a submission or a final pass. The two
 * functions at the end pick the helper for the layout; the helpers read the record through
 * RecordFields and, where needed, the account set or the system database. A failed check ends in
 * refuse, which shows the message and gives the false that travels back to the caller; only the
 * amount and price check leaves the decision to the user. Nothing is written here.
 */
#include "approval/mdlDocAuthChecks.h"

#include "approval/RecordFields.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <cmath>

namespace mdlDoc {
namespace {

const QString kFixSubmit = QStringLiteral("不能提交审核，请完善这些字段信息，再重新提交审批！");
const QString kFixFinal = QStringLiteral("等字段不能为空，不能通过终审，请完善这些字段信息，再重新审批通过！");

// The constant false lets a caller write "condition || refuse(text)", which shows the message only
// when the condition fails.
bool refuse(const QString& message) {
    Ui::MsgBox(message, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool checkAmountPriceSum(const RecordFields& record) {
    const double sum = record.Number(QStringLiteral("SumP"));
    const double product = record.Number(QStringLiteral("Amount")) * record.Number(QStringLiteral("Price"));
    // The tolerance is a thousandth of the sum: for a sum of 1000 a product of 1000.5 passes
    // quietly, 1002 adds the warning. The question is asked either way, and only its answer
    // decides.
    const QString mismatch = std::abs(product - sum) > sum * 0.001 ? QStringLiteral("数量 * 单价 <> 金额 ,相差太大") : QString();
    return Ui::MsgBox(mismatch + QStringLiteral("请确认提交审核部门是否正确，数量 单价 金额 是否吻合，单击确定继续提交！"),
                      Ui::Buttons::OkCancel, Ui::Icon::Question) == Ui::Answer::Ok;
}

// Without the Equip_MX table the count is 0, so the record passes only when AmountDJ is 0 as well.
bool checkRegisteredItems(DbLink& db, const RecordFields& record) {
    // Asked only of a set that has the asset items: a failing query would end
    // the action's transaction on the server.
    const double items = !db.TableExists(QStringLiteral("Equip_MX")) ? 0 : db.Scalar(QStringLiteral("Select Count(*) From Equip_MX Where ObjID=") +
                                       Sql::Num(record.Value(QStringLiteral("ID")).toLongLong()),
                                   0)
                             .toDouble();
    if (items == record.Number(QStringLiteral("AmountDJ"))) return true;
    return refuse(QStringLiteral("登记入库数量跟资产明细数量不一致，请检查确保生产的资产明细数量跟登记数量一致！"));
}

// Collects all complaints before showing them, so a record with no amount and no receiving
// warehouse gets both in one message box. An empty text means the record passed.
bool checkIssue(const RecordFields& record) {
    QString message;
    if (record.Number(QStringLiteral("AmountEx")) < 1)
        message += QStringLiteral("出库数量必须大于0！ ") + u'\r' + kFixSubmit;
    const QString inCk = record.Text(QStringLiteral("InCK"));
    if (inCk.isEmpty()) message += QStringLiteral("做出库时候，转入仓库等字段不能为空！ ") + u'\r' + kFixSubmit;
    if (record.Text(QStringLiteral("LYType")) == QStringLiteral("调拨出库") && record.Text(QStringLiteral("OutCK")) == inCk)
        message += QStringLiteral("转入仓库不能跟转出仓库是同一个仓库，请重新选择转入仓库！");
    return message.isEmpty() || refuse(message);
}

bool checkAssetFields(int layout, const RecordFields& record) {
    // Kept in lower case because the codes from DBTblField are lowered before the comparison; an
    // entry with a capital would never match.
    static const QStringList required = {QStringLiteral("equiptype1"), QStringLiteral("equiptype2"),
                                         QStringLiteral("remark2"), QStringLiteral("emcust1")};
    QString message = QStringLiteral("资产编码[") + record.Text(QStringLiteral("Code")) + QStringLiteral("]名称[") +
                      record.Text(QStringLiteral("Name")) + QStringLiteral("]  ");
    bool passed = true;
    RecordsetPtr fields = gDbSys ? gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblField Where ObjID=") +
                                                         Sql::Num(layout) + QStringLiteral(" Order By ID"))
                                 : nullptr;
    if (!fields) passed = false;  // a test that cannot be made counts as failed
    for (; fields && !fields->IsEOF(); fields->MoveNext()) {
        const QString code = fields->ValueOr(QStringLiteral("Code")).toString();
        // Skips the remark rows, the codes that are not required and the fields that are filled
        // in. A required code that the layout does not list in DBTblField is therefore not tested.
        if (fields->ValueOr(QStringLiteral("Field")).toString() == QStringLiteral("@备注说明行") ||
            !required.contains(code.toLower()) || !record.Text(code).isEmpty())
            continue;
        message += u'\r' + fields->ValueOr(QStringLiteral("Title")).toString() + u',';
        passed = false;
    }
    return passed || refuse(message + u'\r' + kFixFinal);
}

}  // namespace

bool CheckSubmitFields(DbLink& db, int layout, const RecordFields& record) {
    switch (layout) {
        case 5101: return checkAmountPriceSum(record);
        case 5301: return checkRegisteredItems(db, record);
        case 5303: return checkIssue(record);
        default: return true;
    }
}

// Takes no connection: the field list comes from gDbSys, the values from the record handed in.
bool CheckFinalAuthFields(int layout, const RecordFields& record) {
    switch (layout) {
        case 5101:
        case 5106: return checkAssetFields(layout, record);
        case 5303:
            return !record.Text(QStringLiteral("InCK")).isEmpty() || refuse(QStringLiteral("转入仓库") + u'\r' + kFixFinal);
        default: return true;
    }
}

}  // namespace mdlDoc
