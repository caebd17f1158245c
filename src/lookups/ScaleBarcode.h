#pragma once
// The barcodes printed by weighing scales: each character of the mask of the
// account set (gStrBarCodeMode) says what the barcode character in the same
// place is. "F" the scale's flag, "W" the goods code, "N" the quantity and
// "E" the money, both in hundredths; any other letter (the check digit "C"
// too, which is not verified) is passed over. Letters compare exactly.
#include <QString>

namespace mdlSystem {

// The mask used when the account set keeps none.
inline constexpr const char16_t* kDefaultScaleMask = u"FFWWWWWNNNNNC";

struct ScaleBarcode {
    QString goodsCode;
    double quantity = 0;
    double money = 0;
};

// Never fails: a barcode that does not fit the mask yields whatever its
// places give. An empty gStrBarCodeMode takes the default and keeps it.
ScaleBarcode ParseScaleBarcode(const QString& barcode);

}  // namespace mdlSystem
