#pragma once
// A finite field GF(q): a prime field, or a field of 2^m elements built from
// a reduction polynomial. Logarithm and antilogarithm tables make a product
// or a quotient two look-ups; the "Direct" forms need no tables and serve to
// build them and to search a primitive element.
#include <array>
#include <cstdint>

class clsFiniteField {
public:
    static constexpr int kMaxSize = 16384;

    int Size() const { return mSize; }
    int Polynomial() const { return mPoly; }
    int Primitive() const { return mPrimitive; }
    // The smallest primitive element of the field set by Init, 0 when none.
    int FindPrimitive() const;
    // q from 2 to 16384; the polynomial (with its x^m bit) for q = 2^m, ignored
    // for a prime q; primitive element 0 searches one. False, with nothing
    // changed, for a size out of range or a power of two without a polynomial.
    bool Init(int q, int poly, int primitive);

    int Add(int a, int b) const;
    int Negate(int a) const;
    int Subtract(int a, int b) const;
    int Multiply(int a, int b) const;
    int MultiplyDirect(int a, int b) const;
    int Inverse(int a) const;
    // Prime fields only (and q = 2); 0 for q = 2^m with m >= 2.
    int InverseDirect(int a) const;
    int Divide(int a, int b) const;
    int DivideDirect(int a, int b) const;
    int Log(int a) const { return mLog[a]; }
    int Exp(int e) const;

private:
    bool binary() const { return (mSize & (mSize - 1)) == 0; }
    int euclidInverse(int a) const;
    void fillTables(int g);

    int mSize = 0;
    int mPoly = 0;
    int mPrimitive = 0;
    std::array<int16_t, kMaxSize> mLog{};
    std::array<int16_t, kMaxSize> mExp{};
};
