#include "clsReedSolomon.h"

bool clsReedSolomon::Init(int k, int n, std::shared_ptr<const clsFiniteField> field, int primitive, int firstRoot) {
    if (k + n > kMaxBlock || k <= 0 || n <= 0 || firstRoot < 0) return false;
    if (field) mField = std::move(field);
    if (!mField) return false;
    const clsFiniteField& f = *mField;
    int alpha = primitive ? primitive : mPrimitive;
    if (alpha == 0) alpha = f.Primitive();
    if (alpha == 0) return false;
    mDataLen = k;
    mEccLen = n;
    mPrimitive = alpha;
    mFirstRoot = firstRoot;

    int beta = 1;  // alpha^firstRoot by square-and-multiply
    for (int e = firstRoot, square = alpha; e > 0; e >>= 1, square = f.Multiply(square, square))
        if (e & 1) beta = f.Multiply(beta, square);
    int negRoot = f.Negate(beta);
    mGenPoly.fill(0);
    mGenPoly[0] = negRoot;
    mGenPoly[1] = 1;
    for (int i = 2; i <= n; ++i) {
        const int t = f.Multiply(negRoot, alpha);
        mGenPoly[i] = 1;
        for (int j = i - 1; j >= 1; --j) mGenPoly[j] = f.Add(mGenPoly[j - 1], f.Multiply(mGenPoly[j], t));
        mGenPoly[0] = f.Multiply(mGenPoly[0], t);
        negRoot = t;
    }
    return true;
}

void clsReedSolomon::Encode(std::span<int> block) const {
    const clsFiniteField& f = *mField;
    const int n = mEccLen, k = mDataLen;
    std::array<int, kMaxBlock> work{};
    for (int i = n; i < n + k; ++i) work[i] = block[i];
    for (int i = k - 1; i >= 0; --i) {
        const int c = work[n + i];
        if (c == 0) continue;
        for (int j = 0; j < n; ++j) work[i + j] = f.Subtract(work[i + j], f.Multiply(mGenPoly[j], c));
    }
    for (int j = 0; j < n; ++j) block[j] = f.Negate(work[j]);
}
