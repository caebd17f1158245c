#pragma once
// A calculator of named numbers: variables added by name, and the value of
// an arithmetic expression written with those names. Names compare without
// regard to letter case; each is held once, under its upper-case form
// followed by "K".
#include "lookups/clsCalcParm.h"

#include <QString>
#include <optional>

class clsCalc {
public:
    // A variable of the same name (any letter case) is replaced, and the new
    // one goes to the end.
    void Add(const QString& name, double value);
    // The variable of that name, in any letter case; raises the
    // invalid-argument error for a name of no variable.
    const clsCalcParm& Item(const QString& name) const;
    int Count() const { return vars_.Count(); }
    // By position counted from 1 (the subscript error outside the range), or
    // by the full key, the upper-case name followed by "K" (the
    // invalid-argument error for a key not there).
    void Remove(int position);
    void Remove(const QString& key);
    bool Exist(const QString& name) const;
    void Clear() { vars_.RemoveAll(); }
    clsCalc Clone() const;

    // The value of the expression with every whole operand that names a
    // variable replaced by its value; 0 for an expression that cannot be
    // evaluated, an empty one, and any single character that is not a digit.
    double Value(const QString& expression) const;
    // The same value, or nothing where Value falls back to 0 because the
    // expression cannot be evaluated (empty, a stray character, an unknown
    // name, a syntax fault).
    std::optional<double> TryValue(const QString& expression) const;

    auto begin() const { return vars_.begin(); }
    auto end() const { return vars_.end(); }

private:
    static QString keyOf(const QString& name) { return name.toUpper() + u'K'; }
    CalcParmDict vars_;
};
