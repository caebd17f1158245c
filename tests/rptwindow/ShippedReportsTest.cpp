// The stored queries of the shipped catalogues open on the demo shop on
// each engine, with the columns their grids show; the edition lists the
// groups; and the reminders find the demo shop's rows.
#include "support/DemoShop.h"

#include "platform/db/DbLink.h"

#include <QSet>

namespace {

class ShippedReportsTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
};

TEST_P(ShippedReportsTest, EveryStoredQueryOpensWithItsGridsColumns) {
    int reports = 0;
    for (const char* table : {"AnlyList", "AnlyListEx"}) {
        const RecordsetPtr rows = gDbSys->OpenRecordset(QStringLiteral("Select ID, GridType, SqlQuery, ChartType, BuildType From ") +
                                                        QString::fromLatin1(table) + QStringLiteral(" Where SqlQuery<>''"));
        ASSERT_TRUE(rows);
        for (; !rows->IsEOF(); rows->MoveNext(), ++reports) {
            const QString id = QString::fromLatin1(table) + u' ' + rows->ValueOr(QStringLiteral("ID")).toString();
            const QString sql = rows->ValueOr(QStringLiteral("SqlQuery")).toString();
            const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
            ASSERT_TRUE(rs) << id.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
            // A computed report's query feeds its analysis, whose result the grid shows.
            if (rows->ValueOr(QStringLiteral("BuildType")).toInt() == 1) continue;
            if (rows->ValueOr(QStringLiteral("ChartType")).toInt() > 0)
                EXPECT_TRUE(rs->HasField(QStringLiteral("Name")) && rs->HasField(QStringLiteral("SumCount"))) << id.toStdString();
            const RecordsetPtr columns = gDbSys->OpenRecordset(
                QStringLiteral("Select [Key] From GridDisp Where IsHidden=0 And GridType=") +
                rows->ValueOr(QStringLiteral("GridType")).toString());
            ASSERT_TRUE(columns);
            EXPECT_FALSE(columns->IsEOF()) << id.toStdString() << " has no grid";
            for (; !columns->IsEOF(); columns->MoveNext()) {
                const QString key = columns->ValueOr(QStringLiteral("Key")).toString();
                EXPECT_TRUE(rs->HasField(key)) << id.toStdString() << " lacks " << key.toStdString();
            }
        }
    }
    EXPECT_GE(reports, 15);
    // The sales reports find the demo shop's sales.
    for (const char* sales : {"21", "23", "61"}) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=") + QString::fromLatin1(sales)).toString());
        ASSERT_TRUE(rs) << sales;
        EXPECT_GT(rs->RecordCount(), 0) << sales;
    }
}

TEST_P(ShippedReportsTest, TheEditionListsItsGroupsAndTheRemindersFindRows) {
    EXPECT_EQ(gRptStrIndex, "1,2,3,5,6,9");
    for (const QString& id : gRptStrIndex.split(u','))
        EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select ParentID From AnlyList Where ID=") + id, -1).toInt(), 0) << id.toStdString();
    // A member born this month is reminded of.
    Exec(QStringLiteral("Update Member Set Birthday=#1990-%1-03# Where ID=40").arg(QDate::currentDate().month(), 2, 10, QChar(u'0')));
    const RecordsetPtr birthdays =
        gDbAdo->OpenRecordset(gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=92")).toString());
    ASSERT_TRUE(birthdays) << gDbAdo->LastErrorText().toStdString();
    QSet<QString> names;
    for (; !birthdays->IsEOF(); birthdays->MoveNext()) names << birthdays->ValueOr(QStringLiteral("Name")).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("冯雨桐")));
    EXPECT_GE(names.size(), 4);
}

OSTREL_ON_EVERY_ENGINE(ShippedReportsTest);

}  // namespace
