// The party of a bill copied into the bill, the room of the hotel layout and
// the neighbouring header fields: address, contact, telephone, fax, sales
// person, code, and the party's discount, which the lines take too. However
// the party is chosen (typed, from a list, from the list window, given to a
// follow-up bill) its row fills the header the same way.
#include "order/dlgOrder.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "lookups/RecordLookups.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/DataScope.h"

namespace {

// Pairs the name of a header field with the column of a party's row that fills it; fillFields
// walks a list of such pairs.
struct FieldColumn {
    const char* field;
    const char* column;
};

QString columnText(Recordset& rs, const char* column) {
    return RowValues::Text(rs.ValueOr(QString::fromLatin1(column)));
}

// A party's discount: an empty, unreadable or zero ratio means no discount,
// never a free sale.
Money partyAgio(const QString& text) {
    const Money ratio = RowValues::Number(text);
    return ratio.IsZero() ? Money::FromInt(1) : ratio;
}

// Each header field present takes its column of the row, when the row has it.
void fillFields(ControlItems& items, Recordset& rs, std::initializer_list<FieldColumn> pairs) {
    for (const FieldColumn& p : pairs) {
        // A pair is passed over when the layout has no such field or the row no such column, so
        // the field keeps the text it had. A column that is present is written even when it is
        // empty, which removes the previous party's text.
        ControlItem* item = items.GetItem(QString::fromLatin1(p.field));
        if (item && rs.HasField(QString::fromLatin1(p.column))) item->SetText(columnText(rs, p.column));
    }
}

// A party under approval is used once its approval ran through; a party
// that never entered a flow has no state.
const QString kApproved = QStringLiteral("办理审结");

}  // namespace

// A vender always comes from Pub_Vender, in the hotel layout too. Otherwise the hotel layout and
// gIsSoftID22 == 1 keep their customers in Member, and other bills in Pub_Customer. The result is
// joined into SQL unquoted, so it has to stay one of these fixed names.
QString dlgOrder::partyTable(bool vender) const {
    if (vender) return QStringLiteral("Pub_Vender");
    return mbHotel || gIsSoftID22 == 1 ? QStringLiteral("Member") : QStringLiteral("Pub_Customer");
}

// Chooses the group table from what partyTable answers, so the two stay in step. A further party
// table added there would fall through to Pub_CusGroup unless it gets its own case here.
QString dlgOrder::partyGroupsCondition(bool vender) const {
    const QString table = partyTable(vender);
    return mdlSystem::VisibleGroupsCondition(table == QStringLiteral("Pub_Vender") ? QStringLiteral("Pub_VenGroup")
                                             : table == QStringLiteral("Member")   ? QStringLiteral("Mem_Group")
                                                                                   : QStringLiteral("Pub_CusGroup"));
}

// Answers true when the name is stored but lies in none of the user's groups. It counts twice,
// first by name alone, then by name within the visible groups. With two parties of one name and
// one of them visible the counts are 2 and 1, and the name is accepted. A name that is not stored
// counts 0 and is not refused, because a bill may carry a typed name.
bool dlgOrder::RefusedOutsideRights(const QString& name, bool vender) {
    if (!gDbAdo || name.trimmed().isEmpty()) return false;
    const QString byName = QStringLiteral(" From ") + partyTable(vender) + QStringLiteral(" Where Name=") + Sql::Text(name);
    if (gDbAdo->Scalar(QStringLiteral("Select Count(*)") + byName).toInt() == 0) return false;
    if (gDbAdo->Scalar(QStringLiteral("Select Count(*)") + byName + QStringLiteral(" And ") + partyGroupsCondition(vender))
            .toInt() > 0)
        return false;
    Ui::MsgBox((vender ? QStringLiteral("供应商【") : QStringLiteral("客户【")) + name +
                   QStringLiteral("】不在您有权限使用的分组中，不能用在单据上！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    // The bill itself has not taken the refused name yet, so its own value restores the header
    // field.
    if (mOrder) setFieldText(vender ? QStringLiteral("Vender") : QStringLiteral("Customer"),
                             vender ? mOrder->Vender : mOrder->Customer);
    return true;
}

// Only judges the row and tells the user; the header field is put back by TakeParty. A state of
// nothing but blanks is trimmed to empty and passes like a party without one.
bool dlgOrder::PartyRefused(Recordset& row, bool vender) {
    const QString state = columnText(row, "AuthStatus").trimmed();
    if (state.isEmpty() || state == kApproved) return false;
    Ui::MsgBox((vender ? QStringLiteral("供应商【") : QStringLiteral("客户【")) + columnText(row, "Name") +
                   QStringLiteral("】的审批状态是“") + state + QStringLiteral("”，审批通过后才能用在单据上！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

// Takes the party from the current row, so the recordset has to stand on a record. False means
// nothing was taken: the set was empty or at its end, or the party is still under approval.
// Customers go on to UpdateCtrlByRs, venders are handled here.
bool dlgOrder::TakeParty(Recordset& row, bool vender) {
    if (row.RecordCount() == 0 || row.IsEOF()) return false;
    if (PartyRefused(row, vender)) {
        // The field shows the party the bill still has.
        if (mOrder) setFieldText(vender ? QStringLiteral("Vender") : QStringLiteral("Customer"),
                                 vender ? mOrder->Vender : mOrder->Customer);
        return false;
    }
    if (!vender) {
        UpdateCtrlByRs(&row);
        return true;
    }
    if (mbHotel && mHotel) {
        mHotel->CustomerCode = columnText(row, "Code");
        mHotel->Customer = columnText(row, "Name");
        mHotel->CusGrade = columnText(row, "MemGrade");
        mHotel->CusAddress = columnText(row, "HomeAddress");
        mHotel->IDNumber = columnText(row, "IDNumber");
        mHotel->IDClass = columnText(row, "IDClass");
        mHotel->Tel = columnText(row, "Phone");
        mHotel->Sex = columnText(row, "Sex");
        mHotel->Agio = RowValues::Number(columnText(row, "YHAgio"));
        if (grdPage->ColIndex(QStringLiteral("Agio")) >= 1) ApplyOrderAgio(QStringLiteral("Agio"), mHotel->Agio);
        else if (mCtrlItems) mHotel->SerialControls(true, mCtrlItems.get());
    } else if (mOrder) {
        // CustomerCode holds the code of the party whichever kind it is; a vender has no code
        // field of its own on the bill.
        mOrder->CustomerCode = columnText(row, "Code");
        mOrder->Vender = columnText(row, "Name");
        mOrder->JHAddress = columnText(row, "HomeAddress");
    }
    // Looks the vender up by mOrder->Vender, so it has to follow the assignment of the name above.
    FillVenderInfo(mCtrlItems.get());
    mbChanged = true;
    return true;
}

// Searches by code, then by name, and last keeps the name as free text. Once a row is found the
// answer is TakeParty's: a party refused there gives false and does not fall through to the free
// text, which would bring it into the bill after all.
bool dlgOrder::TakePartyByName(const QString& name, bool vender, const QString& code) {
    if (!gDbAdo || name.isEmpty()) return false;
    const QString table = QStringLiteral("Select * From ") + partyTable(vender);
    RecordsetPtr rs;
    // A list hands back the code too, which tells apart parties of one name.
    if (!code.isEmpty()) rs = gDbAdo->OpenRecordset(table + QStringLiteral(" Where Code=") + Sql::Text(code));
    // Also reached when a code was given but finds no row. The query sets no order, so among
    // parties of one name the first row delivered is used.
    if (!rs || rs->RecordCount() == 0) rs = gDbAdo->OpenRecordset(table + QStringLiteral(" Where Name=") + Sql::Text(name));
    if (rs && rs->RecordCount() > 0) return TakeParty(*rs, vender);
    // A name of no stored party is kept as typed.
    if (!mOrder) return false;
    // The code is stored just as the caller gave it. The fill that follows looks the name up once
    // more and leaves the fields alone when it finds no row.
    if (vender) {
        mOrder->Vender = name;
        mOrder->CustomerCode = code;
        FillVenderInfo(mCtrlItems.get());
    } else {
        mOrder->Customer = name;
        mOrder->CustomerCode = code;
        FillCustomerInfo();
    }
    mbChanged = true;
    return true;
}

// Searches Member directly, whatever partyTable would choose for this bill. An unknown code is
// reported to the user and leaves the bill unchanged; a missing connection or a query that returns
// nothing gives false without a message.
bool dlgOrder::UpdateByCustomerCode(ControlItems*, const QString& sCusCode) {
    if (!gDbAdo) return false;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Member Where Code=") + Sql::Text(sCusCode));
    if (!rs) return false;
    if (rs->RecordCount() > 0) {
        UpdateCtrlByRs(rs.get());
        return true;
    }
    Ui::MsgBox(QStringLiteral("编号") + sCusCode + QStringLiteral("不存在，请重新输入!"), Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// Carries a customer row into the room or the bill, then into the header and the lines. With
// YHAgio 0.85 the Agio field shows 0.85 and the lines take 0.85; with YHAgio 0 partyAgio turns it
// into 1 and the lines stay at full price.
void dlgOrder::UpdateCtrlByRs(Recordset* rs) {
    if (!rs || rs->RecordCount() == 0 || rs->IsEOF()) return;
    // Stays 1, no discount, when there is neither a room nor a bill to take the row.
    Money shown = Money::FromInt(1);
    if (mbHotel) {
        if (mHotel) {
            mHotel->CustomerCode = columnText(*rs, "Code");
            mHotel->Customer = columnText(*rs, "Name");
            mHotel->CusGrade = columnText(*rs, "MemGrade");
            mHotel->CusAddress = columnText(*rs, "HomeAddress");
            mHotel->IDNumber = columnText(*rs, "IDNumber");
            mHotel->IDClass = columnText(*rs, "IDClass");
            mHotel->Tel = columnText(*rs, "Phone");
            mHotel->Sex = columnText(*rs, "Sex");
            mHotel->Agio = partyAgio(columnText(*rs, "YHAgio"));
            // The fields are refreshed here when the grid has no Agio column.
            if (grdPage->ColIndex(QStringLiteral("Agio")) < 1 && mCtrlItems) mHotel->SerialControls(true, mCtrlItems.get());
            shown = mHotel->Agio;
        }
    } else if (mOrder) {
        mOrder->CustomerCode = columnText(*rs, "Code");
        mOrder->Customer = columnText(*rs, "Name");
        // The row may come from tables with different columns. Without these checks a row lacking
        // one of them would overwrite the address or the discount the bill already has.
        if (rs->HasField(QStringLiteral("HomeAddress"))) mOrder->JHAddress = columnText(*rs, "HomeAddress");
        if (rs->HasField(QStringLiteral("YHAgio"))) mOrder->Agio = partyAgio(columnText(*rs, "YHAgio"));
        shown = mOrder->Agio;
        // Searches by mOrder->Customer, so the name must be set first. When it finds the customer
        // it sets CustomerCode again from that row.
        FillCustomerInfo();
    }
    const bool showsAgio = hasField(QStringLiteral("Agio"));
    if (showsAgio) setFieldText(QStringLiteral("Agio"), shown.ToText());
    // The hotel layout passes the discount on even without an Agio field in the header; any other
    // bill does so only when the field is there to show it.
    if (showsAgio || mbHotel) ApplyOrderAgio(QStringLiteral("Agio"), shown);
    mbChanged = true;
}

void dlgOrder::FillCustomerInfo() {
    // With gIsSoftID22 == 1 customers live in Member, so a search in Pub_Customer would not
    // describe the party chosen.
    if (gIsSoftID22 == 1 || !mOrder || !mCtrlItems) return;
    const RecordsetPtr rs = mdlJxc::GetRsByName(mOrder->Customer, QStringLiteral("Pub_Customer"));
    if (!rs || rs->RecordCount() == 0) return;
    mOrder->CustomerCode = columnText(*rs, "Code");
    // For customers LinkCall comes from Phone and EmpMan from BillMan, while the vender list below
    // reads LinkCall from CorpTel. The two lists therefore cannot be merged.
    fillFields(*mCtrlItems, *rs,
               {{"JHAddress", "CorpAddress"}, {"LinkMan", "LinkMan"}, {"LinkCall", "Phone"}, {"Custom1", "CrmCust1"},
                {"Custom2", "CrmCust2"}, {"EmpMan", "BillMan"}, {"CorpFax", "CorpFax"}, {"CustomerCode", "Code"}});
}

// Fills the header from the vender named on the bill. Without header items it returns before the
// lookup, so CustomerCode is not refreshed either; a name that is not stored leaves both the code
// and the fields as they are.
void dlgOrder::FillVenderInfo(ControlItems* items) {
    if (!mOrder || !items) return;
    const RecordsetPtr rs = mdlJxc::GetRsByName(mOrder->Vender, QStringLiteral("Pub_Vender"));
    if (!rs || rs->RecordCount() == 0) return;
    mOrder->CustomerCode = columnText(*rs, "Code");
    fillFields(*items, *rs,
               {{"LinkMan", "LinkMan"}, {"LinkCall", "CorpTel"}, {"HeadShip", "HeadShip"}, {"CorpFax", "CorpFax"},
                {"CorpAddress", "CorpAddress"}, {"CustomerCode", "Code"}});
}
