/*
 * Turns SQL text into nested token nodes and writes such nodes back as text for a chosen engine.
 * Parse drives one Lexer, whose methods share a single cursor: readLevel calls itself for each "("
 * and hands every other token to readToken, which picks a reader by the first characters.
 * Brackets, string quotes and date marks are dropped on reading, and Emit puts them back in the
 * engine's own form, while comments and spacing keep their text. The index and split helpers work
 * on one level of nodes and do not look inside groups.
 */
#include "platform/db/SqlDialectTree.h"

#include "platform/db/SqlDialectDates.h"

namespace SqlDialect::Tree {

bool Node::IsWord(QLatin1String w) const {
    // The IsPlainWord test must come first: it ensures that parts has an element before first() is
    // called.
    return IsPlainWord() && parts.first().compare(w, Qt::CaseInsensitive) == 0;
}

// Emit writes this text unchanged, with no quoting or parentheses added, so it must already be in
// the target engine's syntax.
Node Node::MakeExpr(const QString& text, Type type) {
    Node n;
    n.kind = Kind::Expr;
    n.text = text;
    n.type = type;
    return n;
}

Node Node::MakeOp(const QString& text) {
    Node n;
    n.kind = Kind::Op;
    n.text = text;
    return n;
}

Node Node::MakeSpace(const QString& text) {
    Node n;
    n.kind = Kind::Space;
    n.text = text;
    return n;
}

namespace {

// A digit or "$" cannot start a word but "$" may continue one, so "a$1" is one name while "$1" is
// not.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'@'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'$'; }

class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    // Reads nodes up to the end or the ")" that closes the group at depth
    // (consumed); stops at the first fault, kept in error().
    Nodes readLevel(int depth, bool* closed = nullptr) {
        Nodes out;
        while (i_ < s_.size() && error_.isEmpty()) {
            const QChar c = s_[i_];
            if (c == u')') {
                ++i_;
                // Only nested calls pass closed. The ")" is consumed but not stored, since Emit
                // writes both parentheses around a group's children.
                if (closed) { *closed = true; return out; }
                out.append(Node::MakeOp(QStringLiteral(")")));  // the engine reports a stray ")"
            } else if (c == u'(') {
                // Tested before recursing, so 200 nested groups are read and the 201st "(" stops
                // the parse.
                if (depth >= MaxDepth) {
                    error_ = QStringLiteral("语句的括号嵌套超过 %1 层").arg(MaxDepth);
                    return out;
                }
                const int open = i_++;
                Node g;
                g.kind = Kind::Group;
                bool groupClosed = false;
                g.children = readLevel(depth + 1, &groupClosed);
                // An error already set is kept, so for "((" the inner parenthesis, position 2, is
                // the one reported.
                if (!groupClosed && error_.isEmpty())
                    error_ = QStringLiteral("语句的括号不配对：位置 %1 的“(”没有对应的“)”").arg(open + 1);
                out.append(std::move(g));
            } else {
                out.append(readToken());
            }
        }
        return out;
    }

    const QString& error() const { return error_; }

private:
    Node readToken() {
        const QChar c = s_[i_];
        // The order of tests matters from here on: comment openers must be recognised before "-"
        // and "/" can fall through to the operators at the end. Each branch that returns moves the
        // cursor forward, which is what lets the loop in readLevel finish.
        if (c.isSpace()) return readWhile([](QChar ch) { return ch.isSpace(); });
        if (c == u'-' && peek(1) == u'-') {
            // The line break stays outside the comment's node and starts the next space node, so
            // it is still there to end the comment when the nodes are emitted.
            const int end = s_.indexOf(u'\n', i_);
            return verbatim(end < 0 ? s_.size() : end);
        }
        if (c == u'/' && peek(1) == u'*') {
            const int end = s_.indexOf(QStringLiteral("*/"), i_ + 2);
            return verbatim(end < 0 ? s_.size() : end + 2);
        }
        if (c == u'$' && peek(1) == u'$') {
            const int end = s_.indexOf(QStringLiteral("$$"), i_ + 2);
            return verbatim(end < 0 ? s_.size() : end + 2);
        }
        if (c == u'\'' || c == u'"') return readString(c);
        if (c == u'#') {
            const int end = s_.indexOf(u'#', i_ + 1);
            // The cursor moves only once the text between the marks has parsed as a date.
            // Otherwise control falls through and "#" becomes a one-character operator, with the
            // text after it read as ordinary tokens.
            if (end > i_) {
                bool hasTime = false;
                const QDateTime d = ParseDateText(s_.mid(i_ + 1, end - i_ - 1), &hasTime);
                if (d.isValid()) {
                    Node n;
                    n.kind = Kind::Date;
                    n.date = d;
                    n.hasTime = hasTime;
                    n.type = Type::Date;
                    i_ = end + 1;
                    return n;
                }
            }
        }
        // A sign is never part of the number: "-5" gives the operator "-" and the number 5.
        if (c.isDigit() || (c == u'.' && peek(1).isDigit())) return readNumber();
        if (isWordStart(c) || c == u'[') return readName();
        static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                            QStringLiteral("!="), QStringLiteral("||"), QStringLiteral("::")};
        const QString two = s_.mid(i_, 2);
        // Pairs are tried before single characters so that "<=" is one node, which IsOp can match
        // as a whole.
        if (twoChar.contains(two)) { i_ += 2; return Node::MakeOp(two); }
        ++i_;
        return Node::MakeOp(QString(c));
    }

    // Past the end this gives a null character, which matches none of the quotes, operators or
    // digits it is compared with.
    QChar peek(int ahead) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : QChar(); }

    template <typename Pred>
    Node readWhile(Pred pred) {
        const int start = i_;
        while (i_ < s_.size() && pred(s_[i_])) ++i_;
        return Node::MakeSpace(s_.mid(start, i_ - start));
    }

    Node verbatim(int end) {
        Node n = Node::MakeSpace(s_.mid(i_, end - i_));
        i_ = end;
        return n;
    }

    // Stores the value rather than the source text: 'it''s' becomes it's. Both quote styles give
    // the same kind of node, and QuoteString later writes it in single quotes.
    Node readString(QChar quote) {
        QString value;
        ++i_;
        while (i_ < s_.size()) {
            if (s_[i_] == quote) {
                if (peek(1) == quote) { value += quote; i_ += 2; continue; }
                ++i_;
                break;
            }
            value += s_[i_++];
        }
        Node n;
        n.kind = Kind::String;
        n.text = value;
        n.type = Type::Text;
        return n;
    }

    Node readNumber() {
        const int start = i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.')) ++i_;
        // The exponent is taken only if a digit follows "e" and its optional sign. "1e5" is one
        // number, but "12em" gives 12 and then the name em, because the look-ahead uses j and
        // leaves the cursor alone.
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            int j = i_ + 1;
            if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-')) ++j;
            if (j < s_.size() && s_[j].isDigit()) {
                i_ = j;
                while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
            }
        }
        Node n;
        n.kind = Kind::Number;
        n.text = s_.mid(start, i_ - start);
        n.type = Type::Number;
        return n;
    }

    // One part: a word, a [bracketed name] or "*" after a dot.
    bool readPart(Node& n) {
        // Each false return leaves both the cursor and the node untouched, which readName relies
        // on to step back.
        if (i_ >= s_.size()) return false;
        if (s_[i_] == u'[') {
            const int end = s_.indexOf(u']', i_ + 1);
            if (end < 0) return false;
            n.parts.append(s_.mid(i_ + 1, end - i_ - 1));
            n.bracketed.append(true);
            i_ = end + 1;
            return true;
        }
        if (s_[i_] == u'*') {
            n.parts.append(QStringLiteral("*"));
            n.bracketed.append(false);
            ++i_;
            return true;
        }
        if (!isWordStart(s_[i_])) return false;
        const int start = i_;
        while (i_ < s_.size() && isWordChar(s_[i_])) ++i_;
        n.parts.append(s_.mid(start, i_ - start));
        n.bracketed.append(false);
        return true;
    }

    Node readName() {
        Node n;
        n.kind = Kind::Name;
        if (!readPart(n)) {  // "[" without its "]"
            ++i_;
            return Node::MakeOp(QStringLiteral("["));
        }
        // Dotted names ("a.b", "[a].[b]", "a.*", "db..table").
        while (i_ < s_.size() && s_[i_] == u'.' && n.parts.last() != QLatin1String("*")) {
            // Remembers the dot so it can be given back when no part follows: "a.5" becomes the
            // name a and then the number .5.
            const int save = i_;
            ++i_;
            if (i_ < s_.size() && s_[i_] == u'.') {
                // The empty part keeps the omitted schema's place, so joining db, "" and table
                // with dots gives "db..table" again.
                n.parts.append(QString());
                n.bracketed.append(false);
                ++i_;
            }
            if (!readPart(n)) { i_ = save; break; }
        }
        return n;
    }

    // Held by reference, so the string must outlive the lexer.
    const QString& s_;
    int i_ = 0;
    QString error_;
};

}  // namespace

// error must not be null: it is written on every call, and set to an empty string on success.
Nodes Parse(const QString& sql, QString* error) {
    Lexer lexer(sql);
    Nodes nodes = lexer.readLevel(0);
    *error = lexer.error();
    return nodes;
}

// For PostgreSQL only ASCII letters are lowered: UserName becomes "username" there and stays
// "UserName" for other engines.
QString QuoteIdentifier(const QString& name, Engine engine) {
    QString n = name;
    if (engine == Engine::PostgreSQL) {
        // Unquoted names fold to lower case there; quoted ones must match that.
        for (QChar& c : n)
            if (c.unicode() < 128) c = c.toLower();
    }
    // An embedded quote is doubled so that it cannot end the identifier early.
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// Reverses what readString does to doubled single quotes: it's becomes 'it''s'.
QString QuoteString(const QString& value) {
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString DateLiteral(const QDateTime& value, Engine engine) {
    const QString text = QuoteString(StoredDateText(value));
    return engine == Engine::PostgreSQL ? QStringLiteral("TIMESTAMP ") + text : text;
}

QString Emit(const Node& node, Engine engine) {
    switch (node.kind) {
    case Kind::Name: {
        QStringList out;
        // Only parts that were bracketed get quoted; plain words and "*" go out as written, so
        // keywords stay keywords.
        for (int i = 0; i < node.parts.size(); ++i)
            out.append(node.bracketed.value(i) ? QuoteIdentifier(node.parts[i], engine) : node.parts[i]);
        return out.join(u'.');
    }
    case Kind::String: return QuoteString(node.text);
    case Kind::Date: return DateLiteral(node.date, engine);
    case Kind::Group: return u'(' + Emit(node.children, engine) + u')';
    // Space, Number, Op and Expr nodes carry their final text.
    default: return node.text;
    }
}

QString Emit(const Nodes& nodes, Engine engine) { return EmitRange(nodes, 0, nodes.size(), engine); }

QString EmitRange(const Nodes& nodes, int from, int to, Engine engine) {
    QString out;
    // Bounds outside the list are clamped, and an empty or reversed range gives empty text.
    for (int i = qMax(0, from); i < qMin(to, int(nodes.size())); ++i) out += Emit(nodes[i], engine);
    return out;
}

// The node at from is tested too, so a caller looking past node i passes i + 1.
int NextSignificant(const Nodes& nodes, int from) {
    for (int i = qMax(0, from); i < nodes.size(); ++i)
        if (!nodes[i].IsSpace()) return i;
    return -1;
}

int PrevSignificant(const Nodes& nodes, int from) {
    // A from of -1 skips the loop and returns -1, so stepping back from the first node needs no
    // check.
    for (int i = qMin(from, int(nodes.size()) - 1); i >= 0; --i)
        if (!nodes[i].IsSpace()) return i;
    return -1;
}

// A bracketed [from] or a word inside parentheses does not match, as IsWord accepts plain words
// only and groups are not entered.
int FindWord(const Nodes& nodes, QLatin1String w, int from) {
    for (int i = qMax(0, from); i < nodes.size(); ++i)
        if (nodes[i].IsWord(w)) return i;
    return -1;
}

Nodes Trimmed(const Nodes& nodes) {
    // Comments count as space and are trimmed as well; a list of nothing else comes back empty.
    int a = 0, b = nodes.size();
    while (a < b && nodes[a].IsSpace()) ++a;
    while (b > a && nodes[b - 1].IsSpace()) --b;
    return nodes.mid(a, b - a);
}

QVector<Nodes> SplitAtCommas(const Nodes& nodes) {
    QVector<Nodes> out;
    Nodes cur;
    for (const Node& n : nodes) {
        // Commas inside parentheses belong to a group's children, so "a, f(b, c)" splits into two
        // parts.
        if (n.IsOp(QLatin1String(","))) {
            out.append(Trimmed(cur));
            cur.clear();
        } else {
            cur.append(n);
        }
    }
    // After a comma the last part is added even when empty, so "a," gives two parts, while blank
    // input without a comma gives none.
    if (!out.isEmpty() || !Trimmed(cur).isEmpty()) out.append(Trimmed(cur));
    return out;
}

}  // namespace SqlDialect::Tree
