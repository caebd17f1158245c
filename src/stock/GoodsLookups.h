#pragma once
// Goods and goods-line data found in the open account set: by code, by any
// column of the goods view, by barcode, by anti-counterfeit code, and the
// price of a customer's last sale. A line that nothing was found for is a
// new line with an empty Code. Every value reaches the SQL quoted; column
// and table names pass only as plain names.
#include "core/Money.h"
#include "stock/GoodsRowData.h"

#include <QString>

namespace mdlGridEx {

// A goods record with the code exists.
bool GetMtlName(const QString& strCode);
// The goods' discount flag, 0 when there is no such goods.
int GetMtlAgioFlag(const QString& strCode);
// The goods line of the first goods record whose column strField holds
// strValue, priced for the business kind: sales (2) by the default price
// setting (gDftPriceType: 0 sale price, 1 Price1, 2 Price2, 3 the
// customer's last price), any other kind at the cost price. Its currency is
// gMoneyType and its ID -1 (a new line).
MtlPtr LoadMtlByField(const QString& strValue, int lngBusinessType, const QString& strCustomer,
                      const QString& strField);
// Prices the line as the customer's newest sale (bill types 41 and 44) of
// the same goods in the same unit; leaves it as it is when there is none.
void GetLastPrice(const QString& strCustomer, clsMtl& mtl);

}  // namespace mdlGridEx

namespace mdlMtl {

// A line filled from the first record of the table or view with the barcode,
// or whose column strField holds strValue; its currency is gMoneyType.
MtlPtr GetMtlByBarCode(const QString& strBarCode, const QString& strTable);
MtlPtr GetMtlByField(const QString& strValue, const QString& strTable, const QString& strField);

// The goods code of the receipt line that carries the anti-counterfeit code,
// or the empty text. When found, strBarCode becomes the line's barcode and
// mtl (made when it is null) is filled from it.
QString GetMtlCodeByAntiCode(const QString& strAntiCode, QString& strBarCode, MtlPtr& mtl);

// The signed quantity (Amount × IOType) of the lines of the table with the
// barcode, for one stock sense or for both.
Money GetSumAmountByBarCode(const QString& strBarCode, const QString& strTable, int lngIOType);
Money GetSumAmountByBarCodeEx(const QString& strBarCode, const QString& strTable);

}  // namespace mdlMtl
