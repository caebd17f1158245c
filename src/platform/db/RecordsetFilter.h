#pragma once
// The filter and find criteria of client-side recordsets, in the ADO form:
// "Name = 'x' And (Qty > 3 Or Code Like 'A*')". Text compares without regard to case.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace RecordsetFilter {

struct Condition {
    enum Kind { Compare, And, Or } kind = Compare;
    QString field;
    QString op;  // "=", "<>", "<", ">", "<=", ">=", "LIKE"
    QVariant value;
    std::vector<Condition> parts;
};

using Lookup = std::function<QVariant(const QString& field, bool& found)>;

bool Parse(const QString& text, Condition& out, QString& error);
bool Matches(const Condition& c, const Lookup& valueOf);
// -1, 0, 1: Null first, numbers by value, dates by time, text without case.
int Compare(const QVariant& a, const QVariant& b);

}  // namespace RecordsetFilter
