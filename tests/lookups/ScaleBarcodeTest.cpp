// The masks of scale barcodes: flag, goods code, quantity and money by place.
#include "core/DbGlobals.h"
#include "lookups/ScaleBarcode.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* mask;
    const char* barcode;
    const char* goods;
    double quantity, money;
};

TEST(ScaleBarcode, EachMaskTakesItsPlaces) {
    const Case cases[] = {
        {"FFWWWWWNNNNNC", "2800457045675", "00457", 45.67, 0},
        {"FFWWWWWEEEEEC", "2800457015003", "00457", 0, 15},
        {"FFWWWWWNNNNNEEEEEC", "280045700250125008", "00457", 2.5, 125},
        {"FFWWWWWEEEEENNNNNC", "280045700990003008", "00457", 3, 9.9},
        {"FFWWWWWNNNNNC", "28004", "004", 0, 0},                   // shorter: only the places it has
        {"FFWWWWWNNNNNC", "2800457045675999", "00457", 45.67, 0},  // longer: the rest is ignored
        {"FFwwWWWNNNNNC", "2800457045675", "457", 45.67, 0},       // lower-case letters are no part
        {"FFWWWWWNNNNNC", "28ABCDE0x123C", "ABCDE", 0, 0},         // the leading number of "0x123"
    };
    for (const Case& c : cases) {
        gStrBarCodeMode = QString::fromLatin1(c.mask);
        const mdlSystem::ScaleBarcode parsed = mdlSystem::ParseScaleBarcode(QString::fromLatin1(c.barcode));
        EXPECT_EQ(parsed.goodsCode, QString::fromLatin1(c.goods)) << c.mask << " " << c.barcode;
        EXPECT_DOUBLE_EQ(parsed.quantity, c.quantity) << c.mask << " " << c.barcode;
        EXPECT_DOUBLE_EQ(parsed.money, c.money) << c.mask << " " << c.barcode;
    }
    gStrBarCodeMode.clear();
}

TEST(ScaleBarcode, AnEmptyMaskTakesTheDefaultAndKeepsIt) {
    gStrBarCodeMode.clear();
    const mdlSystem::ScaleBarcode parsed = mdlSystem::ParseScaleBarcode(QStringLiteral("2800457045675"));
    EXPECT_EQ(parsed.goodsCode, "00457");
    EXPECT_DOUBLE_EQ(parsed.quantity, 45.67);
    EXPECT_EQ(gStrBarCodeMode, "FFWWWWWNNNNNC");
    gStrBarCodeMode.clear();
}

}  // namespace
