// The main window's entries on a bill window: they run the window's own
// line, export, preview and column commands.
#include "support/ExportWizardAnswer.h"
#include "PrintFixture.h"
#include "StoredBillFixture.h"
#include "grid/dlgGridSet.h"
#include "platform/flexgrid/GridFile.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

using mdlChildCommands::CanRun;

class OrderMainCommandsTest : public StoredBillTest {
protected:
    static QStringList Codes(const dlgOrder& w) {
        QStringList codes;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) codes << Cell(w, r, "CLCode");
        return codes;
    }
};

TEST_P(OrderMainCommandsTest, MovingALineChangesTheBillAndTheSavedOrder) {
    auto w = NewReceipt();
    const int first = w->grdPage->FixedRows();
    w->grdPage->SetRow(first);
    EXPECT_FALSE(CanRun(w.get(), ID_GROUP_MOVEUP));
    ASSERT_TRUE(CanRun(w.get(), ID_GROUP_MOVEDOWN));
    w->mbChanged = false;
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_GROUP_MOVEDOWN));
    EXPECT_EQ(Codes(*w), (QStringList{kHuoZhe, kWeiCheng}));
    EXPECT_EQ(w->grdPage->Row(), first + 1);  // the line keeps the cursor
    EXPECT_EQ(w->grdPage->TextMatrix(first, 0), QStringLiteral("1"));
    EXPECT_TRUE(w->mbChanged);  // closing asks to save it
    EXPECT_FALSE(CanRun(w.get(), ID_GROUP_MOVEDOWN));
    EXPECT_TRUE(CanRun(w.get(), ID_GROUP_MOVEUP));

    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false));
    const RecordsetPtr rs = gDbAdo->OpenRecordset("Select CLCode From JXC_IOCKCJB Where BillCode=" + Sql::Text(w->mOrder->Code) +
                                                  " Order By OrderNo");
    QStringList stored;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) stored << rs->Value(0).toString();
    EXPECT_EQ(stored, (QStringList{kHuoZhe, kWeiCheng}));

    // An audited bill keeps its lines as they are.
    w->LockOrderControls(true);
    EXPECT_FALSE(CanRun(w.get(), ID_GROUP_MOVEUP));
    EXPECT_FALSE(CanRun(w.get(), ID_GROUP_MOVEDOWN));
}

TEST_P(OrderMainCommandsTest, ExportColumnsAndAttachmentsActOnTheLines) {
    auto w = NewReceipt();
    for (int id : {ID_FILE_EXPORTEXCEL, ID_FILE_PREVIEW, ID_OBJECT_SHOWHIDECOL, ID_OBJECT_SHOWDETAIL})
        EXPECT_TRUE(CanRun(w.get(), id)) << id;

    // 导出到Excel is the line toolbar's 导出: the lines, through the save door.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.csv"));
    prompts.ThenButton(Ui::Answer::No);
    {
        TestModals modals;
        AnswerExportWizard(modals, 2, file);
        ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_FILE_EXPORTEXCEL));
    }
    const auto rows = Flex::ReadCsv(file);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_TRUE((*rows)[1].contains(kWeiCheng));
    EXPECT_TRUE((*rows)[2].contains(kHuoZhe));

    // The bookmarks mark lines.
    w->grdPage->SetRow(w->grdPage->FixedRows() + 1);
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_BOOKMARK_SET));
    EXPECT_EQ(mdlChildCommands::Bookmarks(*w->grdPage), QList<int>{w->grdPage->FixedRows() + 1});

    // 显示隐藏列 opens the column chooser on the line layout.
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWHIDECOL));
    auto* columns = ShownWindow<dlgGridSet>();
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->GridType(), w->mlngGridTypeC) << columns->windowTitle().toStdString();
    columns->close();

    // 显示隐藏属性 folds the attachment panel away and back.
    w->show();
    ASSERT_TRUE(w->elcPic->isVisible());
    mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWDETAIL);
    EXPECT_FALSE(w->elcPic->isVisible());
    mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWDETAIL);
    EXPECT_TRUE(w->elcPic->isVisible());
    w->mbChanged = false;
    w->close();
}

// The file menu's bill entries name the bill window's keys; the keys still
// reach the bill under the main window, and each entry does what its key does.
TEST_P(OrderMainCommandsTest, TheBillEntriesOfTheFileMenuDoWhatTheKeysTheyNameDo) {
    frmMain main;
    main.show();
    auto w = NewReceipt();
    w->setParent(&main, w->windowFlags());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Ctrl+S typed into the bill's lines.
    Ok();
    QTest::keyClick(w->grdPage, Qt::Key_S, Qt::ControlModifier);
    const QString code = w->mOrder->Code;
    const auto lines = [&code] {
        return gDbAdo->Scalar("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(code)).toInt();
    };
    ASSERT_EQ(lines(), 2);
    ASSERT_EQ(main.WorkingChild(), w.get());

    // 审核单据 (F12) audits the stored bill as its button does.
    ASSERT_TRUE(CanRun(w.get(), ID_BILL_AUDIT));
    Ok();
    ASSERT_TRUE(mdlChildCommands::Run(main.WorkingChild(), ID_BILL_AUDIT));
    EXPECT_EQ(prompts.AskedTexts().last(), "单据审核成功！");
    EXPECT_EQ(gDbAdo->Scalar("Select CheckFlag From JXC_IOCK Where Code=" + Sql::Text(code)).toInt(), 1);

    // 新增单据 (Ctrl+N) starts a new bill, typed from its first header field.
    ASSERT_TRUE(mdlChildCommands::Run(main.WorkingChild(), ID_BILL_ADD));
    EXPECT_FALSE(Codes(*w).contains(kWeiCheng));
    // 保存单据 (Ctrl+S) saves it after its lines are typed.
    Field(*w, "Vender", QStringLiteral("人民文学出版社"));
    Field(*w, "InCK", QStringLiteral("门市库"));
    Add(*w, kWeiCheng, "1");
    ASSERT_TRUE(CanRun(w.get(), ID_BILL_SAVE));
    Ok();
    ASSERT_TRUE(mdlChildCommands::Run(main.WorkingChild(), ID_BILL_SAVE));
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(w->mOrder->Code)).toInt(), 1);
    EXPECT_TRUE(CanRun(w.get(), ID_BILL_PREVIEW));
    w->mbChanged = false;
    w->close();
}

TEST_P(OrderMainCommandsTest, AFeeBillHasNoGoodsLinesToMove) {
    auto w = Window(81);
    ASSERT_NE(w->mlngPropType, 1);
    w->tbrProp_ButtonClick(QStringLiteral("Add"));
    w->tbrProp_ButtonClick(QStringLiteral("Add"));
    w->grdPage->SetRow(w->grdPage->FixedRows());
    EXPECT_FALSE(CanRun(w.get(), ID_GROUP_MOVEDOWN));
}

OSTREL_ON_EVERY_ENGINE(OrderMainCommandsTest);

using OrderMainPreviewTest = PrintTest;

TEST_P(OrderMainPreviewTest, StatisticsPreviewTheBillAsItsOwnButtonDoes) {
    auto w = Sale();
    ASSERT_TRUE(CanRun(w.get(), ID_FILE_PREVIEW));
    modals.On<frmPreview>([](frmPreview& p) { p.accept(); });
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_FILE_PREVIEW));
    EXPECT_EQ(modals.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(OrderMainPreviewTest);

}  // namespace
