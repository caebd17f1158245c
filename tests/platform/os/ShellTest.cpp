/*
 * Checks which web addresses and local documents may be handed to the desktop, and what the caller
 * is told. The fixture installs an opener that only records the URL and reports success, so
 * nothing is started while the tests run. Each check compares the returned result and, where it
 * matters, the recorded URLs, because a refusal must also mean that the opener was not called.
 * Documents are judged against a list of allowed folders, here the temporary "Image" folder with
 * "Outside" beside it.
 */
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Os;
using Shell::OpenResult;

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(dir_.path()).mkpath("Image/sub");
        QDir(dir_.path()).mkpath("Outside");
        allowed_ = {dir_.filePath("Image")};
    }
    // Writes a file below the temporary folder and returns its full path. setPermissions replaces
    // the whole set, so a file is executable only when the caller passes that bit in extra.
    QString Make(const QString& relative, const QByteArray& content = "data",
                 QFile::Permissions extra = {}) const {
        const QString path = dir_.filePath(relative);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | extra);
        return path;
    }
    std::vector<QUrl> opened_;
    // The lambda writes to opened_, which is declared earlier: it exists before the opener is
    // installed and is destroyed only after the scope has ended.
    Shell::OpenerScope scope_{[this](const QUrl& url) {
        opened_.push_back(url);
        return true;
    }};
    QTemporaryDir dir_;
    QStringList allowed_;
};

TEST_F(ShellTest, OnlyWebAndMailAddressesAreOpened) {
    const struct { const char* text; const char* url; } cases[] = {
        {"http://www.qzware.com/a?b=1", "http://www.qzware.com/a?b=1"},
        {"  HTTPS://example.com  ", "https://example.com"},
        {"mailto:shop@example.com", "mailto:shop@example.com"},
        {"www.qzware.com", "http://www.qzware.com"},
        {"", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://example.com", nullptr},
        {"mailto:", nullptr},
        {"http://", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"calc.exe", nullptr},
    };
    for (const auto& c : cases) {
        opened_.clear();
        const OpenResult result = Shell::OpenAddress(QString::fromUtf8(c.text));
        if (c.url) {
            EXPECT_EQ(result, OpenResult::Opened) << c.text;
            ASSERT_EQ(opened_.size(), 1u) << c.text;
            EXPECT_EQ(opened_[0], QUrl(c.url)) << c.text;
        } else {
            EXPECT_EQ(result, OpenResult::Refused) << c.text;
            EXPECT_TRUE(opened_.empty()) << c.text;
        }
    }
}

TEST_F(ShellTest, PlainDocumentsAndFoldersInsideTheAllowedFoldersAreOpened) {
    const QString picture = Make("Image/sub/封面.jpg");
    EXPECT_EQ(Shell::OpenDocument(picture, allowed_), OpenResult::Opened);
    EXPECT_EQ(Shell::OpenDocument(dir_.filePath("Image/sub"), allowed_), OpenResult::Opened);
    EXPECT_EQ(Shell::OpenDocument(QString(picture).replace(u'/', u'\\'), allowed_), OpenResult::Opened);
    ASSERT_EQ(opened_.size(), 3u);
    // The opener receives the canonical path, with links resolved, so the expected URL is built
    // the same way. The temporary folder may itself lie behind a link.
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QFileInfo(picture).canonicalFilePath()));
}

TEST_F(ShellTest, ProgramsScriptsAndOutsidersAreRefused) {
    const QString outside = Make("Outside/secret.txt");
    // Both links lie inside the allowed folder by name but lead out of it, so comparing the path
    // texts alone would let them through.
    QFile::link(outside, dir_.filePath("Image/link.txt"));
    QFile::link(dir_.filePath("Outside"), dir_.filePath("Image/linkdir"));
    Make("Outside/in-linked-dir.txt");
    // The files differ in what gives them away: the extension in either letter case, the execute
    // bit alone on notes.txt, or just the leading "#!" in script. The rest lie outside, are
    // missing, or have no path.
    const QString refused[] = {
        Make("Image/run.sh"),
        Make("Image/start.desktop"),
        Make("Image/setup.EXE"),
        Make("Image/go.bat"),
        Make("Image/tool", "\x7f" "ELF", QFile::ExeOwner),
        Make("Image/notes.txt", "text", QFile::ExeOwner),
        Make("Image/script", "#!/bin/sh\nrm -rf ~\n"),
        outside,
        dir_.filePath("Image/../Outside/secret.txt"),
        dir_.filePath("Image/link.txt"),
        dir_.filePath("Image/linkdir/in-linked-dir.txt"),
        dir_.filePath("Image/missing.jpg"),
        dir_.filePath("Outside"),
        QString(),
    };
    for (const QString& path : refused) EXPECT_EQ(Shell::OpenDocument(path, allowed_), OpenResult::Refused) << qPrintable(path);
    // An ordinary text file is still refused when the list of allowed folders is empty: no folders
    // means nothing is allowed, not everything.
    EXPECT_EQ(Shell::OpenDocument(Make("Image/ok.txt"), {}), OpenResult::Refused);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ShellTest, AFailingDesktopIsReported) {
    // The fixture's opener would report success, so the Failed result also shows that the scope
    // opened last is the one in force.
    Shell::OpenerScope failing([](const QUrl&) { return false; });
    EXPECT_EQ(Shell::OpenAddress("http://example.com"), OpenResult::Failed);
}

}  // namespace
