// 设备档案 keeps to the equipment groups the user may see, whichever way it
// lists the register: the list and its pages, 查询, a group of its tree and
// the list as a picker, over the demo's units of 收银设备 (1) and 店面设备 (2).
#include "ListFixture.h"

#include "platform/treeview/TreeView.h"
#include "recordlist/ListQuery.h"
#include "users/GroupPerm.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class EquipmentListRightsTest : public ListFixture {
protected:
    void KeepToGroups(const char* groups) {
        const int role = mdlSystem::GetGroupTableKind(QStringLiteral("Equip_Group")) + gSoftID;
        Exec(QStringLiteral("Delete From Sys_Permission Where RoleID=%1").arg(role));
        if (groups)
            Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                     .arg(gPermUserID).arg(role).arg(QLatin1String(groups)));
    }
    // 设备档案 as its command opens it, over the register's layout.
    dlgCustomer& Register(const std::function<void(dlgCustomer&)>& options = {}) {
        window = std::make_unique<dlgCustomer>();
        window->InitEx(6001, QStringLiteral("DBTblList"), nullptr);
        window->SetMsgID(1209);
        window->SetShowNav(true);
        if (options) options(*window);
        window->Form_Load();
        return *window;
    }
    QSet<QString> Listed() const {
        const QStringList names = Column(QStringLiteral("Name"));
        return {names.cbegin(), names.cend()};
    }
    QSet<QString> AllPages() {
        QSet<QString> names = Listed();
        auto prompts = StrictPrompts();
        while (window->mlngPageNo < window->mlngPageCount) {
            window->tbrPage_ButtonClick("Next");
            names += Listed();
        }
        return names;
    }
};

TEST_P(EquipmentListRightsTest, EveryWayOfListingKeepsToTheUsersEquipmentGroups) {
    const std::vector<std::pair<const char*, std::function<QSet<QString>()>>> ways = {
        {"the list a page of one unit at a time",
         [&] {
             Register();
             window->txtPageSize->setText("1");
             window->mstrNodeIndexs.clear();
             window->LoadMainRSToGrid({}, 0);
             return AllPages();
         }},
        {"查询 with no value",
         [&] {
             Register();
             window->cmbValue->setEditText(ListQuery::kAll);
             window->FindByQueryBar();
             return Listed();
         }},
        {"the group 收银设备 of the tree",
         [&] {
             Register();
             // A group the tree does not show lists nothing he can click.
             TreeNode* group = window->treeGroup->Find("1K");
             if (!group) return QSet<QString>{};
             window->treeGroup_NodeClick(group);
             return Listed();
         }},
        {"the list as a picker",
         [&] {
             Register([](dlgCustomer& w) {
                 w.SetShowNav(false);
                 w.SetSelState(1);
             });
             return Listed();
         }},
    };
    const struct {
        const char* name;
        const char* groups;  // nullptr: every group
        QSet<QString> units;
    } rights[] = {
        {"a clerk of the shop floor", "|2|", {"立式空调"}},
        {"a clerk of the tills", "|1|", {"收银机", "条码扫描枪"}},
        {"the manager", nullptr, {"收银机", "条码扫描枪", "立式空调"}},
    };
    for (const auto& [way, list] : ways) {
        SCOPED_TRACE(way);
        KeepToGroups(nullptr);
        const QSet<QString> everyone = list();
        ASSERT_FALSE(everyone.isEmpty());
        for (const auto& r : rights) {
            SCOPED_TRACE(r.name);
            KeepToGroups(r.groups);
            EXPECT_EQ(list(), everyone & r.units);
        }
    }
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipmentListRightsTest);
