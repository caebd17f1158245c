// The asset and member-card commands of the list.
#include "recordlist/dlgCustomer.h"

#include "accounts/AccountHooks.h"
#include "core/DbCopy.h"
#include "dialogs/dlgInput.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/RecordOpen.h"
#include "users/PasswordHash.h"
#include "users/mdlPermission.h"

#include <QLineEdit>

namespace {

constexpr int kScrapLayout = 5010;
const QString kCardUsable = QStringLiteral("可用");
const QString kCardLost = QStringLiteral("不可用");

// The asset as its scrapping form stored it becomes its one row of Equip_BF,
// inside the form's save: a cancelled form copies nothing.
bool copyToScrapped(DbLink& db, const QString& id, QString* error) {
    const bool ok = db.ExecuteSql(QStringLiteral("Delete From Equip_BF Where ID=") + id) &&
                    mdlSystem::CopyRecordsetTyped(db.OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=") + id),
                                                  db.OpenRecordset(QStringLiteral("Select * From Equip_BF Where ID=") + id))
                        .Ok();
    if (!ok && error) *error = QStringLiteral("资产未能复制到报废记录：") + db.LastErrorText();
    return ok;
}

}  // namespace

void dlgCustomer::ProcEquipBF() {
    if (!mAdoRs || mAdoRs->IsEOF()) {
        Ui::MsgBox(QStringLiteral("请选定要报废的资产设备！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (mdlSystem::CheckOperPerm(mlngMsgID, 4)) return;
    if (mCurGroupIndex == -1) mCurGroupIndex = 0;
    const int id = mAdoRs->ValueOr(QStringLiteral("ID")).toInt();
    DbLink* db = mDbAdo;
    mdlDoc::ObjectAddEdit(3, mCurGroupIndex, grdPage, kScrapLayout, mstrTableName, GetDetailInfo(), nullptr, mstrTableGroup, 0,
                          db, 0, 0, 0, id, [db, id](Recordset&, QString* error) {
                              return db && copyToScrapped(*db, Sql::Num(id), error);
                          });
}

bool dlgCustomer::CheckMemCardPwd() {
    if (mlngSoftID != 3 || !mAdoRs || mAdoRs->IsEOF()) return false;
    dlgInput input(mdlSystem::MainWindowOrNull());
    input.Init(2, QStringLiteral("会员卡号:") + mAdoRs->ValueOr(QStringLiteral("Code")).toString() + QStringLiteral("  会员姓名：") +
                      mAdoRs->ValueOr(QStringLiteral("Name")).toString() +
                      QStringLiteral("\r\n\r\n注意密码为空则默认是当前登陆操作员的密码"));
    Ui::ExecModal(input);
    if (input.mRet != 1) return false;
    // Card passwords saved through the entry form are hashes; older ones are plain. An empty entry is
    // compared like any other, so an empty one only opens a card without a password.
    const QString typed = input.txtEdit->text();
    const QString stored = mAdoRs->ValueOr(QStringLiteral("Pwd")).toString();
    if (PasswordHash::IsHash(stored) ? PasswordHash::Verify(typed, stored) : typed == stored) return true;
    Ui::MsgBox(QStringLiteral("密码错误，请重新输入！"), Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

void dlgCustomer::ProcMemCardLoss(bool lost) {
    if (!CheckMemCardPwd()) return;
    const int row = grdPage->Row(), col = grdPage->ColIndex(QStringLiteral("UseFlag"));
    const QString cell = col >= 0 && row >= grdPage->FixedRows() ? grdPage->TextMatrix(row, col) : QString();
    if (lost && cell == kCardLost) {
        Ui::MsgBox(QStringLiteral("该卡已经挂失!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (!lost && cell == kCardUsable) {
        Ui::MsgBox(QStringLiteral("该卡还未挂失!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const QString state = lost ? kCardLost : kCardUsable;
    const QString sql = QStringLiteral("Update ") + Sql::Name(mstrTableName) + QStringLiteral(" Set UseFlag=") + Sql::Text(state) +
                        QStringLiteral(" Where ID=") + Sql::Num(mAdoRs->ValueOr(QStringLiteral("ID")).toInt());
    if (!mDbAdo || !mDbAdo->ExecuteSql(sql)) {
        Ui::MsgBox(QStringLiteral("保存失败：") + (mDbAdo ? mDbAdo->LastErrorText() : QString()), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (col >= 0 && row >= grdPage->FixedRows()) grdPage->SetTextMatrix(row, col, state);
}
