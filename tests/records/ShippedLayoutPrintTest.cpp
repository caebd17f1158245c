// Every shipped record form that has a card prints it: 打印 with its
// drop-down and the template list show, 打印 previews the record on its
// card, and 打印Word starts in the card's folder. A form derived for a group
// (学校's 210101 from the customer form 2101) prints with the templates of
// the form it came from until it is given its own.
#include "RecordsFixture.h"

#include "core/AppInfo.h"
#include "report/frmPreview.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

class ShippedLayoutPrintTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        if (HasFatalFailure()) return;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
    }
};

TEST_P(ShippedLayoutPrintTest, EveryShippedFormAndTheSchoolsFormPrintTheirCard) {
    struct Case {
        int layout;
        const char* table;
        const char* card;
        const char* folder;
    };
    // The supplier's card prints once its approval is through (dlgInputExCommandsTest).
    const Case cases[] = {
        {2101, "Pub_Customer", "客户资料卡.tab", "往来单位"}, {210101, "Pub_Customer", "客户资料卡.tab", "往来单位"},
        {3101, "Member", "会员资料卡.tab", "往来单位"},
        {1201, "JXC_CK", "仓库资料卡.tab", "基础资料"},        {7101, "RS_Employee", "员工资料卡.tab", "基础资料"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const int id = Value(QString("Select Min(ID) From %1").arg(c.table)).toInt();
        const QString name = Value(QString("Select Name From %1 Where ID=%2").arg(c.table).arg(id)).toString();
        auto prompts = StrictPrompts();
        auto w = Open(3, c.layout, c.table, id);
        ASSERT_TRUE(w->cmdPrint->isVisible()) << "no 打印";
        EXPECT_TRUE(w->cmdSet->isVisible());
        EXPECT_EQ(w->cmbFile->currentText(), QString::fromUtf8(c.card));
        QStringList texts;
        {
            TestModals modals;
            modals.On<frmPreview>([&](frmPreview& preview) {
                for (const Report::Page& page : preview.Pages())
                    for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
            });
            w->tbrTop_ButtonClick("Print");
        }
        EXPECT_TRUE(texts.join(u'|').contains(name)) << name.toStdString() << " not on " << texts.join(u'|').toStdString();
        prompts.Then(Ui::Reply::Cancel());
        w->tbrTop_ButtonMenuClick("PrintWord");
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(QDir::cleanPath(prompts.Asked()[0].defaultText), QDir::cleanPath(gDftPathRpt + u'/' + QString::fromUtf8(c.folder)));
    }
}

TEST_P(ShippedLayoutPrintTest, AGroupsFormGivenItsOwnTemplatesListsThoseAlone) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (90, 210101, '学校卡.tab', 1)"));
    auto prompts = StrictPrompts();
    auto w = Open(3, 210101, "Pub_Customer", 1);
    ASSERT_EQ(w->cmbFile->count(), 1);
    EXPECT_EQ(w->cmbFile->itemText(0), "学校卡.tab");
}

OSTREL_ON_EVERY_ENGINE(ShippedLayoutPrintTest);

}  // namespace
