#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class dlgOrder : public QDialog {};
class clsMtl {
public:
    virtual ~clsMtl() = default;
};

// A program folder of its own for each test, with or without its "Log" folder.
class LogFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        App::SetPath(dir_.path());
        QDir(dir_.path()).mkdir(QStringLiteral("Log"));
        App::SetVersion({2, 3, 15});
    }
    void TearDown() override {
        App::SetPath(QString());
        App::SetVersion({});
    }
    QString logText(const QString& name) const {
        QFile f(dir_.path() + QStringLiteral("/Log/") + name);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    QTemporaryDir dir_;
};

TEST_F(LogFolderTest, ErrorLineHasTheDocumentedForm) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    mdlFile::WriteErrLog("mdlIndex", QStringLiteral("LoadIndex"), QString(), QStringLiteral("X"),
                         ErrorInfo{5, QStringLiteral("desc")});
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QRegularExpression form(QString::fromUtf16(
        uR"(^Ostrel图书销售管理\.Ver:2\.3\.15 (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) mdlIndexLoadIndex\(\) Err\(5\):X\r\n$)"));
    const QRegularExpressionMatch m = form.match(logText(QStringLiteral("ErrorOper.log")));
    ASSERT_TRUE(m.hasMatch()) << logText(QStringLiteral("ErrorOper.log")).toStdString();
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after) << m.captured(1).toStdString();
}

QString sourcePartOf(const QString& line) {
    // The part after the date and time.
    return line.section(u' ', 3);
}

TEST_F(LogFolderTest, SourcesMessagesAndLineEnds) {
    dlgOrder dialog;
    clsMtl mtl;
    mdlFile::WriteErrLog(&dialog, QStringLiteral("SaveOrder"), QStringLiteral("id=3"), QStringLiteral("m"),
                         ErrorInfo{91, QStringLiteral("d")});
    mdlFile::WriteErrLog(&mtl, QStringLiteral("Serial"), QString(), QString(), ErrorInfo{3265, QStringLiteral("no column")});
    mdlFile::WriteErrLog(QStringLiteral("mdlJXC"), QStringLiteral("SaveMtls"), QStringLiteral("a\r\nb"),
                         VbError::TypeMismatch());
    const QStringList lines = logText(QStringLiteral("ErrorOper.log")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(sourcePartOf(lines[0]), "dlgOrder.SaveOrder(id=3) Err(91):m");
    EXPECT_EQ(sourcePartOf(lines[1]), "clsMtl.Serial() Err(3265): : no column");
    EXPECT_EQ(sourcePartOf(lines[2]), "mdlJXCSaveMtls(a");  // nothing is escaped
    EXPECT_EQ(lines[3], "b) Err(13):Type mismatch");
    EXPECT_EQ(lines[4], "");

    mdlFile::WriteInfoLog(&dialog, QStringLiteral("MakeBar128"), QStringLiteral("690123"), QStringLiteral("bad"));
    EXPECT_EQ(sourcePartOf(logText(QStringLiteral("LogInfo.log"))), "dlgOrder.MakeBar128(690123) Err(0):bad\r\n");
}

TEST_F(LogFolderTest, WithoutTheLogFolderNothingIsWritten) {
    ASSERT_TRUE(QDir(dir_.path() + QStringLiteral("/Log")).removeRecursively());
    mdlFile::WriteErrLog("mdlSystem", QStringLiteral("InitSysInfo"), QString(), QStringLiteral("x"));
    mdlFile::WriteInfoLog("mdlSystem", QStringLiteral("InitSysInfo"), QString(), QStringLiteral("x"));
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + QStringLiteral("/Log")));
}

// Each test sets the folder settings it relies on and answers the dialog.
class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        gDftPathWork = QStringLiteral("/work/folder");
        gDftPathBackup = QStringLiteral("/work/folder/Backup");
        gDftPathRpt = QStringLiteral("/prog/Report");
        gDftPathPhoto = QStringLiteral("/work/folder/Image");
    }
    void TearDown() override { gDftPathWork = gDftPathBackup = gDftPathRpt = gDftPathPhoto = QString(); }
    Ui::PromptScript prompts_{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_F(FileDialogTest, StartFolderTitleAndFilterOfTheKind) {
    prompts_.ThenText(QStringLiteral("/D/Backup/a.bak")).ThenText(QStringLiteral("/work/folder/x.sys"));
    EXPECT_EQ(mdlFile::ShowFileDialog(QStringLiteral("/D/Backup/"), QStringLiteral("bak")), "/D/Backup/a.bak");
    QString kind = QStringLiteral("SYS");
    EXPECT_EQ(mdlFile::ShowFileDialog(QStringLiteral("old.sys"), kind), "/work/folder/x.sys");
    EXPECT_EQ(kind, "sys");

    const auto& asked = prompts_.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, Ui::PromptKind::OpenFile);
    EXPECT_EQ(asked[0].text, QString::fromUtf16(u"选用备份文件"));
    EXPECT_EQ(asked[0].defaultText, "/D/Backup");
    EXPECT_EQ(asked[0].filter, QString::fromUtf16(u"备份文件(*.bak) (*.bak);;所有文件(*.*) (*)"));
    EXPECT_EQ(asked[1].text, QString::fromUtf16(u"打开"));
    EXPECT_EQ(asked[1].defaultText, "/work/folder");
}

TEST_F(FileDialogTest, ReportFolderUnknownKindsAndFilterForms) {
    struct Case {
        const char* path;
        const char* kind;
        const char* rptFolder;
        const char* start;
        const char16_t* title;
        const char16_t* filter;
    };
    const Case cases[] = {
        {"/else/where/t.tab", "tab", "/my/reports", "/my/reports", u"打开",
         u"报表文件(*.tab) (*.tab);;报表文件(*.rpt) (*.rpt);;所有文件(*.*) (*)"},
        {"", "FMT", "", "/prog/Report", u"打开",
         u"报表文件(*.tab) (*.tab);;报表文件(*.rpt) (*.rpt);;所有文件(*.*) (*)"},
        {"/in/a.csv", "csv", "", "/in", u"打开", u""},
        {"", "mdf", "/my/reports", "", u"打开", u""},
        {"", "xlsx", "", "/work/folder", u"电子表格文件", u"电子表格文件Excel(*.xls;*.xlsx) (*.xls *.xlsx)"},
        {"", "pic", "", "/work/folder/Image", u"选用图片文件",
         u"所有图片文件 (*.jpg *.bmp *.png *.ico *.jpeg *.gif);;所有文件(*.*) (*)"},
        {"", "picex", "", "", u"选用图片文件",
         u"所有图片文件 (*.jpg *.bmp *.png *.ico *.jpeg *.gif);;所有文件(*.*) (*)"},
        {"/x", "exe", "", "/", u"选用应用程序", u"应用程序(*.exe) (*.exe);;所有文件(*.*) (*)"},
    };
    for (const Case& c : cases) {
        prompts_.Then(Ui::Reply::Cancel());
        EXPECT_EQ(mdlFile::ShowFileDialog(QString::fromLatin1(c.path), QString::fromLatin1(c.kind), false,
                                          QString::fromLatin1(c.rptFolder)),
                  "");
        const Ui::Question& q = prompts_.Asked().back();
        EXPECT_EQ(q.defaultText, QString::fromLatin1(c.start)) << c.kind;
        EXPECT_EQ(q.text, QString::fromUtf16(c.title)) << c.kind;
        EXPECT_EQ(q.filter, QString::fromUtf16(c.filter)) << c.kind;
    }
}

TEST_F(FileDialogTest, SeveralFilesComeAsFolderAndNamesSeparatedByNul) {
    prompts_.Then(Ui::Reply::Texts({QStringLiteral("/d/a.jpg"), QStringLiteral("/d/b.jpg")}))
        .Then(Ui::Reply::Texts({QStringLiteral("/d/only.jpg")}))
        .Then(Ui::Reply::Cancel());
    EXPECT_EQ(mdlFile::ShowFileDialog(QString(), QStringLiteral("jpg"), true), QStringLiteral("/d%1a.jpg%1b.jpg").arg(QChar(0)));
    EXPECT_EQ(mdlFile::ShowFileDialog(QString(), QStringLiteral("jpg"), true), "/d/only.jpg");
    EXPECT_EQ(mdlFile::ShowFileDialog(QString(), QStringLiteral("jpg"), true), "");
    EXPECT_EQ(prompts_.Asked()[0].kind, Ui::PromptKind::OpenFiles);
}

TEST_F(FileDialogTest, FolderBrowsers) {
    prompts_.ThenText(QString::fromUtf16(u"/数据/图书")).Then(Ui::Reply::Cancel());
    EXPECT_EQ(mdlFile::BrowseFolderEx(QString::fromUtf16(u"/数据/图书")), QString::fromUtf16(u"/数据/图书"));
    EXPECT_EQ(mdlFile::BrowseFolder(QString::fromUtf16(u"选择备份目录")), "");
    EXPECT_EQ(prompts_.Asked()[0].kind, Ui::PromptKind::Folder);
    EXPECT_EQ(prompts_.Asked()[0].defaultText, QString::fromUtf16(u"/数据/图书"));
    EXPECT_EQ(prompts_.Asked()[1].text, QString::fromUtf16(u"选择备份目录"));
}

TEST(FolderHelpers, JoinAndParentPaths) {
    EXPECT_EQ(mdlFile::JoinPath(QStringLiteral("/a/"), QStringLiteral("b.txt")), "/a/b.txt");
    EXPECT_EQ(mdlFile::JoinPath(QStringLiteral("/a"), QStringLiteral("b.txt")), "/a/b.txt");
    EXPECT_EQ(mdlFile::JoinPath(QString(), QStringLiteral("b.txt")), "/b.txt");

    const std::pair<const char*, const char*> parents[] = {
        {"/a/b/", "/a"}, {"/a/b", "/a"}, {"/a", "/"}, {"/", ""}, {"name", ""}, {"//server/share", "//server"},
    };
    for (const auto& [path, parent] : parents)
        EXPECT_EQ(mdlFile::GetParentPath(QString::fromLatin1(path)), QString::fromLatin1(parent)) << path;

    App::SetPath(QStringLiteral("/opt/ostrel/Bin"));
    EXPECT_EQ(mdlFile::GetParentPath(QString()), "/opt/ostrel");
    App::SetPath(QString());
}

TEST(FolderHelpers, CreateTreesAndWriteTextFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString deep = dir.path() + QStringLiteral("/x/y/z");
    mdlFile::CreateFolderTree(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_EQ(mdlFile::JoinPathCreate(deep, QStringLiteral("w")), deep + QStringLiteral("/w"));
    EXPECT_TRUE(QFileInfo(deep + QStringLiteral("/w")).isDir());

    const QString file = dir.path() + QStringLiteral("/t.txt");
    ASSERT_TRUE(mdlFile::WriteTextFile(QStringLiteral("one"), file, false));
    ASSERT_TRUE(mdlFile::WriteTextFile(QString::fromUtf16(u"二"), file, true));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QString::fromUtf16(u"one\r\n二\r\n"));
    f.close();
    ASSERT_TRUE(mdlFile::WriteTextFile(QStringLiteral("only"), file, false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "only\r\n");

    // Below a plain file no folder can be made, and no file written.
    EXPECT_FALSE(mdlFile::WriteTextFile(QStringLiteral("x"), file + QStringLiteral("/sub/t.txt"), false));
    try {
        mdlFile::CreateFolderTree(file + QStringLiteral("/sub"));
        FAIL() << "no error raised";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbErr::PathFileAccess);
    }
}

}  // namespace
