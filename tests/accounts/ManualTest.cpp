// The shipped manual as a clerk meets it: every link and picture is there,
// every window of the program has a page for F1, each page names the window
// it describes, and a browser reaches every page from the contents in two
// clicks.
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include "accounts/mdlHelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

QString ManualFileText(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString HelpFolder() { return QFileInfo(TestFolders::Shipped("Help/index.html")).absolutePath(); }

QStringList CapturedNames(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const auto& m : pattern.globalMatch(text)) found << m.captured(1);
    return found;
}

QStringList PageLinks(const QString& page) {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    return CapturedNames(ManualFileText(HelpFolder() + u'/' + page), href);
}

TEST(Manual, EveryLinkAndPictureOfTheManualExists) {
    const QString folder = HelpFolder();
    static const QRegularExpression target(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GT(pages.size(), 10);
    for (const QString& page : pages)
        for (const QString& file : CapturedNames(ManualFileText(folder + u'/' + page), target))
            EXPECT_TRUE(QFileInfo::exists(folder + u'/' + file)) << page.toStdString() << " → " << file.toStdString();
}

TEST(Manual, ABrowserReachesEveryPageFromTheContentsInTwoClicks) {
    QSet<QString> reached{QStringLiteral("index.html")};
    for (const QString& first : PageLinks(QStringLiteral("index.html"))) {
        reached.insert(first);
        for (const QString& second : PageLinks(first)) reached.insert(second);
    }
    for (const QString& page : QDir(HelpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

// Each page F1 opens shows a window it describes, pictured on the demo shop.
TEST(Manual, EveryPageOfTheF1TableShowsAPicture) {
    static const QRegularExpression picture(QStringLiteral("<img src=\"pictures/[^\"]+\\.png\""));
    QSet<QString> pages;
    for (const auto& entry : mdlSystem::HelpPages()) pages.insert(entry.second);
    ASSERT_GT(pages.size(), 15);
    for (const QString& page : pages)
        EXPECT_TRUE(picture.match(ManualFileText(HelpFolder() + u'/' + page + QStringLiteral(".html"))).hasMatch())
            << page.toStdString() << " shows no picture";
}

// The windows the program opens: those the dispatcher is told to open and
// every window or dialog that names itself. A prompt or picker that serves
// any window takes the page of the window it was opened over.
QSet<QString> ProgramWindows() {
    static const QRegularExpression opener(QStringLiteral("RegisterWindowOpener(?:For)?\\(QStringLiteral\\(\"(\\w+)\""));
    static const QRegularExpression named(QStringLiteral("kWindow = QStringLiteral\\(\"(\\w+)\""));
    static const QRegularExpression window(QStringLiteral("setObjectName\\(QStringLiteral\\(\"((?:dlg|frm)\\w+)\""));
    const QSet<QString> servingAny{QStringLiteral("dlgInput"), QStringLiteral("dlgInputDate"), QStringLiteral("dlgTree")};
    QSet<QString> windows;
    QDirIterator it(TestDb::SourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = ManualFileText(it.next());
        for (const auto* pattern : {&opener, &named, &window})
            for (const QString& name : CapturedNames(text, *pattern))
                if (!servingAny.contains(name)) windows.insert(name);
    }
    return windows;
}

TEST(Manual, EveryWindowOfTheProgramHasAPageForF1) {
    QHash<QString, QString> table;
    for (const auto& [window, page] : mdlSystem::HelpPages()) table.insert(window, page);
    const QSet<QString> windows = ProgramWindows();
    ASSERT_GT(windows.size(), 40);
    for (const QString& window : windows) {
        ASSERT_TRUE(table.contains(window)) << window.toStdString() << " has no page in the F1 table";
        EXPECT_TRUE(QFileInfo::exists(HelpFolder() + u'/' + table.value(window) + QStringLiteral(".html")))
            << window.toStdString();
    }
}

// Each page names the windows it describes by their captions, so that a
// clerk who pressed F1 sees the window's own name.
TEST(Manual, EachPageNamesItsWindowsCaptions) {
    const struct {
        const char* page;
        std::initializer_list<const char*> captions;
    } pages[] = {
        {"workbench", {"导航窗口"}},
        {"login", {"帐套", "登录"}},
        {"bills", {"销售出库单", "审核", "反审", "打印"}},
        {"parties", {"客户资料", "供应商", "类别维护", "类型设置"}},
        {"goods", {"商品管理"}},
        {"billlist", {"业务查找", "应收管理", "应付管理"}},
        {"reports", {"报表统计", "库存汇总表", "应收账龄"}},
        {"printing", {"打印预览", "设计"}},
        {"barcodes", {"二维码生成"}},
        {"importexport", {"导出向导", "导入记录"}},
        {"pos", {"Pos销售", "宾客支付"}},
        {"layout", {"数据字段设置", "表格设置", "单据样式设计"}},
        {"operators", {"操作员管理", "增加用户", "修改密码", "系统日志", "选择权限模板"}},
        {"options", {"系统设置", "单位资料", "界面方案"}},
        {"backup", {"数据备份", "数据恢复", "数据清理", "压缩数据库"}},
        {"server", {"连接服务器", "SysInfo.ini"}},
    };
    for (const auto& p : pages) {
        const QString text = ManualFileText(HelpFolder() + u'/' + QString::fromLatin1(p.page) + QStringLiteral(".html"));
        ASSERT_FALSE(text.isEmpty()) << p.page;
        for (const char* caption : p.captions) EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << p.page << ": " << caption;
    }
}

}  // namespace
