// 计算器 and 记事本: the desktop's own programs, found on a PATH the test
// writes, started without a shell; none installed gives a clear warning.
#include "SysDbFixture.h"
#include "core/StartupGlobals.h"
#include "core/ToolLauncher.h"
#include "core/clsIniFile.h"
#include "platform/os/DesktopTools.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using Os::DesktopTools::Tool;

// A PATH of the test's own folders, the real one back afterwards.
class ScriptedPath {
public:
    ScriptedPath() : saved_(qgetenv("PATH")) {
        QDir(dir_.path()).mkpath("a");
        QDir(dir_.path()).mkpath("b");
        qputenv("PATH", (Folder("a") + ':' + Folder("b")).toLocal8Bit());
    }
    ~ScriptedPath() { qputenv("PATH", saved_); }
    QString Folder(const QString& name) const { return dir_.filePath(name); }
    // A program that writes its name into "<its path>.out" when started.
    QString Install(const QString& folder, const QString& name, bool executable = true) const {
        const QString path = Folder(folder) + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho started > \"$0.out\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | (executable ? QFile::ExeOwner : QFile::Permissions()));
        return path;
    }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

TEST(DesktopTools, TheSettingComesFirstThenTheUsualProgramsInTheirOrder) {
    ScriptedPath path;
    EXPECT_EQ(Os::DesktopTools::Find(Tool::Calculator), QString()) << "nothing installed";
    const QString xcalc = path.Install("a", "xcalc");
    path.Install("a", "galculator", false);  // not executable: not a program
    EXPECT_EQ(Os::DesktopTools::Find(Tool::Calculator), xcalc);
    const QString galculator = path.Install("b", "galculator");
    EXPECT_EQ(Os::DesktopTools::Find(Tool::Calculator), galculator) << "galculator comes before xcalc";
    EXPECT_EQ(Os::DesktopTools::Find(Tool::TextEditor), QString()) << "a calculator is no text editor";
    const QString own = path.Install("b", "my-calc");
    const struct {
        QString named, found;
    } settings[] = {
        {"my-calc", own},           // a name on the PATH
        {own, own},                 // a full path
        {" my-calc ", own},         // blanks around it
        {"missing-calc", galculator},  // not installed: the usual ones
        {path.Folder("a") + "/galculator", galculator},  // not executable
    };
    for (const auto& s : settings) EXPECT_EQ(Os::DesktopTools::Find(Tool::Calculator, s.named), s.found) << s.named.toStdString();
}

TEST(DesktopTools, TheToolCommandsStartTheProgramOrSayNoneIsInstalled) {
    SysDbTest::ProgramFolder folder;
    gIniFile.SpecifyIni(folder.BinData("SysInfo.ini"), true);
    ScriptedPath path;
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        mdlSystem::RunDesktopTool(1026);
        mdlSystem::RunDesktopTool(1185);
        ASSERT_EQ(prompts.AskedTexts().size(), 2);
        EXPECT_TRUE(prompts.AskedTexts().at(0).startsWith("没有找到可以启动的计算器程序（已查找：gnome-calculator、"));
        EXPECT_TRUE(prompts.AskedTexts().at(0).contains("CalcProgram"));
        EXPECT_TRUE(prompts.AskedTexts().at(1).startsWith("没有找到可以启动的文本编辑器程序（已查找：gedit、"));
        EXPECT_EQ(prompts.Asked().at(0).icon, Ui::Icon::Warning);
    }
    // Installed: started as it is, nothing asked.
    const QString editor = path.Install("a", "mousepad");
    const QString own = path.Install("b", "shop-calc");
    gIniFile.WriteString("SysInfo", "CalcProgram", "shop-calc");
    Ui::PromptScript none;
    QStringList started;
    {
        Os::DesktopTools::StarterScope recorder([&](const QString& program) {
            started << program;
            return true;
        });
        mdlSystem::RunDesktopTool(1026);
        mdlSystem::RunDesktopTool(1185);
        mdlSystem::RunDesktopTool(1030);  // not one of them
    }
    EXPECT_EQ(started, (QStringList{own, editor}));
    // And for real: the program runs.
    mdlSystem::RunDesktopTool(1185);
    QFile out(editor + ".out");
    for (int i = 0; i < 200 && !(out.exists() && out.size() > 0); ++i) QThread::msleep(25);
    EXPECT_TRUE(out.exists()) << "mousepad was not started";
    EXPECT_TRUE(none.Asked().empty());
    gIniFile.SpecifyIni({});
}

}  // namespace
