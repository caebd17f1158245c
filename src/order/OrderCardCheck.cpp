// The checkout of a room paid from a stored-value card: the card must be
// known, usable and hold what the checkout takes from it (the amount due), and its password, when it has
// one, must be typed.
#include "order/OrderPrompts.h"
#include "order/dlgOrder.h"

#include "accounts/AccountHooks.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "dialogs/dlgInput.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Modal.h"
#include "users/UserPassword.h"

#include <QLineEdit>

namespace {

QString headerText(ControlItems* items, const char* field) {
    ControlItem* item = items ? items->GetItem(QString::fromLatin1(field)) : nullptr;
    return item ? item->Text() : QString();
}

}  // namespace

bool dlgOrder::IsCanJZ() {
    const QString card = headerText(mCtrlItems.get(), "customercode");
    if (headerText(mCtrlItems.get(), "skmode") != QStringLiteral("储值卡扣除")) return true;
    if (card.isEmpty()) {
        OrderPrompts::Warn(QStringLiteral("储值卡扣除时，卡号不能为空！"));
        return false;
    }
    const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Member Where Code=") + Sql::Text(card)) : nullptr;
    if (!rs) return false;
    if (rs->IsEOF()) {
        OrderPrompts::Warn(QStringLiteral("编号") + card + QStringLiteral("不存在，请重新输入!"));
        return false;
    }
    if (rs->ValueOr(QStringLiteral("UseFlag"), QString()).toString() != QStringLiteral("可用")) {
        OrderPrompts::Warn(QStringLiteral("卡片处于不可用状态，不能结账！"));
        return false;
    }
    const Money balance = RowValues::Number(RowValues::Text(rs->Value(QStringLiteral("TotalJE"))));
    // The card pays what is due after the deposits, not the stay's whole total.
    const Money due = mHotel ? mHotel->SSMoney() : Money();
    if (due > balance) {
        OrderPrompts::Warn(OrderPrompts::CardShortText(balance, due));
        return false;
    }
    const QString stored = rs->ValueOr(QStringLiteral("Pwd"), QString()).toString();
    if (stored.isEmpty()) return true;
    dlgInput ask(mdlSystem::MainWindowOrNull());
    ask.Init(2, QStringLiteral("输入正确的密码才能从储值卡扣除！"));
    Ui::ExecModal(ask);
    if (ask.mRet != 1) return false;
    // The card's password is kept as the users' are, hashed.
    if (!mdlSystem::PasswordMatchesStored(ask.txtEdit->text(), stored)) {
        OrderPrompts::Warn(QStringLiteral("密码不正确，请重新输入,无法结账!"));
        return false;
    }
    return true;
}
