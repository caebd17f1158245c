// The stored queries of the shipped catalogues open on the demo shop on
// each engine, with the columns their grids show; the edition lists the
// groups; and the birthday reminder keeps to its days.
#include "support/DemoShop.h"

#include "platform/db/DbLink.h"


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

TEST_P(ShippedReportsTest, TheEditionListsItsGroupsAndTheBirthdaysTheirDays) {
    EXPECT_EQ(gRptStrIndex, "1,2,3,5,6,9,38");
    for (const QString& id : gRptStrIndex.split(u','))
        EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select ParentID From AnlyList Where ID=") + id, -1).toInt(), 0) << id.toStdString();
    // The birthday reminder reads the members and leaves the window to its
    // date code (ShippedCatalogueTest runs it).
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select DateCode From AnlyList Where ID=92")).toString(), "Birthday");
}

OSTREL_ON_EVERY_ENGINE(ShippedReportsTest);

}  // namespace
