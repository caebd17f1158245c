#pragma once
// Money written as the bills write it, for the hotel tests' expectations.
#include "core/Money.h"

#include <QString>

inline Money M(const char* text) { return *Money::FromText(QString::fromLatin1(text)); }
