// The log window over the demo book shop's autumn, and the column settings
// window opened from its toolbar: every column of the log's layout a row.
#include "AdminFixture.h"
#include "admin/dlgSysLog.h"
#include "core/DbGlobals.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>

namespace {

class SysLogPictureTest : public AdminTest {
protected:
    // Writes the window's picture to the temporary directory as ostrel-, the name and .png. The
    // name does not contain the engine, so a later run replaces the picture of an earlier one.
    static void Save(QWidget& window, const QString& name) {
        window.grab().save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
    }
};

TEST_P(SysLogPictureTest, TheLogShowsTheAutumnsBills) {
    dlgSysLog log;
    // The period is set before Init, which fills the grid from it.
    log.dtpStart->setDateTime(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    log.dtpEnd->setDateTime(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
    log.Init(110);
    log.resize(1000, 500);
    const Flex::FlexGrid& g = *log.grdPage;
    ASSERT_EQ(g.Rows() - g.FixedRows(), 8);
    // The newest first.
    const int bill = g.ColIndex(QStringLiteral("BillCode"));
    // A missing column would give a negative index, so the test stops before reading a cell with
    // it.
    ASSERT_GE(bill, 0);
    EXPECT_EQ(g.TextMatrix(g.FixedRows(), bill), QStringLiteral("RK20261109001"));
    EXPECT_GT(DrawnPixels(log), 5000);
    Save(log, QStringLiteral("dlgSysLog"));
}

TEST_P(SysLogPictureTest, TheColumnSettingsShowTheLogsColumns) {
    dlgSysLog log;
    log.Init(110);
    log.CmdExecute(3);
    dlgGridSet* settings = nullptr;
    // CmdExecute hands back no window, so the settings are looked for among the application's
    // top-level windows; hidden ones are passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<dlgGridSet*>(top); d && d->isVisible()) settings = d;
    ASSERT_NE(settings, nullptr);
    settings->resize(900, 500);
    const int columns = gDbSys->Scalar(QStringLiteral("Select Count(*) From GridDisp Where GridType=110")).toInt();
    // Without this check an empty layout would match an empty grid.
    EXPECT_GT(columns, 3);
    EXPECT_EQ(settings->grdCols->Rows() - settings->grdCols->FixedRows(), columns);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("列设置[系统日志][GridType=110]"));
    EXPECT_GT(DrawnPixels(*settings), 5000);
    Save(*settings, QStringLiteral("dlgGridSet"));
    // The window was opened separately from the log, so it is closed here and cannot be found by a
    // later search.
    settings->close();
}

OSTREL_ON_EVERY_ENGINE(SysLogPictureTest);

}  // namespace
