// Printing a bill: the print-once rule and its mark, the template of the
// bill type, the preview of the demo sale as PDF and pictures, the workbook
// export, and the print options kept per bill type.
#include "PrintFixture.h"
#include "core/mdlReg.h"
#include "platform/os/Printers.h"
#include "platform/report/PrintJob.h"
#include "platform/ui/Modal.h"
#include "platform/office/XlsxFile.h"
#include "report/mdlRpt.h"
#include "support/DrawnPixels.h"

#include <QCheckBox>
#include <QTabBar>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

using Outcome = frmPreview::Outcome;

// Each case is a full round: set the options and rights, store FlagE, open the sale, ask for the
// preview, then compare the message, the stored mark and the window's copy. The refusal depends on
// print-once, the right and FlagE, and not on the print mark option: {1, 0, false, 1} is refused
// although nothing would have been marked.
TEST_P(PrintTest, PrintOnceRefusesReprintsOfMarkedBillsToAllButAdministrators) {
    const QString refused = QStringLiteral("该单据已经打印过，不能重复打印,只有管理员权限可重复打印!");
    struct Case {
        int printOne, printExec;
        bool admin;
        int flagE;
        bool shown;
        int stored;  // FlagE of the header table afterwards
    } cases[] = {
        {1, 1, false, 0, true, 1},   // the first preview marks the bill
        {1, 1, false, 1, false, 1},  // a reprint is refused
        {1, 1, true, 1, true, 1},    // an administrator may, and marks it again
        {1, 0, false, 0, true, 0},   // without the print mark nothing is marked
        {1, 0, false, 1, false, 1},  // an executed bill is still protected
        {1, 1, false, -1, true, -1}, // a void bill is never marked nor refused
        {0, 1, false, 2, true, 1},   // without print-once any bill prints
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printOne << c.printExec << c.admin << " FlagE " << c.flagE);
        gPrintOne = c.printOne;
        gPrintExec = c.printExec;
        // The dictionary starts fresh in each round. Without this the denial put in by the first
        // two cases would still hold in the administrator's case, and that reprint would be
        // refused.
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        if (!c.admin) Deny(1249, 1);
        // The mark has to be in the table before Sale() opens the window, because the bill is
        // loaded with it. The assertion after the load makes sure that the case really starts from
        // its flagE.
        Exec(QStringLiteral("Update JXC_IOCK Set FlagE=%1 Where Code='%2'").arg(c.flagE).arg(kSale));
        auto w = Sale();
        ASSERT_EQ(w->mOrder->FlagE, c.flagE);
        // Just one answer is queued per case, either for the preview or for the refusal message.
        // The check that no modal is pending at the end of the round then proves that an expected
        // preview did open.
        if (c.shown) modals.On<frmPreview>([](frmPreview& p) { p.accept(); });
        else prompts.ThenButton(Ui::Answer::Ok);
        w->ProcPrintPreview(0, 0, 0, 0);
        EXPECT_EQ(StoredFlagE(), c.stored);
        if (!c.shown) EXPECT_EQ(prompts.Asked().back().text, refused);
        // The window's copy counts upwards while the table is simply set to 1. In the last case
        // FlagE starts at 2, so the table ends at 1 and the window at 3. A void bill keeps -1 in
        // both places.
        EXPECT_EQ(w->mOrder->FlagE, c.shown && c.printExec == 1 && c.flagE >= 0 ? c.flagE + 1 : c.flagE);
        EXPECT_EQ(modals.Pending(), 0u);
    }
}

TEST_P(PrintTest, AMissingTemplateOrAFailedPrintLeavesTheBillUnmarked) {
    gPrintExec = 1;
    auto w = Sale();
    w->mstrRptFileName = QStringLiteral("没有这个模板.grf");
    // The name set in the window ends in .grf, but the file looked for ends in .tab and lies in
    // the 单据 folder below gDftPathRpt. The message therefore names the converted path and not the
    // name as it was set.
    const QString path = gDftPathRpt + QStringLiteral("/单据/没有这个模板.tab");
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcPrintPreview(0, 0, 0, 0);
    EXPECT_EQ(prompts.Asked().back().text,
              QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"));
    EXPECT_EQ(StoredFlagE(), 0);
    // Straight to print with no printer known: the print dialog asks, and
    // cancelled, the bill is not marked either.
    w->mstrRptFileName = QStringLiteral("销售出库单.tab");
    // The empty printer list holds until this object goes out of scope at the end of the test, so
    // it must stay a named variable.
    const Os::Printers::PrintersScope none({}, {});
    // This script hides the fixture's modals for the rest of the test and turns its complaints
    // into test failures. A preview opening here in place of the print dialog would not go
    // unnoticed.
    Ui::ModalScript modals([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    modals.ThenCancel(Report::kPrintDialogName);
    w->ProcPrintPreview(0, 1, 0, 0);
    EXPECT_EQ(modals.Pending(), 0u) << "the print dialog was not shown";
    EXPECT_EQ(StoredFlagE(), 0);
    EXPECT_EQ(w->mOrder->FlagE, 0);
}

TEST_P(PrintTest, APrintMarkTheTableRefusesIsToldAndNotShown) {
    gPrintExec = 1;
    // The table itself is made to reject the mark, so that the failure comes from the real update.
    // PostgreSQL takes a check constraint, which still admits 0 and -1 but not 1. The other branch
    // uses a trigger that aborts an update naming FlagE, whatever the value.
    Exec(gDbAdo->DbType == DbEngine::PostgreSQL
             ? QStringLiteral("Alter Table JXC_IOCK Add Constraint no_print_mark Check (FlagE < 1)")
             : QStringLiteral("Create Trigger NoPrintMark Before Update Of FlagE On JXC_IOCK "
                              "Begin Select Raise(Abort, 'no print mark'); End"));
    auto w = Sale();
    modals.On<frmPreview>([](frmPreview& p) { p.accept(); });
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcPrintPreview(0, 0, 0, 0);
    EXPECT_TRUE(prompts.Asked().back().text.startsWith(QStringLiteral("打印标记保存失败："))) << prompts.Asked().back().text.toStdString();
    EXPECT_EQ(StoredFlagE(), 0);
    // The count in memory must not run ahead of the table. Were it raised despite the failed
    // update, the open window would treat the bill as printed while the table says it is not.
    EXPECT_EQ(w->mOrder->FlagE, 0);
}

TEST_P(PrintTest, ThePrintRightIsTestedInEveryMode) {
    // No preview, design window or file dialog is scripted in this test, so the missing right has
    // to be reported before a mode opens its own dialog.
    Deny(1084, 7);
    auto w = Sale();
    for (int mode : {0, 1, 2, 3}) {
        prompts.ThenButton(Ui::Answer::Ok);
        w->ProcPrintPreview(mode, 0, 0, 0);
        EXPECT_TRUE(prompts.Asked().back().text.contains(QStringLiteral("没有对该操作的权限"))) << mode;
    }
}

TEST_P(PrintTest, TheDemoSalePreviewsWithTheShopLinesAndTotals) {
    auto w = Sale();
    const QString pdf = dir.filePath("销售出库单.pdf");
    const QString stem = dir.filePath("销售出库单");
    QStringList texts;
    QImage shot;
    modals.On<frmPreview>([&](frmPreview& p) {
        p.resize(900, 700);
        // The page texts are collected inside the handler, while the dialog and its pages still
        // exist. The PDF, the pictures and the screenshot are made here for the same reason, and
        // are examined after the dialog has closed.
        texts = PageTexts(p.Pages());
        EXPECT_TRUE(p.SavePdf(pdf));
        EXPECT_TRUE(p.SavePictures(stem));
        shot = p.grab().toImage();
        p.accept();
    });
    w->ProcPrintPreview(0, 0, 0, 0);
    // The list is searched for whole entries, so "45" must be a text of its own and is not found
    // inside a longer one. The figures hang together: 45 at 20.00 gives 900.00, 10 at 30.45 gives
    // 304.50, and the totals are 55 pieces and 1204.50.
    for (const char* text : {"晨光书店", "销售出库单", "单据编号：XS20261205001", "往来单位：文三路小学", "小猪唏哩呼噜",
                             "围城", "45", "20.00", "900.00", "30.45", "304.50", "55", "1204.50", "1180.00", "第1页/共1页"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // SavePictures takes a stem and not a file name: the page number and the ending are added to
    // it, so the first page is found under -1.png.
    const QImage page(stem + "-1.png");
    ASSERT_FALSE(page.isNull());
    // A lower bound on drawn pixels tells a filled page from a blank one without tying the test to
    // one font or one rendering.
    EXPECT_GT(DrawnPixels(page, 4), 500);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DrawnPixels(shot, 4), 500);
    // These two pictures go to the system's temporary directory under fixed names, so the run that
    // comes last overwrites those of the runs before it.
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("frmPreview.png"))));
    EXPECT_TRUE(page.save(QDir::temp().filePath(QStringLiteral("frmPreview-page.png"))));
}

TEST_P(PrintTest, TheDesignModeOpensTheBillsTemplateInTheDesignTab) {
    auto w = Sale();
    // Design mode uses the same dialog class as the preview and differs in the tab it starts on,
    // which is why the handler is registered for frmPreview here too.
    modals.On<frmPreview>([&](frmPreview& p) {
        EXPECT_EQ(p.tabRpt->currentIndex(), 1);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("报表设计"));
        EXPECT_TRUE(p.chkMainSub->isChecked()) << "the shipped bill form binds the header and the lines";
        p.reject();
    });
    w->ProcPrintPreview(1, 0, 0, 0);
    EXPECT_EQ(StoredFlagE(), 0) << "designing is no print";
}

TEST_P(PrintTest, TheExportButtonWritesTheFilledTemplateAsAWorkbook) {
    auto w = Sale();
    const QString file = dir.filePath("销售出库单.xls");  // the workbook is .xlsx whatever was typed
    // Both answers are queued before the click, because the click runs through the dialogs before
    // it returns. Their order matters: the file name comes first, then the question whether to
    // open the file.
    prompts.ThenText(file).ThenButton(Ui::Answer::No);  // the written file is not opened
    w->tbrTop_ButtonClick(w->TopButton(QStringLiteral("Excel")));
    EXPECT_EQ(prompts.Asked().back().text, QStringLiteral("已成功导出,是否打开相应的文件? 单击是打开相应的文件！"));
    const auto book = Office::ReadXlsx(dir.filePath("销售出库单.xlsx"));
    ASSERT_TRUE(book);
    QStringList names;
    for (const auto& row : book->sheets.at(0).rows)
        if (row.size() > 2) names << row[2].value.toString();
    for (int r = w->grdPage->FixedRows(); r < w->grdPage->Rows(); ++r)
        EXPECT_TRUE(names.contains(Cell(*w, r, "CLName"))) << r;
    EXPECT_EQ(StoredFlagE(), 0) << "an export is no print";
    // Cancelling the file dialog exports nothing.
    prompts.Then(Ui::Reply::Cancel());
    // The empty queue afterwards shows that the file dialog did come up and used the cancel.
    w->ProcPrintPreview(2, 0, 0, 0);
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(PrintTest, EveryShippedBillTypeHasItsTemplateListedAndOnDisk) {
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList"));
    ASSERT_TRUE(rs);
    int types = 0;
    for (; !rs->IsEOF(); rs->MoveNext(), ++types) {
        const int type = rs->Value("OrderType").toInt();
        QComboBox box;
        box.setObjectName("cmbFile");
        mdlRpt::LoadOrderDftRptCombo(type, rs->Value("RptFileName").toString(), &box);
        // An empty list has no current text to build a path from, so the test stops here instead
        // of looking for a file without a name.
        ASSERT_GE(box.count(), 1) << type;
        const QString path = mdlRpt::OrderTemplatePath(gDftPathRpt, rs->Value("ParentPath").toString(), box.currentText());
        EXPECT_TRUE(QFileInfo::exists(path)) << type << " " << path.toStdString();
    }
    // Without this lower bound the test would also pass on an empty OrderList, where the loop
    // checks nothing.
    EXPECT_GT(types, 20);
}

TEST_P(PrintTest, OptionsAreKeptPerBillTypeAndTheTemplateChoicePerBillType) {
    {
        auto sale = Window(41);
        EXPECT_FALSE(sale->chkPriintDirect->isChecked());
        EXPECT_EQ(sale->cmbFile->currentText(), QStringLiteral("销售出库单.tab"));
        sale->chkPriintDirect->setChecked(true);
        sale->cmbFile->addItem(QStringLiteral("小票.tab"));
        sale->cmbFile->setCurrentIndex(1);
        EXPECT_EQ(sale->mstrRptFileName, QStringLiteral("小票.tab"));
        // The template choice is already in the settings while the window is still open. The
        // print-direct option is looked up after close(), which is why this block ends before that
        // check.
        EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("dlgOrdercmbFile41"), -1).toInt(), 1);
        sale->close();
    }
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("dlgOrderPrintDirect41"), 0).toInt(), 1);
    EXPECT_TRUE(Window(41)->chkPriintDirect->isChecked());
    EXPECT_FALSE(Window(31)->chkPriintDirect->isChecked());
    // The listed template of the bill type wins over the stored position; a
    // template name that is not listed keeps the stored choice.
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into OrderDftRpt (ID, ObjID, FileName, OrderNo) Values (900, 41, '小票.tab', 2)"));
    // The stored position has a key made of the owner's name, the box's name and the bill type,
    // here dlgOrder, cmbFile and 41. The owner must therefore carry the window's name, or the
    // stored choice would not be found.
    const auto chosen = [](const QString& templateName) {
        QWidget owner;
        owner.setObjectName("dlgOrder");
        auto* box = new QComboBox(&owner);
        box->setObjectName("cmbFile");
        mdlRpt::LoadOrderDftRptCombo(41, templateName, box);
        return box->currentText();
    };
    mdlReg::SaveRegSetting(QStringLiteral("dlgOrdercmbFile41"), 1);
    EXPECT_EQ(chosen(QStringLiteral("销售出库单.tab")), QStringLiteral("销售出库单.tab"));
    EXPECT_EQ(chosen(QStringLiteral("别的.tab")), QStringLiteral("小票.tab"));
    // Position 7 lies beyond the two entries and is brought back to the last one, position 1.
    mdlReg::SaveRegSetting(QStringLiteral("dlgOrdercmbFile41"), 7);
    EXPECT_EQ(chosen(QStringLiteral("别的.tab")), QStringLiteral("小票.tab")) << "clipped to the list";
    // The window keeps the stored choice while filling its list.
    mdlReg::SaveRegSetting(QStringLiteral("dlgOrdercmbFile41"), 1);
    // The bill type now names a template that is not in the list, so the stored position decides.
    // Filling the list must not overwrite that position with 0 on the way, or 销售出库单.tab would be
    // shown.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderList Set RptFileName='别的.grf' Where ID=41"));
    auto again = Window(41);
    EXPECT_EQ(again->cmbFile->currentText(), QStringLiteral("小票.tab"));
    EXPECT_EQ(again->mstrRptFileName, QStringLiteral("小票.tab"));
    QComboBox empty;
    // A type without listed templates still offers the name it was given, so the box is not left
    // empty.
    mdlRpt::LoadOrderDftRptCombo(9999, QStringLiteral("自定义.tab"), &empty);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(empty.currentText(), QStringLiteral("自定义.tab"));
}

TEST_P(PrintTest, SizeLinesGoToTheUsersOwnRowsOfTheWorkTable) {
    auto w = Sale();
    Flex::FlexGrid& grid = *w->grdPage;
    // Two size columns just before SizeEx, the first one headed "尺码".
    const int sizeEx = grid.Cols() + 2;
    grid.SetCols(sizeEx + 1);
    grid.SetColKey(sizeEx, "SizeEx");
    grid.SetTextMatrix(0, sizeEx - 2, QStringLiteral("尺码 S"));
    grid.SetTextMatrix(0, sizeEx - 1, QStringLiteral("M"));
    const int first = grid.FixedRows();
    // The cells cover the ways a quantity may be typed: "3件" is read as 3 with the unit dropped,
    // an empty cell counts as 0, and "2.5" keeps its fraction.
    grid.SetTextMatrix(first, sizeEx - 2, "3件");
    grid.SetTextMatrix(first, sizeEx - 1, "");
    grid.SetTextMatrix(first + 1, sizeEx - 2, "2.5");
    grid.SetTextMatrix(first + 1, sizeEx - 1, "4");
    // Another workstation user is printing meanwhile.
    Exec("Insert Into JXC_IOCKCJBEx (BillCode, CLCode, Amount, UserID) Values ('" + kSale + "', 'X', 1, 2)");
    gUserID = 1;
    RecordsetPtr rs = w->GetSubRsEx();
    ASSERT_TRUE(rs);
    // Two records, one per bill line: the row of user 2 belongs to the same bill and must not be
    // read along.
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(rs->Value("1M").toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs->Value("2M").toDouble(), 0);
    EXPECT_EQ(rs->Value("CLName").toString(), QStringLiteral("小猪唏哩呼噜"));
    EXPECT_DOUBLE_EQ(rs->Value("SumHK").toDouble(), 1125);
    rs->MoveNext();
    EXPECT_DOUBLE_EQ(rs->Value("1M").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(rs->Value("2M").toDouble(), 4);
    // A second print replaces this user's rows and leaves the other's.
    ASSERT_TRUE(w->GetSubRsEx());
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCKCJBEx Where UserID=1").toInt(), 2);
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCKCJBEx Where UserID=2").toInt(), 1);
    // With "打印尺码" the preview reads these rows.
    w->chkPrintCM->setChecked(true);
    modals.On<frmPreview>([](frmPreview& p) {
        EXPECT_TRUE(PageTexts(p.Pages()).contains(QStringLiteral("围城")));
        p.accept();
    });
    w->ProcPrintPreview(0, 0, 0, 0);
}

// Parameterised tests do not run until the suite is instantiated. The database branch above is
// chosen while running, from gDbAdo, because the same test body serves each engine.
OSTREL_ON_EVERY_ENGINE(PrintTest);

}  // namespace
