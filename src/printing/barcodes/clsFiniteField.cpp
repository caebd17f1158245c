#include "clsFiniteField.h"

#include <cmath>
#include <vector>

int clsFiniteField::FindPrimitive() const {
    const int q = mSize;
    // The exponents (q-1)/p for the distinct primes p dividing q-1.
    std::vector<int> exponents;
    int c = q - 1;
    if (q % 2 == 1 && c % 2 == 0) {
        exponents.push_back((q - 1) / 2);
        while (c % 2 == 0) c /= 2;
    }
    const auto bound = [&c] { return static_cast<int>(std::lround(std::sqrt(static_cast<double>(c)) + 2)); };
    for (int d = 3, limit = bound(); d <= limit && exponents.size() < 8; d += 2) {
        if (c % d != 0) continue;
        exponents.push_back((q - 1) / d);
        while (c % d == 0) c /= d;
        limit = bound();
    }
    if (c > 1 && exponents.size() < 8) exponents.push_back((q - 1) / c);

    for (int d = 2; d <= q - 1; ++d) {
        std::array<int, 14> squares{};
        squares[0] = d;
        for (int j = 1; j < 14; ++j) squares[j] = MultiplyDirect(squares[j - 1], squares[j - 1]);
        bool rejected = false;
        for (const int e : exponents) {
            int power = 1;
            for (int j = 0; j < 14; ++j)
                if (e & (1 << j)) power = MultiplyDirect(power, squares[j]);
            if (power == 1) {
                rejected = true;
                break;
            }
        }
        if (!rejected) return d;
    }
    return 0;
}

bool clsFiniteField::Init(int q, int poly, int primitive) {
    if (q <= 1 || q > kMaxSize) return false;
    if (q == 2) {
        mSize = 2;
        mPoly = 2;
        mPrimitive = 1;
        mLog[0] = mLog[1] = 0;
        mExp[0] = mExp[1] = 1;
        return true;
    }
    if ((q & (q - 1)) == 0) {
        if (poly == 0) return false;
        mSize = q;
        mPoly = poly;
    } else {
        mSize = q;
        mPoly = q;
    }
    fillTables(primitive == 0 ? FindPrimitive() : primitive);
    return true;
}

void clsFiniteField::fillTables(int g) {
    const int q = mSize;
    mPrimitive = g;
    mLog[0] = 0;
    mLog[1] = 0;
    mLog[g] = 1;
    mExp[0] = 1;
    mExp[q - 1] = 1;
    mExp[1] = static_cast<int16_t>(g);
    int p = g;
    for (int k = 2; k <= q - 2; ++k) {
        p = MultiplyDirect(p, g);
        mLog[p] = static_cast<int16_t>(k);
        mExp[k] = static_cast<int16_t>(p);
    }
}

int clsFiniteField::Add(int a, int b) const {
    if (binary()) return a ^ b;
    const int sum = a + b;
    return sum >= mSize ? sum - mSize : sum;
}

int clsFiniteField::Negate(int a) const { return !binary() && a != 0 ? mSize - a : a; }

int clsFiniteField::Subtract(int a, int b) const {
    if (binary()) return a ^ b;
    const int difference = a - b;
    return difference < 0 ? difference + mSize : difference;
}

int clsFiniteField::Multiply(int a, int b) const {
    if (a == 0 || b == 0) return 0;
    const int s = mLog[a] + mLog[b];
    return s < mSize - 1 ? mExp[s] : mExp[s - (mSize - 1)];
}

int clsFiniteField::MultiplyDirect(int a, int b) const {
    if (a == 0 || b == 0) return 0;
    if (mSize == 2) return 1;
    if (!binary()) return static_cast<int>(static_cast<int64_t>(a) * b % mSize);
    int r = 0;
    for (int t = 1;; t <<= 1) {
        if (b & t) {
            b &= ~t;
            r ^= a;
        }
        if (b == 0) return r;
        a <<= 1;
        if (a & mSize) a = (a ^ mPoly) & (mSize - 1);
    }
}

int clsFiniteField::Inverse(int a) const { return a == 0 ? 0 : mExp[mSize - 1 - mLog[a]]; }

int clsFiniteField::euclidInverse(int a) const {
    int r0 = mSize, r1 = a, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const int quotient = r0 / r1;
        const int r = r0 - quotient * r1;
        r0 = r1;
        r1 = r;
        const int t = t0 - quotient * t1;
        t0 = t1;
        t1 = t;
    }
    t0 %= mSize;
    return t0 < 0 ? t0 + mSize : t0;
}

int clsFiniteField::InverseDirect(int a) const {
    if (a == 0) return 0;
    if (mSize == 2) return 1;
    return binary() ? 0 : euclidInverse(a);
}

int clsFiniteField::Divide(int a, int b) const {
    if (a == 0 || b == 0) return 0;
    int d = mLog[a] - mLog[b];
    if (d < 0) d += mSize - 1;
    return mExp[d];
}

int clsFiniteField::DivideDirect(int a, int b) const {
    if (a == 0 || b == 0) return 0;
    if (mSize == 2) return 1;
    if (binary()) return 0;
    return static_cast<int>(static_cast<int64_t>(a) * euclidInverse(b) % mSize);
}

int clsFiniteField::Exp(int e) const {
    int r = e % (mSize - 1);
    if (r < 0) r += mSize - 1;
    return mExp[r];
}
