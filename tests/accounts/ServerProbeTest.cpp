#include "accounts/ServerProbe.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The gate of the connections the user makes.
class ServerProbeTest : public testing::Test {
protected:
    ServerProbe::Scope serverWait;
};

TEST_F(ServerProbeTest, AServerThatIsNotThereFailsBeforeTheDriverTries) {
    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:1";
    link.DatabaseName = "master";
    EXPECT_FALSE(link.Open());
    EXPECT_TRUE(link.LastErrorText().startsWith("无法连接服务器 127.0.0.1:1: ")) << link.LastErrorText().toStdString();
}

TEST_F(ServerProbeTest, AServerThatAnswersIsConnected) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "no server";
    DbLink link;
    TestDb::ApplyServer(link, "master");
    EXPECT_TRUE(link.Open()) << link.LastErrorText().toStdString();
}

// A server that keeps silent: the wait window shows, and 取消 ends the wait.
TEST(ServerWait, TheWindowShowsWhileItWaitsAndCancelEndsIt) {
    QImage shot;
    bool askedAfterCancel = false;
    QString reason;
    const bool reached = ServerProbe::WaitFor(
        "192.0.2.1:5432",
        [&](const std::function<bool()>& cancelled, QString* why) {
            QProgressDialog* wait = nullptr;
            QElapsedTimer clock;
            clock.start();
            while (!wait && clock.elapsed() < 5000) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == "dlgServerWait" && w->isVisible()) wait = qobject_cast<QProgressDialog*>(w);
            }
            if (!wait) return Os::Host::Reach::TimedOut;
            shot = wait->grab().toImage();
            EXPECT_TRUE(wait->labelText().startsWith("正在连接服务器 192.0.2.1:5432"));
            EXPECT_FALSE(cancelled());
            wait->findChild<QPushButton*>()->click();
            askedAfterCancel = cancelled();
            *why = "连接已取消";
            return Os::Host::Reach::Cancelled;
        },
        &reason);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(askedAfterCancel);
    EXPECT_EQ(reason, "无法连接服务器 192.0.2.1:5432: 连接已取消");
    ASSERT_FALSE(shot.isNull()) << "the wait window did not show";
    EXPECT_GT(shot.width(), 100);
    shot.save(QFileInfo(qEnvironmentVariable("OSTREL_BIN_DIR")).absolutePath() + "/dlgServerWait.png");
}

}  // namespace
