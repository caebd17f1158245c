#pragma once
// The only way a value typed by a user or read from a file reaches SQL text.
// Results are in the Access form that DbLink adapts to each engine.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Sql {

// 'text' with single quotes doubled; backslashes, % and _ stay literal.
QString Text(const QString& value);
// A number in the C locale; non-finite values become 0.
QString Num(double value);
QString Num(qlonglong value);
inline QString Num(int value) { return Num(qlonglong(value)); }
// A whole number read from text, or 0 when the text is not one (never raw text).
QString IntFrom(const QString& text);
// #yyyy-MM-dd# and #yyyy-MM-dd HH:mm:ss#.
QString Date(const QDate& value);
QString DateTime(const QDateTime& value);
// A pattern for Like: the text with the wildcard characters of both forms
// made literal, then wrapped in the given prefix and suffix wildcards ("%").
QString LikeText(const QString& value, const QString& prefix = QStringLiteral("%"),
                 const QString& suffix = QStringLiteral("%"));
// A value of any type as a literal: Null, numbers, Booleans (-1/0), dates, text.
QString Value(const QVariant& value);
// A table or field name: only letters, digits, "_" and CJK characters pass;
// anything else yields an empty text so that the statement fails safely.
QString Name(const QString& name);

}  // namespace Sql
