// A stored-query report read a page at a time: whatever the moves between
// pages, each page holds the rows the whole result (as a print reads it)
// holds at its place, and every sales line is on one page once, also where
// the report's order ties across a page boundary or a sorted column is
// empty.
#include "support/DemoShop.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "rptwindow/ReportPages.h"
#include "rptwindow/ReportSql.h"

#include <QSet>

namespace {

constexpr int kPageSize = 5;

// Three sales bills of 12 lines: two on one day (the first of seven lines,
// the second without a customer), their line numbers alike from bill to
// bill, as each bill numbers its own lines.
class ReportPagesTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        bill(QStringLiteral("PGA"), QDate(2026, 3, 1), Sql::Text(QStringLiteral("甲书店")), 7);
        bill(QStringLiteral("PGB"), QDate(2026, 3, 1), QStringLiteral("Null"), 3);
        bill(QStringLiteral("PGC"), QDate(2026, 2, 1), Sql::Text(QStringLiteral("乙书店")), 2);
    }
    void bill(const QString& code, const QDate& day, const QString& customer, int lines) {
        Exec(QStringLiteral("Insert Into JXC_IOCK (Code, OrderType, BillDate, Customer) Values (%1, 41, %2, %3)")
                 .arg(Sql::Text(code), Sql::Date(day), customer));
        for (int n = 1; n <= lines; ++n) {
            const QString line = code.right(1) + QString::number(n);
            Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount, SumP, EditFlag) "
                                "Values (%1, %2, %3, 1, %1, 0)")
                     .arg(n).arg(Sql::Text(code), Sql::Text(line)));
            expected << code + u'/' + line;
        }
    }
    void open(ReportPages& pages, const QString& orderBy) {
        ReportSql::StoredQuery query;
        query.sql = QStringLiteral("Select BillCode, CLCode, BillDate, Customer From v_cjStock "
                                   "Where OrderType In (41,44) And BillCode Like 'PG%'") + orderBy;
        query.engine = gDbAdo->DbType;
        const ReportSql::QueryParts parts = ReportSql::BuildQueryParts(query);
        ASSERT_FALSE(parts.rowKey.isEmpty()) << "the sales lines are told apart";
        pages.Open(*gDbAdo, parts.body, parts.orderBy, parts.rowKey);
    }
    static QStringList rowsOf(Recordset& rs) {
        QStringList rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(QStringLiteral("BillCode")).toString() + u'/' + rs.Value(QStringLiteral("CLCode")).toString();
        return rows;
    }
    QStringList expected;
};

struct OrderCase {
    const char* orderBy;
    // Whether the whole result follows the first term of its Order By.
    bool (*inOrder)(const QStringList& rows, Recordset& whole);
};

bool anyOrder(const QStringList&, Recordset&) { return true; }
bool byDay(const QStringList&, Recordset& whole) {
    QDateTime before;
    for (whole.MoveFirst(); !whole.IsEOF(); whole.MoveNext()) {
        const QDateTime day = whole.Value(QStringLiteral("BillDate")).toDateTime();
        if (day < before) return false;
        before = day;
    }
    return true;
}
bool byGoodsDescending(const QStringList& rows, Recordset&) {
    QStringList goods;
    for (const QString& row : rows) goods << row.section(u'/', 1);
    QStringList sorted = goods;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return goods == sorted;
}

TEST_P(ReportPagesTest, EveryMoveShowsThePagesOfTheWholeResultEachLineOnce) {
    const OrderCase cases[] = {
        {"", anyOrder},                                 // the shipped sales list sorts nothing
        {" Order By BillDate", byDay},                  // ties of seven and three lines on one day
        {" Order By CLCode Desc", byGoodsDescending},   // its own direction
        {" Order By Customer, BillDate Desc", anyOrder},  // an empty customer at a page's edge
    };
    const std::vector<std::vector<int>> moves = {
        {1, 2, 3},     // 下页 to the end
        {1, 2, 3, 1},  // a middle page, the last, back to the first
        {3, 2, 1},     // 末页 then 上页 to the start
        {2, 3, 2},     // a page typed first, then on and back
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.orderBy);
        ReportPages probe;
        open(probe, QString::fromLatin1(c.orderBy));
        ASSERT_EQ(probe.RecordCount(), expected.size());
        const RecordsetPtr whole = gDbAdo->OpenReadOnly(probe.Statement());
        ASSERT_TRUE(whole) << gDbAdo->LastErrorText().toStdString();
        const QStringList all = rowsOf(*whole);
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()), QSet<QString>(expected.begin(), expected.end()));
        EXPECT_EQ(all.size(), expected.size());
        EXPECT_TRUE(c.inOrder(all, *whole)) << all.join(u',').toStdString();
        for (const std::vector<int>& pagesSeen : moves) {
            ReportPages pages;
            open(pages, QString::fromLatin1(c.orderBy));
            pages.RecordCount();  // the window counts with its first page
            for (int page : pagesSeen) {
                const RecordsetPtr rs = pages.Page(page, kPageSize);
                EXPECT_EQ(rowsOf(*rs), all.mid((page - 1) * kPageSize, kPageSize)) << "page " << page;
            }
        }
    }
}

OSTREL_ON_EVERY_ENGINE(ReportPagesTest);

}  // namespace
