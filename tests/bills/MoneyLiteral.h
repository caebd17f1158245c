#pragma once
// Money values written as decimal texts in the tables of cases.
#include "core/DbGlobals.h"
#include "core/Money.h"

inline Money M(const char* text) { return *Money::FromText(QString::fromLatin1(text)); }

// gMoneyLen for the life of a test.
class MoneyLen {
public:
    explicit MoneyLen(int places) : saved_(gMoneyLen) { gMoneyLen = places; }
    ~MoneyLen() { gMoneyLen = saved_; }
private:
    int saved_;
};
