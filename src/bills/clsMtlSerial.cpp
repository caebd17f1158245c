// The columns of the tables and views whose rows are goods lines, and how
// each one moves between a row and a line.
#include "bills/RecordColumns.h"
#include "bills/clsMtl.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <functional>
#include <optional>

namespace {

using MtlColumn = RecordColumn<clsMtl>;
// Short names for the column builders. Each takes a pointer to a member of the line and gives a
// column whose load half reads the row and whose store half writes it.
constexpr auto Text = &MtlColumn::Text;
constexpr auto Whole = &MtlColumn::Whole;
constexpr auto Number = &MtlColumn::Number;

// A column read and written through a property of the line.
MtlColumn Property(void (clsMtl::*set)(Money), Money (clsMtl::*get)() const) {
    // Both ways in, from text and from a double, go through the setter and not to a field, so
    // whatever the setter does besides storing the value also happens while a row is read.
    return {[set](clsMtl& m, const QString& t) { (m.*set)(RowValues::Number(t)); },
            [get](clsMtl& m) { return RowValues::NumberColumn((m.*get)()); },
            [set](clsMtl& m, double n) { (m.*set)(Money::FromDouble(n)); }};
}
// A column the line computes: written from it, never read.
MtlColumn Computed(Money (clsMtl::*get)() const) {
    // The empty load half is what makes the column one-way: Serial skips a column without it when
    // reading, so a stored result does not replace the one the line works out itself.
    return {{}, [get](clsMtl& m) { return RowValues::NumberColumn((m.*get)()); }};
}
// A date written as Null when the field is empty.
MtlColumn DateOrNull(QString clsMtl::*field) {
    // Only an empty text becomes Null; other text is handed to the row as it stands. The test for
    // a real date is made by expdate, further down.
    return {[field](clsMtl& m, const QString& t) { m.*field = t; },
            [field](clsMtl& m) { return (m.*field).isEmpty() ? QVariant() : QVariant(m.*field); }};
}
// The given function decides what is written in place of the field's text. It sees a const text,
// so the line itself keeps what it had; relbilldate and xfdate differ, as they put their
// substitute into the line.
MtlColumn DateOr(QString clsMtl::*field, std::function<QVariant(const QString&)> written) {
    return {[field](clsMtl& m, const QString& t) { m.*field = t; },
            [field, written](clsMtl& m) { return written(m.*field); }};
}

// Built once, on the first call, and const afterwards. Keys must be lower case, as Serial compares
// them with lower-case names such as "sump" and "clcode".
const QHash<QString, MtlColumn>& MtlColumns() {
    static const QHash<QString, MtlColumn> columns = [] {
        using M = clsMtl;
        QHash<QString, MtlColumn> c;
        c["orderno"] = Whole(&M::OrderNo);
        c["id"] = Whole(&M::ID);
        // Read but not written: without a store half Serial leaves the row's own value alone.
        c["amountout"] = {Number(&M::AmountOut).load, {}};
        c["objid"] = Whole(&M::ObjID);
        c["ysfy"] = Number(&M::YSFY);
        c["checkflag"] = Whole(&M::CheckFlag);
        c["authman"] = Text(&M::AuthMan);
        c["authdate"] = DateOrNull(&M::AuthDate);
        c["billman"] = Text(&M::BillMan);
        c["billdate"] = DateOrNull(&M::BillDate);
        c["rowlevel"] = Whole(&M::RowLevel);
        c["parentid"] = Whole(&M::ParentID);
        c["iotype"] = Whole(&M::IOType);
        c["code"] = Text(&M::Code);
        // Two columns fill the same member, as clname and name do below. For the code Serial
        // settles which one wins on reading; on writing both receive Code.
        c["clcode"] = Text(&M::Code);
        c["parentcode"] = Text(&M::ParentCode);
        c["mtltype"] = Whole(&M::MtlType);
        c["barcode"] = Text(&M::BarCode);
        c["color"] = Text(&M::Color);
        c["sizeex"] = Text(&M::SizeEx);
        c["pinpai"] = Text(&M::PinPai);
        c["pihao"] = Text(&M::PiHao);
        c["snpre"] = Text(&M::SNPre);
        // The line holds this length as text, while the column is written as a number, so the text
        // is converted at each write.
        c["snlen"] = {Text(&M::SNLen).load, [](M& m) { return RowValues::NumberColumn(RowValues::Number(m.SNLen)); }};
        c["fcode"] = Text(&M::FCode);
        c["poscode"] = Text(&M::PosCode);
        c["name"] = Text(&M::Name);
        c["clname"] = Text(&M::Name);
        c["sname"] = Text(&M::sName);
        c["groupid"] = Whole(&M::GroupID);
        c["groupname"] = Text(&M::GroupName);
        c["billcode"] = Text(&M::BillCode);
        c["relbillcode"] = Text(&M::RelBillCode);
        // The time a line without source date is first written stays with it, so saving again writes the same.
        c["relbilldate"] = {Text(&M::RelBillDate).load, [](M& m) {
                                // Text that is not a date is replaced too, not just an empty one.
                                if (!RowValues::IsDate(m.RelBillDate)) m.RelBillDate = RowValues::NowText();
                                return QVariant(m.RelBillDate);
                            }};
        c["relordertype"] = Whole(&M::RelOrderType);
        c["productarea"] = Text(&M::ProductArea);
        c["provide"] = Text(&M::Provide);
        c["xhtype"] = Text(&M::XHType);
        c["unit"] = Text(&M::Unit);
        c["moneytype"] = Text(&M::MoneyType);
        c["codeex"] = Text(&M::CodeEx);
        c["amount"] = Property(&M::SetAmount, &M::Amount);
        c["amountexec"] = Number(&M::AmountExec);
        c["pdamount"] = Number(&M::PDAmount);
        c["upamount"] = Number(&M::UpAmount);
        c["downamount"] = Number(&M::DownAmount);
        c["originprice"] = Property(&M::SetOriginPrice, &M::OriginPrice);
        c["cjprice"] = Property(&M::SetCJPrice, &M::CJPrice);
        c["buyprice"] = Number(&M::BuyPrice);
        c["costprice"] = Number(&M::CostPrice);
        c["saleprice"] = Number(&M::SalePrice);
        c["price"] = Computed(&M::Price);
        c["price1"] = Number(&M::Price1);
        c["price2"] = Number(&M::Price2);
        c["agio"] = Property(&M::SetAgio, &M::Agio);
        // A rate that SetCess turns down becomes an exception, which Serial catches: the column is
        // logged and named as refused, and the columns after it are still read.
        c["cess"] = {[](M& m, const QString& t) {
                         if (!m.SetCess(RowValues::Number(t)))
                             throw VbError(5, QStringLiteral("税率不能是 -100"));
                     },
                     [](M& m) { return RowValues::NumberColumn(m.Cess()); }};
        c["sumcess"] = Computed(&M::SumCess);
        c["defaultck"] = Text(&M::DefaultCK);
        c["agioflag"] = Whole(&M::AgioFlag);
        c["tdflag"] = Whole(&M::TDFlag);
        c["empman"] = Text(&M::EmpMan);
        c["isroom"] = Whole(&M::IsRoom);
        c["ratetype"] = Whole(&M::RateType);
        c["remark"] = Text(&M::Remark);
        c["memos"] = Text(&M::Memos);
        // Without a load half, yet not ignored on reading: Serial picks this column out by its key
        // and hands the stored total to KeepStoredSumP at the end.
        c["sump"] = Computed(&M::SumP);
        c["sumpex"] = Computed(&M::SumPEx);
        c["usedate"] = Whole(&M::UseDate);
        c["bookindate"] = DateOrNull(&M::BookInDate);
        // Text that is no date is written as Null, while the line keeps that text.
        c["expdate"] = DateOr(&M::ExpDate, [](const QString& d) {
            return RowValues::IsDate(d) ? QVariant(d) : QVariant();
        });
        // Works as relbilldate does: the time put in at the first write stays in the line for
        // later writes.
        c["xfdate"] = {Text(&M::XFDate).load, [](M& m) {
                           if (!RowValues::IsDate(m.XFDate)) m.XFDate = RowValues::NowText();
                           return QVariant(m.XFDate);
                       }};
        c["ckname"] = Text(&M::CKName);
        c["jf"] = Number(&M::JF);
        c["sumjf"] = Computed(&M::SumJF);
        c["cusval1"] = Number(&M::CusVal1);
        c["cusval2"] = Number(&M::CusVal2);
        c["cusval3"] = Number(&M::CusVal3);
        c["custext1"] = Text(&M::CusText1);
        c["custext2"] = Text(&M::CusText2);
        c["custext3"] = Text(&M::CusText3);
        c["custext4"] = Text(&M::CusText4);
        c["custext5"] = Text(&M::CusText5);
        // Today's date goes to the row only. The line's field stays empty, so writing the same
        // line on a later day gives that day's date.
        c["xqdate"] = DateOr(&M::XQDate, [](const QString& d) {
            return QVariant(d.isEmpty() ? RowValues::TodayText() : d);
        });
        // An empty date is written as a fixed early date and not as Null, so a line read back from
        // that row no longer has an empty field here.
        c["sjjhdate"] = DateOr(&M::SJJHDate, [](const QString& d) {
            return QVariant(d.isEmpty() ? QStringLiteral("1901-01-01") : d);
        });
        c["stopjs"] = Whole(&M::StopJS);
        c["hourjf"] = Whole(&M::HourJF);
        c["colorid"] = Whole(&M::ColorID);
        c["sizegroupid"] = Whole(&M::SizeGroupID);
        c["colorgroupid"] = Whole(&M::ColorGroupID);
        c["js"] = Number(&M::JS);
        c["fzunit"] = {[](M& m, const QString& t) { m.SetFZUnit(t); },
                       [](M& m) { return RowValues::TextColumn(m.FZUnit()); }};
        c["uamount1"] = Property(&M::SetUAmount1, &M::UAmount1);
        // Serial uses just the store half of this entry. On reading it sets uAmount2_ directly, so
        // that SetUAmount2 does not run before the other unit columns are in.
        c["uamount2"] = Property(&M::SetUAmount2, &M::UAmount2);
        c["ubamount"] = Property(&M::SetUBAmount, &M::UBAmount);
        c["uprice1"] = Property(&M::SetUPrice1, &M::UPrice1);
        c["printflag"] = Whole(&M::PrintFlag);
        c["editflag"] = Whole(&M::EditFlag);
        return c;
    }();
    return columns;
}

}  // namespace

// Moves one row into the line or the line into the row, field by field. A column that fails is
// logged and its name returned, and the others still go through, so the caller must look at the
// result to learn of a partial copy.
QStringList clsMtl::Serial(bool bLoad, Recordset& rs) {
    QStringList refused;
    bool clCodeRead = false, sumUnits = false;
    // Optional, so that a stored total of 0 can be told from a row without a "sump" column.
    std::optional<Money> storedSumP;
    // The entries run parallel to the row's fields: the same index serves fields[i] and
    // rs.Value(i). A field the table does not know has a null column.
    const QVector<FieldColumn<clsMtl>>& fields = ColumnsOfFields(MtlColumns(), rs);
    for (int i = 0; i < fields.size(); ++i) {
        const QString& key = fields[i].key;
        const MtlColumn* found = fields[i].column;
        if (!found) continue;
        try {
            if (bLoad) {
                // This test must come before the one for a load half, which would drop the column,
                // as "sump" has none.
                if (key == u"sump") {
                    // Weighed once the prices are read: a total typed before the save stays.
                    storedSumP = RowValues::Number(RowValues::Text(rs.Value(i)));
                    continue;
                }
                // "clcode" wins over "code" in either order. With clcode "A1" before code "B2",
                // the second is skipped; with code first, clcode overwrites it. Both ways Code
                // ends as "A1".
                if (!found->load || (key == u"code" && clCodeRead)) continue;
                if (key == u"uamount2") {
                    // The quantity is summed from the units once every unit
                    // column is read: a ubamount or uamount1 column after
                    // this one still counts.
                    uAmount2_ = RowValues::Number(RowValues::Text(rs.Value(i)));
                    sumUnits = true;
                    continue;
                }
                found->Load(*this, rs.Value(i));
                // Set after the load has succeeded, so when clcode is refused, a later "code"
                // column can still fill Code.
                if (key == u"clcode") clCodeRead = true;
            } else if (found->store) {
                // Storing may also change the line, as relbilldate and xfdate do when they fill in
                // a missing time.
                rs[i] = found->store(*this);
            }
        } catch (const std::exception& e) {
            const ErrorInfo error = ErrorInfo::Of(e);
            mdlFile::WriteErrLog(this, QStringLiteral("Serial"), QStringLiteral("sFiled=") + rs.Field(i).Name,
                                 QStringLiteral("可能是数据库字段长度不够") + error.Description, error);
            refused << rs.Field(i).Name;
        }
    }
    // The quantity has to be summed before the stored total is weighed, so that KeepStoredSumP
    // meets a line with its units and prices complete. Both conditions arise only on reading, so a
    // write ends without either step.
    if (sumUnits) CalcSumAmount();
    if (storedSumP) KeepStoredSumP(*storedSumP);
    return refused;
}
