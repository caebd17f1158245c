// Stepping through the stored bills of the window's bill type by row id.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

namespace {

// The bills the user may step to: his own when he may only see his own,
// and those of his warehouses on the stock bills' table; both when both apply.
QString visibleBills(int msgId, const QString& table) {
    // Every part starts with " And", so the result can be appended to a Where clause that already
    // holds a condition; it stays empty when nothing restricts the user.
    QString filter;
    if (gOnlySeeMe == 1 && mdlSystem::IsOperDenied(msgId, 5)) filter = QStringLiteral(" And BillMan=") + Sql::Text(gUserName);
    // The list is pasted in unquoted, so it must already be valid inside In(...). A bill passes
    // when either of its two warehouses is in the list.
    if (!gUserCKList.isEmpty() && table == QStringLiteral("JXC_IOCK"))
        filter += QStringLiteral(" And (InCK In( ") + gUserCKList + QStringLiteral(") Or OutCK In (") + gUserCKList +
                  QStringLiteral("))");
    return filter;
}

}  // namespace

// lngType picks the step: 0 first, 1 previous, 2 next, 3 last; any other value does nothing. The
// query here only finds which bill comes next; showStoredBill then reads that bill by its Code.
void dlgOrder::FindOrder(int lngType) {
    if (mbSaving) return;
    try {
        if (!MayLeaveChangedBill()) return;
        const QString t = Sql::Name(mstrTableName);
        const QString type = QString::number(mlngOrderType);
        const QString f = visibleBills(mlngMsgID, mstrTableName);
        // The user's filter stands inside the subquery only: the outer Select fetches the single
        // id found there, so it needs no filter of its own.
        const QString first = QStringLiteral("Select * From ") + t + QStringLiteral(" where OrderType =") + type +
                              QStringLiteral("  And id = (select min(id) from ") + t + QStringLiteral(" Where OrderType =") + type +
                              f + QStringLiteral(")");
        const QString last = QStringLiteral("Select * From ") + t + QStringLiteral(" where OrderType =") + type +
                             QStringLiteral(" And id = (select max(id) from ") + t + QStringLiteral(" where OrderType =") + type +
                             f + QStringLiteral(")");
        QString sql;
        switch (lngType) {
            case 0: sql = first; break;
            case 1:
                // With stored ids 3, 7 and 9 and bill 7 shown, stepping back gives 3. A bill not
                // stored yet, or no bill at all, has no id to step back from, so the step goes to
                // 9, the last one.
                sql = mOrder && mOrder->ID != 0
                          ? QStringLiteral("Select Top 1 * From ") + t + QStringLiteral(" where OrderType =") + type +
                                QStringLiteral(" And id < ") + QString::number(mOrder->ID) + f + QStringLiteral("  Order By ID Desc")
                          : last;
                break;
            case 2:
                // A new bill with ID 0 has nothing after it, so the step ends without a message.
                // With no bill at all, as procDeleteOrder leaves the window, the step lands on the
                // lowest id the user may see.
                if (mOrder && mOrder->ID == 0) return;
                sql = mOrder ? QStringLiteral("Select Top 1 * From ") + t + QStringLiteral(" where OrderType =") + type +
                                   QStringLiteral(" And id > ") + QString::number(mOrder->ID) + f + QStringLiteral(" Order By ID ")
                             : QStringLiteral("Select Top 1 * From ") + t + QStringLiteral(" where OrderType =") + type + f +
                                   QStringLiteral(" And id > 0 Order By ID  ");
                break;
            case 3: sql = last; break;
            default: return;
        }
        const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr;
        if (!rs) throw std::runtime_error(gDbAdo ? gDbAdo->LastErrorText().toStdString() : "no account set");
        // No row means the end was reached for steps 1 and 2, and that there is no visible bill
        // for 0 and 3. The window keeps what it shows.
        if (rs->IsEOF()) {
            const QString text = lngType == 1   ? QStringLiteral("已经是最前项了")
                                 : lngType == 2 ? QStringLiteral("已经是最后项了")
                                                : QStringLiteral("数据库中不存在记录！");
            Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        showStoredBill(rs->Value(QStringLiteral("Code")).toString());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("FindOrder"), QStringLiteral("cOrder"), e);
    }
}

// The bill is read into a fresh object that replaces mOrder only after the read succeeded, so a
// failure returns false with the window's bill untouched.
bool dlgOrder::showStoredBill(const QString& code) {
    auto found = std::make_unique<clsOrder>();
    found->Code = code;
    found->SetOrderType(mlngOrderType);
    found->InOutType = mlngInOutType;
    RecordsetPtr stored;
    if (!mdlJxc::GetOrderInfo(*found, mlngOrderType, stored)) return false;
    found->OperType = 3;
    // RefreshOrder passes mOrder->Code by reference, and this assignment destroys the bill that
    // owns it: code must not be read from here on.
    mOrder = std::move(found);
    mlngOperType = 3;
    LoadUIFromOrder(mOrder.get());
    // Cleared after the controls are filled, so that nothing the filling marked as changed counts
    // as the user's edit.
    mbChanged = false;
    return true;
}

// 刷新: the stored bill as it is now replaces what the window holds (after a
// refusal its input stays until then); a bill not stored yet has nothing to read.
void dlgOrder::RefreshOrder() {
    if (mbSaving) return;
    try {
        if (!mOrder || mOrder->OperType == 2 || mOrder->Code.isEmpty()) return OrderPrompts::WarnNotSaved();
        if (!mdlJxc::IsExistOrder(*mOrder)) {
            // A lost connection can also make the bill look absent, so it is ruled out before the
            // user is told that the bill was deleted.
            if (gDbAdo && gDbAdo->ConnectionLost()) return warnIfServerLost();
            return OrderPrompts::Warn(QStringLiteral("单据[") + mOrder->Code + QStringLiteral("]已被删除"));
        }
        if (!showStoredBill(mOrder->Code)) warnIfServerLost();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("RefreshOrder"), QStringLiteral("cOrder"), e);
    }
}
