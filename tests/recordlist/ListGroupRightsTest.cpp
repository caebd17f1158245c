// Every way the customer list lists records keeps to the groups the user
// may see: a clerk limited to one group, a clerk limited to two sub-groups,
// and an administrator with no limit, over the demo shop on each engine.
#include "ListFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/ListQuery.h"
#include "trees/GroupTreeLoad.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QUrl>

namespace {

// Ties the rights stored for a user to the groups they should grant. Become writes permString and
// Sees judges by groups, and nothing derives one from the other, so an entry must name the same
// groups in both.
struct Rights {
    const char* name;
    const char* permString;  // the clerk's stored customer groups; nullptr: an administrator
    QSet<int> groups;        // the groups he may see, besides the customers without one
};

// The order counts: the administrator at index 2 supplies the unrestricted result the clerks are
// measured against, and the tree test pairs its expected keys with these entries by index.
const Rights kRights[] = {
    {"a clerk limited to one group", "|1|", {1}},
    {"a clerk limited to two sub-groups", "|3|4|", {3, 4}},
    {"an administrator", nullptr, {}},
};

// Expected results come from groupOf and areaOf, read straight from the table, and never from the
// list alone. A test stores the rights with Become first and opens the window afterwards.
class ListGroupRightsTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // statements below would run on a fixture that was not set up.
        if (HasFatalFailure()) return;
        // The shipped customer table keeps no address; a shop's may.
        Exec("Alter Table Pub_Customer Add Email Text(50)");
        for (int id = 1; id <= 30; ++id)
            Exec(QStringLiteral("Update Pub_Customer Set Email='c%1@x.cn' Where ID=%1").arg(id));
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select ID, GroupID, Area From Pub_Customer");
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            groupOf[rs->Value("ID").toInt()] = rs->Value("GroupID").toInt();
            areaOf[rs->Value("ID").toInt()] = rs->Value("Area").toString();
        }
        // Also catches a recordset that could not be opened: the loop is then skipped and the map
        // stays empty.
        ASSERT_EQ(groupOf.size(), 30);
    }
    // Deletes the stored rights of the role before inserting, so calls replace one another instead
    // of adding up. The administrator is the state with no row at all.
    void Become(const Rights& r) {
        Exec("Delete From Sys_Permission Where RoleID=120059");
        if (r.permString)
            Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '%2')")
                     .arg(gPermUserID)
                     .arg(QString::fromLatin1(r.permString)));
    }
    // A customer without a group is seen by everybody, and an ID that groupOf does not know counts
    // as such, because value() gives 0 for it. For the clerk of groups 3 and 4, a customer of
    // group 3 or 0 passes and one of group 1 does not.
    bool Sees(const Rights& r, int id) const {
        return !r.permString || groupOf.value(id) == 0 || r.groups.contains(groupOf.value(id));
    }
    // Reads only the page now shown. Being a set, it does not reveal a customer listed twice.
    QSet<int> Listed() const {
        QSet<int> ids;
        for (const QString& id : Column("ID")) ids.insert(id.toInt());
        return ids;
    }
    // Every page of the list, moved through with 下页.
    QSet<int> AllPages() {
        QSet<int> ids = Listed();
        auto prompts = StrictPrompts();
        // Stops on the last page instead of pressing Next there. With ten rows a page, an
        // administrator's 30 customers make three pages and two presses.
        while (window->mlngPageNo < window->mlngPageCount) {
            window->tbrPage_ButtonClick("Next");
            ids += Listed();
        }
        return ids;
    }
    // The customers a mail to the group tree's selection (ids) goes to.
    QSet<int> MailedTo(const QString& nodeIndexs) {
        window->mstrNodeIndexs = nodeIndexs;
        QList<QUrl> opened;
        // The handler collects the addresses the window asks the desktop to open, so the
        // recipients can be read from the first of them.
        Os::Shell::OpenerScope desktop([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto prompts = Ui::PromptScript([](const QString&) {});
        prompts.ThenButton(Ui::Answer::Ok);
        window->WinCmdMsg(1080);
        QSet<int> ids;
        // Without this, first() would be called on an empty list when no mail was opened.
        if (opened.isEmpty()) return ids;
        for (const QString& address : opened.first().path().split(u';'))
            ids.insert(address.mid(1, address.indexOf(u'@') - 1).toInt());
        return ids;
    }
    // The group keys the tree shows, every node opened.
    QStringList TreeKeys() const {
        // Repeats until a pass adds no node, since opening a node may bring in children that have
        // to be opened in turn. The start value of -1 ensures a first pass.
        for (int opened = -1; opened != int(window->treeGroup->Nodes().size());) {
            opened = int(window->treeGroup->Nodes().size());
            // Iterates over a copy, because expanding a node may change the tree's own node list.
            for (TreeNode* node : QList<TreeNode*>(window->treeGroup->Nodes())) node->SetExpanded(true);
        }
        QStringList keys;
        for (TreeNode* node : window->treeGroup->Nodes())
            if (mdlIndex::IsGroupNode(node)) keys << node->Key();
        // Sorted as text, so the comparison does not depend on the order of the nodes in the tree.
        keys.sort();
        return keys;
    }

    QMap<int, int> groupOf;
    QMap<int, QString> areaOf;
};

TEST_P(ListGroupRightsTest, EveryWayOfListingKeepsToTheUsersGroups) {
    // Each way opens the window anew with Loaded, after the caller has stored the rights, and
    // returns the customers it reached. A new way of listing needs only another entry here.
    const std::vector<std::pair<const char*, std::function<QSet<int>()>>> ways = {
        {"the list and its pages",
         [&] {
             Loaded(2);
             window->txtPageSize->setText("10");
             window->mstrNodeIndexs.clear();  // the whole list, not the group it opened on
             window->LoadMainRSToGrid({}, 0);
             return AllPages();
         }},
        {"查询 with no value",
         [&] {
             Loaded(2);
             window->cmbField->setCurrentIndex(window->cmbField->findText("客户名称"));
             window->cmbValue->setEditText(ListQuery::kAll);
             window->FindByQueryBar();
             return Listed();
         }},
        {"查询 by a name part",
         [&] {
             Loaded(2);
             window->cmbField->setCurrentIndex(window->cmbField->findText("客户名称"));
             window->cmbValue->setEditText("区");
             window->FindByQueryBar();
             return Listed();
         }},
        {"the navigation",
         [&] {
             Loaded(2);
             window->treeNavigate_NodeClick(window->treeNavigate->Find("25K25001C"));
             return Listed();
         }},
        {"the list as a picker",
         [&] {
             Loaded(2, [](dlgCustomer& w) {
                 w.SetShowNav(false);
                 w.SetSelState(1);
             });
             return Listed();
         }},
        {"a mail to every record",
         [&] {
             Loaded(2);
             return MailedTo("");
         }},
        {"a mail to a group of the tree",
         [&] {
             Loaded(2);
             // Groups 1 and 5 lie outside the rights of the sub-groups' clerk, so a customer of
             // either group must drop out of his mail even though the tree selection names it.
             return MailedTo("1,5");
         }},
    };
    for (const auto& [way, list] : ways) {
        SCOPED_TRACE(way);
        Become(kRights[2]);
        // The administrator's result is the yardstick for this way alone, since a name search or a
        // navigation click covers fewer customers than the whole list.
        const QSet<int> everyone = list();
        // With an empty yardstick the expected sets would be empty too, and the comparisons below
        // would prove nothing.
        ASSERT_FALSE(everyone.isEmpty());
        for (const Rights& r : kRights) {
            SCOPED_TRACE(r.name);
            Become(r);
            QSet<int> expected;
            for (const int id : everyone)
                if (Sees(r, id)) expected.insert(id);
            EXPECT_EQ(list(), expected);
        }
    }
}

TEST_P(ListGroupRightsTest, DuplicatesAreFoundAmongTheRowsTheUserSees) {
    for (const Rights& r : kRights) {
        SCOPED_TRACE(r.name);
        Become(r);
        // Counts areas among the visible customers only. If an area has one customer in group 1
        // and one in group 3, the clerk of group 1 sees no duplicate there, while the
        // administrator sees two.
        QMap<QString, int> seen;
        for (auto it = areaOf.cbegin(); it != areaOf.cend(); ++it)
            if (Sees(r, it.key())) ++seen[it.value()];
        QSet<int> expected;
        // Needs a second pass, because whether an area repeats is known only after the counting is
        // complete.
        for (auto it = areaOf.cbegin(); it != areaOf.cend(); ++it)
            if (Sees(r, it.key()) && seen.value(it.value()) > 1) expected.insert(it.key());
        ASSERT_FALSE(expected.isEmpty());
        Loaded(2);
        window->FindDuplicateRows("Area");
        EXPECT_EQ(Listed(), expected);
    }
}

TEST_P(ListGroupRightsTest, TheTreeShowsTheUsersGroupsUnderTheirParents) {
    // Paired by index with kRights. The clerk of groups 3 and 4 also gets 2K, the parent his
    // groups hang under, although it is not among his rights.
    const QStringList trees[] = {{"1K"}, {"2K", "3K", "4K"}, {"1K", "2K", "3K", "4K", "5K"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kRights[i].name);
        Become(kRights[i]);
        Loaded(2);
        EXPECT_EQ(TreeKeys(), trees[i]);
    }
    // The clerk of the sub-groups clicks their parent: its customers are theirs.
    window.reset();
    Become(kRights[1]);
    Loaded(2);
    window->treeGroup_NodeClick(window->treeGroup->Find("2K"));
    // Checks only that no foreign customer appears, not that his own are complete. The check after
    // it keeps an empty list from passing.
    for (const int id : Listed()) EXPECT_TRUE(Sees(kRights[1], id)) << id;
    EXPECT_FALSE(Listed().isEmpty());
}

OSTREL_ON_EVERY_ENGINE(ListGroupRightsTest);

}  // namespace
