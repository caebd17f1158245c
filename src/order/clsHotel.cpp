#include "order/clsHotel.h"

#include "bills/RowValues.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/CmbListSources.h"
#include "forms/Controls.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QComboBox>
#include <QDateTime>

namespace {

struct TextMember { const char* name; QString clsHotel::*field; };
struct MoneyMember { const char* name; Money clsHotel::*field; };
struct WholeMember { const char* name; int clsHotel::*field; };

const TextMember kTexts[] = {
    {"billcode", &clsHotel::BillCode},     {"code", &clsHotel::Code},           {"name", &clsHotel::Name},
    {"groupname", &clsHotel::GroupName},   {"begindate", &clsHotel::BeginDate}, {"enddate", &clsHotel::EndDate},
    {"remaintimes", &clsHotel::RemainTimes}, {"ydlkdate", &clsHotel::YDLKDate}, {"billdate", &clsHotel::BillDate},
    {"billman", &clsHotel::BillMan},       {"empman", &clsHotel::EmpMan},       {"remark", &clsHotel::Remark},
    {"customercode", &clsHotel::CustomerCode}, {"customer", &clsHotel::Customer}, {"corpname", &clsHotel::CorpName},
    {"tel", &clsHotel::Tel},               {"address", &clsHotel::Address},     {"sex", &clsHotel::Sex},
    {"cusgrade", &clsHotel::CusGrade},     {"custype", &clsHotel::CusType},     {"cusaddress", &clsHotel::CusAddress},
    {"cussource", &clsHotel::CusSource},   {"cusarea", &clsHotel::CusArea},     {"idclass", &clsHotel::IDClass},
    {"idnumber", &clsHotel::IDNumber},     {"jsstate", &clsHotel::JSState},     {"skmode", &clsHotel::SKMode},
    {"fkmode", &clsHotel::FKMode},         {"inck", &clsHotel::InCK},           {"outck", &clsHotel::OutCK},
    {"inaccount", &clsHotel::InAccount},   {"outaccount", &clsHotel::OutAccount},
    {"indepartment", &clsHotel::InDepartment}, {"outdepartment", &clsHotel::OutDepartment},
    {"custom1", &clsHotel::Custom1},       {"custom2", &clsHotel::Custom2},     {"custom3", &clsHotel::Custom3},
    {"custom4", &clsHotel::Custom4},       {"custom5", &clsHotel::Custom5},
};
const MoneyMember kMoney[] = {
    {"priceday", &clsHotel::PriceDay},   {"pricehalf", &clsHotel::PriceHalf},   {"pricehour", &clsHotel::PriceHour},
    {"price", &clsHotel::Price},         {"originprice", &clsHotel::OriginPrice}, {"priceyj", &clsHotel::PriceYJ},
    {"agio", &clsHotel::Agio},           {"yjmoney", &clsHotel::YJMoney},       {"skmoney", &clsHotel::SKMoney},
    {"totalprice", &clsHotel::TotalPrice}, {"zlmoney", &clsHotel::ZLMoney},     {"djqmoney", &clsHotel::DJQMoney},
    {"bkzfmoney", &clsHotel::BKZFMoney}, {"qdmoney", &clsHotel::QDMoney},       {"totalsumhk", &clsHotel::TotalSumHK},
    {"minconsume", &clsHotel::MinConsume}, {"realsfmoney", &clsHotel::RealSFMoney},
};
const WholeMember kWhole[] = {
    {"state", &clsHotel::State},         {"yzdays", &clsHotel::YZDays},       {"xzdays", &clsHotel::XZDays},
    {"canhourjf", &clsHotel::CanHourJF}, {"hourjf", &clsHotel::HourJF},       {"amountbed", &clsHotel::AmountBed},
    {"cuscount", &clsHotel::CusCount},   {"maxmans", &clsHotel::MaxMans},     {"autocancel", &clsHotel::AutoCancel},
};

// Names a header or a grid never writes into the room.
bool IsKeyName(const QString& name) {
    return name == QLatin1String("id") || name == QLatin1String("ordertype") || name == QLatin1String("objid") ||
           name == QLatin1String("flagf");
}

}  // namespace

Money clsHotel::SSMoney() const {
    if (JSState == QStringLiteral("退单") || JSState == QStringLiteral("免费")) return Money();
    if (JSState == QStringLiteral("挂账")) return GZMoney.RoundHalfEven(2);
    return (TotalPrice - YJMoney - QDMoney - DJQMoney).RoundHalfEven(2);
}

Money clsHotel::GetZLMoney() const { return (BKZFMoney - SSMoney()).RoundHalfEven(2); }

Money clsHotel::YHMoney() const { return (TotalSumHK - TotalPrice).Abs().RoundHalfEven(2); }

void clsHotel::SetYHMoney(Money discount) { TotalPrice = TotalSumHK - discount; }

void clsHotel::UpdatePrice() {
    const Money agio = Agio.IsZero() ? Money::FromInt(1) : Agio;
    Price = GetOriginPrice().Times(agio);
}

bool clsHotel::Get(const QString& name, QString& text) const {
    for (const auto& m : kTexts)
        if (name == QLatin1String(m.name)) return text = this->*m.field, true;
    for (const auto& m : kMoney)
        if (name == QLatin1String(m.name)) return text = (this->*m.field).ToText(), true;
    for (const auto& m : kWhole)
        if (name == QLatin1String(m.name)) return text = QString::number(this->*m.field), true;
    if (name == QLatin1String("yhmoney")) return text = YHMoney().ToText(), true;
    if (name == QLatin1String("ssmoney")) return text = SSMoney().ToText(), true;
    return false;
}

bool clsHotel::Set(const QString& name, const QString& text) {
    for (const auto& m : kTexts)
        if (name == QLatin1String(m.name)) return this->*m.field = text, true;
    for (const auto& m : kMoney)
        if (name == QLatin1String(m.name)) return this->*m.field = RowValues::Number(text), true;
    for (const auto& m : kWhole)
        if (name == QLatin1String(m.name)) return this->*m.field = RowValues::WholeNumber(text), true;
    if (name == QLatin1String("yhmoney")) return SetYHMoney(RowValues::Number(text)), true;
    return false;
}

bool clsHotel::SerialControls(bool bLoad, ControlItems& items) {
    for (ControlItem* item : items.Fields()) {
        const int kind = item->ControlType;
        if (kind == CtrlKind::Label || kind == CtrlKind::UpDown || kind == CtrlKind::CommandButton) continue;
        const QString name = item->FieldName.toLower();
        if (IsKeyName(name)) continue;
        const bool remark = item->txtBox && item->Tag().toString().toLower() == QLatin1String("remark");
        const QString member = remark ? QStringLiteral("remark") : name;
        if (!bLoad) {
            Set(member, item->Text());
            continue;
        }
        QString text;
        if (!Get(member, text)) continue;
        if (item->cmbBox && !item->IsLoadList) {
            mdlSystem::LoadCmbList(item->cmbBox, item->FieldName, true, 0);
            item->IsLoadList = true;
            if (item->cmbBox->count() > 0) item->cmbBox->setCurrentIndex(0);
        }
        if (member == QLatin1String("remaintimes") && kind == CtrlKind::DTPicker && item->DateType == 0) {
            const QDateTime from = QDateTime::fromString(BeginDate, Qt::ISODate);
            const QDateTime to = QDateTime::fromString(RemainTimes, Qt::ISODate);
            if (from.isValid() && to.isValid()) text = QString::number(from.secsTo(to) / 3600);
        }
        item->SetText(text);
    }
    return true;
}

void clsHotel::SerialGridRow(bool bWrite, Flex::FlexGrid& grid, int row) {
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c).toLower();
        if (key.isEmpty() || IsKeyName(key)) continue;
        if (bWrite) {
            QString text;
            if (Get(key, text)) grid.SetTextMatrix(row, c, text);
        } else {
            Set(key, grid.TextMatrix(row, c));
        }
    }
}
