/*
 * Holds one room or table with its stay and its money, and copies it to and from a database
 * record, the header fields and a grid row. One table, kNames, ties each name to a member and
 * gives a conversion code per direction; Serial, SerialControls, SerialGridRow, Get and Set find
 * their names through it. The amounts due and the discount are computed when asked for, from
 * TotalPrice, TotalSumHK and the payments. Several getters also store what they compute, so
 * reading can change the object. Reads from fields or a grid go into a copy that replaces the
 * object only when every value was accepted.
 */
#include "order/clsHotel.h"

#include "bills/RowValues.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <optional>
#include <variant>

namespace {

const QString kCR = QStringLiteral("\r");
const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// How one direction of a copy converts a name's value. The codes of the
// table below: x not copied, T text, N leading number, W whole number
// (halves to even), n strict number, w strict whole number, s number as
// text, V value in the member's own type, * the name's own rule, L text
// with the first entry of an empty drop-down chosen, l the same only when
// the list has entries.
using Member = std::variant<QString clsHotel::*, Money clsHotel::*, int clsHotel::*>;

// One name of the table. codes is indexed by Direction, so it needs six characters in exactly that
// order.
struct Entry {
    const char* name;
    Member member;
    // Record to object, object to record, object to fields, fields to
    // object, object to grid, grid to object.
    const char* codes;
};

using H = clsHotel;
// Names are in lower case because find lowers what it is asked for. As an example, agio has
// NVsN*x: read from a record as a loose number, written to it as a value, shown in a field as
// text, read from the field as a loose number, shown in a grid by its own rule, and not read back
// from the grid.
const Entry kNames[] = {
    {"id", &H::ID, "WVxwxW"},
    {"ordertype", &H::OrderType, "WVxxxW"},
    {"objid", &H::ObjID, "WVxxxW"},
    {"parentid", &H::ParentID, "WVxxxW"},
    {"parentcode", &H::ParentCode, "TVxTxT"},
    {"billcode", &H::BillCode, "TVTxTT"},
    {"code", &H::Code, "TVTTTT"},
    {"name", &H::Name, "TVTTTT"},
    {"groupname", &H::GroupName, "TVTTTT"},
    {"state", &H::State, "WVsxsW"},
    {"roomtel", &H::RoomTel, "TVxxxx"},
    {"gatekeycode", &H::GateKeyCode, "Txxxxx"},
    {"address", &H::Address, "TVTTTT"},
    {"begindate", &H::BeginDate, "T*TTTT"},
    {"enddate", &H::EndDate, "T*TTTT"},
    {"yzdays", &H::YZDays, "WVs*sW"},
    {"xzdays", &H::XZDays, "xVx*xx"},
    {"ydlkdate", &H::YDLKDate, "T*T*TT"},
    {"billman", &H::BillMan, "TVTxTT"},
    {"billdate", &H::BillDate, "T*TxTT"},
    {"remaintimes", &H::RemainTimes, "T***xx"},
    {"rzstate", &H::RZState, "TVxxxT"},
    {"autocancel", &H::AutoCancel, "WVswxx"},
    {"outdepartment", &H::OutDepartMent, "TVTTxx"},
    {"indepartment", &H::InDepartMent, "TVTTxx"},
    {"remark", &H::Remark, "TVTTTT"},
    {"flagf", &H::FlagF, "WVxxxW"},
    {"zlmoney", &H::ZLMoney, "xxsxsx"},
    {"empman", &H::EmpMan, "TVTTxx"},
    {"ordercaption", &H::OrderCaption, "TVxxxT"},
    {"minconsume", &H::MinConsume, "NVsnsN"},
    {"maxmans", &H::MaxMans, "NVsnsN"},
    {"priceday", &H::PriceDay, "NVsxsN"},
    {"pricehalf", &H::PriceHalf, "NVsxsN"},
    {"pricehour", &H::PriceHour, "NVsxsN"},
    {"priceyj", &H::PriceYJ, "NVxxxx"},
    {"originprice", &H::OriginPrice, "NVxxsN"},
    {"price", &H::Price, "NVsNsN"},
    {"amountbed", &H::AmountBed, "WVsxsw"},
    {"canhourjf", &H::CanHourJF, "WVsWsW"},
    {"totalsumhk", &H::TotalSumHK, "NV*n*N"},
    {"totalprice", &H::TotalPrice, "NVsNsN"},
    {"invoiceflag", &H::InvoiceFlag, "TVxxxT"},
    {"yjmoney", &H::YJMoney, "NVsNsN"},
    {"djqmoney", &H::DJQMoney, "NVsnsN"},
    {"ssmoney", &H::mSSMoney, "x**x*x"},
    {"qdmoney", &H::QDMoney, "NVsnsN"},
    {"skmoney", &H::SKMoney, "Nxsnsn"},
    {"yhmoney", &H::mYHMoney, "x**x*x"},
    {"bkzfmoney", &H::BKZFMoney, "NxsNsN"},
    {"jsstate", &H::JSState, "TVxxTT"},
    {"hourjf", &H::HourJF, "WVsWsW"},
    {"skmode", &H::SKMode, "TV*T*T"},
    {"fkmode", &H::FKMode, "TVTTTT"},
    {"sex", &H::Sex, "TVLTTT"},
    {"cussource", &H::CusSource, "TVLTTT"},
    {"custype", &H::CusType, "TVLTxx"},
    {"cusgrade", &H::CusGrade, "TVLTTT"},
    // The guest's region is kept with the bill: the guest statistics count by it.
    {"cusarea", &H::CusArea, "TVlTxx"},
    {"customercode", &H::CustomerCode, "TVTTTT"},
    {"customer", &H::Customer, "TVTTTT"},
    {"corpname", &H::CorpName, "TVTTTT"},
    {"cuscount", &H::CusCount, "WVsWsx"},
    {"cusaddress", &H::CusAddress, "TVTTTx"},
    {"tel", &H::Tel, "TVTTTT"},
    {"idclass", &H::IDClass, "TVLTTT"},
    {"idnumber", &H::IDNumber, "TVTTTT"},
    {"agio", &H::Agio, "NVsN*x"},
    {"cess", &H::Cess, "NVxxxx"},
    {"inck", &H::InCK, "TVTTxx"},
    {"outck", &H::OutCK, "TVTTxx"},
    {"inaccount", &H::InAccount, "TVTTxx"},
    {"outaccount", &H::OutAccount, "TVTTxx"},
    {"ratetype", &H::RateType, "WVxxsw"},
    {"ishotel", &H::IsHotel, "WVxxxx"},
    {"custom1", &H::Custom1, "TVTTxx"},
    {"custom2", &H::Custom2, "TVTTxx"},
    {"custom3", &H::Custom3, "TVTTxx"},
    {"custom4", &H::Custom4, "TVTTxx"},
    {"custom5", &H::Custom5, "TVTTxx"},
};

// The values are positions in Entry::codes; changing their order would shift the meaning of each
// code string above.
enum Direction { RecordToObject, ObjectToRecord, ObjectToFields, FieldsToObject, ObjectToGrid, GridToObject };

// Looked up by every field of every row a board or a bill reads: a name
// as spelt is lowered once, then found as it is.
const Entry* find(const QString& name) {
    // Built once at first use. It points into kNames, which lives as long as the program.
    static const QHash<QString, const Entry*> byName = [] {
        QHash<QString, const Entry*> names;
        for (const Entry& e : kNames) names.insert(QString::fromLatin1(e.name), &e);
        return names;
    }();
    // Each thread has its own cache, so no lock is needed. Names the table lacks are cached as
    // nullptr too, which spares columns unknown to it the lowering on later rows.
    thread_local QHash<QString, const Entry*> spelt;
    const auto seen = spelt.constFind(name);
    if (seen != spelt.cend()) return *seen;
    return *spelt.insert(name, byName.value(name.toLower(), nullptr));
}

bool is(const Entry& e, const char* name) { return qstrcmp(e.name, name) == 0; }

int wholeOf(Money value) { return RowValues::WholeNumber(value.ToText()); }

// Unlike the loose conversion, text that is not a number gives no value instead of passing as a
// figure.
std::optional<Money> strictNumber(const QString& text) { return Money::FromText(text.trimmed()); }

QString dateStamp(const QDateTime& at) { return at.toString(kStamp); }

// Text that does not read as a date gives an invalid QDateTime, which the callers have to test
// for.
QDateTime dateOf(const QString& text) { return FormCtrl::ParseDate(text).value_or(QDateTime()); }

// Minute boundaries crossed from the text's moment to now.
qint64 minutesSince(const QString& from, const QDateTime& now) {
    const QDateTime start = dateOf(from);
    if (!start.isValid()) return 0;
    // Both moments are cut to whole minutes before subtracting, so from 10:00:50 to 10:01:10
    // counts as 1 although only 20 seconds passed. A start later than now gives a negative count.
    const qint64 startMinute = start.toSecsSinceEpoch() / 60, nowMinute = now.toSecsSinceEpoch() / 60;
    return nowMinute - startMinute;
}

// The member as text: money and numbers in plain decimal form.
QString textOf(const clsHotel& h, const Member& m) {
    if (auto t = std::get_if<QString clsHotel::*>(&m)) return h.**t;
    if (auto n = std::get_if<Money clsHotel::*>(&m)) return (h.**n).ToText();
    return QString::number(h.*std::get<int clsHotel::*>(m));
}

// Sets the member from text by a loose conversion (T, N, W); strict ones
// (n, w) answer false when the text is not a number.
bool setFrom(clsHotel& h, const Member& m, char code, const QString& text) {
    // Text members take the text unchecked whatever the code says; the codes matter for money and
    // whole numbers. When a strict conversion fails the member keeps its value.
    if (auto t = std::get_if<QString clsHotel::*>(&m)) {
        h.**t = text;
        return true;
    }
    Money value;
    if (code == 'n' || code == 'w') {
        const std::optional<Money> read = strictNumber(text);
        if (!read) return false;
        value = *read;
    } else {
        value = RowValues::Number(text);
    }
    if (auto n = std::get_if<Money clsHotel::*>(&m)) h.**n = value;
    else h.*std::get<int clsHotel::*>(m) = wholeOf(value);
    return true;
}

// Gives a record column its value, with text and money going through the column helpers of
// RowValues and whole numbers as they are.
QVariant valueOf(const clsHotel& h, const Member& m) {
    if (auto t = std::get_if<QString clsHotel::*>(&m)) return RowValues::TextColumn(h.**t);
    if (auto n = std::get_if<Money clsHotel::*>(&m)) return RowValues::NumberColumn(h.**n);
    return h.*std::get<int clsHotel::*>(m);
}

// A date-time text written into a column: as a date when it reads as one.
QVariant dateValue(const QString& text) {
    const QDateTime at = dateOf(text);
    return at.isValid() ? QVariant(at) : RowValues::TextColumn(text);
}

// These members are kept as text in the object, but Serial writes them to the record as dates.
bool isDateName(const Entry& e) {
    return is(e, "begindate") || is(e, "enddate") || is(e, "ydlkdate") || is(e, "billdate") || is(e, "remaintimes");
}

// Hours from the stay's start to the held-until time (hour boundaries crossed).
QString heldHours(const clsHotel& h) {
    const QDateTime from = dateOf(h.BeginDate), to = dateOf(h.RemainTimes);
    if (!from.isValid() || !to.isValid()) return QStringLiteral("0");
    // Each moment is cut to its hour first: in a time zone of whole hours, 10:50 to 12:10 gives 2,
    // not 1.
    return QString::number(to.toSecsSinceEpoch() / 3600 - from.toSecsSinceEpoch() / 3600);
}

}  // namespace

// Derived from the two totals, not from mYHMoney: TotalSumHK 200 and TotalPrice 180 give 20. The
// absolute value keeps it positive when the price lies above the sum.
Money clsHotel::YHMoney() const { return (TotalSumHK - TotalPrice).Abs().RoundHalfEven(2); }

// Giving a discount sets the price: TotalSumHK 200 with a discount of 30 makes TotalPrice 170.
// TotalSumHK has to be up to date beforehand, since the price is not recomputed when it changes
// later.
void clsHotel::SetYHMoney(Money discount) {
    mYHMoney = discount;
    TotalPrice = TotalSumHK - discount;
}

// The amount still due after what was paid in advance: TotalPrice 300, YJMoney 100 and DJQMoney 20
// leave 180. The states 退单 and 免费 owe nothing, and neither does a bill whose SKMode is 免费 outside
// 挂账.
Money clsHotel::SSMoney() {
    Money due;
    if (JSState == QStringLiteral("退单") || JSState == QStringLiteral("免费")) {
        due = Money();
    } else if (JSState == QStringLiteral("挂账")) {
        // GZMoney is taken off as well, and with a GZMoney of zero nothing is due. When mbTYJ is 1
        // YJMoney is not deducted: price 300, YJMoney 100 and GZMoney 150 leave 150 instead of 50.
        if (!GZMoney.IsZero())
            due = mbTYJ == 1 ? TotalPrice - QDMoney - DJQMoney - GZMoney
                             : TotalPrice - YJMoney - QDMoney - DJQMoney - GZMoney;
    } else if (SKMode != QStringLiteral("免费")) {
        due = TotalPrice - YJMoney - QDMoney - DJQMoney;
    }
    // The member keeps the unrounded amount while the caller gets two decimals, which is why this
    // method cannot be const.
    mSSMoney = due;
    return due.RoundHalfEven(2);
}

// BKZFMoney 200 against 180 due gives 20, and the result is negative when less was paid than is
// due. It is only returned; ZLMoney is not set here.
Money clsHotel::GetZLMoney() { return (BKZFMoney - SSMoney()).RoundHalfEven(2); }

// Picks the hourly or the daily price by HourJF and stores it in OriginPrice, so showing the price
// also brings that member up to date.
Money clsHotel::GetOriginPrice() {
    OriginPrice = HourJF != 0 ? PriceHour : PriceDay;
    return OriginPrice;
}

// PriceDay 200 with Agio 0.85 gives 170; a zero Agio counts as 1, so an unset discount does not
// make the stay free. Price does not follow by itself, so call this after a change to Agio, HourJF
// or the prices.
void clsHotel::UpdatePrice() {
    const Money origin = GetOriginPrice();
    Price = origin.Times(Agio.IsZero() ? Money::FromInt(1) : Agio);
}

QString clsHotel::HasXHSJ(const QDateTime& now) const {
    // 1500 minutes are split into 1 day, 1 hour and 0 minutes.
    const qint64 m = minutesSince(BeginDate, now);
    return QString::number(m / 1440) + QStringLiteral("天") + QString::number(m / 60 % 24) + QStringLiteral("小时") +
           QString::number(m % 60) + QStringLiteral("分");
}

QString clsHotel::GenNewBillCode(const QDateTime& now) {
    // The time part has a fixed length and goes to the second, so two rooms with different codes
    // get different bill codes even at the same moment.
    BillCode = Code + now.toString(QStringLiteral("yyMMddHHmmss"));
    return BillCode;
}

// State is the index into the list, so the order is fixed; other methods test 1 (开单) and 2 (预订)
// directly. A state outside the list gives empty text.
QString clsHotel::GetStrState() const {
    static const char* const kStates[] = {"可供", "开单", "预订", "清洁", "维修", "保留", "停用"};
    return State >= 0 && State < 7 ? QString::fromUtf8(kStates[State]) : QString();
}

QString clsHotel::GetYYTime(int lType, const QDateTime& now) {
    // A missing start is set to now and stays in the object, so later calls count from this first
    // one.
    if (BeginDate.isEmpty()) BeginDate = FormCtrl::DateText(now);
    const qint64 m = minutesSince(BeginDate, now);
    if (m < 1) return {};
    const qint64 h = m / 60, d = h / 24;
    // 1500 minutes read as 1 day, 1 hour and 0 minutes for type 21, and as 25 hours and 0 minutes
    // for other types.
    if (lType == 21)
        return QString::number(d) + QStringLiteral("天") + QString::number(h % 24) + QStringLiteral("小时") +
               QString::number(m % 60) + QStringLiteral("分");
    return QString::number(h) + QStringLiteral("小时") + QString::number(m % 60) + QStringLiteral("分");
}

// With lShowState 1 the cell also carries the state and the group, and for a room in state 1
// whether it is charged by the hour or the day. Any other value starts with the code alone. Empty
// parts add no line.
QString clsHotel::GetCellText(int lShowState) const {
    QString text = lShowState == 1 ? Code + kCR + GetStrState() + kCR + GroupName : Code;
    if (!ParentCode.isEmpty()) text += kCR + QStringLiteral("主:") + ParentCode;
    if (!Customer.isEmpty()) text += kCR + Customer;
    if (!Remark.isEmpty()) text += kCR + Remark;
    if (lShowState == 1 && State == 1) text += kCR + (HourJF != 0 ? QStringLiteral("钟点房") : QStringLiteral("全天房"));
    return text;
}

// Not const, because the helpers it calls may fill BeginDate, OriginPrice and FJCount. Type 22
// gives the text of a table, any other type that of a room; which lines appear depends on State.
QString clsHotel::GetDetailText(int lType, const QStringList& childCodes, const QDateTime& now) {
    QString text;
    // A line ends in two CRs, or one where the board pairs two lines.
    auto line = [&text](const char* label, const QString& value, bool single = false) {
        text += QString::fromUtf8(label) + value + (single ? kCR : kCR + kCR);
    };
    if (lType == 22) {
        line("餐桌编号:", Code);
        if (State == 2) {
            line("预定宾客:", Customer);
            line("宾客电话:", Tel);
            line("预抵时间:", BeginDate);
            line("保留时间:", RemainTimes);
        }
        line("最低消费:", MinConsume.ToText());
        line("所在区域:", Address);
        if (State == 1) {
            line("进店时间:", BeginDate);
            line("已用时间:", GetYYTime(lType, now));
            line("应收金额:", TotalPrice.ToText());
        }
        return text;
    }
    line("房间编号:", Code);
    if (State == 1) {
        line("宾客姓名:", Customer, true);
        line("标准单价:", GetOriginPrice().ToText(), true);
        line("折后单价:", Price.ToText());
        line("房间电话:", RoomTel, true);
        line("所在区域:", Address);
        line("进店时间:", BeginDate, true);
        line("已用时间:", GetYYTime(lType, now));
        line("已交押金:", YJMoney.ToText(), true);
        line("应收金额:", TotalPrice.ToText());
        line(CanHourJF != 0 ? "钟点计费:" : "全天房:", TotalPrice.ToText());
        // Has to come before the next line, since ChildCodeText sets the FJCount tested there.
        line("子房间号:", ChildCodeText(childCodes), true);
        if (FJCount > 1) line("子房间数:", QString::number(FJCount));
    } else if (State == 2) {
        line("预定宾客:", Customer);
        line("宾客电话:", Tel);
        line("房间电话:", RoomTel);
        line("所在区域:", Address);
        line("预抵时间:", BeginDate);
        line("预离时间:", EndDate);
        line("保留时间:", RemainTimes);
    } else {
        line("标准单价:", GetOriginPrice().ToText());
        line("房间电话:", RoomTel);
        line("所在区域:", Address);
    }
    return text;
}

// Queries the children of this one record, from the view that IsHotel selects. When the query
// gives nothing usable the text is empty and FJCount keeps its earlier value.
QString clsHotel::GetChildCodeList(DbLink& db) {
    const QString view = IsHotel == 1 ? QStringLiteral("v_Hotel") : QStringLiteral("v_YL_SP");
    const RecordsetPtr rs =
        db.OpenRecordset(QStringLiteral("Select Code From ") + view + QStringLiteral(" Where ParentID=") + QString::number(ID) +
                         QStringLiteral(" Order By OrderNo, ID"));
    if (!rs || !rs->HasField(QStringLiteral("Code"))) return {};
    QStringList codes;
    for (; !rs->IsEOF(); rs->MoveNext()) codes << RowValues::Text(rs->Value(QStringLiteral("Code")));
    return ChildCodeText(codes);
}

QString clsHotel::ChildCodeText(const QStringList& codes) {
    QString text;
    for (int i = 0; i < codes.size(); ++i) {
        text += codes[i] + u',';
        // Breaks the line after each sixth code: with seven codes, the seventh stands alone on the
        // second line.
        if ((i + 1) % 6 == 0) text += kCR;
    }
    if (text.endsWith(u',')) text.chop(1);
    // Kept for GetDetailText, which shows the number of child rooms when it is above 1.
    FJCount = int(codes.size());
    return text;
}

// Reads the children of all parents in one query, where GetChildCodeList needs one per room. Each
// list keeps the order of OrderNo and ID, and a parent without children has no entry. The view
// name is joined into the SQL unquoted, so pass a fixed name.
QHash<int, QStringList> clsHotel::ChildCodesByParent(DbLink& db, const QString& view) {
    QHash<int, QStringList> children;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select ParentID, Code From ") + view +
                                             QStringLiteral(" Where ParentID>0 Order By ParentID, OrderNo, ID"));
    // The positions are looked up once, ahead of the loop, and a missing column gives an empty
    // result.
    const int parent = rs ? rs->FieldIndex(QStringLiteral("ParentID")) : -1, code = rs ? rs->FieldIndex(QStringLiteral("Code")) : -1;
    if (parent < 0 || code < 0) return children;
    for (; !rs->IsEOF(); rs->MoveNext()) children[rs->Value(parent).toInt()] << RowValues::Text(rs->Value(code));
    return children;
}

bool clsHotel::IsOverTime(const QDateTime& now) const {
    if (!IsKTV || State != 1 || YZDays == 0) return false;
    // YZDays counts hours here, and the answer turns true in the last 20 minutes: with 2 hours the
    // limit is 100, so it is true from minute 101. The 64-bit product avoids an overflow on large
    // values.
    return minutesSince(BeginDate, now) > qint64(YZDays) * 60 - 20;
}

// The copy is a separate object that no shared pointer holds yet, so SerialGridRow does not attach
// it to a row until one does.
clsHotel clsHotel::Clone() const { return *this; }

// ssmoney and yhmoney are computed afresh, since their stored members may be behind the totals. An
// unknown name gives false and leaves text untouched.
bool clsHotel::Get(const QString& name, QString& text) {
    const Entry* e = find(name);
    if (!e) return false;
    if (is(*e, "ssmoney")) text = SSMoney().ToText();
    else if (is(*e, "yhmoney")) text = YHMoney().ToText();
    else text = textOf(*this, e->member);
    return true;
}

// ssmoney is a result and cannot be set, while yhmoney moves TotalPrice through SetYHMoney. Other
// names convert loosely, so false means an unknown or refused name, not a badly written number.
bool clsHotel::Set(const QString& name, const QString& text) {
    const Entry* e = find(name);
    if (!e || is(*e, "ssmoney")) return false;
    if (is(*e, "yhmoney")) return SetYHMoney(RowValues::Number(text)), true;
    return setFrom(*this, e->member, 'T', text);
}

// Goes by the columns the record has; names not in the table and those coded x are passed over.
// bLoad fills the object, otherwise the record is filled. Each column is tried by itself, so one
// failure does not stop the rest.
void clsHotel::Serial(bool bLoad, Recordset& rs) {
    const QString now = RowValues::NowText();
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const Entry* e = find(rs.Field(i).Name);
        if (!e) continue;
        const char code = e->codes[bLoad ? RecordToObject : ObjectToRecord];
        if (code == 'x') continue;
        try {
            if (bLoad) {
                setFrom(*this, e->member, code, RowValues::Text(rs.Value(i)));
                continue;
            }
            QVariant value;
            if (is(*e, "ssmoney")) value = RowValues::NumberColumn(SSMoney());
            else if (is(*e, "yhmoney")) value = RowValues::NumberColumn(YHMoney());
            else {
                // Missing dates get their defaults in the object as well as in the record, so both
                // agree after saving. With YZDays 3, for instance, an empty YDLKDate becomes the
                // moment three days from now.
                if (is(*e, "begindate") && BeginDate.isEmpty()) BeginDate = now;
                if (is(*e, "remaintimes") && RemainTimes.isEmpty())
                    RemainTimes = FormCtrl::DateText(QDateTime::currentDateTime().addDays(1));
                if (is(*e, "ydlkdate") && YDLKDate.isEmpty())
                    YDLKDate = FormCtrl::DateText(QDateTime::currentDateTime().addDays(YZDays));
                // An empty end or bill date is not written, so the column keeps its content.
                if ((is(*e, "enddate") && EndDate.isEmpty()) || (is(*e, "billdate") && BillDate.isEmpty())) continue;
                value = isDateName(*e) ? dateValue(textOf(*this, e->member)) : valueOf(*this, e->member);
            }
            rs[i] = value;
        } catch (const std::exception&) {
            // a value the column cannot take: the column keeps what it had
        }
    }
}

// Fills the header fields from the object, or reads them back when bLoad is false. Reading stops
// at the first field that does not convert, and failedField then receives its caption, or its
// field name when it has none. Without items there is nothing to do, which counts as success.
bool clsHotel::SerialControls(bool bLoad, ControlItems* items, QString* failedField) {
    if (!items) return true;
    // Taken into a copy first, so that a field that does not read leaves the record as it was.
    clsHotel taken = *this;
    for (ControlItem* item : items->Fields()) {
        const int kind = item->ControlType;
        if (kind == CtrlKind::Label || kind == CtrlKind::CommandButton || kind == CtrlKind::UpDown) continue;
        const Entry* e = find(item->FieldName);
        // Lists are loaded before the text is set, so that choosing the first entry below has
        // something to choose from. This stands ahead of the table check, so a drop-down with a
        // name unknown to the table gets its list too. IsLoadList is set only once entries
        // arrived; an empty list is tried again next time.
        if (bLoad && kind == CtrlKind::ComboBox && item->cmbBox && !item->IsLoadList) {
            mdlSystem::LoadCmbList(item->cmbBox, item->FieldName, true, 0);
            if (item->cmbBox->count() > 0) {
                item->cmbBox->setCurrentIndex(0);
                item->IsLoadList = true;
            }
        }
        if (!e) continue;
        const char code = e->codes[bLoad ? ObjectToFields : FieldsToObject];
        if (code == 'x') continue;
        if (bLoad) {
            // DateType decides the form: 2 shows the moment itself, 0 the hours since BeginDate,
            // and any other value leaves the field alone.
            if (is(*e, "remaintimes")) {
                if (item->DateType == 2) item->SetText(RemainTimes);
                else if (item->DateType == 0) item->SetText(heldHours(*this));
                continue;
            }
            QString text;
            Get(e->name, text);
            // Rounded for display only; the member keeps its full precision.
            if (is(*e, "totalsumhk")) text = TotalSumHK.RoundHalfEven(2).ToText();
            // Leaves the choice the drop-down already shows instead of blanking it.
            if (is(*e, "skmode") && SKMode.isEmpty()) continue;
            item->SetText(text);
            const bool fallback = code == 'L' || (code == 'l' && item->cmbBox && item->cmbBox->count() > 0);
            if (fallback && kind == CtrlKind::ComboBox && item->cmbBox && item->Text().isEmpty())
                item->cmbBox->setCurrentIndex(0);
            continue;
        }
        const QString text = item->Text();
        bool read = true;
        // A figure beyond the range of money or days is this field's fault, named as such.
        try {
            if (is(*e, "yzdays") || is(*e, "xzdays")) {
                const int days = RowValues::WholeNumber(text);
                (is(*e, "yzdays") ? taken.YZDays : taken.XZDays) = days;
                // Either number of days also moves YDLKDate, counted from now. If the layout has a
                // ydlkdate field too, whichever comes later in the list decides.
                taken.YDLKDate = dateStamp(QDateTime::currentDateTime().addDays(days));
            } else if (is(*e, "ydlkdate")) {
                const QDateTime at = dateOf(text);
                read = at.isValid();
                if (read) taken.YDLKDate = dateStamp(at);
            } else if (is(*e, "remaintimes")) {
                if (item->DateType == 2) {
                    taken.RemainTimes = text;
                } else if (item->DateType == 0) {
                    const std::optional<Money> hours = strictNumber(text);
                    // Uses the start in the copy, so a begindate field read earlier in this loop
                    // already counts.
                    const QDateTime from = dateOf(taken.BeginDate);
                    read = hours && from.isValid();
                    // 1.5 hours add 5400 seconds to the start.
                    if (read) taken.RemainTimes = dateStamp(from.addSecs(qint64(hours->ToDouble() * 3600)));
                }
            } else {
                read = setFrom(taken, e->member, code, text);
            }
        } catch (const std::exception&) {
            read = false;
        }
        if (!read) {
            if (failedField) *failedField = item->Caption.isEmpty() ? item->FieldName : item->Caption;
            return false;
        }
    }
    for (int i = 0; i < items->RemarkCount(); ++i) {
        QPlainTextEdit* box = items->txtRemark(i);
        // Remark boxes are not in the field list, so they are recognised by their tag, whatever
        // its case.
        if (!box || FormCtrl::Tag(box).compare(QStringLiteral("remark"), Qt::CaseInsensitive) != 0) continue;
        if (bLoad) box->setPlainText(Remark);
        else taken.Remark = box->toPlainText();
    }
    // The object changes only here, after the last field was accepted.
    if (!bLoad) *this = taken;
    return true;
}

// Works like SerialControls for one grid row, with the column keys as names. A cell that fails a
// strict conversion stops the reading, puts its key into failedColumn and leaves the object
// unchanged.
bool clsHotel::SerialGridRow(bool bLoad, Flex::FlexGrid& grid, int lRow, QString* failedColumn) {
    clsHotel taken = *this;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const Entry* e = find(grid.ColKey(c));
        if (!e) continue;
        const char code = e->codes[bLoad ? ObjectToGrid : GridToObject];
        if (code == 'x') continue;
        if (!bLoad) {
            if (!setFrom(taken, e->member, code, grid.TextMatrix(lRow, c))) {
                if (failedColumn) *failedColumn = grid.ColKey(c);
                return false;
            }
            continue;
        }
        if (is(*e, "skmode") && SKMode.isEmpty()) continue;
        QString text;
        Get(e->name, text);
        if (is(*e, "totalsumhk")) text = TotalSumHK.RoundHalfEven(2).ToText();
        // Shows the discount the way UpdatePrice applies it, where zero means none.
        if (is(*e, "agio") && Agio.IsZero()) text = QStringLiteral("1");
        grid.SetTextMatrix(lRow, c, text);
    }
    if (!bLoad) {
        *this = taken;
        return true;
    }
    // The row shares ownership of this object, so it stays alive as long as the row keeps it. An
    // object no shared pointer holds gives an empty result, and the row's data is left alone.
    if (const std::shared_ptr<clsHotel> self = weak_from_this().lock()) grid.SetRowData(lRow, QVariant::fromValue(self));
    return true;
}
