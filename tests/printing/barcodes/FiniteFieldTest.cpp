/*
 * Checks finite-field arithmetic and the Reed-Solomon encoder that works over it, mostly by
 * algebraic laws and small values that can be worked by hand. The field tests set table-based
 * operations beside their Direct counterparts and try the limits of Init. The encoder tests take
 * their field from qrField, hand it to Init and then look at the generator or at a block that
 * Encode has completed in place. A refused Init must leave an earlier field as it was.
 */
#include "printing/barcodes/clsFiniteField.h"
#include "printing/barcodes/clsReedSolomon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FiniteFieldTest, TheFieldOf256HasItsTablesAndInverses) {
    clsFiniteField f;
    ASSERT_TRUE(f.Init(256, 285, 2));
    EXPECT_EQ(f.Exp(0), 1);
    EXPECT_EQ(f.Log(2), 1);
    // The 255 nonzero elements form one cycle under multiplication by 2, so exponents wrap: 255 is
    // back at 1, and -1 is the same as 254.
    EXPECT_EQ(f.Exp(255), 1);
    EXPECT_EQ(f.Exp(-1), f.Exp(254));
    for (int a = 1; a < 256; ++a) {
        ASSERT_EQ(f.Multiply(a, f.Inverse(a)), 1) << a;
        ASSERT_EQ(f.Divide(f.Multiply(a, 7), 7), a) << a;
        ASSERT_EQ(f.Multiply(a, 0x53), f.MultiplyDirect(a, 0x53)) << a;
    }
    // The table-free inverse and quotient exist only for prime fields.
    EXPECT_EQ(f.InverseDirect(5), 0);
    EXPECT_EQ(f.DivideDirect(5, 3), 0);
}

TEST(FiniteFieldTest, SizesOutsideTheRangeAndAPowerOfTwoWithoutPolynomialAreRefused) {
    clsFiniteField f;
    EXPECT_FALSE(f.Init(1, 0, 0));
    EXPECT_FALSE(f.Init(16385, 0, 0));
    // A working field has to exist before the refused call below, or the checks after it could not
    // show that size, polynomial and primitive element survive. The 0 asks Init to find the
    // primitive element itself.
    ASSERT_TRUE(f.Init(16, 19, 0));
    EXPECT_FALSE(f.Init(256, 0, 2));
    EXPECT_EQ(f.Size(), 16);  // left as it was
    EXPECT_EQ(f.Polynomial(), 19);
    EXPECT_EQ(f.Primitive(), 2);
    EXPECT_TRUE(f.Init(16384, 0x402B, 0));  // x^14 + x^5 + x^3 + x + 1
    EXPECT_EQ(f.Size(), 16384);
    EXPECT_NE(f.Primitive(), 0);
}

TEST(FiniteFieldTest, ThePrimeFieldOfSevenFindsThree) {
    clsFiniteField f;
    ASSERT_TRUE(f.Init(7, 0, 0));
    // The powers of 3 modulo 7 run 3, 2, 6, 4, 5, 1 and so reach every nonzero element.
    EXPECT_EQ(f.Primitive(), 3);  // 2 is refused: its cube is 1
    EXPECT_EQ(f.Polynomial(), 7);
    for (int a = 1; a < 7; ++a) {
        EXPECT_EQ(f.Multiply(a, f.InverseDirect(a)), 1) << a;
        EXPECT_EQ(f.Inverse(a), f.InverseDirect(a)) << a;
        EXPECT_EQ(f.DivideDirect(a, 3), f.Divide(a, 3)) << a;
    }
    // 5 + 4 = 9 leaves 2 modulo 7, and 2 - 5 = -3 comes back into range as 4.
    EXPECT_EQ(f.Add(5, 4), 2);
    EXPECT_EQ(f.Subtract(2, 5), 4);
    EXPECT_EQ(f.Negate(3), 4);
    // Plain 7 - 0 would give 7, which is no element of the field.
    EXPECT_EQ(f.Negate(0), 0);
}

TEST(FiniteFieldTest, TheFieldOfTwoIsExclusiveOr) {
    clsFiniteField f;
    ASSERT_TRUE(f.Init(2, 0, 0));
    EXPECT_EQ(f.Add(1, 1), 0);
    EXPECT_EQ(f.Subtract(0, 1), 1);
    EXPECT_EQ(f.MultiplyDirect(1, 1), 1);
    EXPECT_EQ(f.InverseDirect(1), 1);
    EXPECT_EQ(f.Primitive(), 1);
}

std::shared_ptr<clsFiniteField> qrField() {
    auto f = std::make_shared<clsFiniteField>();
    f->Init(256, 285, 2);
    return f;
}

TEST(ReedSolomonTest, InitRefusesBlocksOutOfRange) {
    clsReedSolomon rs;
    const auto f = qrField();
    // 1025 codewords in all are refused here, while the 1024 of the last check are accepted.
    EXPECT_FALSE(rs.Init(1000, 25, f, 0, 0));
    EXPECT_FALSE(rs.Init(0, 10, f, 0, 0));
    EXPECT_FALSE(rs.Init(10, 0, f, 0, 0));
    EXPECT_FALSE(rs.Init(10, 10, f, 0, -1));
    // The refused calls above did pass a field, but none of them may keep it, so there is nothing
    // to fall back on.
    EXPECT_FALSE(rs.Init(10, 10, nullptr, 0, 0));  // no field at all
    EXPECT_TRUE(rs.Init(1000, 24, f, 0, 0));
}

TEST(ReedSolomonTest, GeneratorsHaveTheirRoots) {
    clsReedSolomon rs;
    ASSERT_TRUE(rs.Init(10, 1, qrField(), 0, 0));
    EXPECT_EQ(rs.GenPolyCoef(0), 1);
    EXPECT_EQ(rs.GenPolyCoef(1), 1);
    ASSERT_TRUE(rs.Init(10, 2, nullptr, 0, 0));  // the stored field
    // The roots are 2^0 = 1 and 2^1 = 2, and (x + 1)(x + 2) = x^2 + 3x + 2 because adding is
    // exclusive or. The index of a coefficient is its power of x.
    EXPECT_EQ(rs.GenPolyCoef(0), 2);
    EXPECT_EQ(rs.GenPolyCoef(1), 3);
    EXPECT_EQ(rs.GenPolyCoef(2), 1);
}

// A codeword is divisible by the generator: it vanishes at every root.
TEST(ReedSolomonTest, CodewordsVanishAtTheRoots) {
    const auto f = qrField();
    clsReedSolomon rs;
    ASSERT_TRUE(rs.Init(20, 8, f, 0, 3));
    std::vector<int> block(28);
    // The 20 data codewords fill the high powers, 8 to 27. Places 0 to 7 are left for the check
    // codewords that Encode writes.
    for (int i = 8; i < 28; ++i) block[i] = (i * 37 + 11) % 256;
    rs.Encode(block);
    // Init was given 3 as the first root's exponent, so the eight roots are 2^3 to 2^10.
    for (int r = 3; r < 11; ++r) {
        int value = 0;
        // Horner's rule from the highest power down evaluates the block as a polynomial at 2^r.
        for (int i = 27; i >= 0; --i) value = f->Add(f->Multiply(value, f->Exp(r)), block[i]);
        EXPECT_EQ(value, 0) << "root 2^" << r;
    }
    std::vector<int> zeros(28, 0);
    rs.Encode(zeros);
    EXPECT_EQ(zeros, std::vector<int>(28, 0));
}

}  // namespace
