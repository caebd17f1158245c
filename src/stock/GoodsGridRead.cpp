// A goods grid row read back into its goods line.
#include "bills/RowValues.h"
#include "core/mdlFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <functional>
#include <vector>

namespace mdlMtl {

namespace {

using Read = std::function<void(clsMtl&, const QString&)>;
struct KeyedRead {
    const char* key;
    Read read;
};

Read ReadText(QString clsMtl::*field) {
    return [field](clsMtl& m, const QString& t) { m.*field = t; };
}
Read ReadWhole(int clsMtl::*field) {
    return [field](clsMtl& m, const QString& t) { m.*field = RowValues::WholeNumber(t); };
}
Read ReadNumber(Money clsMtl::*field) {
    return [field](clsMtl& m, const QString& t) { m.*field = RowValues::Number(t); };
}
Read ReadSetter(void (clsMtl::*set)(Money)) {
    return [set](clsMtl& m, const QString& t) { (m.*set)(RowValues::Number(t)); };
}
const Read kCess = [](clsMtl& m, const QString& t) {
    if (!m.SetCess(RowValues::Number(t))) throw VbError(5, QStringLiteral("税率不能是 -100"));
};
// An id cell counts only when it holds a positive number.
const Read kId = [](clsMtl& m, const QString& t) {
    if (RowValues::Number(t) > Money()) m.ID = RowValues::WholeNumber(t);
};

// The order decides: CLCode after Code, Name after CLName, and the price
// setters OriginPrice, CJPrice, Agio in the order in which the last one
// present decides the deal price. The Price column is the sale price.
const std::vector<KeyedRead>& RowReads() {
    using M = clsMtl;
    static const std::vector<KeyedRead> reads = {
        {"ID", kId},
        {"Code", ReadText(&M::Code)},
        {"CLName", ReadText(&M::Name)},
        {"CLCode", ReadText(&M::Code)},
        {"CodeEx", ReadText(&M::CodeEx)},
        {"BarCode", ReadText(&M::BarCode)},
        {"Color", ReadText(&M::Color)},
        {"SizeEx", ReadText(&M::SizeEx)},
        {"PinPai", ReadText(&M::PinPai)},
        {"PiHao", ReadText(&M::PiHao)},
        {"ExpDate", ReadText(&M::ExpDate)},
        {"BookInDate", ReadText(&M::BookInDate)},
        {"FCode", ReadText(&M::FCode)},
        {"PosCode", ReadText(&M::PosCode)},
        {"EmpMan", ReadText(&M::EmpMan)},
        {"MoneyType", ReadText(&M::MoneyType)},
        {"SName", ReadText(&M::sName)},
        {"Name", ReadText(&M::Name)},
        {nullptr, {}},  // OrderNo: the row index
        {"CostPrice", ReadNumber(&M::CostPrice)},
        {"Price1", ReadNumber(&M::Price1)},
        {"Price2", ReadNumber(&M::Price2)},
        {"Price", ReadNumber(&M::SalePrice)},
        {"OriginPrice", ReadSetter(&M::SetOriginPrice)},
        {"CJPrice", ReadSetter(&M::SetCJPrice)},
        {"Cess", kCess},
        {"Amount", ReadSetter(&M::SetAmount)},
        {"JS", ReadNumber(&M::JS)},
        {"Agio", ReadSetter(&M::SetAgio)},
        {"AgioFlag", ReadWhole(&M::AgioFlag)},
        {"JF", ReadNumber(&M::JF)},
        {"XHType", ReadText(&M::XHType)},
        {"Unit", ReadText(&M::Unit)},
        {"ProductArea", ReadText(&M::ProductArea)},
        {"Remark", ReadText(&M::Remark)},
        {"Memos", ReadText(&M::Memos)},
        {"UseDate", ReadWhole(&M::UseDate)},
        {"CusVal1", ReadNumber(&M::CusVal1)},
        {"CusVal2", ReadNumber(&M::CusVal2)},
        {"CusVal3", ReadNumber(&M::CusVal3)},
        {"CusText1", ReadText(&M::CusText1)},
        {"CusText2", ReadText(&M::CusText2)},
        {"CusText3", ReadText(&M::CusText3)},
        {"CusText4", ReadText(&M::CusText4)},
        {"CusText5", ReadText(&M::CusText5)},
        {"SJJHDate", ReadText(&M::SJJHDate)},
        {"XQDate", ReadText(&M::XQDate)},
    };
    return reads;
}

// The short set of the rows moved into a bill from a list.
const std::vector<KeyedRead>& ListRowReads() {
    using M = clsMtl;
    static const std::vector<KeyedRead> reads = {
        {"Code", ReadText(&M::Code)},
        {"Name", ReadText(&M::Name)},
        {nullptr, {}},
        {"CostPrice", ReadNumber(&M::CostPrice)},
        {"OriginPrice", ReadSetter(&M::SetOriginPrice)},
        {"CJPrice", ReadSetter(&M::SetCJPrice)},
        {"Cess", kCess},
        {"Amount", ReadSetter(&M::SetAmount)},
        {"Agio", ReadSetter(&M::SetAgio)},
        {"JF", ReadNumber(&M::JF)},
        {"XHType", ReadText(&M::XHType)},
        {"Unit", ReadText(&M::Unit)},
        {"ProductArea", ReadText(&M::ProductArea)},
        {"UseDate", ReadWhole(&M::UseDate)},
    };
    return reads;
}

// A field whose column the grid lacks keeps its value: a grid without the
// cost columns (a user without the cost right) never empties them.
void ReadRow(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl, const std::vector<KeyedRead>& reads, const char* proc) {
    try {
        for (const KeyedRead& step : reads) {
            if (!step.key) {
                mtl.OrderNo = lngRow;
                continue;
            }
            const int c = grd.ColIndex(QLatin1String(step.key));
            if (c > 0) step.read(mtl, grd.TextMatrix(lngRow, c));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QLatin1String(proc), QString::number(lngRow), e);
    }
}

}  // namespace

void UpdateGridRowToMtl(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl) {
    ReadRow(grd, lngRow, mtl, RowReads(), "UpdateGridRowToMtl");
}

void UpdateGridRowToMtlEx(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl) {
    ReadRow(grd, lngRow, mtl, ListRowReads(), "UpdateGridRowToMtlEx");
}

}  // namespace mdlMtl
