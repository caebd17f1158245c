/*
 * Keeps named numbers in a dictionary and evaluates expressions by putting their values into the
 * text before handing it to CalcExpr. Add, Item and both forms of Remove work with the dictionary
 * key, while Exist and TryValue go through the entries and compare the stored names.
 */
#include "lookups/clsCalc.h"

#include "core/VbConvert.h"
#include "lookups/CalcExpr.h"

namespace {

VbError invalidArgument() { return VbError(5, QStringLiteral("无效的过程调用或参数")); }

}  // namespace

void clsCalc::Add(const QString& name, double value) {
    const QString key = keyOf(name);
    if (vars_.Exists(key)) vars_.Remove(key);
    clsCalcParm parm;
    parm.Name = name;
    parm.Value = value;
    vars_.Add(key, parm);
}

const clsCalcParm& clsCalc::Item(const QString& name) const {
    if (const clsCalcParm* parm = vars_.Find(keyOf(name))) return *parm;
    throw invalidArgument();
}

void clsCalc::Remove(int position) {
    if (position < 1 || position > vars_.Count()) throw VbError::SubscriptOutOfRange();
    vars_.Remove((vars_.begin() + (position - 1))->first);
}

void clsCalc::Remove(const QString& key) {
    const QString upper = key.toUpper();
    if (!vars_.Exists(upper)) throw invalidArgument();
    vars_.Remove(upper);
}

bool clsCalc::Exist(const QString& name) const {
    const QString lower = name.toLower();
    for (const auto& entry : vars_)
        if (entry.second.Name.toLower() == lower) return true;
    return false;
}

clsCalc clsCalc::Clone() const {
    clsCalc copy;
    // Adding in the stored order gives the copy the same positions, on which Remove by number
    // depends.
    for (const auto& entry : vars_) copy.Add(entry.second.Name, entry.second.Value);
    return copy;
}

double clsCalc::Value(const QString& expression) const { return TryValue(expression).value_or(0); }

std::optional<double> clsCalc::TryValue(const QString& expression) const {
    if (expression.size() == 1 && !expression[0].isDigit()) return std::nullopt;
    // Every operand between carriage returns, so that only whole operands
    // match a name; a replaced operand loses its returns and is never
    // matched again.
    const QChar cr = u'\r';
    QString text = expression.toUpper().remove(u' ');
    // With PRICE = 3, "Price*2" becomes CR PRICE CR * CR 2 CR; the replacement turns that into 3*
    // CR 2 CR, and with the returns removed 3*2 is evaluated. A name such as PRICE2 is left alone,
    // because no return follows its PRICE.
    for (const QChar op : QStringLiteral("+-*/()")) text.replace(op, QString(cr) + op + cr);
    text = cr + text + cr;
    for (const auto& entry : vars_) {
        const QString value = Vb::NumberText(entry.second.Value);
        text.replace(cr + entry.second.Name + cr, value);
        // The text is in upper case by now, so a name added with lower-case letters is matched by
        // this form.
        text.replace(cr + entry.second.Name.toUpper() + cr, value);
    }
    text.remove(cr).remove(u'\n');
    if (text.trimmed().isEmpty()) return std::nullopt;
    return CalcExpr::Evaluate(text);
}
