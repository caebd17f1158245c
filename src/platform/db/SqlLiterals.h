#pragma once
// The literal values of a statement taken out, so that statements that
// differ only in them (a look-up by another id or code, an insert of another
// row) share one prepared statement with the values bound.
//
// A literal is taken only where a bound value means exactly what it means:
// the whole right side of a comparison (=, <>, <, >, <=, >=), or a whole
// element of a VALUES or IN list, after the FROM of a select (its select list
// names the fields). Everything else stays in the text: ORDER BY and GROUP BY
// positions, LIKE patterns, dates in #…#, arguments of functions, operands of
// arithmetic, numbers with an exponent or too many digits to bind exactly.
#include "platform/db/SqlDialect.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace SqlLiterals {

// Marks a slot in a shape, followed by the slot's kind: the kind is part of
// the shape, so that a statement shares a prepared one only with statements
// whose values have the same type.
constexpr QChar kSlot = QChar(0x1);
enum class Kind : char { Text = 'T', EmptyText = 'E', Int32 = '4', Int64 = '8', Real = 'R' };

struct Shaped {
    QString shape;        // the caller's text with each literal taken out as kSlot + kind
    QVariantList values;  // the values to bind, in order, as the engine must get them
};

// The statement's shape for the engine, or nothing when it has no literal to
// take out or is not one statement of the forms above. On SQLite the values
// are numbers and texts as the engine reads the literals; on PostgreSQL each
// is its text, bound to a parameter cast to the literal's own type.
// written, when given, gets each literal taken out as the caller wrote it.
std::optional<Shaped> Shape(const QString& sql, SqlDialect::Engine engine, QStringList* written = nullptr);

// Every quoted text of the statement taken out as a slot, numbers left in
// the text: for a caller's own statement that Shape leaves alone (a With
// that reads rows) where the caller knows each text stands where a bound
// value means the same (a key compared with a column, an element of a list
// of values). Nothing when it holds no text or cannot be read.
std::optional<Shaped> ShapeTexts(const QString& sql, QStringList* written = nullptr);

// Whether a select reads rows anywhere in the text (Insert … Select, a
// sub-select, a With that reads).
bool ReadsRows(const QString& sql);

// The slot's kind at shape[at] (just after a kSlot).
inline Kind KindAt(const QString& shape, qsizetype at) { return Kind(shape[at].toLatin1()); }

// The parameter marker a slot of the kind takes on the engine.
QString Marker(Kind kind, SqlDialect::Engine engine);

// A stand-in literal of the kind for slot k: one the statement cannot hold
// by itself, written as a literal of that kind.
QString StandIn(Kind kind, int k);

// The double SQLite reads a decimal literal as ("-12.50"): its digits over a
// power of ten in extended precision, rounded once more to a double.
double SqliteReal(QStringView literal);

}  // namespace SqlLiterals
