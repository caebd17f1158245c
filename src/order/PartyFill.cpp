// The party of a bill copied into the bill, the room of the hotel layout and
// the neighbouring header fields: address, contact, telephone, fax, sales
// person, code, and the party's discount, which the lines take too.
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

namespace {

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
        ControlItem* item = items.GetItem(QString::fromLatin1(p.field));
        if (item && rs.HasField(QString::fromLatin1(p.column))) item->SetText(columnText(rs, p.column));
    }
}

}  // namespace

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

void dlgOrder::UpdateCtrlByRs(Recordset* rs) {
    if (!rs || rs->RecordCount() == 0 || rs->IsEOF()) return;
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
            if (grdPage->ColIndex(QStringLiteral("Agio")) < 1 && mCtrlItems) mHotel->SerialControls(true, *mCtrlItems);
            shown = mHotel->Agio;
        }
    } else if (mOrder) {
        mOrder->CustomerCode = columnText(*rs, "Code");
        mOrder->Customer = columnText(*rs, "Name");
        if (rs->HasField(QStringLiteral("HomeAddress"))) mOrder->JHAddress = columnText(*rs, "HomeAddress");
        if (rs->HasField(QStringLiteral("YHAgio"))) mOrder->Agio = partyAgio(columnText(*rs, "YHAgio"));
        shown = mOrder->Agio;
        FillCustomerInfo();
    }
    const bool showsAgio = hasField(QStringLiteral("Agio"));
    if (showsAgio) setFieldText(QStringLiteral("Agio"), shown.ToText());
    if (showsAgio || mbHotel) ApplyOrderAgio(QStringLiteral("Agio"), shown);
    mbChanged = true;
}

void dlgOrder::FillCustomerInfo() {
    if (gIsSoftID22 == 1 || !mOrder || !mCtrlItems) return;
    const RecordsetPtr rs = mdlJxc::GetRsByName(mOrder->Customer, QStringLiteral("Pub_Customer"));
    if (!rs || rs->RecordCount() == 0) return;
    mOrder->CustomerCode = columnText(*rs, "Code");
    fillFields(*mCtrlItems, *rs,
               {{"JHAddress", "CorpAddress"}, {"LinkMan", "LinkMan"}, {"LinkCall", "Phone"}, {"Custom1", "CrmCust1"},
                {"Custom2", "CrmCust2"}, {"EmpMan", "BillMan"}, {"CorpFax", "CorpFax"}, {"CustomerCode", "Code"}});
}

void dlgOrder::FillVenderInfo(ControlItems* items) {
    if (!mOrder || !items) return;
    const RecordsetPtr rs = mdlJxc::GetRsByName(mOrder->Vender, QStringLiteral("Pub_Vender"));
    if (!rs || rs->RecordCount() == 0) return;
    mOrder->CustomerCode = columnText(*rs, "Code");
    fillFields(*items, *rs,
               {{"LinkMan", "LinkMan"}, {"LinkCall", "CorpTel"}, {"HeadShip", "HeadShip"}, {"CorpFax", "CorpFax"},
                {"CorpAddress", "CorpAddress"}, {"CustomerCode", "Code"}});
}
