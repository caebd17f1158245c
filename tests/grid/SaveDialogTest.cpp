// The save dialog of a file extension: its filter and start folder by the
// extension, the proposed name, the default extension, and a read-only
// file chosen in it.
#include "core/AppInfo.h"
#include "grid/mdlIO.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Folders {
    Folders() {
        saved = {gDftPathWork, gDftPathOutput, gDftPathRpt, gDftPathBackup, gDftPathMtl};
        gDftPathWork = "/w";
        gDftPathOutput = "/o";
        gDftPathRpt = "/r";
        gDftPathBackup = "/b";
        gDftPathMtl = "/m";
    }
    ~Folders() {
        gDftPathWork = saved[0];
        gDftPathOutput = saved[1];
        gDftPathRpt = saved[2];
        gDftPathBackup = saved[3];
        gDftPathMtl = saved[4];
    }
    QStringList saved;
};

Ui::PromptScript Strict() {
    return Ui::PromptScript([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
}

}  // namespace

TEST(SaveDialog, TheExtensionChoosesFilterAndFolderAndThePathTheStart) {
    Folders folders;
    const struct {
        QString path, ext, start, filter;
    } cases[] = {
        {"", "grd", "/w", "设计样式文件(*.grd) (*.grd);;所有文件(*.*) (*)"},
        {"", "mdb", "/w", "Access数据库(*.mdb) (*.mdb);;所有文件(*.*) (*)"},
        {"", "csv", "/o", "电子表格文件(*.csv) (*.csv);;所有文件(*.*) (*)"},
        {"", "xlsx", "/o", "电子表格文件(*.xlsx) (*.xlsx);;所有文件(*.*) (*)"},
        {"", "rpt", "/r", "报表文件(*.tab) (*.tab);;报表文件(*.rpt) (*.rpt);;所有文件(*.*) (*)"},
        {"", "bak", "/b", "备份文件(*.bak) (*.bak);;所有文件(*.*) (*)"},
        {"", "bmp", "/b", "位图文件(*.bmp) (*.bmp);;所有文件(*.*) (*)"},
        {"", "txt", "/b", "文本文件(*.txt) (*.txt);;所有文件(*.*) (*)"},
        {"", "mtl", "/m", "电子表格文件(*.mtl) (*.mtl);;所有文件(*.*) (*)"},
        // A capital extension takes the same row.
        {"", "TAB", "/r", "报表文件(*.tab) (*.tab);;报表文件(*.rpt) (*.rpt);;所有文件(*.*) (*)"},
        // A path ending in "/" is a folder without a name; a bare name opens in the row's folder.
        {"/x/y/", "csv", "/x/y", "电子表格文件(*.csv) (*.csv);;所有文件(*.*) (*)"},
        {"客户资料", "xlsx", "/o/客户资料", "电子表格文件(*.xlsx) (*.xlsx);;所有文件(*.*) (*)"},
        {"/x/报表", "csv", "/x/报表", "电子表格文件(*.csv) (*.csv);;所有文件(*.*) (*)"},
        // Another extension: no filter, the start only as the caller gives it.
        {"名称", "doc", "名称", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.path + " " + c.ext).toStdString());
        Ui::PromptScript prompts = Strict();
        prompts.Then(Ui::Reply::Cancel());
        EXPECT_EQ(mdlIO::ShowFileDialogByExt(c.path, c.ext), "");
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(prompts.Asked()[0].kind, Ui::PromptKind::SaveFile);
        EXPECT_EQ(prompts.Asked()[0].text, "另存为...");
        EXPECT_EQ(prompts.Asked()[0].defaultText, c.start);
        EXPECT_EQ(prompts.Asked()[0].filter, c.filter);
    }
}

TEST(SaveDialog, ANameWithoutExtensionGetsTheCallersAndReadOnlyFilesAreAsked) {
    QTemporaryDir dir;
    const QString file = dir.filePath("价格.mtl");
    Ui::PromptScript prompts = Strict();
    prompts.ThenText(dir.filePath("价格")).ThenText(file);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "MTL", "导出价格"), dir.filePath("价格.MTL"));
    EXPECT_EQ(prompts.Asked()[0].text, "导出价格");
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "mtl"), file);
    // A read-only file: kept on No, made writable on Yes.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    prompts.ThenText(file).ThenButton(Ui::Answer::No).ThenText(file).ThenButton(Ui::Answer::Yes);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "mtl"), "");
    EXPECT_EQ(prompts.Asked()[3].text, "[" + file + "]是一个只读文件,是否强行覆盖它?");
    EXPECT_EQ(prompts.Asked()[3].icon, Ui::Icon::Question);
    EXPECT_EQ(prompts.Asked()[3].buttons, Ui::Buttons::YesNo);
    EXPECT_FALSE(QFile::permissions(file) & QFileDevice::WriteOwner);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "mtl"), file);
    EXPECT_TRUE(QFile::permissions(file) & QFileDevice::WriteOwner);
}
