#pragma once
// The statement as a tree of tokens, with parenthesised parts as groups, so
// that each rewrite sees whole operands and never the inside of quoted text.
#include "platform/db/SqlDialect.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace SqlDialect::Tree {

enum class Kind {
    Space,   // white space, comments, and text passed on verbatim ($$ bodies)
    Name,    // a word or a dotted name; parts written in [brackets] are marked
    String,  // a quoted literal; text holds the value
    Number,
    Date,    // a #date# literal
    Op,      // punctuation and operators
    Group,   // ( children )
    Expr,    // translated text standing for one operand
};

// What an operand is known to hold, for the operators that depend on it.
enum class Type { Unknown, Text, Number, Date, Bool };

struct Node {
    Kind kind = Kind::Space;
    QString text;
    QStringList parts;        // Name
    QVector<bool> bracketed;  // Name: the part was written as [part]
    QDateTime date;           // Date
    bool hasTime = false;     // Date
    QVector<Node> children;   // Group
    bool condition = false;   // Group: its inside is a condition
    Type type = Type::Unknown;

    bool IsSpace() const { return kind == Kind::Space; }
    // A plain (unbracketed, undotted) word equal to w, ignoring case.
    bool IsWord(QLatin1String w) const;
    bool IsOp(QLatin1String op) const { return kind == Kind::Op && text == op; }
    bool IsPlainWord() const { return kind == Kind::Name && parts.size() == 1 && !bracketed.value(0); }
    QString Word() const { return IsPlainWord() ? parts.first().toLower() : QString(); }

    static Node MakeExpr(const QString& text, Type type);
    static Node MakeOp(const QString& text);
    static Node MakeSpace(const QString& text = QStringLiteral(" "));
};
using Nodes = QVector<Node>;

// Deeper nesting of parentheses than this is refused (the rewrites recurse per level).
constexpr int MaxDepth = 200;

// The statement's nodes; error gets a text, and the nodes are incomplete,
// when a "(" is not closed or the nesting is deeper than MaxDepth.
Nodes Parse(const QString& sql, QString* error);
QString Emit(const Node& node, Engine engine);
QString Emit(const Nodes& nodes, Engine engine);
QString EmitRange(const Nodes& nodes, int from, int to, Engine engine);  // [from, to)

QString QuoteIdentifier(const QString& name, Engine engine);
QString QuoteString(const QString& value);
QString DateLiteral(const QDateTime& value, Engine engine);

// Index of the next / previous node that is not space, or -1.
int NextSignificant(const Nodes& nodes, int from);
int PrevSignificant(const Nodes& nodes, int from);
// Index of the first plain word w at or after from, or -1.
int FindWord(const Nodes& nodes, QLatin1String w, int from = 0);
// The nodes split at top-level commas, each part without outer space.
QVector<Nodes> SplitAtCommas(const Nodes& nodes);
Nodes Trimmed(const Nodes& nodes);

}  // namespace SqlDialect::Tree
