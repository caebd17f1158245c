// The about box: its lines as loaded and the link that opens the address.
#include "ShellTestFolder.h"
#include "platform/os/Shell.h"
#include "shell/frmAbout.h"
#include "support/TestModals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Runs the box with link opening redirected into a list, so that the tests can check addresses
// without starting a browser.
class AboutTest : public ShellTestFolder {
protected:
    QString Text(const frmAbout& box, const char* name) {
        auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        // A missing label fails the test but yields an empty string, so the remaining checks still
        // run instead of dereferencing null.
        return label ? label->text() : QString();
    }
    static void Press(QWidget* w) {
        // A right-button press with no release after it: the link has to answer the press itself,
        // and not just the left button.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
    static void Move(QWidget* w) {
        // The widget that receives the event decides the result: a move sent to the link
        // highlights it, a move sent to the box sets it back. sendEvent delivers at once, so
        // colours can be checked straight afterwards.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    QStringList opened;
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url.toString();
        return true;
    }};
};

TEST_F(AboutTest, LinesAsLoaded) {
    gTelePhone = QStringLiteral("0571-1234567");
    gMobile = QStringLiteral("13800000000");
    gURL = QStringLiteral("http://www.ostrel.example");
    frmAbout box(6);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("关于 Ostrel图书销售管理"));
    EXPECT_EQ(Text(box, "lblVersion"), QStringLiteral("版本：3.7.2 小版本号：6"));
    EXPECT_TRUE(Text(box, "lblNote").endsWith(mdlMachine::GetWinUserName()));
    // Without this the check above would prove nothing, since any text ends with an empty string.
    EXPECT_FALSE(mdlMachine::GetWinUserName().isEmpty());
    EXPECT_EQ(Text(box, "lblTelePhone"), QStringLiteral("技术支持电话：0571-1234567 手机：13800000000"));
    EXPECT_EQ(Text(box, "lblUrl"), gURL);
    EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cmdClose"))->text(), QStringLiteral("确定"));
    EXPECT_NE(box.findChild<QWidget*>(QStringLiteral("frameSplit")), nullptr);
}

TEST_F(AboutTest, BeforeAnAccountSetAndWithEmptyKeys) {
    frmAbout box(0);
    EXPECT_TRUE(Text(box, "lblVersion").endsWith(QStringLiteral("小版本号：0")));
    // With empty values the captions stay and nothing follows them.
    EXPECT_EQ(Text(box, "lblTelePhone"), QStringLiteral("技术支持电话： 手机："));
    EXPECT_EQ(Text(box, "lblUrl"), QString());
    // An empty address makes the press do nothing, so the opener is not called.
    Press(box.findChild<QLabel*>(QStringLiteral("lblUrl")));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutTest, PressingTheLinkOpensItAndTheMouseRecoloursIt) {
    // The spaces around the address are deliberate: the opened address below comes without them.
    gURL = QStringLiteral(" http://www.ostrel.example ");
    frmAbout box(0);
    auto* link = box.findChild<QLabel*>(QStringLiteral("lblUrl"));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), box.palette().color(QPalette::Highlight));
    Move(link);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(link->font().underline());
    Move(&box);
    // Leaving the link gives black, not the highlight colour it had before the first move.
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(link->font().underline());
    Press(link);
    EXPECT_EQ(opened, QStringList({"http://www.ostrel.example"}));
}

TEST_F(AboutTest, CloseButtonEndsTheBox) {
    frmAbout box(0);
    box.show();
    box.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutTest, TheCommandShowsItModally) {
    TestModals modals;
    // Registered before ShowModal, because the box has to be closed from inside that call; the
    // click on the close button ends it.
    modals.On<frmAbout>([](frmAbout& box) {
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text().endsWith(QStringLiteral("小版本号：3")));
        box.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    frmAbout::ShowModal(3, nullptr);
}

}  // namespace
