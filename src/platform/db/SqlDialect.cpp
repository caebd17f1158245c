// The translator: Access / SQL Server statements to SQLite or PostgreSQL.
//
// Rules worth knowing when writing SQL for it:
// - "+" joins texts when an operand is known to be text (a literal, a text
//   function, a join); it adds when both are known numbers; a date and a
//   number add days. Where neither operand's type shows in the text
//   (two columns), SQLite calls ost_plus, which decides per value as Access
//   does, and PostgreSQL keeps "+", for which the session set-up defines the
//   text and date forms. "&" always joins, Null counting as "".
// - True is -1 and False 0, as Access stores Booleans; read them with "<> 0".
// - Like patterns written as literals take "*", "?", "%" and "_"; a bracket
//   with one character ("[%]") is that character literally, and any other
//   bracket ("[所有人]") is literal text, brackets included.
#include "platform/db/SqlDialect.h"

#include "platform/db/SqlDialectRewrite.h"

namespace SqlDialect {

namespace Rewrite {

namespace {

bool isPlusMinus(const Node& n) { return n.IsOp(QLatin1String("+")) || n.IsOp(QLatin1String("-")); }
bool isAdditive(const Node& n) { return isPlusMinus(n) || n.IsOp(QLatin1String("&")); }
bool isMultiplicative(const Node& n) {
    return n.IsOp(QLatin1String("*")) || n.IsOp(QLatin1String("/")) || n.IsOp(QLatin1String("%")) ||
           n.IsOp(QLatin1String("\\"));
}

// Words that end an operand: the clauses and the logical and comparing words.
bool isKeyword(const Node& n) {
    // "left" and "right" are here as join words although they are also functions; callAt makes the
    // exception for them.
    static const QSet<QString> words = {
        QStringLiteral("select"), QStringLiteral("from"),   QStringLiteral("where"),   QStringLiteral("and"),
        QStringLiteral("or"),     QStringLiteral("not"),    QStringLiteral("as"),      QStringLiteral("on"),
        QStringLiteral("set"),    QStringLiteral("when"),   QStringLiteral("then"),    QStringLiteral("else"),
        QStringLiteral("end"),    QStringLiteral("case"),   QStringLiteral("between"), QStringLiteral("like"),
        QStringLiteral("ilike"),  QStringLiteral("in"),     QStringLiteral("is"),      QStringLiteral("by"),
        QStringLiteral("order"),  QStringLiteral("group"),  QStringLiteral("having"),  QStringLiteral("union"),
        QStringLiteral("all"),    QStringLiteral("distinct"), QStringLiteral("top"),   QStringLiteral("into"),
        QStringLiteral("values"), QStringLiteral("join"),   QStringLiteral("inner"),   QStringLiteral("left"),
        QStringLiteral("right"),  QStringLiteral("outer"),  QStringLiteral("cross"),   QStringLiteral("full"),
        QStringLiteral("update"), QStringLiteral("delete"), QStringLiteral("insert"),  QStringLiteral("desc"),
        QStringLiteral("asc"),    QStringLiteral("exists"), QStringLiteral("escape"),  QStringLiteral("default"),
        QStringLiteral("limit"),  QStringLiteral("with"),   QStringLiteral("create"),  QStringLiteral("table"),
        QStringLiteral("view"),   QStringLiteral("drop"),   QStringLiteral("alter"),   QStringLiteral("add")};
    return n.IsPlainWord() && words.contains(n.Word());
}

// A multiplicative operator counts as part of an operand, so "Qty * 2 + 1" splits into the terms
// "Qty * 2" and "1".
bool isOperandItem(const Node& n) {
    switch (n.kind) {
    case Kind::Name: return !isKeyword(n);
    case Kind::String: case Kind::Number: case Kind::Date: case Kind::Group: case Kind::Expr: return true;
    case Kind::Op: return isMultiplicative(n);
    case Kind::Space: return false;
    }
    return false;
}

// --- one operand between additive operators

struct Term {
    QString text;
    Type type = Type::Unknown;
    bool single = true;  // one node: needs no parentheses next to another operator
    // A lone text literal, which cannot be Null, so textPiece needs no COALESCE for it.
    bool literal = false;
};

// Sums up the nodes from "from" up to, but not including, "to". Groups and calls inside must be
// translated and typed already, which Level ensures by working from the inside out.
Term termOf(const Nodes& nodes, int from, int to, Engine e) {
    Term t;
    int count = 0;
    bool multiplicative = false, unary = false;
    // The last node that is not a space; it describes the whole term only when count is 1.
    const Node* only = nullptr;
    for (int i = from; i < to; ++i) {
        if (nodes[i].IsSpace()) continue;
        ++count;
        if (isMultiplicative(nodes[i])) multiplicative = true;
        if (isPlusMinus(nodes[i])) unary = true;
        only = &nodes[i];
    }
    t.text = Tree::EmitRange(nodes, from, to, e).trimmed();
    t.single = count == 1;
    if (t.single) {
        t.type = only->type;
        t.literal = only->kind == Kind::String;
        // Null gets no type of its own, so that it does not decide what a "+" beside it means.
        if (only->kind == Kind::Name && only->IsWord(QLatin1String("null"))) t.type = Type::Unknown;
    } else if (multiplicative || unary) {
        bool allNumbers = true;
        for (int i = from; i < to; ++i)
            if (isOperandItem(nodes[i]) && !isMultiplicative(nodes[i]) && nodes[i].type != Type::Number) allNumbers = false;
        // A product is a number whatever its operands are, while a signed term such as "-Qty" is
        // one only if each operand is known to be.
        t.type = multiplicative || allNumbers ? Type::Number : Type::Unknown;
    }
    return t;
}

QString wrapped(const Term& t) { return t.single ? t.text : u'(' + t.text + u')'; }

// Folds "a + b - c" left to right.
Term foldPlusMinus(const QVector<Term>& terms, const QStringList& ops, Engine e) {
    const bool pg = e == Engine::PostgreSQL;
    // The type found so far decides the next step, so the order of operands matters: 1 + 2 + 'a'
    // becomes (1 + 2) || 'a', while 'a' + 1 + 2 becomes ('a' || 1) || 2.
    Term acc = terms.first();
    for (int i = 0; i < ops.size(); ++i) {
        const Term& t = terms[i + 1];
        Term r;
        r.single = false;
        const bool plus = ops[i] == QLatin1String("+");
        // For three days before a date this gives (d - 3 * INTERVAL '1 day') in PostgreSQL and
        // ost_dateadd('d', -3, d) in SQLite. Both are closed forms, hence single. The parentheses
        // that wrapped puts round a signed count matter: a "-" directly before "-5" would make
        // "--", which starts a comment in SQL.
        auto addDays = [&](const Term& date, const Term& days, const QString& sign) {
            r.type = Type::Date;
            if (pg) r.text = u'(' + date.text + u' ' + sign + u' ' + wrapped(days) + QStringLiteral(" * INTERVAL '1 day')");
            else r.text = QStringLiteral("ost_dateadd('d', ") + sign + wrapped(days) + QStringLiteral(", ") + date.text + u')';
            r.single = true;
        };
        // Text is tested before dates, so a date plus a text joins. A minus never joins and goes
        // on to the cases below.
        if (plus && (acc.type == Type::Text || t.type == Type::Text)) {
            r.text = wrapped(acc) + QStringLiteral(" || ") + wrapped(t);
            r.type = Type::Text;
        } else if (acc.type == Type::Date && t.type == Type::Number) {
            addDays(acc, t, plus ? QStringLiteral("+") : QStringLiteral("-"));
        } else if (plus && acc.type == Type::Number && t.type == Type::Date) {
            // Only plus can be turned round like this; a number minus a date is left as written.
            addDays(t, acc, QStringLiteral("+"));
        } else if (plus && !pg && !(acc.type == Type::Number && t.type == Type::Number)) {
            // The result stays of unknown type, so a longer sum nests: three untyped columns give
            // ost_plus(ost_plus(x, y), z). The arguments need no parentheses, as commas separate
            // them.
            r.text = QStringLiteral("ost_plus(") + acc.text + QStringLiteral(", ") + t.text + u')';
            r.single = true;
        } else {
            r.text = acc.text + u' ' + ops[i] + u' ' + (t.single ? t.text : wrapped(t));
            // The sum is a known number only when both sides are; otherwise the next "+" has to
            // decide again.
            r.type = acc.type == Type::Number && t.type == Type::Number ? Type::Number : Type::Unknown;
        }
        acc = r;
    }
    return acc;
}

// "&" joins whatever stands on each side, Null counting as "".
QString textPiece(const Term& t, Engine e) {
    if (t.literal) return t.text;
    // PostgreSQL wants the arguments of COALESCE to share a type, so a number must be cast before
    // '' can stand in for it. SQLite takes mixed types and needs no cast.
    if (e == Engine::PostgreSQL) return QStringLiteral("COALESCE(CAST(") + t.text + QStringLiteral(" AS text), '')");
    return QStringLiteral("COALESCE(") + t.text + QStringLiteral(", '')");
}

// Rewrites every chain of operands joined by + - & at this level.
void chains(Nodes& nodes, Engine e) {
    // Works in one pass: find a chain, fold it into a single Expr node, or pass its nodes on
    // unchanged when there is nothing to rewrite.
    Nodes out;
    out.reserve(nodes.size());
    // Moves the nodes out, so a range may be kept only once and must not be read afterwards.
    auto keep = [&](int from, int to) {
        for (int k = from; k < to; ++k) out.append(std::move(nodes[k]));
    };
    for (int start = 0; start < nodes.size();) {
        // Keywords, commas, comparisons and spaces cannot begin a chain and go straight through.
        if (!isOperandItem(nodes[start]) && !isPlusMinus(nodes[start])) { keep(start, start + 1); ++start; continue; }
        // A chain: terms separated by binary additive operators.
        QVector<QPair<int, int>> termRanges;
        QStringList ops;
        int i = start, termStart = start;
        // True once the current term holds a real operand. This tells a binary operator from a
        // sign: in "x - -y" the first "-" closes the term x, and the second, met with inTerm
        // false, becomes part of the next term.
        bool inTerm = false;
        int end = start;
        for (; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            if (n.IsSpace()) continue;
            if (isAdditive(n) && inTerm) {
                termRanges.append({termStart, i});
                ops.append(n.text);
                inTerm = false;
                termStart = i + 1;
            } else if (isOperandItem(n) || (isPlusMinus(n) && !inTerm)) {
                // A "*" alone is not an operand, so the star of "Select *" does not start a sum.
                if (isOperandItem(n) && !isMultiplicative(n)) inTerm = true;
            } else {
                break;
            }
            // Set after a node is taken, so spaces behind the chain stay outside it and are kept
            // as they were.
            end = i + 1;
        }
        // With no operator, or with an operator that nothing follows, there is no sum to fold. The
        // nodes pass through as they are, and start moves on by at least one so the loop ends.
        if (!inTerm || ops.isEmpty()) {
            const int next = qMax(start + 1, end);
            keep(start, next);
            start = next;
            continue;
        }
        termRanges.append({termStart, end});
        QVector<Term> terms;
        for (const auto& r : termRanges) terms.append(termOf(nodes, r.first, r.second, e));
        // "&" binds more loosely than + and -: fold each +/- run, then join.
        QVector<Term> pieces;
        QVector<Term> run{terms.first()};
        QStringList runOps;
        // "&" has to be rewritten in either engine; a chain of only + and - counts as changed when
        // folding gives different text.
        bool changed = ops.contains(QStringLiteral("&"));
        auto flush = [&]() {
            const Term folded = foldPlusMinus(run, runOps, e);
            // The same run written out with no decision taken. If the fold matches it, as for 1 +
            // 2, the original nodes can stay.
            const Term plain = [&] {
                Term p;
                QStringList t;
                for (int k = 0; k < run.size(); ++k) t << (k ? runOps[k - 1] + u' ' : QString()) + run[k].text;
                p.text = t.join(u' ');
                return p;
            }();
            if (folded.text != plain.text) changed = true;
            pieces.append(folded);
        };
        // An "&" closes the current run and opens a new one with the operand after it. For SQLite,
        // 'No. ' & Qty + 1 with Qty of unknown type makes the runs 'No. ' and Qty + 1, and ends as
        // ('No. ' || COALESCE(ost_plus(Qty, 1), '')).
        for (int k = 0; k < ops.size(); ++k) {
            if (ops[k] == QLatin1String("&")) {
                flush();
                run = {terms[k + 1]};
                runOps.clear();
            } else {
                run.append(terms[k + 1]);
                runOps.append(ops[k]);
            }
        }
        flush();
        if (!changed) { keep(start, end); start = end; continue; }
        Node result;
        // Without "&" there is one piece, and its own type is kept so that the enclosing level can
        // go on deciding by it; a join is text in any case.
        if (pieces.size() == 1) {
            result = Node::MakeExpr(pieces.first().text, pieces.first().type);
        } else {
            QStringList joinedPieces;
            for (const Term& p : pieces) joinedPieces.append(textPiece(p, e));
            result = Node::MakeExpr(u'(' + joinedPieces.join(QStringLiteral(" || ")) + u')', Type::Text);
        }
        out.append(std::move(result));
        start = end;
    }
    nodes = std::move(out);
}

// --- Like patterns

// An Access pattern as a pattern for LIKE … ESCAPE '\'.
QString likePattern(const QString& p) {
    QString out;
    // Characters that LIKE would treat as special are escaped here, the escape sign itself
    // included.
    auto literal = [&out](QChar c) {
        if (c == u'%' || c == u'_' || c == u'\\') out += u'\\';
        out += c;
    };
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') out += u'%';
        else if (c == u'?') out += u'_';
        else if (c == u'%' || c == u'_') out += c;
        else if (c == u'[') {
            // The search starts past the bracketed character, so "[]]" is a literal "]". For
            // example "A*[%]?" becomes "A%\%_": the star and question mark turn into wildcards and
            // the bracketed percent sign is escaped.
            const int close = p.indexOf(u']', i + 2);
            if (close == i + 2) {  // "[x]": x itself
                literal(p[i + 1]);
                i = close;
            } else {
                // Only the opening bracket is written here; the loop goes on with the characters
                // after it, so a "*" further inside is still a wildcard.
                literal(c);
            }
        } else {
            literal(c);
        }
    }
    return out;
}

void likes(Nodes& nodes, Engine e) {
    for (int i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].IsWord(QLatin1String("like"))) continue;
        if (e == Engine::PostgreSQL) nodes[i].parts.first() = QStringLiteral("ILIKE");  // Access ignores case
        const int p = Tree::NextSignificant(nodes, i + 1);
        // Only a pattern standing as a literal can be translated here; a column or parameter is
        // left alone.
        if (p < 0 || nodes[p].kind != Kind::String) continue;
        const int after = Tree::NextSignificant(nodes, p + 1);
        // ESCAPE has to follow the complete pattern. A literal that begins a join is only part of
        // one, and a statement with its own ESCAPE has already said how its pattern reads, so both
        // are left as they are.
        if (after >= 0 && (nodes[after].IsWord(QLatin1String("escape")) || isAdditive(nodes[after]))) continue;
        nodes[p] = Node::MakeExpr(Tree::QuoteString(likePattern(nodes[p].text)) + QStringLiteral(" ESCAPE '\\'"),
                                  Type::Text);
    }
}

// --- function calls and words

Arg argOf(const Nodes& nodes, Engine e) {
    Arg a;
    a.nodes = nodes;
    a.text = Tree::Emit(nodes, e).trimmed();
    a.type = LevelType(nodes);
    a.isCondition = IsCondition(nodes);
    // A lone literal, word or number is also given in plain form, so that a rule can test what the
    // argument says. Text literals are trimmed and put in lower case here; nodes and text keep the
    // original.
    if (nodes.size() == 1 && nodes.first().kind == Kind::String) a.word = nodes.first().text.trimmed().toLower();
    else if (nodes.size() == 1 && nodes.first().IsPlainWord()) a.word = nodes.first().Word();
    else if (nodes.size() == 1 && nodes.first().kind == Kind::Number) a.word = nodes.first().text;
    return a;
}

// The translation of the call whose name is at i, or nothing.
std::optional<Node> callAt(const Nodes& nodes, int i, int* group, Engine e) {
    // Keywords are not function names, except Left and Right, which count as calls when
    // parentheses follow.
    if (!nodes[i].IsPlainWord() || (isKeyword(nodes[i]) && !nodes[i].IsWord(QLatin1String("left")) &&
                                    !nodes[i].IsWord(QLatin1String("right"))))
        return std::nullopt;
    const int g = Tree::NextSignificant(nodes, i + 1);
    if (g < 0 || nodes[g].kind != Kind::Group) return std::nullopt;
    QVector<Arg> args;
    for (const Nodes& part : Tree::SplitAtCommas(nodes[g].children)) args.append(argOf(part, e));
    // Empty parentheses can come back as one empty part, which means no arguments rather than one.
    if (args.size() == 1 && args.first().nodes.isEmpty()) args.clear();
    *group = g;
    // The arguments were translated when their group's own level was done, so nested calls arrive
    // finished. An empty result leaves the call as written.
    return Call(nodes[i].Word(), args, e);
}

// Rebuilds the level once, so that many calls cost no more than one each.
void calls(Nodes& nodes, Engine e) {
    Nodes out;
    out.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        int group = -1;
        if (auto call = callAt(nodes, i, &group, e)) {
            out.append(std::move(*call));
            // Jumps to the argument group, which the new node replaces together with any space
            // before it.
            i = group;
        } else {
            // Only nodes already passed are moved out; callAt looks ahead from i, where they are
            // still whole.
            out.append(std::move(nodes[i]));
        }
    }
    nodes = std::move(out);
}

void words(Nodes& nodes) {
    for (Node& n : nodes) {
        // The parentheses keep -1 a single operand next to other operators.
        if (n.IsWord(QLatin1String("true"))) n = Node::MakeExpr(QStringLiteral("(-1)"), Type::Number);
        else if (n.IsWord(QLatin1String("false"))) n = Node::MakeExpr(QStringLiteral("0"), Type::Number);
        else if (n.IsWord(QLatin1String("mod"))) n = Node::MakeOp(QStringLiteral("%"));
    }
}

// --- statements

// The end of the level without trailing space and ";".
int contentEnd(const Nodes& nodes) {
    int end = nodes.size();
    while (end > 0 && (nodes[end - 1].IsSpace() || nodes[end - 1].IsOp(QLatin1String(";")))) --end;
    return end;
}

// "Select [Distinct] Top n …" → "Select [Distinct] … LIMIT n".
void top(Nodes& nodes) {
    // Runs on each level, so a subquery gets its LIMIT inside its own parentheses.
    const int select = Tree::FindWord(nodes, QLatin1String("select"));
    if (select < 0) return;
    int t = Tree::NextSignificant(nodes, select + 1);
    if (t >= 0 && (nodes[t].IsWord(QLatin1String("distinct")) || nodes[t].IsWord(QLatin1String("all"))))
        t = Tree::NextSignificant(nodes, t + 1);
    if (t < 0 || !nodes[t].IsWord(QLatin1String("top"))) return;
    const int n = Tree::NextSignificant(nodes, t + 1);
    if (n < 0) return;
    QString count;
    // The count may be a plain number or one in parentheses, "Top (5)". Anything else leaves the
    // statement unchanged.
    if (nodes[n].kind == Kind::Number) count = nodes[n].text;
    else if (nodes[n].kind == Kind::Group && Tree::Trimmed(nodes[n].children).size() == 1 &&
             Tree::Trimmed(nodes[n].children).first().kind == Kind::Number)
        count = Tree::Trimmed(nodes[n].children).first().text;
    if (count.isEmpty()) return;
    nodes.remove(t, n - t + 1);
    // The end is worked out after the removal, which shifts the positions. LIMIT goes before a
    // closing ";", since behind it the word would belong to another statement.
    nodes.insert(contentEnd(nodes), Node::MakeExpr(QStringLiteral(" LIMIT ") + count, Type::Unknown));
}

// "Delete * From" and "Delete T.* From" → "DELETE FROM".
void deleteStar(Nodes& nodes) {
    const int d = Tree::NextSignificant(nodes, 0);
    if (d < 0 || !nodes[d].IsWord(QLatin1String("delete"))) return;
    const int star = Tree::NextSignificant(nodes, d + 1);
    if (star < 0) return;
    // A "T.*" arrives as one name whose last part is the star, while a bare star is an operator.
    const bool isStar = nodes[star].IsOp(QLatin1String("*")) ||
                        (nodes[star].kind == Kind::Name && nodes[star].parts.last() == QLatin1String("*"));
    const int from = Tree::NextSignificant(nodes, star + 1);
    // Removes from the star up to "From", which stays. A plain "Delete From T" has no star and is
    // not touched.
    if (isStar && from >= 0 && nodes[from].IsWord(QLatin1String("from"))) nodes.remove(star, from - star);
}

// "Select … Into New From …" → "CREATE TABLE New AS SELECT … FROM …".
void selectInto(Nodes& nodes, Engine e) {
    const int select = Tree::NextSignificant(nodes, 0);
    if (select < 0 || !nodes[select].IsWord(QLatin1String("select"))) return;
    const int into = Tree::FindWord(nodes, QLatin1String("into"), select);
    const int from = Tree::FindWord(nodes, QLatin1String("from"), select);
    // Only an Into that comes before From names a new table. Insert Into never gets here, as the
    // statement must begin with Select.
    if (into < 0 || (from >= 0 && from < into)) return;
    const int name = Tree::NextSignificant(nodes, into + 1);
    if (name < 0 || nodes[name].kind != Kind::Name) return;
    const QString table = Tree::Emit(nodes[name], e);
    // The later nodes go first, so that the index of Select still holds for the insertion. A LIMIT
    // that top added is at the end by now and stays part of the new table's query.
    nodes.remove(into, name - into + 1);
    nodes.insert(select, Node::MakeExpr(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" AS "), Type::Unknown));
}

// --- joined updates

struct TableRef {
    Nodes source;  // the table name (or a group)
    QString alias;
    Nodes on;      // the join condition that brought it in
    // The name the rest of the statement uses for the table, in lower case: the alias if there is
    // one, else the first part of its name. A group without an alias has an empty key.
    QString key() const { return (alias.isEmpty() ? source.value(0).parts.value(0) : alias).toLower(); }
};

// "A, B" / "A As a Inner Join B b On …" as tables; false for outer joins.
bool tableList(const Nodes& nodes, QVector<TableRef>* out) {
    // Reads one table per round. On false, out may hold the tables read so far, so callers must
    // not use it then.
    int i = Tree::NextSignificant(nodes, 0);
    while (i >= 0) {
        TableRef ref;
        if (nodes[i].kind != Kind::Name && nodes[i].kind != Kind::Group) return false;
        ref.source = {nodes[i]};
        i = Tree::NextSignificant(nodes, i + 1);
        if (i >= 0 && nodes[i].IsWord(QLatin1String("as"))) i = Tree::NextSignificant(nodes, i + 1);
        if (i >= 0 && nodes[i].kind == Kind::Name && !isKeyword(nodes[i])) {
            ref.alias = nodes[i].parts.first();
            i = Tree::NextSignificant(nodes, i + 1);
        }
        if (i >= 0 && nodes[i].IsWord(QLatin1String("on"))) {
            int j = i + 1;
            // The condition runs to the next comma or join word of this level. Commas inside
            // parentheses belong to a group and do not end it.
            while (j < nodes.size() && !nodes[j].IsOp(QLatin1String(",")) && !nodes[j].IsWord(QLatin1String("inner")) &&
                   !nodes[j].IsWord(QLatin1String("join")) && !nodes[j].IsWord(QLatin1String("left")) &&
                   !nodes[j].IsWord(QLatin1String("right")))
                ++j;
            ref.on = Tree::Trimmed(nodes.mid(i + 1, j - i - 1));
            i = Tree::NextSignificant(nodes, j);
        }
        out->append(ref);
        if (i < 0) break;
        if (nodes[i].IsOp(QLatin1String(","))) { i = Tree::NextSignificant(nodes, i + 1); continue; }
        if (nodes[i].IsWord(QLatin1String("inner"))) i = Tree::NextSignificant(nodes, i + 1);
        if (i >= 0 && nodes[i].IsWord(QLatin1String("join"))) { i = Tree::NextSignificant(nodes, i + 1); continue; }
        return false;  // an outer join, or something this rewrite does not know
    }
    return !out->isEmpty();
}

// The three joined UPDATE forms → "UPDATE t AS a SET … FROM others WHERE joins AND …",
// so that only the joined rows change. SET targets lose their table prefix.
void update(Nodes& nodes, Engine e) {
    // Each early return leaves the statement as it was written; nodes is replaced only at the very
    // end, once the whole new text is ready.
    const int u = Tree::NextSignificant(nodes, 0);
    if (u < 0 || !nodes[u].IsWord(QLatin1String("update"))) return;
    const int set = Tree::FindWord(nodes, QLatin1String("set"), u);
    if (set < 0) return;
    int from = Tree::FindWord(nodes, QLatin1String("from"), set);
    int where = Tree::FindWord(nodes, QLatin1String("where"), set);
    const int end = contentEnd(nodes);
    // The assignments end at From if there is one, else at Where, else at the end of the content.
    const int assignEnd = from >= 0 ? from : (where >= 0 ? where : end);
    QVector<TableRef> targets, others;
    if (!tableList(nodes.mid(u + 1, set - u - 1), &targets)) return;
    if (from >= 0 && !tableList(nodes.mid(from + 1, (where >= 0 ? where : end) - from - 1), &others)) return;
    QVector<Nodes> assigns = Tree::SplitAtCommas(nodes.mid(set + 1, assignEnd - set - 1));
    // The prefix of the first assignment that has one tells which joined table is being changed,
    // as in "Set s.Price = i.Price".
    QString qualifier;
    for (const Nodes& a : assigns)
        if (!a.isEmpty() && a.first().kind == Kind::Name && a.first().parts.size() == 2) {
            qualifier = a.first().parts.first().toLower();
            break;
        }
    // A one-table update whose targets carry a prefix goes on, only to lose that prefix.
    if (targets.size() == 1 && others.isEmpty() && qualifier.isEmpty()) return;  // a plain update
    TableRef target;
    QVector<TableRef> rest;
    if (targets.size() == 1 && !others.isEmpty()) {
        // SQL Server: "Update a Set … From S a, I b": the target may be an alias of FROM.
        // "Update S Set … From S a, I b": S is its one aliased instance in FROM.
        const QString key = targets.first().key();
        // An exact match of alias or name wins. A match by table name alone counts when it is the
        // only one: in "Update Stock Set … From Stock a, Stock b" neither can be chosen, so Stock
        // itself stays the target and both instances remain in FROM.
        int hit = -1, byName = -1, sameName = 0;
        for (int k = 0; k < others.size(); ++k) {
            if (others[k].key() == key) hit = k;
            if (others[k].source.value(0).parts.value(0).toLower() == key) { byName = k; ++sameName; }
        }
        if (hit < 0 && sameName == 1 && targets.first().alias.isEmpty()) hit = byName;
        target = hit >= 0 ? others[hit] : targets.first();
        if (hit >= 0 && !others[hit].on.isEmpty()) return;  // the target itself joined in: not handled
        for (int k = 0; k < others.size(); ++k)
            if (k != hit) rest.append(others[k]);
    } else {
        // With several tables before Set, the prefix picks the target; with no match it is the
        // first one listed.
        int hit = 0;
        for (int k = 0; k < targets.size(); ++k)
            if (!qualifier.isEmpty() && targets[k].key() == qualifier) hit = k;
        target = targets[hit];
        for (int k = 0; k < targets.size(); ++k)
            if (k != hit) rest.append(targets[k]);
        rest += others;
    }
    // Join conditions move into WHERE. Each is put in parentheses, because an Or inside one would
    // otherwise reach across the ANDs that link them.
    QStringList conditions;
    if (!target.on.isEmpty()) conditions.append(u'(' + Tree::Emit(target.on, e) + u')');
    QStringList sources;
    for (const TableRef& r : rest) {
        sources.append(Tree::Emit(r.source, e) + (r.alias.isEmpty() ? QString() : u' ' + r.alias));
        if (!r.on.isEmpty()) conditions.append(u'(' + Tree::Emit(r.on, e) + u')');
    }
    if (where >= 0) conditions.append(u'(' + Tree::Emit(Tree::Trimmed(nodes.mid(where + 1, end - where - 1)), e) + u')');
    QStringList sets;
    // Takes a copy, since the target name is cut down. The value on the right keeps its prefixes,
    // which it needs to tell the tables apart, but both engines want a bare column name as the
    // target. The lists parts and bracketed run in parallel and must shrink together.
    for (Nodes a : assigns) {
        if (!a.isEmpty() && a.first().kind == Kind::Name && a.first().parts.size() == 2) {
            a.first().parts.removeFirst();
            a.first().bracketed.removeFirst();
        }
        sets.append(Tree::Emit(a, e));
    }
    // "Update Stock s Inner Join Item i On s.ItemID = i.ID Set s.Price = i.Price" gives, quoting
    // aside, UPDATE Stock AS s SET Price = i.Price FROM Item i WHERE (s.ItemID = i.ID).
    QString sql = QStringLiteral("UPDATE ") + Tree::Emit(target.source, e) +
                  (target.alias.isEmpty() ? QString() : QStringLiteral(" AS ") + target.alias) + QStringLiteral(" SET ") +
                  sets.join(QStringLiteral(", "));
    if (!sources.isEmpty()) sql += QStringLiteral(" FROM ") + sources.join(QStringLiteral(", "));
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The whole statement is now one piece of finished text, so no step that looks for words or
    // operators can follow this one.
    nodes = {Node::MakeExpr(sql, Type::Unknown)};
}

}  // namespace

Type LevelType(const Nodes& nodes) {
    const Nodes t = Tree::Trimmed(nodes);
    if (t.size() == 1) return t.first().type;  // a group's type was set when its level was done
    bool arithmetic = false;
    for (const Node& n : t) {
        // Several nodes make a number only if they are all numbers joined by arithmetic; one
        // comma, comparison or untyped column makes the type unknown.
        if (isMultiplicative(n) || isPlusMinus(n)) arithmetic = true;
        else if (!isOperandItem(n)) return Type::Unknown;
        else if (n.type != Type::Number) return Type::Unknown;
    }
    return arithmetic ? Type::Number : Type::Unknown;
}

bool IsCondition(const Nodes& nodes) {
    static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
                                    QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!=")};
    static const QStringList words = {QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"),
                                      QStringLiteral("is"), QStringLiteral("like"), QStringLiteral("ilike"),
                                      QStringLiteral("in"), QStringLiteral("between"), QStringLiteral("exists")};
    const Nodes t = Tree::Trimmed(nodes);
    // A nested group brings the flag Level gave it, so doubled parentheses round a comparison
    // still count as a condition.
    if (t.size() == 1 && t.first().kind == Kind::Group) return t.first().condition;
    if (t.size() == 1 && t.first().type == Type::Bool) return true;
    for (const Node& n : t)
        if ((n.kind == Kind::Op && ops.contains(n.text)) || words.contains(n.Word())) return true;
    return false;
}

// Inner groups are done first, because the outer level reads their type and condition flag and
// takes their text as finished arguments.
void Level(Nodes& nodes, Engine engine, bool statement) {
    for (Node& n : nodes) {
        if (n.kind != Kind::Group) continue;
        Level(n.children, engine, false);
        n.type = LevelType(n.children);
        n.condition = IsCondition(n.children);
    }
    // The order matters. words must turn Mod into "%" before chains splits terms, and likes must
    // see its pattern as a literal node before chains can fold literals away.
    calls(nodes, engine);
    words(nodes);
    likes(nodes, engine);
    chains(nodes, engine);
    top(nodes);
    // What follows rewrites a statement from its first word, so it is for the outermost level
    // only.
    if (!statement) return;
    deleteStar(nodes);
    selectInto(nodes, engine);
    update(nodes, engine);
}

}  // namespace Rewrite

QString Adapt(const QString& accessSql, Engine engine, QString* error) {
    QString fault;
    Tree::Nodes nodes = Tree::Parse(accessSql, &fault);
    // Written on success too, as an empty text, so an old error does not linger. A parse fault
    // returns an empty statement.
    if (error) *error = fault;
    if (!fault.isEmpty()) return {};
    // Level runs only when Ddl returns false.
    if (!Rewrite::Ddl(nodes, engine)) Rewrite::Level(nodes, engine, true);
    return Tree::Emit(nodes, engine);
}

QStringList PostgresSessionSetup() {
    // Each step is skipped quietly where it is done already or the user may
    // not do it (a later statement that needs it then reports the error).
    auto guarded = [](const QString& body) {
        // The body must end with ";" and must not contain "$$", which closes the block. When the
        // handler runs, PostgreSQL undoes what the block did, so statements sharing a block take
        // effect together or not at all.
        return QStringLiteral("DO $$ BEGIN ") + body +
               QStringLiteral(" EXCEPTION WHEN insufficient_privilege OR duplicate_function OR duplicate_object "
                              "OR unique_violation THEN NULL; END $$");
    };
    // "+" on two texts joins them, and a timestamp plus or minus a number
    // moves it by days, as in Access and SQL Server.
    auto op = [](const char* symbol, const char* left, const char* right, const char* function, const char* result,
                 const char* body) {
        // CREATE OPERATOR has no "if not exists" form, so the catalogue is asked first. The body
        // lands inside a quoted text, which is why quotes within it are passed doubled.
        return QStringLiteral(
                   "IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '%1' AND oprleft = '%2'::regtype "
                   "AND oprright = '%3'::regtype) THEN "
                   "CREATE OR REPLACE FUNCTION %4(%2, %3) RETURNS %5 LANGUAGE sql IMMUTABLE AS '%6'; "
                   "CREATE OPERATOR %1 (LEFTARG = %2, RIGHTARG = %3, FUNCTION = %4); END IF;")
            .arg(QLatin1String(symbol), QLatin1String(left), QLatin1String(right), QLatin1String(function),
                 QLatin1String(result), QLatin1String(body));
    };
    // The extension has a block of its own, so being refused it does not stop the operators from
    // being created.
    return {guarded(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext;")),
            guarded(op("+", "text", "text", "ost_text_plus", "text", "SELECT $1 || $2") +
                    op("+", "timestamp", "double precision", "ost_days_plus", "timestamp",
                       "SELECT $1 + $2 * INTERVAL ''1 day''") +
                    op("-", "timestamp", "double precision", "ost_days_minus", "timestamp",
                       "SELECT $1 - $2 * INTERVAL ''1 day''"))};
}

}  // namespace SqlDialect
