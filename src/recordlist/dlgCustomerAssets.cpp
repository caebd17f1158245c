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
#include "core/mdlFile.h"
#include "users/PasswordHash.h"
#include "core/mdlMachine.h"
#include "users/UserPassword.h"
#include "users/mdlPermission.h"

#include <QLineEdit>
#include <optional>

namespace {

// ProcEquipBF passes this layout to ObjectAddEdit together with the callback that copies the saved
// asset into Equip_BF.
constexpr int kScrapLayout = 5010;
// Both texts are written to UseFlag and compared with the grid cell, so rows already stored with
// them depend on the exact wording. A changed text would no longer match those rows in
// ProcMemCardLoss.
const QString kCardUsable = QStringLiteral("可用");
const QString kCardLost = QStringLiteral("不可用");

// The asset as its scrapping form stored it becomes its one row of Equip_BF,
// inside the form's save: a cancelled form copies nothing.
bool copyToScrapped(DbLink& db, const QString& id, QString* error) {
    // The delete comes first so that scrapping the same asset twice still leaves one row. It also
    // leaves the second recordset empty, and that recordset is the target the copy fills. If the
    // delete fails, && skips the copy.
    const bool ok = db.ExecuteSql(QStringLiteral("Delete From Equip_BF Where ID=") + id) &&
                    mdlSystem::CopyRecordsetTyped(db.OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=") + id),
                                                  db.OpenRecordset(QStringLiteral("Select * From Equip_BF Where ID=") + id))
                        .Ok();
    if (!ok && error) *error = QStringLiteral("资产未能复制到报废记录：") + db.LastErrorText();
    return ok;
}

// The third value lets CheckMemCardPwd replace a plain text by its hash; checkCardPassword itself
// writes nothing.
enum class CardPassword { Wrong, Right, RightInPlainForm };

// A card without a password opens with the logged-in operator's, as the
// prompt says (none without the operator's row); entry forms store hashes,
// older cards keep a plain text.
CardPassword checkCardPassword(const QString& typed, const QString& stored, const std::optional<QString>& operatorPwd) {
    // An empty stored password is settled here and never reaches the comparisons below. Without an
    // operator row the answer is Wrong, even when nothing was typed.
    if (stored.isEmpty())
        return operatorPwd && mdlSystem::PasswordMatchesStored(typed, *operatorPwd) ? CardPassword::Right
                                                                                  : CardPassword::Wrong;
    // The stored form decides the comparison: a hash goes through Verify and is never compared as
    // text with what was typed.
    if (PasswordHash::IsHash(stored)) return PasswordHash::Verify(typed, stored) ? CardPassword::Right : CardPassword::Wrong;
    return PasswordHash::SameText(typed, stored) ? CardPassword::RightInPlainForm : CardPassword::Wrong;
}

}  // namespace

void dlgCustomer::ProcEquipBF() {
    // The asset is the current record of mAdoRs, not a row read from the grid.
    if (!mAdoRs || mAdoRs->IsEOF()) {
        Ui::MsgBox(QStringLiteral("请选定要报废的资产设备！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // A true result ends the command here, before the group index is touched or a form is opened.
    if (mdlSystem::CheckOperPerm(mlngMsgID, 4)) return;
    // The change stays in the member, so later commands that pass mCurGroupIndex also get 0
    // instead of -1.
    if (mCurGroupIndex == -1) mCurGroupIndex = 0;
    // The id is read before the form opens and captured by value, so the callback copies this
    // asset even if mAdoRs has moved meanwhile. The callback also holds the bare db pointer, which
    // must stay valid until the save is done.
    const int id = mAdoRs->ValueOr(QStringLiteral("ID")).toInt();
    DbLink* db = mDbAdo;
    mdlDoc::ObjectAddEdit(3, mCurGroupIndex, grdPage, kScrapLayout, mstrTableName, GetDetailInfo(), nullptr, mstrTableGroup, 0,
                          db, 0, 0, 0, id, [db, id](Recordset&, QString* error) {
                              return db && copyToScrapped(*db, Sql::Num(id), error);
                          });
}

// True means the password was accepted. False also covers another kind of list, no current record
// and a cancelled prompt; of these cases only a wrong password shows a message.
bool dlgCustomer::CheckMemCardPwd() {
    if (mlngSoftID != 3 || !mAdoRs || mAdoRs->IsEOF() || !mDbAdo) return false;
    dlgInput input(mdlSystem::MainWindowOrNull());
    input.Init(2, QStringLiteral("会员卡号:") + mAdoRs->ValueOr(QStringLiteral("Code")).toString() + QStringLiteral("  会员姓名：") +
                      mAdoRs->ValueOr(QStringLiteral("Name")).toString() +
                      QStringLiteral("\r\n\r\n注意密码为空则默认是当前登陆操作员的密码"));
    Ui::ExecModal(input);
    if (input.mRet != 1) return false;
    const QString typed = input.txtEdit->text();
    const QString stored = mAdoRs->ValueOr(QStringLiteral("Pwd")).toString();
    // Only a card without a password asks for the operator's.
    const RecordsetPtr user =
        stored.isEmpty()
            ? mDbAdo->OpenRecordset(QStringLiteral("Select Pwd From Sys_Users Where Name=") + Sql::Text(gUserName))
            : RecordsetPtr();
    // No operator row and an operator with an empty password are kept apart: the first gives
    // nullopt, which is always Wrong, the second is still compared with the typed text. Only the
    // operator's password is trimmed; the card's is compared as stored.
    const std::optional<QString> operatorPwd =
        user && !user->IsEOF() ? std::optional<QString>(user->ValueOr(QStringLiteral("Pwd")).toString().trimmed())
                               : std::nullopt;
    const CardPassword check = checkCardPassword(typed, stored, operatorPwd);
    if (check == CardPassword::Wrong) {
        Ui::MsgBox(QStringLiteral("密码错误，请重新输入！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (check == CardPassword::RightInPlainForm) {
        // The plain form gives way to the hash once the card's holder has shown it.
        const QString sql = QStringLiteral("Update ") + Sql::Name(mstrTableName) + QStringLiteral(" Set Pwd=") +
                            Sql::Text(PasswordHash::Make(typed)) + QStringLiteral(" Where ID=") +
                            Sql::Num(mAdoRs->ValueOr(QStringLiteral("ID")).toInt());
        // A failed update is only logged and the check still succeeds. The card keeps its plain
        // text, so the next right entry tries the change again.
        if (!mDbAdo->ExecuteSql(sql))
            mdlFile::WriteErrLog(this, QStringLiteral("CheckMemCardPwd"), sql, mDbAdo->LastErrorText());
    }
    return true;
}

// The password comes before the check of the card's state, so a card already in the wanted state
// still asks for it.
void dlgCustomer::ProcMemCardLoss(bool lost) {
    if (!CheckMemCardPwd()) return;
    // The old state is read from the grid's row, while the update takes its ID from mAdoRs; the
    // code relies on both standing on the same card.
    const int row = grdPage->Row(), col = grdPage->ColIndex(QStringLiteral("UseFlag"));
    // Without a UseFlag column, or on a header row, the text is empty. It then matches neither
    // state, both refusals below are passed and the update runs.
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
    // The cell is changed only after the database took the update, so a failure leaves the old
    // state on screen. Setting it here saves reloading the list.
    if (col >= 0 && row >= grdPage->FixedRows()) grdPage->SetTextMatrix(row, col, state);
}
