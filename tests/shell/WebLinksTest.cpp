// Web links: addresses and our own documents open, nothing that could run a
// program does; the caller's text comes back trimmed.
#include "ShellTestFolder.h"
#include "platform/os/Shell.h"
#include "shell/WebLinks.h"

namespace {

// The scope's lambda records each URL it is handed, so the tests can compare what was opened. The
// list is declared before the scope and so outlives it.
class WebLinksTest : public ShellTestFolder {
protected:
    QStringList opened;
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url.toString();
        return true;
    }};
};

TEST_F(WebLinksTest, AddressesOpenTrimmedAndTheCallerKeepsTheTrimmedText) {
    // GoWebURL changes its argument in place, so the text needs a named variable.
    QString web = QStringLiteral("  https://www.ostrel.example/help  ");
    mdlSystem::GoWebURL(web);
    EXPECT_EQ(web, QStringLiteral("https://www.ostrel.example/help"));
    QString mail = QStringLiteral("mailto:service@ostrel.example ");
    mdlSystem::GoWebURL(mail);
    EXPECT_EQ(opened, QStringList({"https://www.ostrel.example/help", "mailto:service@ostrel.example"}));
    EXPECT_EQ(ErrorLogLines(), 0);
}

TEST_F(WebLinksTest, DocumentsOfOurFoldersOpen) {
    const QString doc = WriteFile(QStringLiteral("说明.txt"), "book shop");
    QString text = doc;
    mdlSystem::GoWebURL(text);
    // Stops the test here when nothing was opened, since the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("file://")));
}

TEST_F(WebLinksTest, ProgramsScriptsAndForeignPlacesAreRefusedAndLogged) {
    // The script lies in the same folder as the text document that opens in the test above, so the
    // folder alone does not admit a file.
    const QString script = WriteFile(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    const QStringList refused = {
        QStringLiteral("/bin/sh"),       QStringLiteral("file:///bin/sh"), QStringLiteral("javascript:alert(1)"),
        QStringLiteral("ftp://x.example/a"), script,                       QStringLiteral("/etc/passwd"),
    };
    // Each entry is copied because GoWebURL needs a text it can modify and the list is const.
    for (QString text : refused) mdlSystem::GoWebURL(text);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
    // Every refusal writes exactly one line, six for this list.
    EXPECT_EQ(ErrorLogLines(), refused.size());
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("GoWebURL")));
}

// Text that trims to nothing is neither opened nor refused, so the log stays empty too.
TEST_F(WebLinksTest, AnEmptyTextDoesNothing) {
    QString blank = QStringLiteral("   ");
    mdlSystem::GoWebURL(blank);
    EXPECT_EQ(blank, QString());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(ErrorLogLines(), 0);
}

}  // namespace
