/*
 * Looks up goods, prices and quantities by building one Select for each question and reading the
 * first record or a sum from it. The lookups that return a line go through FirstLine, so their
 * callers get a line object even when nothing matched. LoadMtlByField adds pricing on top and may
 * pass the line on to GetLastPrice. Failed queries are not reported separately: they look like a
 * search without a match.
 */
#include "stock/GoodsLookups.h"

#include "bills/RowValues.h"
#include "core/mdlSysSetting.h"
#include "lookups/SysParms.h"
#include "stock/AccountQuery.h"

using mdlMtl::FirstNumber;
using mdlMtl::NumberOf;
using mdlMtl::OpenOnAdo;

namespace {

bool HasRecord(const RecordsetPtr& rs) { return rs && rs->RecordCount() > 0; }

// A new line, filled from the first record when there is one.
MtlPtr FirstLine(const RecordsetPtr& rs, bool* found = nullptr) {
    auto mtl = std::make_shared<clsMtl>();
    const bool any = HasRecord(rs);
    if (any) {
        rs->MoveFirst();
        mtl->Serial(true, *rs);
        // Set after Serial, so that gMoneyType stands whatever the record brought in; a line
        // without a record does not get it here.
        mtl->MoneyType = gMoneyType;
    }
    // The returned line is never null, so this flag is how a caller learns of a miss without
    // testing Code.
    if (found) *found = any;
    return mtl;
}

// Begins with a blank, so it can follow a table name directly.
QString WhereEquals(const QString& field, const QString& value) {
    return QStringLiteral(" Where ") + Sql::Name(field) + QStringLiteral(" =") + Sql::Text(value);
}

constexpr int kSales = 2;

}  // namespace

namespace mdlGridEx {

bool GetMtlName(const QString& strCode) {
    // Only the record count matters; the name itself is not read.
    return HasRecord(OpenOnAdo(QStringLiteral("Select Name From Pub_CJB") + WhereEquals("Code", strCode)));
}

int GetMtlAgioFlag(const QString& strCode) {
    const RecordsetPtr rs = OpenOnAdo(QStringLiteral("Select AgioFlag From Pub_CJB") + WhereEquals("Code", strCode));
    if (!HasRecord(rs)) return 0;
    try {
        return RowValues::WholeNumber(RowValues::Text(rs->ValueOr(QStringLiteral("AgioFlag"))));
    } catch (const std::exception&) {
        // A flag that cannot be converted counts as 0, the same as missing goods.
        return 0;
    }
}

MtlPtr LoadMtlByField(const QString& strValue, int lngBusinessType, const QString& strCustomer,
                      const QString& strField) {
    bool found = false;
    MtlPtr mtl = FirstLine(OpenOnAdo(QStringLiteral("Select * From v_PubCJB") + WhereEquals(strField, strValue)), &found);
    // A miss leaves before pricing, so the new line does not get the ID -1 set below.
    if (!found) return mtl;
    try {
        if (lngBusinessType != kSales) {
            mtl->SetOriginPrice(mtl->CostPrice);
        } else {
            if (gDftPriceType == 1) mtl->SalePrice = mtl->Price1;
            if (gDftPriceType == 2) mtl->SalePrice = mtl->Price2;
            // Set before the customer's last price is tried, so it stands when no earlier sale
            // exists. With gDftPriceType 3 and an empty customer, the record's own sale price is
            // used.
            mtl->SetOriginPrice(mtl->SalePrice);
            if (gDftPriceType == 3 && !strCustomer.isEmpty()) GetLastPrice(strCustomer, *mtl);
        }
    } catch (const std::exception&) {
        // the prices set so far stand
    }
    mtl->MoneyType = gMoneyType;
    // Comes last, because until here the line carries the ID read from the goods record.
    mtl->ID = -1;
    return mtl;
}

void GetLastPrice(const QString& strCustomer, clsMtl& mtl) {
    // The line's Code, Unit and ID go into the query, so they must be filled before the call. The
    // newest bill date comes first and only that record is taken.
    const RecordsetPtr rs = OpenOnAdo(
        QStringLiteral("Select top 1 * From v_cjio Where (OrderType=41 Or OrderType=44) And Customer =") +
        Sql::Text(strCustomer) + QStringLiteral(" and CLCode=") + Sql::Text(mtl.Code) +
        QStringLiteral(" And Unit=") + Sql::Text(mtl.Unit) + QStringLiteral(" And ID<>") + Sql::Num(mtl.ID) +
        QStringLiteral(" order by billdate desc "));
    if (!HasRecord(rs)) return;
    rs->MoveFirst();
    const Money price = NumberOf(rs->ValueOr(QStringLiteral("Price")));
    // The Price column serves as sale price, price and origin price alike; the deal price comes
    // from its own column.
    mtl.SalePrice = price;
    mtl.SetCJPrice(NumberOf(rs->ValueOr(QStringLiteral("CJPrice"))));
    mtl.SetPrice(price);
    mtl.SetOriginPrice(mtl.SalePrice);
}

}  // namespace mdlGridEx

namespace mdlMtl {

MtlPtr GetMtlByBarCode(const QString& strBarCode, const QString& strTable) {
    return GetMtlByField(strBarCode, strTable, QStringLiteral("BarCode"));
}

MtlPtr GetMtlByField(const QString& strValue, const QString& strTable, const QString& strField) {
    return FirstLine(OpenOnAdo(QStringLiteral("Select * From ") + Sql::Name(strTable) + WhereEquals(strField, strValue)));
}

QString GetMtlCodeByAntiCode(const QString& strAntiCode, QString& strBarCode, MtlPtr& mtl) {
    const RecordsetPtr rs = OpenOnAdo(
        QStringLiteral("SELECT C.CusText1, C.CusText2, C.CusText3, C.CusText4, C.CusText5, C.ObjID, C.CLName, A.*"
                       " FROM JXC_IOCKCJBAnti AS A INNER JOIN JXC_IOCKCJB AS C ON (A.BillCode = C.BillCode And "
                       "A.CLCode=C.CLCode ) WHERE  C.IOType=1 And  A.AntiCode =") +
        Sql::Text(strAntiCode));
    // On a miss strBarCode and mtl stay as the caller passed them, and a null mtl stays null.
    if (!HasRecord(rs)) return {};
    rs->MoveFirst();
    // A line passed in is refilled in place, so its other holders see the change.
    if (!mtl) mtl = std::make_shared<clsMtl>();
    mtl->Serial(true, *rs);
    strBarCode = RowValues::Text(rs->ValueOr(QStringLiteral("BarCode")));
    return RowValues::Text(rs->ValueOr(QStringLiteral("CLCode")));
}

Money GetSumAmountByBarCode(const QString& strBarCode, const QString& strTable, int lngIOType) {
    // The sign comes from IOType: amounts 5 and 3 on lines with IOType -1 give -8.
    return FirstNumber(OpenOnAdo(QStringLiteral("Select Sum(Amount*IOType) As SumAmount From ") + Sql::Name(strTable) +
                                 WhereEquals("BarCode", strBarCode) + QStringLiteral("  And IOType=") +
                                 Sql::Num(lngIOType)),
                       QStringLiteral("SumAmount"));
}

Money GetSumAmountByBarCodeEx(const QString& strBarCode, const QString& strTable) {
    // Without the IOType filter the two senses offset each other: 10 with IOType 1 and 4 with
    // IOType -1 give 6.
    return FirstNumber(OpenOnAdo(QStringLiteral("Select Sum(Amount*IOType) As SumAmount From ") + Sql::Name(strTable) +
                                 WhereEquals("BarCode", strBarCode)),
                       QStringLiteral("SumAmount"));
}

}  // namespace mdlMtl
