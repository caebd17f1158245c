/*
 * Two stateless rule sets turn a scanned code's length into a package size, a plain barcode or
 * nothing; only the second also looks at characters, and only it can throw.
 */
#include "order/AntiCodeSizes.h"

#include "core/VbError.h"

namespace AntiCodeSizes {
namespace {

Reading package(int units) { return {Kind::Package, units}; }

// An empty code raises the mismatch too, so front() is never called on one.
int leadingDigit(const QString& code) {
    if (code.isEmpty() || !code.front().isDigit()) throw VbError::TypeMismatch();
    return code.front().digitValue();
}

}  // namespace

Reading FirstRules(const QString& code, bool receiving) {
    switch (code.size()) {
        case 8: return package(48);
        case 9: return package(96);
        case 10:
        case 11: return package(12);
        case 13: return receiving ? Reading{Kind::PlainBarcode, 0} : Reading{};
        default: return {};
    }
}

Reading SecondRules(const QString& code, bool receiving) {
    switch (code.size()) {
        case 8: {
            const int first = leadingDigit(code);
            // The sizes swap with the stock sense: a leading 9 gives 20 on a receipt and 48
            // otherwise.
            if (first == 9) return package(receiving ? 20 : 48);
            if (first == 8) return package(receiving ? 48 : 20);
            return package(48);
        }
        case 10: {
            const QString head = code.left(2);
            if (head == QStringLiteral("11") || head == QStringLiteral("21")) return package(36);
            if (head == QStringLiteral("12") || head == QStringLiteral("22")) return package(24);
            return package(12);
        }
        case 12:
            // The ending is tested first, so a code without the final "00" never raises the
            // mismatch.
            if (!code.endsWith(QStringLiteral("00"))) return package(1);
            return package(leadingDigit(code) == 9 ? 5 : 12);
        default: return receiving ? Reading{Kind::PlainBarcode, 0} : Reading{};
    }
}

}  // namespace AntiCodeSizes
