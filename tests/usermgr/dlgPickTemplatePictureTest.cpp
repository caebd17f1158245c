// The template chooser over the operator manager on the demo book shop:
// 李四 serves as the template 张三 borrows from.
#include "UserMgrFixture.h"
#include "platform/treeview/TreeView.h"
#include "usermgr/dlgPerm.h"
#include "usermgr/dlgPickTemplate.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

class dlgPickTemplatePictureTest : public UserMgrTest {};

TEST_P(dlgPickTemplatePictureTest, OpensFromTheOperatorManagerWithTheTemplates) {
    // The mark must be stored before the chooser opens, since it lists the users that carry it.
    Exec(QStringLiteral("Update Sys_Users Set IsTemp=1 Where ID=4"));
    dlgPerm perm;
    perm.show();
    TreeNode* user = perm.treeUser->Find(QStringLiteral("3K"));
    ASSERT_TRUE(user);
    // The selected user is the one who would borrow, so he has to be chosen first.
    perm.treeUser_NodeClick(user);

    QStringList entries;
    int drawn = 0;
    TestModals modals;
    modals.On<dlgPickTemplate>([&](dlgPickTemplate& pick) {
        for (int i = 0; i < pick.cmbEdit->count(); ++i) entries << pick.cmbEdit->itemText(i);
        // The picture is taken inside the handler, while the chooser is open. Cancelling then ends
        // the blocking call without a template being taken.
        drawn = DrawnPixels(pick);
        pick.grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgPickTemplate.png")));
        pick.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    perm.OnCommand(14);
    // The entry for no template comes first, so 李四 is at index 1.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1], QStringLiteral("李四"));
    EXPECT_GT(drawn, 500);
}

OSTREL_ON_EVERY_ENGINE(dlgPickTemplatePictureTest);

}  // namespace
