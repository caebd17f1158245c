// The save dialog of a file extension, and a read-only file chosen in it.
#include "core/AppInfo.h"
#include "grid/mdlIO.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SaveDialog, ByExtensionAndReadOnlyFiles) {
    QTemporaryDir dir;
    const QString saved = gDftPathMtl;
    gDftPathMtl = dir.path();
    const QString file = dir.filePath("价格.mtl");
    Ui::PromptScript prompts;
    prompts.ThenText(file).Then(Ui::Reply::Cancel());
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "MTL"), file);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt(dir.path() + "/", "mtl", "导出价格"), "");
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[0].kind, Ui::PromptKind::SaveFile);
    EXPECT_EQ(prompts.Asked()[0].text, "另存为...");
    EXPECT_EQ(prompts.Asked()[0].defaultText, dir.path());
    EXPECT_EQ(prompts.Asked()[0].filter, "电子表格文件(*.mtl) (*.mtl);;所有文件(*.*) (*)");
    EXPECT_EQ(prompts.Asked()[1].text, "导出价格");
    EXPECT_EQ(prompts.Asked()[1].defaultText, dir.path() + "/");
    // A read-only file: kept on No, made writable on Yes.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    prompts.ThenText(file).ThenButton(Ui::Answer::No).ThenText(file).ThenButton(Ui::Answer::Yes);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "mtl"), "");
    EXPECT_EQ(prompts.Asked()[3].text, "[" + file + "]是一个只读文件,是否强行覆盖它?");
    EXPECT_EQ(prompts.Asked()[3].icon, Ui::Icon::Question);
    EXPECT_FALSE(QFile::permissions(file) & QFileDevice::WriteOwner);
    EXPECT_EQ(mdlIO::ShowFileDialogByExt({}, "mtl"), file);
    EXPECT_TRUE(QFile::permissions(file) & QFileDevice::WriteOwner);
    gDftPathMtl = saved;
}
