/*
 * Checks the host, single-instance and printer helpers against the machine the tests run on. The
 * probe talks to a port the test itself opens, and the locks live in temporary folders. Names,
 * addresses and printers differ between machines, so those tests mostly check that the answers
 * agree with each other.
 */
#include "platform/os/Host.h"
#include "platform/os/Printers.h"
#include "platform/os/SingleInstance.h"

#include <QFile>
#include <QHostAddress>
#include <QSysInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Os;

namespace {

TEST(HostTest, AProbeReachesAListeningPortAndTellsWhyNot) {
    QTcpServer listening;
    // No port is given, so the system picks a free one. Once closed, the same number serves as the
    // port nobody listens on.
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    const int open = listening.serverPort();
    QString why;
    EXPECT_EQ(Host::ProbeTcp("127.0.0.1", open, 5000, {}, &why), Host::Reach::Reached);
    EXPECT_TRUE(why.isEmpty());
    listening.close();
    EXPECT_EQ(Host::ProbeTcp("127.0.0.1", open, 5000, {}, &why), Host::Reach::Failed);
    EXPECT_FALSE(why.isEmpty());
    // Asked while waiting, a cancel ends the wait.
    EXPECT_EQ(Host::ProbeTcp("127.0.0.1", open, 5000, [] { return true; }, &why), Host::Reach::Cancelled);
    EXPECT_EQ(why, "连接已取消");
}

TEST(HostTest, IdentityLooksLikeAWorkstation) {
    EXPECT_FALSE(Host::MachineName().isEmpty());
    EXPECT_FALSE(Host::UserName().isEmpty());
    QHostAddress ip;
    ASSERT_TRUE(ip.setAddress(Host::LocalIPv4())) << qPrintable(Host::LocalIPv4());
    EXPECT_EQ(ip.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_TRUE(!ip.isLoopback() || Host::LocalIPv4() == "127.0.0.1");
    EXPECT_EQ(Host::ResolveIPv4(""), Host::LocalIPv4());
    EXPECT_EQ(Host::ResolveIPv4(" 192.168.1.20 "), "192.168.1.20");
    // The .invalid ending is reserved and never resolves.
    EXPECT_EQ(Host::ResolveIPv4("no-such-host.invalid"), "");
    if (sizeof(void*) == 8) {
        EXPECT_TRUE(Host::Is64BitSystem());  // a 64-bit build runs only there
    }
}

TEST(SingleInstanceTest, ASecondRunIsRefusedUntilTheFirstLetsGo) {
    QTemporaryDir dir;
    SingleInstance first("ostrel", dir.path());
    ASSERT_TRUE(first.TryLock());
    EXPECT_TRUE(first.TryLock());  // holding it already
    {
        // The lock belongs to the object, not the process: a second object of the same name is
        // refused even here, while another name in the same folder has its own lock.
        SingleInstance second("ostrel", dir.path());
        EXPECT_FALSE(second.TryLock());
        EXPECT_FALSE(second.IsLocked());
        SingleInstance other("ostrel-designer", dir.path());
        EXPECT_TRUE(other.TryLock());
    }
    first.Unlock();
    EXPECT_FALSE(QFile::exists(first.LockFilePath()));
    SingleInstance third("ostrel", dir.path());
    EXPECT_TRUE(third.TryLock());
}

TEST(SingleInstanceTest, ALockLeftByAnEndedRunIsTakenOver) {
    QTemporaryDir dir;
    // The file holds the process number, the program and the machine name. The machine must be
    // this one, because a process number says nothing about processes running elsewhere.
    QFile stale(dir.filePath("ostrel.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process number that does not run, on this machine.
    stale.write("999999\nostrel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance run("ostrel", dir.path());
    EXPECT_TRUE(run.TryLock());
}

TEST(PrintersTest, DefaultIsListedAndUnknownNamesAreNotPreferred) {
    const QStringList names = Printers::Names();
    const QString dft = Printers::DefaultName();
    if (!dft.isEmpty()) {
        EXPECT_TRUE(names.contains(dft));
    }
    EXPECT_FALSE(Printers::Exists(""));
    EXPECT_FALSE(Printers::Exists("没有这台打印机"));
    // What comes back instead depends on the machine and may be empty, so only the unknown name is
    // ruled out.
    EXPECT_NE(Printers::Preferred("没有这台打印机"), "没有这台打印机");
}

}  // namespace
