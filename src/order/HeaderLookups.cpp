// Enter in a header field: the party or goods typed is looked up and fills
// the bill, a figure is carried to the lines, and the focus moves on.
#include "order/dlgOrder.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/StartupGlobals.h"
#include "core/mdlMachine.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FieldChecks.h"
#include "forms/FieldNames.h"
#include "formbind/FieldFocus.h"
#include "grid/GridPopList.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/BomExpand.h"
#include "stock/GoodsLookups.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QDateTime>
#include <QDateTimeEdit>

using RowValues::Number;

namespace {

constexpr int kEnter = 13;

}  // namespace

void dlgOrder::sendTab() { focusNextChild(); }

// Handles a key in a fixed order: discount permission, the Enter filter, reading the room, then
// the branch for the field. A helper that returns false keeps the focus in place and mbChanged as
// it was.
void dlgOrder::mCtrlItems_KeyPress(ControlItem* item, int& keyAscii) {
    if (!mbLoaded || !item || !mCtrlItems) return;
    // This check stands before the Enter filter so that without the right every key in the
    // discount field is refused, not just the final Enter.
    if (mdlControl::GetBaseFieldName(item->FieldName) == QStringLiteral("agio") &&
        mdlSystem::IsOperDenied(mlngMsgID, 3)) {
        Ui::MsgBox(QStringLiteral("用户") + gUserName +
                       QStringLiteral("没有对该操作的权限，执行该操作需要有结账修改的权限 ,请联系管理员为您开通权限！") +
                       QStringLiteral("\r\r是否以其他用户登录？"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        keyAscii = 0;  // the key is swallowed, so the discount keeps its text
        return;
    }
    if (keyAscii != kEnter) return;
    if (item->ControlType != CtrlKind::TextBox && item->ControlType != CtrlKind::ComboBox &&
        item->ControlType != CtrlKind::DTPicker)
        return;
    // With false, SerialControls reads the header fields into the room, so enterFigure calculates
    // with what the form shows. On failure it names the field it could not read, which need not be
    // the one being typed in.
    QString unread;
    if (mHotel && !mHotel->SerialControls(false, mCtrlItems.get(), &unread)) {
        // The room keeps every value it had until the field reads.
        Ui::MsgBox(QStringLiteral("[") + unread + QStringLiteral("]的内容不是有效的数字或日期，请重新输入！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        keyAscii = 0;
        return;
    }
    // Lowering the name once lets the branches here and the lists in enterFigure compare with
    // plain lower-case names.
    const QString name = item->FieldName.toLower();
    bool moveOn = true;
    try {
        if (name == QStringLiteral("customercode")) {
            UpdateByCustomerCode(mCtrlItems.get(), item->Text());
        } else if (name == QStringLiteral("empcode")) {
            mdlControl::FillEmployeeDept(*mCtrlItems, item->Text());
        } else if (name == QStringLiteral("customer") || name == QStringLiteral("vender")) {
            moveOn = lookUpParty(*item, name == QStringLiteral("vender"));
        } else if (name == QStringLiteral("empman")) {
            mdlControl::FieldKeyPressLookup(*mCtrlItems, *item, keyAscii);
            // An exact employee code gives way to the employee's name.
            if (gDbAdo) {
                // A code without a match, or an employee with an empty name, leaves the text as it
                // is; the order then takes whatever the field holds.
                const QVariant found = gDbAdo->Scalar(QStringLiteral("Select Name From RS_Employee Where Code=") +
                                                      Sql::Text(item->Text()));
                if (found.isValid() && !found.toString().isEmpty()) item->SetText(found.toString());
            }
            if (mOrder) mOrder->EmpMan = item->Text();
        } else if (name == QStringLiteral("clcode") || name == QStringLiteral("custom10")) {
            lookUpGoods(*item);
        } else {
            moveOn = enterFigure(name, *item);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("dlgOrder"), QStringLiteral("mCtrlItems_KeyPress"), name, e);
    }
    if (!moveOn) return;
    sendTab();
    mbChanged = true;
}

void dlgOrder::mCtrlItems_LostFocus(ControlItem* item) {
    if (!item || !mCtrlItems || item->ControlType == CtrlKind::TextBox) return;
    mdlControl::LoadFieldListOnFocus(*mCtrlItems, *item, 0);
}

// False when the look-up ends without moving on: a failed query or a pick
// list closed without a choice.
bool dlgOrder::lookUpParty(ControlItem& item, bool vender) {
    if (!gDbAdo) return false;
    // An exact name match is tried first, then a pick list. The condition is appended after And in
    // the query, so partyGroupsCondition has to yield a complete SQL expression even when nothing
    // is restricted.
    const QString table = partyTable(vender);
    const QString condition = partyGroupsCondition(vender);
    QString text = item.Text();
    RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where Name=") +
                                            Sql::Text(text) + QStringLiteral(" And ") + condition);
    if (!rs) return false;
    if (rs->RecordCount() == 0) {
        if (RefusedOutsideRights(text, vender)) return false;
        QWidget* anchor = item.TypingWidget();
        QString name;
        // This copy tells apart the two ways the list can end without a choice: text still equal
        // to it means nothing matched and brings the message, while a difference means the user
        // closed the list.
        const QString typed = text;
        if (!anchor || !mdlGridEx::ShowPopCodeListByTextBoxEx(*anchor, text, table, name, condition)) {
            // No party's code or name holds the text (a list closed by the user says nothing).
            if (anchor && text == typed && !typed.trimmed().isEmpty())
                Ui::MsgBox((vender ? QStringLiteral("没有找到供应商【") : QStringLiteral("没有找到客户【")) + typed +
                               QStringLiteral("】，请输入名称或编码中的几个字后按回车，从列表中选择！"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        // From here on, name is what the field shows and text is the code picked, which is why the
        // next query searches by Code.
        item.SetText(name);
        // The row picked is read again by its code.
        rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where Code=") + Sql::Text(text));
        if (!rs) return false;
        if (rs->RecordCount() == 0) {
            sendTab();
            if (vender) FillVenderInfo(mCtrlItems.get());
            return true;
        }
    }
    // A record found by name and one picked by code both end here, and the answer of TakeParty
    // decides whether the focus moves.
    return TakeParty(*rs, vender);
}

// Resolves the text to goods, copies their data into the header and keeps a clone in mMtl for
// later quantity entries. It reports no result, so the caller moves on even when no goods are
// found.
void dlgOrder::lookUpGoods(ControlItem& item) {
    const QString code = item.Text();
    if (!mdlGridEx::GetMtlName(code)) {
        QString picked;
        QWidget* anchor = item.txtBox ? static_cast<QWidget*>(item.txtBox) : item.mCtrl;
        // Closing the list leaves the typed text in place, and the load below still tries it.
        if (anchor && mdlGridEx::ShowPopCodeListByTextBox(*anchor, picked, code) && !picked.isEmpty())
            item.SetText(picked);
    }
    const QString customer = mOrder ? mOrder->Customer : QString();
    const MtlPtr goods = mdlGridEx::LoadMtlByField(item.Text(), 1, customer, QStringLiteral("Code"));
    if (!goods || goods->Code.isEmpty()) return;
    setFieldText(QStringLiteral("clname"), goods->Name);
    setFieldText(QStringLiteral("xhtype"), goods->XHType);
    setFieldText(QStringLiteral("unit"), goods->Unit);
    // A zero quantity becomes 1, so the header and the material lines start from one unit; typing
    // 5 afterwards gives enterFigure a ratio of 5.
    if (goods->Amount().IsZero()) goods->SetAmount(Money::FromInt(1));
    const QString quantity = goods->Amount().ToText();
    for (const char* field : {"JGAmount", "Amount", "Custom9"}) setFieldText(QString::fromLatin1(field), quantity);
    setFieldText(QStringLiteral("Custom8"), goods->Name);
    // Cloned after the quantity is settled, so mMtl carries it as the base of the next ratio in
    // enterFigure.
    mMtl = std::make_shared<clsMtl>(goods->Clone());
    if (mlngGridTypeC > 0) {
        mdlMtl::AddBomMtlToGrid(*grdPage, *goods);
        CalcOrderMtlPrice();
    }
}
