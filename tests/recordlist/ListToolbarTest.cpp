// The top toolbars of the demo customer list: their buttons, the rights of
// export and 删空, moving rows and their order numbers, and the keys that
// lead to windows this program leaves to others.
#include "ListFixture.h"

#include "core/AppInfo.h"
#include "platform/db/DbLink.h"
#include "shell/WindowRequest.h"
#include "support/ExportWizardAnswer.h"
#include "support/TestProgramFolder.h"
#include "support/TestRights.h"
#include "users/mdlPermission.h"
#include "platform/treeview/TreeView.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolBar>

namespace {

class ListToolbarTest : public ListFixture {
protected:
    void Click(const QString& key) { window->treeGroup_NodeClick(window->treeGroup->Find(key)); }
    void Press(QToolBar* bar, const char* key) {
        QAction* button = window->Button(bar, QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        window->tbrTop_ButtonClick(0, button);
    }
    QStringList Visible(QToolBar* bar) const {
        QStringList keys;
        for (QAction* a : bar->actions())
            if (a->isVisible() && !a->isSeparator() && !a->objectName().isEmpty()) keys << a->objectName();
        return keys;
    }
    int OrderNo(const QString& id) { return Count("Select OrderNo From Pub_Customer Where ID=" + id); }
};

TEST_P(ListToolbarTest, ThePlainListShowsItsEverydayButtons) {
    Loaded(2);
    EXPECT_EQ(Visible(window->tbrTop1), QStringList({"Add", "AddLike", "Edit", "Delete", "DelNull", "Top", "Up", "Down",
                                                     "Bottom", "Import", "Export", "Exit"}));
    EXPECT_EQ(Visible(window->tbrTop0), QStringList({"SearchOrder", "ReCode"}));
    EXPECT_EQ(Visible(window->tbrTop2), QStringList({"Find", "AdvSql"}));
    EXPECT_EQ(Visible(window->tbrTop3), QStringList({"AdvSqlFind"}));
    QAction* find = window->Button(window->tbrTop2, "Find");
    ASSERT_NE(find->menu(), nullptr);
    EXPECT_EQ(find->menu()->actions().value(0)->text(), "高级查询");
}

TEST_P(ListToolbarTest, ExportNeedsItsOwnRightAndTheOperatorRights) {
    const QString file = home.filePath("customers.csv");
    const QString operatorRights = QStringLiteral("用户张三需要有操作员管理权限,才能导出数据！\r\r"
                                                  "您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");
    const struct {
        int command, oper;
        QString told;
    } cases[] = {{1133, 7, mdlSystem::OperDeniedMessage()}, {1073, 7, operatorRights}, {1249, 1, operatorRights}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        TestRights::Deny(c.command, c.oper);
        Loaded(2);
        Click("3K");
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Press(window->tbrTop1, "Export");
        EXPECT_EQ(prompts.AskedTexts(), QStringList({c.told}));
        EXPECT_FALSE(QFile::exists(file));
    }
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::No);
    TestModals modals;
    AnswerExportWizard(modals, 2, file);
    Press(window->tbrTop1, "Export");
    EXPECT_EQ(prompts.Pending(), 0u);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains("文三路小学"));
}

TEST_P(ListToolbarTest, TheListComesBackFromTheDatabaseFileItWasExportedTo) {
    ASSERT_TRUE(QDir().mkpath(home.filePath("Bin/Data")));
    ASSERT_TRUE(QFile::copy(TestFolders::Shipped("Data/tmpqz.sys"), home.filePath("Bin/Data/tmpqz.sys")));
    App::SetPath(home.filePath("Bin"));
    Loaded(2);
    const QString customers = "Select Count(*) From Pub_Customer";
    const int before = Count(customers);
    const QString file = home.filePath("客户资料.sys");
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::No);
        TestModals modals;
        AnswerExportWizard(modals, 1, file);
        Press(window->tbrTop1, "Export");
    }
    QMenu* imports = window->Button(window->tbrTop1, "Import")->menu();
    ASSERT_NE(imports, nullptr);
    ASSERT_EQ(imports->actions().size(), 2);
    const auto choose = [&](int entry, std::initializer_list<Ui::Answer> answers) {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenText(file);
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        window->tbrTop_ButtonMenuClick(1, imports->actions()[entry]);
        EXPECT_EQ(prompts.Pending(), 0u);
    };
    choose(0, {Ui::Answer::Ok});
    EXPECT_EQ(Count(customers), 2 * before);
    EXPECT_EQ(Column("Name").count("文三路小学"), 2) << "the list shows what came in";
    choose(1, {Ui::Answer::Ok, Ui::Answer::Ok});
    EXPECT_EQ(Count(customers), before);
    App::SetPath({});
}

TEST_P(ListToolbarTest, DeletingTheEmptyRowsNeedsTheDeleteRight) {
    Exec("Insert Into Pub_Customer (ID, Code, Name, GroupID, OrderNo) Values (31, 'C031', '', 3, 31)");
    Loaded(2);
    Click("3K");
    TestRights::Deny(window->GetMsgID(), 4);
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Press(window->tbrTop1, "DelNull");
        EXPECT_EQ(prompts.AskedTexts(), QStringList({mdlSystem::OperDeniedMessage()}));
    }
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=31"), 1);
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    Press(window->tbrTop1, "DelNull");
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=31"), 0);
    EXPECT_FALSE(Column("ID").contains("31"));
}

TEST_P(ListToolbarTest, MovedRowsRewriteEveryOrderNumber) {
    Exec("Update Pub_Customer Set OrderNo=0");
    Loaded(2);
    Click("3K");
    const int fixed = window->grdPage->FixedRows();
    const QStringList before = Column("ID");
    const struct {
        const char* key;
        int from, to;  // data rows, counted from 0; -1 the last
    } moves[] = {{"Up", 2, 1}, {"Pre", 0, 0}, {"First", 0, 0}, {"Bottom", 1, -1}, {"Next", -1, -1}, {"Top", -1, 0}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.key);
        const int last = window->grdPage->Rows() - 1;
        const int from = m.from < 0 ? last : fixed + m.from, to = m.to < 0 ? last : fixed + m.to;
        const QString moved = window->grdPage->TextMatrix(from, window->grdPage->ColIndex("ID"));
        window->grdPage->SetRow(from);
        Press(window->tbrTop1, m.key);
        EXPECT_EQ(window->grdPage->TextMatrix(to, window->grdPage->ColIndex("ID")), moved);
        const QStringList ids = Column("ID");
        for (int i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(OrderNo(ids[i]), fixed + i) << ids[i].toStdString();
            EXPECT_EQ(window->grdPage->TextMatrix(fixed + i, 0), QString::number(i + 1));
        }
    }
    EXPECT_EQ(Column("ID").size(), before.size());
}

TEST_P(ListToolbarTest, MovingRowsNeedsTheEditRight) {
    Exec("Update Pub_Customer Set OrderNo=0");
    Loaded(2);
    Click("3K");
    TestRights::Deny(window->GetMsgID(), 3);
    const QStringList before = Column("ID");
    for (const char* key : {"Top", "Up", "Down", "Bottom"}) {
        SCOPED_TRACE(key);
        window->grdPage->SetRow(window->grdPage->FixedRows() + 1);
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Press(window->tbrTop1, key);
        EXPECT_EQ(prompts.Pending(), 0u);
        EXPECT_EQ(Column("ID"), before);
    }
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where OrderNo<>0"), 0);
}

TEST_P(ListToolbarTest, AMoveThatCannotBeStoredIsToldAndUndone) {
    Loaded(2);
    Click("3K");
    const QStringList before = Column("ID");
    window->mstrTableName = "Pub_Nothing";
    window->grdPage->SetRow(window->grdPage->FixedRows() + 1);
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    Press(window->tbrTop1, "Up");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("新的序号未能保存："));
    EXPECT_EQ(Column("ID"), before);
    EXPECT_FALSE(gDbAdo->InTransaction());
}

TEST_P(ListToolbarTest, KeysOfWindowsOthersProvideAskForThem) {
    Loaded(2);
    QStringList asked;
    mdlNav::WindowOpenerScope opener([&asked](const mdlNav::WindowRequest& r) {
        asked << r.window + ":" + (r.calls.isEmpty() ? QString() : r.calls.first().name);
    });
    Press(window->tbrTop0, "PrintPreview");
    Press(window->tbrTop1, "Design");
    Press(window->tbrTop1, "Import");
    EXPECT_EQ(asked, QStringList({"ShowReport:ShowReport", "dlgDBStyle:InitEx", "dlgImpData:Init"}));
    // Designing needs the execute right.
    TestRights::Deny(window->GetMsgID(), 6);
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    Press(window->tbrTop1, "Design");
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"您没有权限执行此项操作，需要获得相应的操作执行权限！"}));
    EXPECT_EQ(asked.size(), 3);
    // The designer's button stays hidden; 打印 shows where the list's grid
    // type prints (not this one).
    EXPECT_FALSE(window->Button(window->tbrTop1, "Design")->isVisible());
    EXPECT_FALSE(window->Button(window->tbrTop0, "PrintPreview")->isVisible());
}

TEST_P(ListToolbarTest, UnknownKeysAndTheInertButtonsDoNothing) {
    Loaded(2);
    Click("3K");
    const QStringList rows = Column("ID");
    Ui::PromptScript prompts = StrictPrompts();
    QAction unknown;
    unknown.setObjectName("NoSuchKey");
    window->tbrTop_ButtonClick(1, &unknown);
    window->tbrTop_ButtonClick(1, nullptr);
    for (const char* key : {"Audit", "Cancel", "UnAudit"}) Press(window->tbrTop1, key);
    QAction* printSet = window->Button(window->tbrTop0, "PrintPreview")->menu()->actions().value(0);
    ASSERT_NE(printSet, nullptr);
    window->tbrTop_ButtonMenuClick(0, printSet);
    EXPECT_EQ(Column("ID"), rows);
    EXPECT_TRUE(prompts.Asked().empty());
}

OSTREL_ON_EVERY_ENGINE(ListToolbarTest);

}  // namespace
