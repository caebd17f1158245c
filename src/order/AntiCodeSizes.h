#pragma once
// How many units an anti-counterfeit code stands for, read from its length
// (and, under the second rule set, its first or last characters). A scan
// that is no anti-counterfeit code is either a plain goods barcode or
// ignored, depending on the bill's stock sense.
#include <QString>

namespace AntiCodeSizes {

enum class Kind { Package, PlainBarcode, Ignored };

struct Reading {
    Kind kind = Kind::Ignored;
    int units = 0;  // for a package
};

// The rules of "AnitCodeMode" 0: lengths 8 to 11 are packages, 13 is a
// plain barcode on receipts.
Reading FirstRules(const QString& code, bool receiving);
// The rules of "AnitCodeMode" 1: lengths 8, 10 and 12 are packages, any
// other length a plain barcode on receipts. Raises a type mismatch (VbError)
// when a first character that must be compared with a digit is none.
Reading SecondRules(const QString& code, bool receiving);

}  // namespace AntiCodeSizes
