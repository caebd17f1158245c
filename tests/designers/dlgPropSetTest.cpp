// The property-tab settings of the demo shop's customer list (SoftID 2):
// captions and visibility saved in one go, moves kept at once, the owner
// asked to rebuild its tabs, and a failed save told instead of passed over.
#include "core/DbGlobals.h"
#include "designers/dlgPropSet.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "support/DemoShop.h"
#include "support/TestRights.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QDir>

// A list window as the settings window sees it: asked by name to rebuild its tabs.
class TabOwner : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by its name through the meta-object, so a caller needs
    // no knowledge of this class. The default argument lets it be called with no arguments as
    // well.
    Q_INVOKABLE void InitTabPropEx(int lObjID = 0) {
        ++rebuilt;
        objId = lObjID;
    }
    // objId starts at -1 so that a recorded 0 can only come from a call.
    int rebuilt = 0, objId = -1;
};

namespace {

constexpr int kCustomerTabs = 2;

class PropSet : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would go on with databases that may not be open.
        if (HasFatalFailure()) return;
        // The grid settings are a global list that outlives a test, so it is emptied before this
        // test's settings are loaded.
        gGridDispList.Clear();
        mdlGridEx::InitGridDispFromDB();
    }
    void TearDown() override {
        gGridDispList.Clear();
        gDbSys.reset();
        gDbAdo.reset();
    }

    std::unique_ptr<dlgPropSet> open() {
        auto w = std::make_unique<dlgPropSet>();
        w->Init(&owner, 112, kCustomerTabs);
        w->show();
        return w;
    }
    static int col(dlgPropSet& w, const char* key) { return w.grdPage->ColIndex(QString::fromLatin1(key)); }
    // Plays a user's edit through the grid's signals: BeforeEdit may refuse it through cancel,
    // ValidateEdit sees the typed text, then the cell is set. The cell gets the text as passed in,
    // whatever a handler makes of typed. A refused edit fails the test and leaves the helper
    // before the cell changes.
    static void edit(dlgPropSet& w, int r, const char* key, const QString& text) {
        QString typed = text;
        bool cancel = false;
        emit w.grdPage->BeforeEdit(r, col(w, key), cancel);
        ASSERT_FALSE(cancel) << key;
        emit w.grdPage->ValidateEdit(r, col(w, key), typed, QString(), cancel);
        w.grdPage->SetTextMatrix(r, col(w, key), text);
    }
    QStringList captions(dlgPropSet& w) {
        QStringList texts;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) texts << w.grdPage->TextMatrix(r, col(w, "TabCaption"));
        return texts;
    }
    QVariant stored(const char* column, int id) {
        return gDbSys->Scalar(QStringLiteral("Select ") + QLatin1String(column) + QStringLiteral(" From TabPropInfo Where ID=") +
                              QString::number(id));
    }

    TabOwner owner;
};

TEST_P(PropSet, OpensOnTheListsTabsInTheirOrderWithOnlyCaptionAndSwitchEditable) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("属性页显示设置"));
    EXPECT_EQ(captions(*w), (QStringList{"销售单据", "详细资料", "附件图片", "照片", "备注", "客户联系记录", "售后服务"}));
    EXPECT_EQ(w->grdPage->TextMatrix(w->grdPage->FixedRows(), 0), "1");
    for (const char* key : {"ID"}) {
        bool cancel = false;
        emit w->grdPage->BeforeEdit(1, col(*w, key), cancel);
        EXPECT_TRUE(cancel) << key;
    }
    EXPECT_TRUE(w->grdPage->ColHidden(col(*w, "ID")));
}

TEST_P(PropSet, TheSwitchTextSavesAsOneOrZeroAndEveryRowIsWritten) {
    // Of the texts tried, only False and 0 switch the tab off. The others count as on, even abc,
    // and -1 is stored as 1 rather than as typed.
    const struct {
        const char* text;
        int saved;
    } cases[] = {{"True", 1}, {"-1", 1}, {"1", 1}, {"False", 0}, {"0", 0}, {"abc", 1}};
    const QString supplierCaption = gDbSys->Scalar(QStringLiteral("Select TabCaption From TabPropInfo Where ID=12")).toString();
    for (const auto& c : cases) {
        auto w = open();
        edit(*w, 1, "TabVisible", QString::fromLatin1(c.text));
        // Row 2 holds the tab with ID 2. The apostrophe would end an SQL string early if it
        // reached the statement unescaped.
        edit(*w, 2, "TabCaption", QStringLiteral("客户's 资料"));
        ASSERT_TRUE(w->ApplyChanges());
        EXPECT_EQ(stored("TabVisible", 1).toInt(), c.saved) << c.text;
        EXPECT_EQ(stored("TabCaption", 2).toString(), QStringLiteral("客户's 资料"));
        EXPECT_EQ(w->ModalResult, 1);
    }
    // One owner serves all six windows, so six saves make six rebuilds.
    EXPECT_EQ(owner.rebuilt, int(std::size(cases)));
    EXPECT_EQ(owner.objId, 0);
    // Another list's tabs are never touched.
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select TabCaption From TabPropInfo Where ID=12")).toString(), supplierCaption);
}

TEST_P(PropSet, ApplyWithoutAnEditWritesNothingAndStillRebuildsTheTabs) {
    auto w = open();
    // The caption is changed behind the open window, which has already loaded the old one. Had
    // Apply written the unedited rows, the old caption would be back.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Update TabPropInfo Set TabCaption='别处改的' Where ID=1")));
    w->ButtonClick(QStringLiteral("Apply"));
    EXPECT_EQ(stored("TabCaption", 1).toString(), QStringLiteral("别处改的"));
    EXPECT_EQ(owner.rebuilt, 1);
    EXPECT_TRUE(w->isVisible());
    w->ButtonClick(QStringLiteral("OK"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(owner.rebuilt, 2);
}

TEST_P(PropSet, MovesAreWrittenAtOnceAndStayAfterCancel) {
    {
        auto w = open();
        Flex::FlexGrid& g = *w->grdPage;
        g.SetRow(g.FixedRows());
        w->ButtonClick(QStringLiteral("Up"));  // already first: nothing
        EXPECT_EQ(captions(*w).first(), QStringLiteral("销售单据"));
        // 销售单据 goes to second place and 详细资料 to first; then the last tab, 售后服务, goes to the top,
        // which gives the order 售后服务, 详细资料, 销售单据 expected below.
        w->ButtonClick(QStringLiteral("Down"));
        g.SetRow(g.Rows() - 1);
        w->ButtonClick(QStringLiteral("Top"));
        // Row 1 is now 售后服务, ID 64. Cancel drops this caption, while the tab's new OrderNo 1 is
        // already stored.
        edit(*w, 1, "TabCaption", QStringLiteral("不保存的标题"));
        w->ButtonClick(QStringLiteral("Cancel"));
        EXPECT_EQ(w->ModalResult, 2);
    }
    EXPECT_EQ(owner.rebuilt, 0);
    auto again = open();
    EXPECT_EQ(captions(*again), (QStringList{"售后服务", "详细资料", "销售单据", "附件图片", "照片", "备注", "客户联系记录"}));
    EXPECT_EQ(stored("OrderNo", 64).toInt(), 1);
    EXPECT_EQ(stored("TabCaption", 64).toString(), QStringLiteral("售后服务"));
}

TEST_P(PropSet, AFailedSaveIsToldAndTheTabsAreNotRebuilt) {
    auto w = open();
    edit(*w, 1, "TabCaption", QStringLiteral("新标题"));
    // The table goes only after the window has loaded and been edited, so the save is the step
    // that fails.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Drop Table TabPropInfo")));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    w->ButtonClick(QStringLiteral("OK"));
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(QStringLiteral("保存失败："))) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(owner.rebuilt, 0);
    EXPECT_TRUE(w->isVisible());  // the edits are still there to save again
    // 2 is also the result after Cancel; a successful ApplyChanges leaves 1.
    EXPECT_EQ(w->ModalResult, 2);
}

TEST_P(PropSet, TheListsCommandOpensItByNameAndSetOpensTheColumnSettings) {
    dlgPropSet::Register();
    // The request names the window and carries the Init call with its arguments, the owner as a
    // plain QObject pointer. The same request is opened twice below, first refused and then
    // granted.
    mdlNav::WindowRequest request{QStringLiteral("dlgPropSet")};
    request.Call(QStringLiteral("Init"), {QVariant::fromValue<QObject*>(&owner), 112, kCustomerTabs});
    ASSERT_TRUE(mdlNav::HasWindowOpener(request));
    const auto shown = [] {
        dlgPropSet* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<dlgPropSet*>(top); d && d->isVisible()) found = d;
        return found;
    };
    // The tabs are every workstation's: a clerk is refused, an administrator gets the window.
    TestRights::Reset();
    TestRights::Deny(1073, 1);
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        mdlNav::OpenWindow(request);
        ASSERT_EQ(prompts.AskedTexts().size(), 1u);
        EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("只有管理员")));
        EXPECT_EQ(shown(), nullptr);
    }
    TestRights::Reset();
    mdlNav::OpenWindow(request);
    dlgPropSet* w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(captions(*w).size(), 7);

    w->ButtonClick(QStringLiteral("Set"));
    dlgGridSet* columns = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<dlgGridSet*>(top); d && d->isVisible()) columns = d;
    ASSERT_NE(columns, nullptr);
    // The column settings are for grid 112, the second Init argument, not for tab set 2.
    EXPECT_EQ(columns->GridType(), 112);
    columns->close();

    w->resize(560, 360);
    // The pixel count catches a window that opens but paints next to nothing; the picture is kept
    // in the temporary folder to look at.
    EXPECT_GT(DrawnPixels(w->grab().toImage()), 3000);
    w->grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgPropSet-customers.png")));
    w->close();
    // Both windows go before the test's databases do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OSTREL_ON_EVERY_ENGINE(PropSet);

}  // namespace

#include "dlgPropSetTest.moc"
