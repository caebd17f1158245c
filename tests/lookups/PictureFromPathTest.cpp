// Pictures from a path or an address: a missing file, a real picture, and
// servers that never answer or send too much.
#include "lookups/PictureFromPath.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PictureFromPath, FilesLoadAndMissingOnesFailQuietly) {
    bool ok = true;
    EXPECT_TRUE(mdlSystem::LoadPictureFromPath("/no/such/picture.png", ok).isNull());
    EXPECT_FALSE(ok);
    QTemporaryDir dir;
    QPixmap red(4, 3);
    red.fill(Qt::red);
    const QString file = dir.filePath("p.png");
    ASSERT_TRUE(red.save(file));
    EXPECT_EQ(mdlSystem::LoadPictureFromPath(file, ok).size(), QSize(4, 3));
    EXPECT_TRUE(ok);
}

// A server that answers each request with the text the test gives, or not at all.
struct Server {
    QTcpServer tcp;
    explicit Server(const QByteArray& answer) {
        tcp.listen(QHostAddress::LocalHost);
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this, answer] {
            QTcpSocket* s = tcp.nextPendingConnection();
            if (!answer.isEmpty()) QObject::connect(s, &QTcpSocket::readyRead, s, [s, answer] { s->write(answer); });
        });
    }
    QString Address() const { return QString("http://127.0.0.1:%1/p.png").arg(tcp.serverPort()); }
};

TEST(PictureFromPath, SilentAndOversizedServersGiveNothing) {
    bool ok = true;
    Server silent{{}};
    EXPECT_TRUE(mdlSystem::LoadPictureFromPath(silent.Address(), ok, 300).isNull());
    EXPECT_FALSE(ok);
    Server flood("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 100000000\r\n\r\n" +
                 QByteArray(70000, 'x'));
    ok = true;
    EXPECT_TRUE(mdlSystem::LoadPictureFromPath(flood.Address(), ok, 5000, 65536).isNull());
    EXPECT_FALSE(ok);
}

}  // namespace
