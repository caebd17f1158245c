// The report window's condition with typed values, on both dialects: the
// values of the condition fields (a customer, a book name as a pattern, a
// number or date, the year box and the day start) go into 销售明细表's stored
// query as the window builds it, and the statement each engine runs keeps
// the shape it has with harmless values: every typed text stays one literal,
// whole, whatever "#", quotes or comment marks it holds.
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlLiterals.h"
#include "platform/db/SqlQuote.h"
#include "rptwindow/ReportSql.h"

#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString kStored = QStringLiteral(
    "Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan From v_cjStock "
    "Where OrderType In (41,44)");

struct Typed {
    int panel = 0;
    bool like = false;
    QString customer, book, other;
};

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// The condition fields' clauses as the search panel writes them.
QString fieldCondition(const Typed& t) {
    QString c = QStringLiteral(" and Customer") +
                (t.like ? QStringLiteral(" like ") + Sql::LikeText(t.customer) : u'=' + Sql::Text(t.customer));
    c += QStringLiteral(" and CLName like ") + Sql::LikeText(t.book);
    c += QStringLiteral(" and Amount>=") + Sql::Num(t.other.toDouble());
    c += QStringLiteral(" and SumP<=") + Sql::IntFrom(t.other);
    const QDate day = QDate::fromString(t.other.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) c += QStringLiteral(" and BillDate>=") + Sql::Date(day);
    return c;
}

// The statement of the run, adapted to the engine; empty when the year box
// is refused, as the window refuses it.
QString statement(const Typed& t, SqlDialect::Engine engine, QString* error) {
    ReportSql::Panel p;
    p.sqlConType = t.panel;
    p.dateCode = QStringLiteral("BillDate");
    p.dayTimeStart = t.other;
    p.start = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    p.end = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59));
    p.yearText = t.other;
    p.period = 2;
    p.today = QDate(2024, 5, 20);
    p.engine = engine == SqlDialect::Engine::PostgreSQL ? 1 : 0;
    ReportSql::StoredQuery q;
    q.sql = kStored;
    q.engine = p.engine;
    try {
        q.condition = ReportSql::BuildConditionSql(p, fieldCondition(t));
    } catch (const std::runtime_error&) {
        return {};
    }
    return SqlDialect::Adapt(ReportSql::BuildQuerySql(q), engine, error);
}

// The statement with each literal's content taken out, and the contents.
QString shape(const QString& sql, QStringList* literals) {
    QString out;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != u'\'') {
            out += sql[i];
            continue;
        }
        QString content;
        for (++i; i < sql.size(); ++i) {
            if (sql[i] == u'\'') {
                if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
                    content += u'\'';
                    ++i;
                    continue;
                }
                break;
            }
            content += sql[i];
        }
        out += QStringLiteral("'?'");
        literals->append(content);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Typed typed;
    typed.panel = int(data[0] % 8) - 1;
    typed.like = (data[0] & 8) != 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> parts = rest.split('\x01');
    typed.customer = QString::fromUtf8(parts.value(0));
    typed.book = QString::fromUtf8(parts.value(1));
    typed.other = QString::fromUtf8(parts.value(2));
    Typed harmless = typed;
    harmless.customer = QStringLiteral("qzcustomer");
    harmless.book = QStringLiteral("qzbook");

    for (const SqlDialect::Engine engine : {SqlDialect::Engine::SQLite, SqlDialect::Engine::PostgreSQL}) {
        QString error, harmlessError;
        const QString real = statement(typed, engine, &error);
        const QString expected = statement(harmless, engine, &harmlessError);
        if (real.isEmpty() && expected.isEmpty()) continue;
        if (!error.isEmpty() && harmlessError.isEmpty()) fail("a typed value made the statement unreadable", real + u'\n' + error);
        QStringList literals, expectedLiterals;
        const QString realShape = shape(real, &literals), expectedShape = shape(expected, &expectedLiterals);
        if (realShape != expectedShape) fail("a typed value changed the statement", real + u'\n' + expected);
        // The customer compared whole is one literal of its own, unchanged
        // (but for NUL, which no engine keeps inside text).
        const QString customer = QString(typed.customer).remove(QChar(0));
        if (!typed.like && !literals.contains(customer))
            fail("the customer was rewritten", real + QStringLiteral("\ntyped: ") +
                                                   QString::fromLatin1(typed.customer.toUtf8().toPercentEncoding()));
        // Bound as the connection binds it: the same statement, the customer one value.
        // (A text the binder does not take, say with comment marks in a pattern, runs as it stands.)
        const auto shaped = SqlLiterals::Shape(real, engine), harmlessShaped = SqlLiterals::Shape(expected, engine);
        if (shaped && harmlessShaped) {
            // An empty text is a kind of its own; the literals left in the text (patterns) are compared above.
            const auto sameKinds = [](const QString& bound) {
                QStringList unused;
                QString out = shape(bound, &unused);
                for (qsizetype i = 0; i + 1 < out.size(); ++i)
                    if (out[i] == SqlLiterals::kSlot && SqlLiterals::KindAt(out, i + 1) == SqlLiterals::Kind::EmptyText)
                        out[i + 1] = QLatin1Char(char(SqlLiterals::Kind::Text));
                return out;
            };
            if (sameKinds(shaped->shape) != sameKinds(harmlessShaped->shape)) fail("a typed value changed the bound statement",
                     QString(shaped->shape).replace(SqlLiterals::kSlot, u'?') + u'\n' +
                         QString(harmlessShaped->shape).replace(SqlLiterals::kSlot, u'?'));
            if (!typed.like && !shaped->values.contains(QVariant(customer)))
                fail("the customer was bound rewritten", real);
        }
    }
    return 0;
}
