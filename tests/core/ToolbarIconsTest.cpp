// Toolbar pictures by button key, the asset list's toolbars and the tool program.
#include "SysDbFixture.h"
#include "core/ToolLauncher.h"
#include "core/ToolbarIcons.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QThread>
#include <QToolBar>

namespace {

TEST(ToolbarIcons, EveryKeyHasAPictureAndKeylessButtonsGetNone) {
    EXPECT_EQ(ToolbarIcons::Keys().size(), 64);
    for (const QString& key : ToolbarIcons::Keys()) EXPECT_FALSE(ToolbarIcons::ForKey(key).isNull()) << key.toStdString();
    QToolBar toolbar;
    QAction* save = toolbar.addAction("保存");
    save->setObjectName("Save");
    QAction* separator = toolbar.addSeparator();
    separator->setObjectName("Save");
    QAction* keyless = toolbar.addAction("无键");
    QAction* unknown = toolbar.addAction("别的");
    unknown->setObjectName("NoSuchKey");
    mdlSystem::SetToolbarIcons(&toolbar);
    EXPECT_FALSE(save->icon().isNull());
    EXPECT_TRUE(separator->icon().isNull());
    EXPECT_TRUE(keyless->icon().isNull());
    EXPECT_TRUE(unknown->icon().isNull());
}

TEST(ToolbarIcons, OnlyTheAssetListChangesItsToolbars) {
    for (int gridType : {5075, 5076}) {
        QToolBar first, second;
        first.addAction("新增")->setObjectName("AddNew");
        first.addAction("修改")->setObjectName("Edit");
        for (const char* key : {"Add", "AddLike", "Del", "DelNull"}) second.addAction(key)->setObjectName(key);
        mdlSystem::AddAssetToolbarItems(gridType, &first, &second);
        QStringList keys;
        for (QToolBar* bar : {&first, &second})
            for (QAction* a : bar->actions()) keys << a->objectName();
        if (gridType == 5076) {
            EXPECT_EQ(keys, (QStringList{"ZCJT", "Edit", "Del"}));
            EXPECT_EQ(first.actions().at(0)->text(), "资产计提");
        } else {
            EXPECT_EQ(keys, (QStringList{"AddNew", "Edit", "Add", "AddLike", "Del", "DelNull"}));
        }
    }
}

TEST(ToolLauncher, TheCommandsNumbersAndTheMissingProgram) {
    const std::pair<int, int> numbers[] = {{1104, 1}, {1027, 2}, {1030, 3}, {1028, 4}, {1160, 5}, {1105, 0}};
    for (const auto& [id, number] : numbers) EXPECT_EQ(mdlSystem::ToolArgument(id), number) << id;
    SysDbTest::ProgramFolder folder;
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlSystem::RunToolExe(1104);
    mdlSystem::RunToolExe(1105);  // whatever the command
    const QString message = "文件[" + folder.Bin() + "/QzTool]丢失，请重装或者修复后再运行！";
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{message, message}));
    EXPECT_EQ(prompts.Asked().at(0).icon, Ui::Icon::Warning);
}

TEST(ToolLauncher, APresentProgramStartsWithTheCommandsNumber) {
    SysDbTest::ProgramFolder folder;
    QFile tool(mdlSystem::ToolProgramPath());
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho \"$1\" > \"$0.out\"\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Ui::PromptScript prompts;  // nothing is asked
    mdlSystem::RunToolExe(1160);
    QFile out(mdlSystem::ToolProgramPath() + ".out");
    for (int i = 0; i < 200 && !(out.exists() && out.size() > 0); ++i) QThread::msleep(25);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll().trimmed(), "5");
    EXPECT_TRUE(prompts.Asked().empty());
}

}  // namespace
