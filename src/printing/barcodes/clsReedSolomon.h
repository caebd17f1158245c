#pragma once
// A systematic Reed-Solomon encoder over a finite field: the generator
// (x - a^r0)(x - a^(r0+1))...(x - a^(r0+n-1)) is built once per Init, and
// Encode writes a block's n check symbols as the remainder of its data.
// A block is indexed by power of x: 0 ... n-1 the check symbols, n ... n+k-1
// the data, the highest index the first data symbol.
#include "clsFiniteField.h"

#include <array>
#include <memory>
#include <span>

class clsReedSolomon {
public:
    static constexpr int kMaxBlock = 1024;

    std::shared_ptr<const clsFiniteField> Field() const { return mField; }
    void SetField(std::shared_ptr<const clsFiniteField> field) { mField = std::move(field); }
    int Primitive() const { return mPrimitive; }
    void SetPrimitive(int primitive) { mPrimitive = primitive; }
    int DataLength() const { return mDataLen; }
    int EccLength() const { return mEccLen; }
    int FirstRoot() const { return mFirstRoot; }
    int GenPolyCoef(int i) const { return mGenPoly[i]; }

    // k data and n check symbols (k + n <= 1024, both above 0), the field
    // (empty keeps the one stored), the primitive element (0: the stored one,
    // then the field's) and the exponent of the first root (0 or more).
    bool Init(int k, int n, std::shared_ptr<const clsFiniteField> field, int primitive, int firstRoot);
    // The block holds at least k + n symbols.
    void Encode(std::span<int> block) const;

private:
    std::shared_ptr<const clsFiniteField> mField;
    int mDataLen = 0;
    int mEccLen = 0;
    int mPrimitive = 0;
    int mFirstRoot = 0;
    std::array<int, kMaxBlock> mGenPoly{};
};
