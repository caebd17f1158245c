#include "accounts/ServerProbe.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// The gate of the connections the user makes.
class ServerProbeTest : public testing::Test {
protected:
    // As a member it lives exactly as long as one test, so the probe is in force for each Open in
    // the test body and gone afterwards.
    ServerProbe::Scope serverWait;
};

TEST_F(ServerProbeTest, AServerThatIsNotThereFailsBeforeTheDriverTries) {
    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:1";
    link.DatabaseName = "master";
    EXPECT_FALSE(link.Open());
    // The text begins with the probe's own message and the address, which shows that the failure
    // did not come from the driver.
    EXPECT_TRUE(link.LastErrorText().startsWith("无法连接服务器 127.0.0.1:1: ")) << link.LastErrorText().toStdString();
}

TEST_F(ServerProbeTest, AServerThatAnswersIsConnected) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "no server";
    DbLink link;
    TestDb::ApplyServer(link, "master");
    EXPECT_TRUE(link.Open()) << link.LastErrorText().toStdString();
}

// Counts the paints of the wait window.
class PaintCount : public QObject {
public:
    int paints = 0;
    // Installed on the application, so it sees the events of every object in this thread. The
    // isWidgetType test has to come before the cast, and window() also counts the paints of child
    // widgets. Returning false lets each event go on to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window()->objectName() == "dlgServerWait")
            ++paints;
        return false;
    }
};

// A server that takes the connection and never answers the login: the
// login waits off the window's thread, so the wait window repaints, and 取消
// (pressed once the login request has arrived, unanswered) ends the wait
// while the login still hangs.
TEST_F(ServerProbeTest, CancelEndsTheWaitForAServerThatNeverAnswers) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    PaintCount count;
    qApp->installEventFilter(&count);
    // -1 means that cancel has not been pressed yet. The login may arrive in several pieces, and
    // the check in the readyRead handler keeps the later ones from pressing again.
    int paintsBeforeCancel = -1;
    // These handlers run from the event loop of this thread, so they are reached only if Open
    // keeps handling events while it waits.
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        QTcpSocket* client = silent.nextPendingConnection();
        // Waiting for bytes and not just for the connection matters: a connection that sends
        // nothing does not set off the cancel.
        QObject::connect(client, &QTcpSocket::readyRead, &silent, [&] {
            if (paintsBeforeCancel >= 0) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "dlgServerWait" && w->isVisible()) {
                    // The count is taken before the click, so it holds only paints made while the
                    // login was still waiting.
                    paintsBeforeCancel = count.paints;
                    w->findChild<QPushButton*>()->click();
                }
        });
    });
    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:" + QString::number(silent.serverPort());
    link.DatabaseName = "master";
    EXPECT_FALSE(link.Open());
    qApp->removeEventFilter(&count);
    EXPECT_EQ(link.LastErrorText(), "无法连接服务器 " + link.DataSource + ": 连接已取消");
    // Fails both for 0, when nothing was painted, and for -1, when the window was never found.
    EXPECT_GT(paintsBeforeCancel, 0) << "the wait window did not repaint while the login waited";
}

// A server that keeps silent: the wait window shows, and 取消 ends the wait.
TEST(ServerWait, TheWindowShowsWhileItWaitsAndCancelEndsIt) {
    QImage shot;
    bool askedAfterCancel = false;
    QString reason;
    // The callback plays the connection attempt, so no real server is contacted. The test decides
    // when to press cancel and which result to return.
    const bool reached = ServerProbe::WaitFor(
        "192.0.2.1:5432",
        [&](const std::function<bool()>& cancelled, QString* why) {
            QProgressDialog* wait = nullptr;
            QElapsedTimer clock;
            clock.start();
            // Handles events in slices of at most 20 ms until the window is visible, and gives up
            // after 5 seconds.
            while (!wait && clock.elapsed() < 5000) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == "dlgServerWait" && w->isVisible()) wait = qobject_cast<QProgressDialog*>(w);
            }
            // Leaves shot null, so the assertion after the wait reports that the window never
            // came.
            if (!wait) return Os::Host::Reach::TimedOut;
            shot = wait->grab().toImage();
            EXPECT_TRUE(wait->labelText().startsWith("正在连接服务器 192.0.2.1:5432"));
            EXPECT_FALSE(cancelled());
            wait->findChild<QPushButton*>()->click();
            // Asked right after the click, and kept so that it can be compared with the false
            // answer from before it.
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
    // absolutePath drops the last part of the path, so with a bin folder of /x/bin the picture
    // goes to /x.
    shot.save(QFileInfo(qEnvironmentVariable("OSTREL_BIN_DIR")).absolutePath() + "/dlgServerWait.png");
}

}  // namespace
