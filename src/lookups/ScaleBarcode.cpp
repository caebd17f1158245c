/*
 * Splits a scale's barcode by walking it and the mask together, up to the shorter end.
 */
#include "lookups/ScaleBarcode.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"

namespace mdlSystem {

ScaleBarcode ParseScaleBarcode(const QString& barcode) {
    if (gStrBarCodeMode.isEmpty()) gStrBarCodeMode = QString::fromUtf16(kDefaultScaleMask);
    const QString& mask = gStrBarCodeMode;
    QString goods, quantity, money;
    for (qsizetype p = 0; p < barcode.size() && p < mask.size(); ++p) {
        switch (mask.at(p).unicode()) {
            case u'W': goods += barcode.at(p); break;
            case u'N': quantity += barcode.at(p); break;
            case u'E': money += barcode.at(p); break;
            default: break;  // the flag, the check digit and unknown letters
        }
    }
    // With the default mask "2112345001505" gives goods "12345" and quantity "00150", so 1.5;
    // money has no place there and is 0.
    return {goods, Vb::Val(quantity) / 100, Vb::Val(money) / 100};
}

}  // namespace mdlSystem
