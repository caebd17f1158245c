/*
 * Computes a typed sum to a double, or gives nullopt unless the whole text is one finite
 * expression. Each level calls the next tighter one, from expression through term and factor to
 * number, all moving the shared pos_ forward. A nullopt from any level passes straight up to Run.
 */
#include "lookups/CalcExpr.h"

#include <cmath>

namespace CalcExpr {
namespace {

// Recursive descent over expression := term {(+|-) term},
// term := factor {(*|/) factor}, factor := (+|-) factor | "(" expression ")" | number.
class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::optional<double> Run() {
        const auto v = expression();
        skipBlanks();
        // Leftover text is refused, as in "2 3", and so is an overflow such as 1e308*10.
        if (!v || pos_ != s_.size() || !std::isfinite(*v)) return std::nullopt;
        return v;
    }

private:
    static constexpr int kMaxDepth = 200;  // a runaway of parentheses or signs is refused, not recursed into

    std::optional<double> expression() {
        auto left = term();
        while (left) {
            const QChar op = peek();
            if (op != u'+' && op != u'-') break;
            ++pos_;
            const auto right = term();
            if (!right) return std::nullopt;
            // Folding into left makes equal operators group from the left: 10-4-3 gives 3, not 9.
            left = op == u'+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> term() {
        auto left = factor();
        while (left) {
            const QChar op = peek();
            if (op != u'*' && op != u'/') break;
            ++pos_;
            const auto right = factor();
            if (!right) return std::nullopt;
            if (op == u'/') {
                // Refused here, since a division by zero could vanish again in a later step:
                // 1/(1/0) would end as a finite 0.
                if (*right == 0) return std::nullopt;
                left = *left / *right;
            } else {
                left = *left * *right;
            }
        }
        return left;
    }

    std::optional<double> factor() {
        // Every nested sign or parenthesis adds one level. The refusal leaves depth_ raised, which
        // does no harm because the whole parse ends with it.
        if (++depth_ > kMaxDepth) return std::nullopt;
        std::optional<double> v;
        const QChar c = peek();
        if (c == u'+' || c == u'-') {
            ++pos_;
            // Recursing lets signs stack and bind tighter than the operators: --2 is 2 and 2*-3 is
            // -6.
            v = factor();
            if (v && c == u'-') v = -*v;
        } else if (c == u'(') {
            ++pos_;
            v = expression();
            if (v && peek() == u')') ++pos_;
            else v.reset();
        } else {
            v = number();
        }
        --depth_;
        return v;
    }

    std::optional<double> number() {
        skipBlanks();
        const qsizetype start = pos_;
        // The test below 128 is needed because isDigit also accepts the digits of other scripts.
        auto digits = [&] {
            const qsizetype from = pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit() && s_[pos_].unicode() < 128) ++pos_;
            return pos_ > from;
        };
        const bool whole = digits();
        bool fraction = false;
        if (pos_ < s_.size() && s_[pos_] == u'.') {
            ++pos_;
            fraction = digits();
        }
        // Digits on one side of the point are enough: ".5" and "5." pass, "." alone does not.
        if (!whole && !fraction) return std::nullopt;
        if (pos_ < s_.size() && (s_[pos_] == u'E' || s_[pos_] == u'e')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == u'+' || s_[pos_] == u'-')) ++pos_;
            // An exponent mark needs digits after it, so "2e" is refused.
            if (!digits()) return std::nullopt;
        }
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }

    QChar peek() {
        skipBlanks();
        // At the end the null character matches no operator or parenthesis, which stops the loops
        // above.
        return pos_ < s_.size() ? s_[pos_] : QChar();
    }
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }

    // Only a reference, so the text must outlive the parser; Evaluate uses its parser up within
    // one statement.
    const QString& s_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<double> Evaluate(const QString& text) { return Parser(text).Run(); }

}  // namespace CalcExpr
