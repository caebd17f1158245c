// The property area of the demo shop's lists: the strips their shipped
// rows give, the tab the window reopens with, a customer's bills with the
// lines of the chosen bill, the remark, copying a tab's rows to other
// records, the picture pages, and a picture of the bills tab.
#include "ListFixture.h"

#include "core/AppInfo.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "shell/WindowRequest.h"
#include "support/TestRights.h"
#include "support/TestModals.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "recordlist/ListMenus.h"
#include "platform/commandbars/CommandBars.h"
#include "core/Money.h"

#include <functional>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>

namespace {

// The area under the list works in three steps, which the helpers follow. A main tab in TabPropM
// chooses the set of tabs shown in TabPropEx, a tab there chooses the page of TabProp, and the
// current row of grdPage decides whose rows that page lists. Choose moves that row, and PropColumn
// reads the result from grdProp. Which tabs exist and how they look comes from TabPropInfo and
// TabPropM in the system database, so a test changes those rows before it opens the list.
class PropTabWindowTest : public ListFixture {
protected:
    // The two picture modes are globals that outlive a test. They are kept here and put back in
    // TearDown, or a later test would open its pictures in the mode this one left.
    void SetUp() override {
        ListFixture::SetUp();
        keptBrowMode = gImgBrowMode;
        keptSaveMode = gImgSaveMode;
    }
    void TearDown() override {
        gImgBrowMode = keptBrowMode;
        gImgSaveMode = keptSaveMode;
        ListFixture::TearDown();
    }
    // The customer list with every customer listed.
    dlgCustomer& Customers() {
        return Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    }
    // A tab hidden with setTabVisible still counts, so its caption is listed too.
    QStringList Captions(QTabBar* strip) const {
        QStringList captions;
        for (int i = 0; i < strip->count(); ++i) captions << strip->tabText(i);
        return captions;
    }
    // Makes the customer's row the list's current row.
    void Choose(int customerId) {
        // For a customer who is not listed, indexOf gives -1 and the row falls just above the
        // first data row, which the next line catches before the grid is moved.
        const int row = Column("ID").indexOf(QString::number(customerId)) + window->grdPage->FixedRows();
        ASSERT_GE(row, window->grdPage->FixedRows());
        window->grdPage->SetRow(row);
        // Confirms that the window followed the grid. The tests read the property area right after
        // this call.
        ASSERT_EQ(window->mlngCurObjID, customerId);
    }
    // A missing column gives an empty list instead of a bad index, so an empty result alone does
    // not prove that there are no rows. Tests that expect none also read the same column where it
    // has some.
    QStringList PropColumn(const QString& key) const {
        QStringList texts;
        const int c = window->grdProp->ColIndex(key);
        for (int r = window->grdProp->FixedRows(); c >= 0 && r < window->grdProp->Rows(); ++r)
            texts << window->grdProp->TextMatrix(r, c);
        return texts;
    }
    // A picture of one colour made in the home folder and chosen in the file
    // dialog that the command opens; copies go to home's Image folder.
    void ChoosePicture(const char* name, Qt::GlobalColor colour, const std::function<void()>& command) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = home.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(image.save(file));
        gDftPathPhoto = home.filePath("Image");
        // The answer is queued before the command runs, because the file dialog opens and takes it
        // within that call.
        prompts.Then(Ui::Reply::Texts({file}));
        command();
        // The folder lies in this test's home and is set for the one command, so later tests do
        // not copy pictures there.
        gDftPathPhoto.clear();
    }
    // Asks the toolbar action for its own flag, which holds even while the window is not on
    // screen.
    bool Shown(const char* key) const {
        return window->Button(window->tbrPropEx, QLatin1String(key))->isVisible();
    }

    // One script serves the whole test. An answer has to be added before the command that asks,
    // and AskedTexts keeps the earlier messages, which is why many checks read the last one.
    Ui::PromptScript prompts = StrictPrompts();
    int keptBrowMode = 0, keptSaveMode = 0;
};

TEST_P(PropTabWindowTest, TheCustomerListShowsEveryTabOfItsNumberWithoutMainTabs) {
    dlgCustomer& w = Customers();
    // isHidden tells whether the strip itself was hidden. A window not on screen makes isVisible
    // false for its other children as well.
    EXPECT_TRUE(w.TabPropM->isHidden());
    EXPECT_EQ(w.mlngHasTabPropM, 0);
    EXPECT_EQ(w.mlngPropID, 2);
    EXPECT_EQ(Captions(w.TabPropEx), QStringList({"销售单据", "详细资料", "附件图片", "照片", "备注", "客户联系记录", "售后服务"}));
    // The tables stand in the order of the tabs. Pub_Customer appears twice because the details
    // and the remark both belong to the customer's own row.
    EXPECT_EQ(w.GetTablePropList(), "JXC_IOCK|Pub_Customer|Pub_CustomerFJ|Pub_CustomerPhoto|Pub_Customer|Crm_Note|Crm_SaleSvc");
    EXPECT_EQ(w.mcurPropPage, 0);
    // TabProp is indexed by the kind of page and not by the tab's place: the first tab, the bills,
    // uses page 5, while details use 4, pictures 6 and the remark 7.
    EXPECT_EQ(w.TabProp->currentIndex(), 5);
    EXPECT_TRUE(Shown("Add") && Shown("Export"));
    EXPECT_FALSE(Shown("Import") || Shown("Find"));
}

TEST_P(PropTabWindowTest, MainTabsChooseTheirSet) {
    // Splits the customer list's seven tabs into two sets: rows 1 and 2 become set 1, the other
    // five set 2.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update TabPropInfo Set ObjID=1 Where SoftID=2 And ID<3"));
    ASSERT_TRUE(gDbSys->ExecuteSql("Update TabPropInfo Set ObjID=2 Where SoftID=2 And ID>=3"));
    const struct {
        int id;
        const char* caption;
        int set;
    } mainTabs[] = {{11, "A", 1}, {12, "B", 0}, {13, "C", 2}};
    // Each arg call fills the lowest marker left, wherever it occurs, so the ID serves as order
    // number too. The set goes into TabData: A gets 1, C gets 2, and B gets 0, which no tab
    // carries.
    for (const auto& [id, caption, set] : mainTabs)
        ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Insert Into TabPropM (ID, SoftID, OrderNo, TabData, GridType, "
                                                      "GridChild, HasToolBar, TabVisible, TabCaption, TableName, "
                                                      "ChildTableName, ViewName, GridChildWidth, ControlType, OrderType) "
                                                      "Values (%1, 2, %1, %3, 0, 0, 0, 1, '%2', '', '', '', 0, 0, 0)")
                                           .arg(id)
                                           .arg(QString::fromUtf8(caption))
                                           .arg(set)));
    dlgCustomer& w = Customers();
    EXPECT_EQ(w.mlngHasTabPropM, 1);
    EXPECT_EQ(Captions(w.TabPropM), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Captions(w.TabPropEx), QStringList({"销售单据", "详细资料"}));
    // A main tab without a set empties the strip and keeps the set's tabs described.
    w.TabPropM->setCurrentIndex(1);
    EXPECT_EQ(w.TabPropEx->count(), 0);
    ASSERT_TRUE(w.mColProp);
    // The two are the tabs of set 1, described when A was open.
    EXPECT_EQ(w.mColProp->size(), 2u);
    w.TabPropM->setCurrentIndex(2);
    EXPECT_EQ(Captions(w.TabPropEx), QStringList({"附件图片", "照片", "备注", "客户联系记录", "售后服务"}));
    // The member lists ship their two main tabs.
    Loaded(3);
    EXPECT_EQ(Captions(window->TabPropM), QStringList({"会员档案", "消费记录"}));
    EXPECT_EQ(Captions(window->TabPropEx), QStringList({"详细资料", "备注"}));
}

TEST_P(PropTabWindowTest, TheWindowReopensWithItsTabAndSkipsAHiddenOne) {
    Customers();
    window->TabPropEx->setCurrentIndex(4);
    window->close();
    EXPECT_EQ(mdlReg::GetRegSetting("CurTabPropEx2", 0).toInt(), 4);
    Customers();
    EXPECT_EQ(window->TabPropEx->currentIndex(), 4);
    EXPECT_EQ(window->TabProp->currentIndex(), 7);
    // The saved tab hidden: the next one is selected.
    mdlReg::SaveRegSetting("CurTabPropEx2", 1);
    ASSERT_TRUE(gDbSys->ExecuteSql("Update TabPropInfo Set TabVisible=0 Where ID=2"));
    Customers();
    EXPECT_EQ(window->mcurPropPage, 2);
    // A hidden tab keeps its place in the strip, so the indexes after it do not shift: 2 is still
    // the picture tab, shown on page 6.
    EXPECT_FALSE(window->TabPropEx->isTabVisible(1));
    EXPECT_EQ(window->TabProp->currentIndex(), 6);
}

TEST_P(PropTabWindowTest, ACustomersBillsAndTheLinesOfTheChosenBill) {
    Customers();
    Choose(1);
    const QStringList codes = PropColumn("Code");
    // A bill counts as the customer's if it carries his ID, or else if both its customer code and
    // its name match. The order types then narrow this to the three kinds the tab lists.
    const int expected = Count("Select Count(*) From JXC_IOCK Where (ObjID=1 Or (CustomerCode='C001' And "
                               "Customer='文三路小学')) And OrderType In (48, 41, 44)");
    EXPECT_EQ(codes.size(), expected);
    EXPECT_TRUE(codes.contains("XS20261205001"));
    EXPECT_TRUE(window->grdPropSum->isHidden());
    const int row = codes.indexOf("XS20261205001") + window->grdProp->FixedRows();
    // Making the bill's row current is what loads its lines into the second grid.
    window->grdProp->SetRow(row);
    EXPECT_EQ(window->grdPropEx->Rows() - window->grdPropEx->FixedRows(),
              Count("Select Count(*) From JXC_IOCKCJB Where BillCode='XS20261205001'"));
    // Another column of the same row loads nothing again.
    window->grdPropEx->SetRows(window->grdPropEx->FixedRows());
    window->grdProp->SetCol(2);
    EXPECT_EQ(window->grdPropEx->Rows(), window->grdPropEx->FixedRows());
    // The rows change only through the tab's commands.
    bool cancel = false;
    // The signal is raised by hand, as the grid does before an edit. The handler answers through
    // the reference, so a list open to typing would leave cancel false.
    emit window->grdProp->BeforeEdit(row, 2, cancel);
    EXPECT_TRUE(cancel);
    // Another customer, other bills.
    Choose(3);
    EXPECT_FALSE(PropColumn("Code").contains("XS20261205001"));
}

// The school's two after-sales services under 售后服务, another customer none.
TEST_P(PropTabWindowTest, TheAfterSalesTabListsTheCustomersServices) {
    Customers();
    window->TabPropEx->setCurrentIndex(6);
    // The tab is already open, so it is the choice of the customer that fills it.
    Choose(1);
    EXPECT_EQ(PropColumn("CLName"), QStringList({"多媒体教室投影仪", "图书馆自助借还机"}));
    // Read in the same row order as the names: 6 belongs to the projector and 24 to the lending
    // machine.
    EXPECT_EQ(PropColumn("BYPeriod1"), QStringList({"6", "24"}));
    Choose(3);
    EXPECT_TRUE(PropColumn("CLName").isEmpty());
}

TEST_P(PropTabWindowTest, ABillDeletedFromTheTabTakesItsLines) {
    Customers();
    Choose(1);
    const int row = PropColumn("Code").indexOf("XS20261205001") + window->grdProp->FixedRows();
    ASSERT_GE(row, window->grdProp->FixedRows());
    // The delete command works on the selected rows, so the bill is selected and not merely made
    // current.
    window->grdProp->Select(row, 1);
    prompts.ThenButton(Ui::Answer::Yes);
    window->tbrPropEx_ButtonClick("Delete");
    // Nothing is left in the script, so the confirmation was really asked.
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_EQ(Count("Select Count(*) From JXC_IOCK Where Code='XS20261205001'"), 0);
    // The lines are in a table of their own, tied to the bill by its code, and would stay behind
    // if the bill's row alone were deleted.
    EXPECT_EQ(Count("Select Count(*) From JXC_IOCKCJB Where BillCode='XS20261205001'"), 0);
    EXPECT_FALSE(PropColumn("Code").contains("XS20261205001"));
}

TEST_P(PropTabWindowTest, TheDetailsAndThePhotoOfACustomer) {
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(1);
    EXPECT_EQ(window->TabProp->currentIndex(), 4);
    EXPECT_TRUE(window->tbrPropEx->isHidden());
    EXPECT_TRUE(window->txtDetail->toPlainText().contains("文三路小学"));
    // The photo goes into the tab's own table, never into the listed customers.
    window->TabPropEx->setCurrentIndex(3);
    ChoosePicture("school.png", Qt::blue, [this] { window->tbrProp_ButtonClick("Open"); });
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerPhoto Where ObjID=1"), 1);
    // Still one row, so adding the photo did not insert a second customer 1.
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=1"), 1);
    // The chosen file lies in the home folder itself. A path under Image shows that the page
    // displays the copy.
    EXPECT_TRUE(window->picPhoto->property("Tag").toString().startsWith(home.filePath("Image")));
}

TEST_P(PropTabWindowTest, TheRemarkIsSavedBoundAndAFailureIsTold) {
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(4);
    EXPECT_EQ(window->Button(window->tbrPropEx, "Edit")->text(), "保存修改");
    // The quote marks would end a literal if the text were pasted into the statement, so finding
    // it stored unchanged shows that it was passed as a value.
    window->rtfProp->setPlainText("送书前先打电话给赵老师 'O'");
    window->tbrPropEx_ButtonClick("Edit");
    EXPECT_EQ(gDbAdo->Scalar("Select Remark From Pub_Customer Where ID=1").toString(), "送书前先打电话给赵老师 'O'");
    // Leaving the box saves it too, and the tab shows it again.
    window->rtfProp->setPlainText("每学期初");
    window->rtfProp_Validate();
    EXPECT_EQ(gDbAdo->Scalar("Select Remark From Pub_Customer Where ID=1").toString(), "每学期初");
    // Going to another customer and back makes the box load from the database; without that it
    // could still hold the typed text.
    Choose(2);
    EXPECT_EQ(window->rtfProp->toPlainText(), "");
    Choose(1);
    EXPECT_EQ(window->rtfProp->toPlainText(), "每学期初");
    // With the column gone the update must fail. The message has to tell it, and the failure may
    // not leave a transaction open.
    Exec("Alter Table Pub_Customer Drop Column Remark");
    prompts.ThenButton(Ui::Answer::Ok);
    window->tbrPropEx_ButtonClick("Edit");
    ASSERT_FALSE(prompts.AskedTexts().isEmpty());
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("备注保存失败"));
    EXPECT_FALSE(gDbAdo->InTransaction());
}

TEST_P(PropTabWindowTest, ATabsRowsAreCopiedToTheOtherChosenRecordsOrNotAtAll) {
    // A plain tab over the attachments lists them in its grid.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update TabPropInfo Set ControlType=5 Where ID=3"));
    Exec("Insert Into Pub_CustomerFJ (ID, ObjID, OrderNo, FileName, Remark) Values (2, 1, 2, '订书单.txt', '十二月')");
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(2);
    ASSERT_EQ(PropColumn("ID"), QStringList({"1", "2"}));
    // No tab rows chosen: the copy fails, is told, and adds nothing.
    const int firstIds = Column("ID").indexOf("1") + window->grdPage->FixedRows();
    // Selects customer 1 and the two rows below. The first is the current record the rows come
    // from, the others are the targets.
    window->grdPage->Select(firstIds, 1, firstIds + 2, 1);
    // The attachments stay in the table; emptying the grid merely leaves the command without rows
    // to copy.
    window->grdProp->SetRows(window->grdProp->FixedRows());
    prompts.ThenButton(Ui::Answer::Ok);
    window->PropPropCopy();
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("拷贝失败"));
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ"), 2);
    // Both rows onto the two other records, never onto the current one.
    int current = 1;
    // Brings back the two rows removed from the grid above, so that they can be selected.
    window->LoadProp(window->mcurPropPage, current, false);
    window->grdProp->Select(window->grdProp->FixedRows(), 1, window->grdProp->FixedRows() + 1, 1);
    window->grdPage->Select(firstIds, 1, firstIds + 2, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    window->PropPropCopy();
    EXPECT_EQ(prompts.AskedTexts().last(), "拷贝成功!");
    const QStringList ids = Column("ID").mid(Column("ID").indexOf("1"), 3);
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ Where ObjID=1"), 2);
    // Skips the current record, whose own two rows were counted just before. Each target must hold
    // both rows, with file name and remark carried over.
    for (const QString& id : ids.mid(1)) {
        EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ Where ObjID=" + id), 2) << id.toStdString();
        EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ Where ObjID=" + id + " And Remark='十二月' And "
                        "FileName='订书单.txt'"),
                  1);
    }
    // IDs 1 and 2 were there. Two rows for two targets are four copies, numbered 3 to 6, and the
    // failed attempt used up no number.
    EXPECT_EQ(Count("Select Max(ID) From Pub_CustomerFJ"), 6);
}

TEST_P(PropTabWindowTest, ThePicturePagesRememberTheChoiceAndTheWebPageReloads) {
    gImgSaveMode = 1;
    gImgBrowMode = 2;
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(2);
    EXPECT_EQ(window->TabProp->currentIndex(), 6);
    EXPECT_EQ(window->TabPropPic->currentIndex(), 2);
    // In this save mode the first page is hidden. With both modes at 0, as a later test sets them,
    // that page is the one shown.
    EXPECT_FALSE(window->TabPropPic->isTabVisible(0));
    EXPECT_EQ(window->grdPropPic->Rows() - window->grdPropPic->FixedRows(), 1);
    EXPECT_TRUE(Shown("Find") && Shown("Delete"));
    EXPECT_FALSE(Shown("ReName") || Shown("Design"));
    // To the web page: saved, and loaded again (the attachment is gone meanwhile).
    Exec("Delete From Pub_CustomerFJ");
    window->TabPropPic->setCurrentIndex(1);
    EXPECT_EQ(mdlReg::GetRegSetting("ImgBrowMode", -1).toInt(), 1);
    EXPECT_EQ(window->grdPropPic->Rows(), window->grdPropPic->FixedRows());
    EXPECT_TRUE(window->WebBrowser1->source().toLocalFile().endsWith("index.html"));
    // To the grid: saved, nothing loaded.
    Exec("Insert Into Pub_CustomerFJ (ID, ObjID, FileName) Values (5, 1, '新.png')");
    window->TabPropPic->setCurrentIndex(2);
    EXPECT_EQ(mdlReg::GetRegSetting("ImgBrowMode", -1).toInt(), 2);
    EXPECT_EQ(window->grdPropPic->Rows(), window->grdPropPic->FixedRows());
    // The page already shown: nothing is saved.
    mdlReg::SaveRegSetting("ImgBrowMode", 7);
    window->TabPropPic->setCurrentIndex(2);
    EXPECT_EQ(mdlReg::GetRegSetting("ImgBrowMode", -1).toInt(), 7);
    // Picture edits need the grid page while pictures are kept so.
    gImgBrowMode = 1;
    prompts.ThenButton(Ui::Answer::Ok);
    window->ProcProp(4);
    EXPECT_EQ(prompts.AskedTexts().last(), "请切换预览模式为列表模式执行此操作！");
}

// The thumbnail page of 文三路小学's pictures, without a web server: the
// school's badge drawn from its stored content, its name beneath.
TEST_P(PropTabWindowTest, TheThumbnailPageOfTheDemoSchool) {
    gImgSaveMode = 1;
    gImgBrowMode = 2;
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(2);
    // Page 1 is the web page; the tab opened on the grid, page 2, as the mode above says.
    window->TabPropPic->setCurrentIndex(1);
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    QTextBrowser* page = window->WebBrowser1;
    ASSERT_TRUE(page->source().toLocalFile().endsWith("index.html"));
    EXPECT_TRUE(page->toPlainText().contains("文三路小学校徽.svg")) << page->toPlainText().toStdString();
    // Without the variable the picture goes to the temporary folder, so the test also runs outside
    // a build tree.
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    const QImage shot = window->grab().toImage();
    // The badge is a filled circle of about 100 × 100 pixels.
    EXPECT_GT(DrawnPixels(page->grab().toImage(), 4), 3000);
    // The engine's name is part of the file name, so the runs on different engines do not
    // overwrite each other's picture.
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/dlgCustomer-thumbnail-page-%1.png").arg(TestDb::EngineName(GetParam()))));
}

TEST_P(PropTabWindowTest, TheListedPicturesOfTheDemoSchool) {
    // With both modes at 0 the pictures come in the list page, where renaming is offered; the
    // other save mode hides that button.
    gImgSaveMode = 0;
    gImgBrowMode = 0;
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(2);
    EXPECT_EQ(window->TabPropPic->currentIndex(), 0);
    ASSERT_EQ(window->lstProp->count(), 1);
    EXPECT_EQ(window->lstProp->item(0)->text(), "文三路小学校徽.svg");
    EXPECT_TRUE(Shown("ReName"));
}

// The demo shop's file groups above 文三路小学's pictures: a picture added
// under 证件资料 is filed there and listed there alone; 全部 lists both.
TEST_P(PropTabWindowTest, APictureAddedUnderAFileGroupIsFiledAndListedThere) {
    gImgSaveMode = 0;
    gImgBrowMode = 0;
    Customers();
    Choose(1);
    window->TabPropEx->setCurrentIndex(2);
    ASSERT_FALSE(window->TabLstPic->isHidden());
    EXPECT_EQ(Captions(window->TabLstPic), QStringList({"全部", "证件资料", "活动照片"}));
    EXPECT_EQ(window->lstProp->count(), 1);
    window->TabLstPic->setCurrentIndex(1);
    // The shipped picture is not filed under this group, so the count starts at 0 and the one
    // added next is the sole picture expected here.
    EXPECT_EQ(window->lstProp->count(), 0);

    ChoosePicture("licence.png", Qt::green, [this] { window->tbrPropEx_ButtonClick("Add"); });
    // The stored name drops the extension. The group is 2 although its tab has index 1: the
    // strip's position is not the group's ID.
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ Where ObjID=1 And FileName='licence' And GroupID=2"), 1);
    // Leaving the tab and coming back loads the list anew, while the strip stays on the chosen
    // group, as the single picture shows.
    window->TabPropEx->setCurrentIndex(1);
    window->TabPropEx->setCurrentIndex(2);
    ASSERT_EQ(window->lstProp->count(), 1);
    EXPECT_EQ(window->lstProp->item(0)->text(), "licence");
    window->TabLstPic->setCurrentIndex(0);
    EXPECT_EQ(window->lstProp->count(), 2);
}

TEST_P(PropTabWindowTest, CommandsNeedARowAndTheirRights) {
    Customers();
    // Row 0 is a heading row, so no customer is current and the command has no record to work on.
    window->grdPage->SetRow(0);
    prompts.ThenButton(Ui::Answer::Ok);
    window->ProcProp(3);
    EXPECT_EQ(prompts.AskedTexts().last(), "没有选择主表内容！");
    // Designing the tab's layout is an execute operation.
    QStringList opened;
    // Takes the place of whatever opens windows and notes their names. After the denial the count
    // staying at 1 shows that no second request was sent.
    mdlNav::WindowOpenerScope designer([&](const mdlNav::WindowRequest& r) { opened << r.window; });
    window->tbrPropEx_ButtonClick("Design");
    EXPECT_EQ(opened, QStringList{"dlgDBStyle"});
    TestRights::Deny(window->mlngMsgID, 6);
    prompts.ThenButton(Ui::Answer::Ok);
    window->tbrPropEx_ButtonClick("Design");
    EXPECT_EQ(opened.size(), 1);
    // A tab of bills asks the right of its grid type's tab.
    Choose(1);
    // The right is looked up under a number of its own, 3041 + 10000 = 13041, and not under the
    // window's mlngMsgID, which was denied something else above.
    TestRights::Deny(3041 + 10000, 4);
    prompts.ThenButton(Ui::Answer::Ok);
    window->ProcProp(4);
    EXPECT_TRUE(prompts.AskedTexts().last().contains("没有对该操作的权限"));
}

TEST_P(PropTabWindowTest, TheDesignersButtonsShowOnlyOnceTheDesignersExist) {
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built);
        // The scope exists in the second pass alone and lasts to the end of that pass. It is set
        // up before the list opens, as the buttons are decided while it loads.
        std::optional<mdlNav::WindowOpenerScope> designers;
        if (built) designers.emplace([](const mdlNav::WindowRequest&) {});
        Customers();
        Choose(1);  // the bills tab, whose kind offers 设计
        EXPECT_EQ(Shown("Design"), built);
        EXPECT_EQ(window->tbrTab->isVisibleTo(window.get()), built);
        EXPECT_EQ(window->BuildPopupMenu(ListMenus::TabStrip) != nullptr, built);
    }
}

TEST_P(PropTabWindowTest, ABillSavedFromTheBillsTabRefreshesTheCustomersRow) {
    // The grid's display settings are read from the database before the list opens.
    mdlGridEx::InitGridDispFromDB();
    Customers();
    Choose(1);
    const int row = window->grdPage->Row(), col = window->grdPage->ColIndex("TotalJE");
    ASSERT_GE(col, 0);
    // The stored total and the shown cell are both set to 0, so any other value found later must
    // have been worked out and written by the edit.
    Exec("Update Pub_Customer Set TotalJE=0 Where ID=1");
    window->grdPage->SetTextMatrix(row, col, "0");
    window->grdProp->SetRow(PropColumn("Code").indexOf("XS20261205001") + window->grdProp->FixedRows());
    {
        TestModals modals;
        // Stands in for the user at the bill window. It changes no figure, so the total comes from
        // the bills already stored.
        modals.On<dlgOrder>([](dlgOrder& bill) {
            bill.mbSaved = true;  // as a save leaves it
            bill.mbChanged = false;
        });
        window->tbrPropEx_ButtonClick("Edit");
    }
    // The totals are summed again from the customer's bills and shown in its row.
    const std::optional<Money> stored =
        Money::FromText(gDbAdo->Scalar("Select TotalJE From Pub_Customer Where ID=1").toString());
    ASSERT_TRUE(stored);
    // If nothing were summed again, both places would still hold 0 and agree, so zero is ruled out
    // first.
    EXPECT_FALSE(stored->IsZero());
    // Compared as money and not as text, so a different number of decimals in the cell does not
    // matter.
    EXPECT_EQ(Money::FromText(window->grdPage->TextMatrix(row, col)), stored);
}

TEST_P(PropTabWindowTest, DeletingACustomerTakesItsFilesAndContactsButNotOneWithBills) {
    Customers();
    // Choose makes the row current, and Select then marks that same row, which is what the delete
    // command takes.
    const auto pressDelete = [this](int customer) {
        Choose(customer);
        window->grdPage->Select(window->grdPage->Row(), 1);
        window->tbrTop_ButtonClick(1, window->Button(window->tbrTop1, "Delete"));
    };
    // Customer 1 has bills: the refusal names them and nothing goes.
    prompts.ThenButton(Ui::Answer::Ok);
    pressDelete(1);
    EXPECT_TRUE(prompts.AskedTexts().last().contains("XS20261205001")) << prompts.AskedTexts().last().toStdString();
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=1"), 1);

    // Finds the lowest customer without a bill, using the same two ties as the bills tab: the ID,
    // or code and name together.
    const int bare = Count("Select Min(ID) From Pub_Customer C Where Not Exists (Select 1 From JXC_IOCK B Where "
                           "B.ObjID=C.ID Or (B.CustomerCode=C.Code And B.Customer=C.Name))");
    ASSERT_GT(bare, 0);
    const QString id = QString::number(bare);
    Exec("Insert Into Pub_CustomerFJ (ID, ObjID, FileName) Values (50, " + id + ", '合同.pdf')");
    Exec("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (50, " + id + ", '门头.png')");
    Exec("Insert Into Pub_CustomerEx (ID, PID, Name) Values (50, " + id + ", '周老师')");
    // Counted after the insert and without this customer's own, so at the end the whole table must
    // come down to just this number.
    const int othersFiles = Count("Select Count(*) From Pub_CustomerFJ Where ObjID<>" + id);
    // Adds up the three tables that hold what belongs to the customer. Contacts refer to him by
    // PID, the files and photos by ObjID.
    const QString owned = "Select (Select Count(*) From Pub_CustomerFJ Where ObjID=" + id +
                          ") + (Select Count(*) From Pub_CustomerPhoto Where ObjID=" + id +
                          ") + (Select Count(*) From Pub_CustomerEx Where PID=" + id + ")";
    // A failing step undoes the whole delete: the photos' table lacks its owner column.
    Exec("Drop Table Pub_CustomerPhoto");
    Exec("Create Table Pub_CustomerPhoto (ID Long, Owner Long, FileName Text(250))");
    Exec("Insert Into Pub_CustomerPhoto (ID, Owner, FileName) Values (50, " + id + ", '门头.png')");
    // Yes answers the confirmation, and Ok closes the message about the failure.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    pressDelete(bare);
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("删除失败")) << prompts.AskedTexts().last().toStdString();
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=" + id), 1);
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ Where ObjID=" + id), 1);
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerEx Where PID=" + id), 1);
    // Otherwise its attachments, photos and contacts go with it, and no one else's.
    Exec("Drop Table Pub_CustomerPhoto");
    Exec("Create Table Pub_CustomerPhoto (ID Long, ObjID Long, FileName Text(250))");
    // Making the table again dropped its rows, so the photo is entered once more; the sum must be
    // 1 + 1 + 1 = 3 before the delete is worth testing.
    Exec("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (50, " + id + ", '门头.png')");
    ASSERT_EQ(Count(owned), 3);
    prompts.ThenButton(Ui::Answer::Yes);
    pressDelete(bare);
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=" + id), 0);
    EXPECT_EQ(Count(owned), 0);
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerFJ"), othersFiles);
}

TEST_P(PropTabWindowTest, PictureOfTheBillsTab) {
    mdlReg::SaveRegSetting("dlgCustomerPageSize", 10);
    Customers();
    window->resize(1100, 760);
    window->show();
    Choose(1);
    // Makes the first bill current, so that its lines fill the grid beside it.
    window->grdProp->SetRow(window->grdProp->FixedRows());
    QCoreApplication::processEvents();
    // Leaving the tab keeps the child grid's width in its row.
    const int childWidth = window->elcGrid->sizes().value(1) * 15;
    window->TabPropEx->setCurrentIndex(1);
    EXPECT_EQ(gDbSys->Scalar("Select GridChildWidth From TabPropInfo Where ID=1").toInt(), childWidth);
    EXPECT_GT(gDbSys->Scalar("Select GridChildWidth From TabPropInfo Where ID=1").toInt(), 3000);
    window->TabPropEx->setCurrentIndex(0);
    // The tab was switched away and back, so the layout has to settle before sizes and visibility
    // are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grdProp->isVisible());
    EXPECT_TRUE(window->TabPropEx->isVisible());
    EXPECT_GT(window->TabPropEx->height(), 10);
    // The bill's lines beside it, at the width the tab keeps.
    EXPECT_GT(window->grdPropEx->width(), 200);
    EXPECT_TRUE(PropColumn("Code").contains("XS20261205001"));
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    const QImage shot = window->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 2000);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/dlgCustomer-bills-tab-%1.png").arg(TestDb::EngineName(GetParam()))));
}

OSTREL_ON_EVERY_ENGINE(PropTabWindowTest);

}  // namespace
