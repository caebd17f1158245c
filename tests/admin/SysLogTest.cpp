#include "AdminFixture.h"

#include "admin/SysLogQuery.h"
#include "admin/dlgSysLog.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QComboBox>
#include <QDateTimeEdit>

namespace {

TEST(RowLimitTest, TheNumberAtTheStartRoundedHalvesToEven) {
    const std::pair<const char*, int> cases[] = {{"500", 500}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"12条", 12}, {"", 0}};
    for (const auto& [text, limit] : cases) EXPECT_EQ(SysLogQuery::RowLimit(QString::fromUtf8(text)), limit) << text;
}

class SysLogTest : public AdminTest {
protected:
    void Log(int id, const QDateTime& at) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Log (ID, Action, LoginUserName, OccurTime) Values (") +
                                       Sql::Num(id) + QStringLiteral(", '删除', 'Admin', ") + Sql::DateTime(at) + u')'))
            << gDbAdo->LastErrorText().toStdString();
    }
    QStringList Ids(const QDateTime& start, const QDateTime& end, int limit) {
        QStringList ids;
        RecordsetPtr rs = gDbAdo->OpenRecordset(SysLogQuery::Statement(start, end, limit));
        EXPECT_TRUE(rs) << gDbAdo->LastErrorText().toStdString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(QStringLiteral("ID")).toString();
        return ids;
    }
};

TEST_P(SysLogTest, ThePeriodExcludesItsStartAndTheLimitKeepsTheNewest) {
    const QDate day(2026, 3, 10);
    const QDateTime start(day.addDays(-30), QTime(0, 0)), end(day, QTime(23, 59, 59));
    Log(1, start);                              // exactly at the start: out
    Log(2, start.addSecs(1));
    Log(3, QDateTime(day, QTime(12, 0)));
    Log(4, end);                                // the last second of the end day: in
    Log(5, end.addSecs(1));
    EXPECT_EQ(Ids(start, end, 500), QStringList({"4", "3", "2"}));
    EXPECT_EQ(Ids(start, end, 2), QStringList({"4", "3"}));
    EXPECT_TRUE(Ids(end, start, 500).isEmpty());

    dlgSysLog w;
    w.dtpStart->setDateTime(start);
    w.dtpEnd->setDateTime(end);
    w.cmbRsCount->setEditText(QStringLiteral("2"));
    w.Init(110);
    EXPECT_EQ(w.grdPage->Rows() - w.grdPage->FixedRows(), 2);
    EXPECT_GT(DrawnPixels(w), 500);
}

OSTREL_ON_EVERY_ENGINE(SysLogTest);

}  // namespace
