/*
 * Runs the add, delete, hide and rename commands on a tree of groups and compares the tree with
 * the table Grp afterwards. A test stores its groups, loads the tree, selects a node and queues
 * the answers for dialogs and prompts before it calls the command, since the command asks while it
 * runs. After a refused or failed command both rows and nodes have to be as before. A node's key
 * is the group's ID followed by K, so 10K is the node of row 10.
 */
#include "TreeFixture.h"

#include "trees/GroupSql.h"
#include "trees/GroupTreeEdit.h"
#include "support/RefusedUpdates.h"

namespace {

using namespace mdlIndex;

// Compared with startsWith, so only the beginning of the message is fixed. It contains the user
// name that SetUp puts in gUserName.
const QString kDenied = QStringLiteral("用户张三没有对该操作的权限，请联系管理员为您开通权限！");

class EditTest : public TreeDbTest {
protected:
    // 图书 (5, top) > 文学 (6) > 小说 (8); 图书 > 少儿 (7); 文具 (9, top).
    void BookGroups() {
        // The highest ID here is 9, so the tests expect the next group stored to be 10 and the one
        // after it 11. The last argument is the path from the top down to the group itself, each
        // ID after a comma: 小说 has ,5,6,8.
        Group(5, 0, "图书", 1, "01", ",5");
        Group(6, 5, "文学", 0, "0101", ",5,6");
        Group(7, 5, "少儿", 1, "0102", ",5,7");
        Group(8, 6, "小说", 0, "010101", ",5,6,8");
        Group(9, 0, "文具", 2, "02", ",9");
        LoadTop();
        // Opening 图书 brings in 6K and 7K only. 6K still holds its placeholder and 8 is not in the
        // tree yet, which several tests rely on.
        Node("5K")->SetExpanded(true);
    }
};

TEST_P(EditTest, EmptyTreeGetsItsRootWithoutDialog) {
    auto prompts = StrictPrompts();
    IndexAdd(tv, db.Link(), 1);
    EXPECT_EQ(Rows("Name='所有' And ParentID=0 And Code=''"), 1);
    ASSERT_EQ(ChildKeys(nullptr), QStringList{"1K"});
    EXPECT_EQ(Node("1K")->Text(), "所有");
    EXPECT_EQ(Node("1K")->Tag.toInt(), 0);
}

TEST_P(EditTest, AddBelowWritesPathOrderAndNode) {
    BookGroups();
    Select("5K");
    Ui::ModalScript modals;
    QStringList presets;
    modals.Then("dlgInputDB", FillCodeAndName("0103", "教辅", &presets));
    auto prompts = StrictPrompts();
    IndexAdd(tv, db.Link(), 1);
    // The list is filled when the dialog opens, so it can be read only after IndexAdd. The code
    // field starts with the parent's code, 01.
    EXPECT_EQ(presets, QStringList({"分组维护", "01", ""}));
    EXPECT_EQ(Cell("ParentID", 10).toInt(), 5);
    EXPECT_EQ(Cell("Code", 10).toString(), "0103");
    EXPECT_EQ(Cell("RelKey", 10).toString(), ",5,10");
    // Numbers below a parent start at 0 and follow the tree: 6 and 7 keep 0 and 1, the new group
    // takes 2.
    for (auto [id, order] : {std::pair{6, 0}, {7, 1}, {10, 2}}) EXPECT_EQ(Cell("OrderNo", id).toInt(), order) << id;
    ASSERT_EQ(tv.SelectedItem(), Node("10K"));
    EXPECT_EQ(Node("10K")->Text(), "教辅");
    EXPECT_EQ(Node("10K")->Parent(), Node("5K"));
    EXPECT_EQ(Node("10K")->Tag.toInt(), 2);
}

// The siblings' numbers belong to the add: when they cannot be written the
// new group is neither stored nor shown, and the user is told.
TEST_P(EditTest, AnAddWhoseRenumberingFailsLeavesNoGroup) {
    BookGroups();
    Select("5K");
    // Group 7 is a sibling of the new group, and only its update is refused: the failure comes
    // from the renumbering and not from storing the new row.
    TestDb::RefuseUpdates(db.Link(), "Grp", "Old.ID = 7");
    Ui::ModalScript modals;
    modals.Then("dlgInputDB", FillCodeAndName("0103", "教辅"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    IndexAdd(tv, db.Link(), 1);
    EXPECT_EQ(Rows("Name='教辅'"), 0);
    EXPECT_EQ(ChildKeys(Node("5K")), QStringList({"6K", "7K"}));
    EXPECT_EQ(Cell("OrderNo", 7).toInt(), 1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("分组[教辅]未能增加")) << prompts.Asked()[0].text.toStdString();
}

TEST_P(EditTest, AddBesideUnderAParentNotYetOpened) {
    BookGroups();
    Select("6K");  // 文学 still carries its placeholder
    Ui::ModalScript modals;
    modals.Then("dlgInputDB", FillCodeAndName("", "诗歌"));
    IndexAdd(tv, db.Link(), 1);
    // The children of 文学 were read before the new node went in, so 8K stands first with 0 and the
    // new group takes 1.
    EXPECT_EQ(ChildKeys(Node("6K")), QStringList({"8K", "10K"}));
    EXPECT_EQ(Cell("OrderNo", 8).toInt(), 0);
    EXPECT_EQ(Cell("OrderNo", 10).toInt(), 1);
    EXPECT_EQ(Cell("RelKey", 10).toString(), ",5,6,10");

    Select("10K");
    modals.Then("dlgInputDB", FillCodeAndName("x", "散文"));
    IndexAddEx(tv, db.Link(), 0);  // beside: a further child of 文学
    EXPECT_EQ(Cell("ParentID", 11).toInt(), 6);
    EXPECT_EQ(ChildKeys(Node("6K")), QStringList({"8K", "10K", "11K"}));
}

TEST_P(EditTest, AddBelowAnUnreadGroupInATreeThatDoesNotLoadOnOpening) {
    BookGroups();
    loader = Loader::None;
    Select("6K");
    Ui::ModalScript modals;
    modals.Then("dlgInputDB", FillCodeAndName("", "诗歌"));
    IndexAdd(tv, db.Link(), 1);
    EXPECT_EQ(ChildKeys(Node("6K")), QStringList({"6K^T", "10K"}));
    EXPECT_EQ(Cell("OrderNo", 10).toInt(), 0);  // the placeholder takes no number

    // Both groups have OrderNo 0 now. The node 10K stays where it is while the placeholder goes,
    // so 8K comes after it.
    bool showCode = false;
    LoadIndex(tv, db.Link(), Node("6K"), 0, showCode);
    EXPECT_EQ(ChildKeys(Node("6K")), QStringList({"10K", "8K"}));  // the new group once

    Exec("Create Table Rec (ID Long, GroupID Long, Code Text(20), Name Text(50), OrderNo Long)");
    Exec("Insert Into Rec Values (1, 7, 'B1', '童话', 0)");
    // The leaf's key is the group's key, the record's ID and C: record 1 in group 7 becomes 7K1C.
    LoadIndexChild(tv, db.Link(), "Rec", "GroupID", Node("7K"), false, "Name");
    Select("7K1C");  // a record leaf: the group goes below the leaf's group
    modals.Then("dlgInputDB", FillCodeAndName("", "绘本"));
    IndexAdd(tv, db.Link(), 1);
    EXPECT_EQ(Cell("ParentID", 11).toInt(), 7);
    EXPECT_EQ(Node("11K")->Parent(), Node("7K"));
}

TEST_P(EditTest, AddRefusals) {
    BookGroups();
    const int rows = Rows();
    struct Case {
        const char* select;
        int type;
        QString name;      // typed into the dialog; empty text: cancel
        QString warning;   // expected message, empty: none
    } cases[] = {
        {"5K", 0, {}, QStringLiteral("该节点为根节点，不能增加同级节点！")},
        {"6K", 1, QStringLiteral("少儿"), QStringLiteral("分组[少儿]已经存在，请重新输入！")},
        {"6K", 1, QStringLiteral("   "), QStringLiteral("分组名称不能为空！")},
        {"6K", 1, {}, {}},
    };
    // In the second case 少儿 lies below 图书 while the new group would go below 文学, so a name has to
    // be unique in the whole table, not only among its siblings.
    for (const Case& c : cases) {
        Select(c.select);
        Ui::ModalScript modals;
        // The type 0 case queues no dialog, because the refusal comes before one is opened.
        if (c.type == 1) {
            if (c.name.isEmpty()) modals.ThenCancel("dlgInputDB");
            else modals.Then("dlgInputDB", FillCodeAndName("01", c.name));
        }
        Ui::PromptScript prompts;
        if (!c.warning.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        IndexAdd(tv, db.Link(), c.type);
        EXPECT_EQ(prompts.AskedTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.select;
        EXPECT_EQ(Rows(), rows);
    }
}

TEST_P(EditTest, TypedQuotesAreStoredAsTyped) {
    BookGroups();
    Select("9K");
    Ui::ModalScript modals;
    modals.Then("dlgInputDB", FillCodeAndName("a'b", "O'Reilly"));
    IndexAdd(tv, db.Link(), 1);
    EXPECT_EQ(Cell("Name", 10).toString(), "O'Reilly");
    // Put into the uniqueness test unescaped, this name would make it read Name='x' Or '1'='1',
    // which is true for each row, and the add would be refused as a duplicate.
    modals.Then("dlgInputDB", FillCodeAndName("c", "x' Or '1'='1"));
    IndexAdd(tv, db.Link(), 1);  // its uniqueness test must not match every row
    EXPECT_EQ(Cell("Name", 11).toString(), "x' Or '1'='1");
}

TEST_P(EditTest, AnIdDrawnOnTheServerHoldsOtherWritersBack) {
    // A file database lets one writer commit at a time by itself.
    if (db.DbType() != DbEngine::PostgreSQL) return;
    Group(5, 0, "图书");
    const std::unique_ptr<DbLink> other = db.Connect();
    ASSERT_TRUE(db->BeginTrans());
    // The highest ID is 5, so 6 is drawn. Other writers are held back from this call until the
    // commit, so drawing an ID and storing its row belong in one transaction.
    EXPECT_EQ(NextGroupId(db.Link(), "Grp"), 6);
    EXPECT_FALSE(other->ExecuteSql("Insert Into Grp (ID, ParentID, Name) Values (6, 0, '文具')", 1));
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_TRUE(other->ExecuteSql("Insert Into Grp (ID, ParentID, Name) Values (6, 0, '文具')", 1));
}

TEST_P(EditTest, DeleteRefusalsAndMovingRecordsToNoGroup) {
    BookGroups();
    Exec("Create Table Rec (ID Long, GroupID Long, GroupName Text(50))");
    Exec("Insert Into Rec Values (1, 7, '少儿')");
    Exec("Insert Into Rec Values (2, 6, '文学')");
    const QString notEmpty = QStringLiteral("不能删除此目录,请先删除该目录的子目录!\r\r");
    for (auto [key, warning] : {std::pair{"5K", QStringLiteral("根目录不能删除！")}, {"6K", notEmpty}}) {
        Select(key);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        IndexDelete(tv, db.Link(), "Rec");
        EXPECT_EQ(prompts.AskedTexts(), QStringList{warning});
    }
    Select("7K");
    {
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Cancel);
        IndexDelete(tv, db.Link(), "Rec");
    }
    EXPECT_EQ(Rows("ID=7"), 1);

    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    IndexDelete(tv, db.Link(), "Rec");
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"确实要删除分组：\r\r少儿吗？删除后该分组所属的信息将会转移到所有分组下！"});
    EXPECT_EQ(Rows("ID=7"), 0);
    EXPECT_EQ(Node("7K"), nullptr);
    // Record 1 belonged to the deleted group and goes to group 0; record 2 belongs to 文学 and must
    // stay with 6.
    EXPECT_EQ(db->Scalar("Select GroupID From Rec Where ID=1").toInt(), 0);
    EXPECT_EQ(db->Scalar("Select GroupID From Rec Where ID=2").toInt(), 6);

    tv.SetSelectedItem(nullptr);
    IndexDelete(tv, db.Link(), "Rec");  // nothing selected: nothing shown
}

TEST_P(EditTest, FailedDeleteKeepsNodeAndRowAndWideIdsWork) {
    Group(1, 0, "图书", 1);
    // 70000 is above 65535. Cut to 16 bits it would become 4464, and the command would miss the
    // node or the row.
    Group(70000, 1, "文学");
    LoadTop();
    Node("1K")->SetExpanded(true);
    Select("70000K");
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    IndexDelete(tv, db.Link(), "NoSuchTable");  // the second statement fails: nothing is kept of the first
    EXPECT_NE(Node("70000K"), nullptr);
    EXPECT_EQ(Rows("ID=70000"), 1);
    prompts.ThenButton(Ui::Answer::Ok);
    IndexDelete(tv, db.Link(), "");
    EXPECT_EQ(Node("70000K"), nullptr);
    EXPECT_EQ(Rows("ID=70000"), 0);
}

TEST_P(EditTest, HideTakesTheNodeOutShowKeepsIt) {
    BookGroups();
    const QString ask = QStringLiteral("确实要隐藏分组：\r\r少儿吗？隐藏后该分组所属的信息将会转移到所有分组下！");
    Select("7K");
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // The last argument is what goes into IsHide. With 0 the node stays, with 1 it leaves the tree
    // though the row stays in the table.
    IndexHide(tv, db.Link(), "", 0);
    EXPECT_NE(Node("7K"), nullptr);
    EXPECT_EQ(Cell("IsHide", 7).toInt(), 0);
    IndexHide(tv, db.Link(), "", 1);
    EXPECT_EQ(Node("7K"), nullptr);
    EXPECT_EQ(Cell("IsHide", 7).toInt(), 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({ask, ask}));

    Select("5K");
    prompts.ThenButton(Ui::Answer::Ok);
    IndexHide(tv, db.Link(), "", 1);
    EXPECT_EQ(prompts.AskedTexts().last(), "根目录不能隐藏！");
}

TEST_P(EditTest, RenameKeepsTheTreesTextFormAndTheDataTable) {
    Group(5, 0, "图书", 1, "01");
    Group(6, 5, "文学", 0, "0101");
    Exec("Create Table Rec (ID Long, GroupID Long, GroupName Text(50))");
    Exec("Insert Into Rec Values (1, 6, '文学')");
    // Group 99 does not exist, but the record carries the same group name. The rename goes by
    // GroupName and not by GroupID, which is why both records are counted at the end.
    Exec("Insert Into Rec Values (2, 99, '文学')");
    bool showCode = true;
    LoadIndex(tv, db.Link(), nullptr, 0, showCode);
    Select("5K");
    Ui::ModalScript modals;
    QStringList presets;
    modals.Then("dlgInputDB", FillCodeAndName("A1", "书籍", &presets));
    IndexReName(tv, db.Link(), "");
    EXPECT_EQ(presets, QStringList({"分组维护", "01", "图书"}));
    EXPECT_EQ(Node("5K")->Text(), "A1|书籍");
    EXPECT_EQ(Cell("Name", 5).toString(), "书籍");
    EXPECT_EQ(Cell("Code", 5).toString(), "A1");

    // IndexReNameEx is tried on a tree made by LoadIndexEx, where a top group has tag 0 and a
    // lower one its ID as tag.
    loader = Loader::WithRecords;
    tv.Clear();
    LoadIndexEx(tv, db.Link(), nullptr, 0, false);
    Node("5K")->SetExpanded(true);
    Select("6K");
    // The part up to the dot belongs to the node's text only: the prompt asks about 文学, the table
    // gets 外国文学 and the node keeps 3. in front.
    Node("6K")->SetText("3.文学");
    auto prompts = StrictPrompts();
    prompts.ThenText("外国文学");
    IndexReNameEx(tv, db.Link(), "Rec");
    EXPECT_EQ(prompts.Asked().at(0).text, "请输入目录 [文学] 的新名称：");
    EXPECT_EQ(prompts.Asked().at(0).defaultText, "文学");
    EXPECT_EQ(Node("6K")->Text(), "3.外国文学");
    EXPECT_EQ(Cell("Name", 6).toString(), "外国文学");
    EXPECT_EQ(db->Scalar("Select Count(*) From Rec Where GroupName='外国文学'").toInt(), 2);

    Select("5K");  // tag 0 in this tree: left alone
    IndexReNameEx(tv, db.Link(), "Rec");
}

TEST_P(EditTest, EveryCommandTestsItsRight) {
    BookGroups();
    Select("7K");
    struct Case {
        // One-based position in the rights string: 2 for adding, 3 for hiding and renaming, 4 for
        // deleting.
        int oper;
        std::function<void()> command;
    } cases[] = {
        {2, [&] { IndexAdd(tv, db.Link(), 1); }},
        {2, [&] { IndexAddRoot(tv, db.Link()); }},
        {4, [&] { IndexDelete(tv, db.Link(), ""); }},
        {3, [&] { IndexHide(tv, db.Link(), "", 1); }},
        {3, [&] { IndexReName(tv, db.Link(), ""); }},
        {3, [&] { IndexReNameEx(tv, db.Link(), ""); }},
    };
    const int rows = Rows(), nodes = tv.Count();
    for (const Case& c : cases) {
        Deny(c.oper);
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        c.command();
        ASSERT_EQ(prompts.Asked().size(), 1u) << c.oper;
        EXPECT_TRUE(prompts.Asked().at(0).text.startsWith(kDenied)) << c.oper;
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(tv.Count(), nodes);
    }
}

OSTREL_ON_EVERY_ENGINE(EditTest);

}  // namespace
