#include "bills/RowValues.h"
#include "core/VbConvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A value read without its text must come out as its text reads.
TEST(RowValuesTest, APlainNumberReadsAsItsText) {
    const QVariant plain[] = {QVariant(), QVariant(0), QVariant(-7), QVariant(qlonglong(123456789012345)),
                              QVariant(12.0), QVariant(-0.0), QVariant(-40.0), QVariant(900000000000001.0)};
    for (const QVariant& v : plain) {
        const std::optional<double> n = RowValues::PlainNumber(v);
        ASSERT_TRUE(n.has_value()) << v.toString().toStdString();
        const QString text = RowValues::Text(v);
        EXPECT_EQ(*n, Vb::Val(text)) << text.toStdString();
        EXPECT_EQ(Money::FromDouble(*n), RowValues::Number(text)) << text.toStdString();
    }
    // Fractions, numbers past 15 digits, texts and yes/no go through their text.
    const QVariant other[] = {QVariant(2.5),
                              QVariant(1e15),
                              QVariant(qlonglong(1000000000000001)),
                              QVariant(std::numeric_limits<double>::infinity()),
                              QVariant(QStringLiteral("12")),
                              QVariant(true)};
    for (const QVariant& v : other) EXPECT_FALSE(RowValues::PlainNumber(v).has_value()) << v.toString().toStdString();
}

}  // namespace
