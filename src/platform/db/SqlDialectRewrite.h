#pragma once
// The rewrites of one statement, shared by the translator's parts.
#include "platform/db/SqlDialectTree.h"

#include <optional>

namespace SqlDialect::Rewrite {

using Tree::Kind;
using Tree::Node;
using Tree::Nodes;
using Tree::Type;

// Rewrites one level (a statement, or the inside of parentheses) in place,
// the groups inside it first. statement: the level is a whole statement.
void Level(Nodes& nodes, Engine engine, bool statement);

// What a processed level holds when it is one operand.
Type LevelType(const Nodes& nodes);
// The nodes form a condition (a comparison, And/Or/Not, Is, Like, In ...).
bool IsCondition(const Nodes& nodes);

// One argument of a function call, already rewritten.
struct Arg {
    Nodes nodes;
    QString text;
    Type type = Type::Unknown;
    QString word;  // the lower-case word or string value when the argument is only that
    bool isCondition = false;
};

// The translation of a call of a known Access / SQL Server function, or
// nothing when the name or the arguments are not a form handled here.
std::optional<Node> Call(const QString& lowerName, const QVector<Arg>& args, Engine engine);

// Access interval words and their SQL Server names, as one canonical code
// ("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"); empty when unknown.
QString IntervalCode(const QString& word);

// CREATE TABLE and ALTER TABLE … ADD with Access and SQL Server types;
// false when the statement is neither.
bool Ddl(Nodes& nodes, Engine engine);
// A type name (with its size, e.g. "varchar(20)") as a type of the engine
// for CAST; empty when unknown.
QString CastType(const QString& typeText, Engine engine);

}  // namespace SqlDialect::Rewrite
