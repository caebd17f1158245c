/*
 * Copies a bill header between its object and a recordset row, and keeps its money totals
 * consistent. A table maps lower-case column names to a load and a store half; Serial matches the
 * row's fields to it and runs the half for the asked direction, so an empty half makes a column
 * one-way. TotalSumHK, TotalPrice and the discount depend on each other: reading the discount can
 * fill TotalSumHK, and setting it rewrites TotalPrice. Serial therefore handles the discount
 * column apart when the row carries its own total.
 */
#include "bills/clsOrder.h"

#include "bills/RecordColumns.h"
#include "core/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {

using OrderColumn = RecordColumn<clsOrder>;
using O = clsOrder;

// Strict reads: the whole text in the number format, or the field stays.
OrderColumn StrictWhole(int O::*field) {
    // Text that gives no number is no error here: the field keeps its old value, and Serial does
    // not name the column as refused.
    return {[field](O& o, const QString& t) {
                if (const std::optional<int> v = Vb::ToLong(t)) o.*field = *v;
            },
            OrderColumn::Whole(field).store};
}
OrderColumn StrictNumber(Money O::*field) {
    return {[field](O& o, const QString& t) {
                if (const std::optional<double> v = Vb::ToDouble(t)) o.*field = Money::FromDouble(*v);
            },
            OrderColumn::Number(field).store};
}
// A date written only when the header has one; the row's value stays otherwise.
OrderColumn DateIfSet(QString O::*field) {
    // The store half hands over an empty text as well; it is Serial that leaves the row alone
    // then, by testing the key. A further column built with this needs its key added to that test.
    return {OrderColumn::Text(field).load, [field](O& o) { return QVariant(o.*field); }};
}

const QHash<QString, OrderColumn>& OrderColumns() {
    static const QHash<QString, OrderColumn> columns = [] {
        QHash<QString, OrderColumn> c;
        // Columns without a rule of their own are entered by name and member, one loop for each
        // kind of reading. Those with a rule follow one by one.
        for (auto [name, field] : std::initializer_list<std::pair<const char*, QString O::*>>{
                 {"code", &O::Code},           {"oldcode", &O::OldCode},           {"htcode", &O::HTCode},
                 {"projname", &O::ProjName},   {"relbillcode", &O::RelBillCode},   {"checkcode", &O::CheckCode},
                 {"moneytype", &O::MoneyType}, {"indepartment", &O::InDepartMent}, {"outdepartment", &O::OutDepartMent},
                 {"inaccount", &O::InAccount}, {"outaccount", &O::OutAccount},     {"inck", &O::InCK},
                 {"outck", &O::OutCK},         {"branch", &O::Branch},             {"customercode", &O::CustomerCode},
                 {"vender", &O::Vender},       {"customer", &O::Customer},         {"linkman", &O::LinkMan},
                 {"linkcall", &O::LinkCall},   {"corpaddress", &O::CorpAddress},   {"corpfax", &O::CorpFax},
                 {"headship", &O::HeadShip},   {"empcode", &O::EmpCode},           {"empman", &O::EmpMan},
                 {"bgman", &O::BGMan},         {"ysman", &O::YSMan},               {"billman", &O::BillMan},
                 {"authman", &O::AuthMan},     {"ddstate", &O::DDState},           {"remark", &O::Remark},
                 {"invoicetype", &O::InvoiceType}, {"changetype", &O::ChangeType}, {"shtype", &O::SHType},
                 {"jhaddress", &O::JHAddress}, {"skmode", &O::SKMode},             {"fkmode", &O::FKMode},
                 {"sktypet", &O::SKTypeT},     {"fktypet", &O::FKTypeT},           {"tktypet", &O::TKTypeT},
                 {"agiotype", &O::AgioType},   {"srtype", &O::SRType},             {"zctype", &O::ZCType},
                 {"custom1", &O::Custom1},     {"custom2", &O::Custom2},           {"custom3", &O::Custom3},
                 {"custom4", &O::Custom4},     {"custom5", &O::Custom5},           {"custom6", &O::Custom6},
                 {"custom7", &O::Custom7},     {"custom8", &O::Custom8},           {"custom9", &O::Custom9},
                 {"custom10", &O::Custom10},   {"ordercaption", &O::OrderCaption}, {"authstatus", &O::AuthStatus}})
            c[name] = OrderColumn::Text(field);
        for (auto [name, field] : std::initializer_list<std::pair<const char*, int O::*>>{
                 {"checkflag", &O::CheckFlag}, {"flage", &O::FlagE}, {"flagf", &O::FlagF}, {"flagy", &O::FlagY},
                 {"inouttype", &O::InOutType}, {"tktype", &O::TKType}, {"jstype", &O::JSType},
                 {"sfktimelimit", &O::SFKTimeLimit}, {"zzcxtype", &O::ZZCXType}})
            c[name] = OrderColumn::Whole(field);
        for (auto [name, field] : std::initializer_list<std::pair<const char*, Money O::*>>{
                 {"totalprice", &O::TotalPrice}, {"totalsumhk", &O::TotalSumHK}, {"yusfk", &O::YUSFK},
                 {"totaljf", &O::TotalJF}, {"realsfmoney", &O::RealSFMoney}, {"ysfmoney", &O::YSFMoney},
                 {"ytmoney", &O::YTMoney}})
            c[name] = OrderColumn::Number(field);
        for (auto [name, field] : std::initializer_list<std::pair<const char*, int O::*>>{
                 {"jhqx", &O::JHQX}, {"sktype", &O::SKType}, {"fktype", &O::FKType}, {"flowid", &O::FlowID}})
            c[name] = StrictWhole(field);
        c["id"] = {StrictWhole(&O::ID).load, {}};
        // The reverse of "id": written to the row but not read from it, so loading leaves ObjID as
        // it was.
        c["objid"] = {{}, OrderColumn::Whole(&O::ObjID).store};
        // A second column name that fills Remark on reading. Writing goes through "remark" alone.
        c["reamrk"] = {OrderColumn::Text(&O::Remark).load, {}};
        c["agio"] = StrictNumber(&O::Agio);
        // Fills the same member as "agio". When a row has both, the later field holding a number
        // decides, and only "agio" is written.
        c["yhagio"] = {StrictNumber(&O::Agio).load, {}};
        c["cess"] = StrictNumber(&O::Cess);
        c["jstypeex"] = {{}, OrderColumn::Text(&O::JSTypeEx).store};
        // Reading goes through the setter, so that HasSCD and HasCW are raised for a loaded bill
        // too.
        c["ordertype"] = {[](O& o, const QString& t) { o.SetOrderType(RowValues::WholeNumber(t)); },
                          [](O& o) { return QVariant(o.OrderType()); }};
        c["yhmoney"] = {[](O& o, const QString& t) { o.SetYHMoney(RowValues::Number(t)); },
                        [](O& o) { return RowValues::NumberColumn(o.YHMoney()); }};
        // The time filled in for an empty date stays in the header, so a second write gives the
        // same date.
        c["billdate"] = {OrderColumn::Text(&O::BillDate).load, [](O& o) {
                             if (o.BillDate.isEmpty()) o.BillDate = RowValues::NowText();
                             return QVariant(o.BillDate);
                         }};
        c["editno"] = {OrderColumn::Whole(&O::EditNo).load, {}};
        c["editman"] = {OrderColumn::Text(&O::EditMan).load, {}};
        c["authdate"] = DateIfSet(&O::AuthDate);
        c["jhdate"] = DateIfSet(&O::JHDate);
        c["dhdate"] = DateIfSet(&O::DHDate);
        return c;
    }();
    return columns;
}


}  // namespace

// Worked out from the two totals, not from the discount last set. With 100 before and 95.5 after,
// it gives 4.5; a surcharge from 100 to 103 gives 3, as the sign is dropped. The call can change
// the header, hence it is not const.
Money clsOrder::YHMoney() {
    if (TotalSumHK.IsZero()) TotalSumHK = TotalPrice;
    return (TotalSumHK - TotalPrice).Abs().RoundHalfEven(2);
}

// The total before discount is the fixed point. With TotalSumHK 100, a discount of 10 makes
// TotalPrice 90, whatever it was. With TotalSumHK 0 and TotalPrice 90, TotalSumHK becomes 100
// first and TotalPrice stays 90.
void clsOrder::SetYHMoney(Money discount) {
    yhMoney_ = discount;
    if (TotalSumHK.IsZero()) TotalSumHK = TotalPrice + discount;
    TotalPrice = TotalSumHK - discount;
}

Money clsOrder::GetZLMoney() const { return (BKZFMoney - SSMoney).RoundHalfEven(2); }

// Not rounded, and negative once more has been settled than is due: 100 with 30, 20 and 10 taken
// off leaves 40.
Money clsOrder::WSFMoney() const { return TotalPrice - YSFMoney - YTMoney - YUSFK; }

// The flags are raised here but not lowered: a header set to 4701 and then to 5101 has both.
void clsOrder::SetOrderType(int type) {
    orderType_ = type;
    if (type >= 4701 && type <= 4704) HasSCD = true;
    else if (type == 5101) HasCW = true;
}

QStringList clsOrder::Serial(bool bLoad, Recordset& rs) {
    QStringList refused;
    // Asked before the loop, so that the answer does not depend on whether "totalprice" stands
    // before or after "yhmoney" in the row.
    const bool storedTotal = rs.HasField(QStringLiteral("totalprice"));
    const auto& fields = ColumnsOfFields(OrderColumns(), rs);
    for (int i = 0; i < fields.size(); ++i) {
        const QString& key = fields[i].key;
        const auto* found = fields[i].column;
        if (!found) continue;
        try {
            if (bLoad) {
                if (!found->load) continue;
                // The setter would replace the stored total. With totals 100 and 88 and a discount
                // of 10 in the row, TotalPrice stays 88 here, where SetYHMoney would make it 90.
                if (key == u"yhmoney" && storedTotal) yhMoney_ = RowValues::Number(RowValues::Text(rs.Value(i)));
                else found->Load(*this, rs.Value(i));
            } else if (found->store) {
                const QVariant value = found->store(*this);
                // An unset date is not assigned at all, not even as Null, so a date already in the
                // row survives the write.
                const bool dateUnset = (key == u"authdate" || key == u"jhdate" || key == u"dhdate") &&
                                       value.toString().isEmpty();
                if (!dateUnset) rs[i] = value;
            }
        } catch (const std::exception&) {
            refused << rs.Field(i).Name;
        }
    }
    return refused;
}

// The memberwise copy includes the private type and discount as well as ID and the change count.
clsOrder clsOrder::Clone() const { return *this; }
