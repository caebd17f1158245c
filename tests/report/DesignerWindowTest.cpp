// The report window's designer as a user meets it: the main/sub box and
// the font lists, saving, the tab switch, the code marks from the menu,
// the print-preview window; and on the demo shop the label template with
// both panes, whose previewed codes a standard decoder reads back, and the
// customer card with its contacts.
#include "core/AppInfo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Prompt.h"
#include "report/dlgDesignChoice.h"
#include "report/frmPreview.h"
#include "platform/os/Printers.h"
#include "support/DemoShop.h"
#include "support/TestDb.h"
#include "support/TestModals.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace {

// Columns count from 0 here, while the sheet's own calls count rows and columns from 1, so 备注 is
// read back as row 2, column 1. The user value 1 on the first cell is what the main/sub box
// reflects: it starts checked, and unchecking it leaves 0 there. Two header rows and one detail
// row make the 3 rows seen in the property pane.
const char* kForm = R"({"columns": [40, 30, 30], "bands": [
    {"kind": "header", "rows": [{"cells": [{"col": 0, "text": "[Code]", "userValue": 1}, {"col": 1, "text": "[Customer]"}]},
                                {"cells": [{"col": 0, "text": "备注"}]}]},
    {"kind": "detail", "rows": [{"cells": [{"col": 0, "text": "[CLName]"}, {"col": 1, "text": "[Amount]"}]}]}]})";

// Flattens the pages in order, so a test can ask whether a text is printed at all without caring
// about its position.
QStringList Texts(const Report::PageSet& pages) {
    QStringList out;
    for (const Report::Page& page : pages)
        for (const Report::PlacedCell& cell : page.cells) out << cell.text;
    return out;
}

// Looks by object name through the drop-down menus first, then among the bar's own actions. The
// result is null if neither has the key.
QAction* Entry(QToolBar* bar, const QString& key) {
    for (QAction* a : bar->actions())
        if (a->menu())
            for (QAction* e : a->menu()->actions())
                if (e->objectName() == key) return e;
    return bar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

// Each test gets its own temporary folder with a fresh template in it, so saving and spoiling
// files leaves nothing for the next test.
class DesignerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope at the end of SetUp, before a
        // test opens it.
        f.write(kForm);
        // The report folder is a global, so it is pointed into the temporary folder for each test.
        // The folder itself must be created, as only its parent exists.
        gDftPathRpt = dir.filePath("rpt");
        QDir().mkpath(gDftPathRpt);
    }
    // The designer on the form, the user's steps run while it shows.
    void Design(const std::function<void(frmPreview&)>& steps, const QString& file = {}) {
        frmPreview window;
        window.Init(1, file.isEmpty() ? path : file, "test", nullptr, nullptr);
        TestModals modals;
        // The handler is registered before Run, since it has to be in place when the window shows.
        // It selects the first cell, runs the steps and then closes the window.
        modals.On<frmPreview>([&](frmPreview& shown) {
            shown.ExcelRpt->designer->setCurrentCell(0, 0);
            steps(shown);
            // Closing with an unsaved change asks whether to save. Steps that leave the design
            // changed therefore queue a No as their last answer.
            shown.reject();
        });
        window.Run();
    }
    // Reads the template from disk into a separate sheet, which lets a test tell what was saved
    // from what the window merely shows.
    Report::Sheet Stored(const QString& file) {
        Report::Sheet sheet;
        EXPECT_TRUE(sheet.OpenFile(file));
        return sheet;
    }
    // Must stay above path, whose initializer uses it: members are initialized in the order they
    // are declared.
    QTemporaryDir dir;
    const QString path = dir.filePath("bill.tab");
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_F(DesignerWindowTest, TheMainSubBoxWarnsAndTheFontListsSetTheCell) {
    Design([&](frmPreview& w) {
        ASSERT_TRUE(w.chkMainSub->isChecked());
        prompts.ThenButton(Ui::Answer::Ok);
        w.chkMainSub->click();
        EXPECT_EQ(prompts.Asked().back().icon, Ui::Icon::Warning);
        EXPECT_TRUE(prompts.Asked().back().text.startsWith("对于一般的打印单个出库单"));
        EXPECT_EQ(w.ExcelRpt->sheet().GetCellUserValue(1, 1), 0);
        for (const auto& [name, points] : {std::pair{"小五", 9.0}, {"初号", 42.0}}) {
            const int at = w.cmbFontSize->findText(QString::fromUtf8(name));
            ASSERT_GE(at, 0) << name;
            w.cmbFontSize->setCurrentIndex(at);
            // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal
            // is sent by hand. 小五 stands for 9 points and 初号 for 42.
            emit w.cmbFontSize->activated(at);
            EXPECT_DOUBLE_EQ(w.ExcelRpt->sheet().Cell(1, 1)->size, points) << name;
        }
        EXPECT_EQ(w.grdPropEx->TextMatrix(1, 2), "1") << "the pane follows the selected cell";
        EXPECT_EQ(w.grdProp->TextMatrix(1, 2), "3") << "the sheet's rows";
        prompts.ThenButton(Ui::Answer::No);
    });
}

TEST_F(DesignerWindowTest, SaveWritesTheTemplateSaveAsProposesTheReportFolderAndAFailedSaveSaysSo) {
    const QString copy = QDir(gDftPathRpt).filePath("bill-copy.tab");
    Design([&](frmPreview& w) {
        Entry(w.tbToolBar, "Bold")->trigger();
        // Two prompts follow one click: the file dialog takes the path, then the success message
        // takes the Ok.
        prompts.ThenText(copy).ThenButton(Ui::Answer::Ok);
        Entry(w.tbToolBar, "SaveAs")->trigger();
        EXPECT_EQ(prompts.Asked()[0].kind, Ui::PromptKind::SaveFile);
        EXPECT_TRUE(prompts.Asked()[0].defaultText.startsWith(QDir(gDftPathRpt).filePath("bill"))) << prompts.Asked()[0].defaultText.toStdString();
        EXPECT_EQ(prompts.AskedTexts().back(), "另存为文件【" + copy + "】成功！");
        EXPECT_TRUE(Stored(copy).Cell(1, 1)->bold);
        EXPECT_FALSE(Stored(path).Cell(1, 1)->bold) << "the template's own file waits for Save";
        // Saving a copy did not move the window to it: Save still names and writes the original
        // path.
        prompts.ThenButton(Ui::Answer::Ok);
        Entry(w.tbToolBar, "Save")->trigger();
        EXPECT_EQ(prompts.AskedTexts().back(), "保存文件【" + path + "】成功！");
        EXPECT_TRUE(Stored(path).Cell(1, 1)->bold);
        // A file that cannot be written is told, never reported as saved.
        w.SetFileName(dir.filePath("没有的目录/bill.tab"));
        // The folder in this path was never created, so the write fails whatever rights the user
        // running the test has.
        prompts.ThenButton(Ui::Answer::Ok);
        Entry(w.tbToolBar, "Save")->trigger();
        EXPECT_TRUE(prompts.AskedTexts().back().endsWith("】失败！")) << prompts.AskedTexts().back().toStdString();
        // A sheet named after a grid has no file: the user names one.
        w.SetFileName("表格1");
        prompts.Then(Ui::Reply::Cancel());
        Entry(w.tbToolBar, "Save")->trigger();
        EXPECT_EQ(prompts.Asked().back().kind, Ui::PromptKind::SaveFile);
        // A relative name would end up in the current directory, so this shows that the caption
        // was not used as a file name after the cancel.
        EXPECT_FALSE(QFile::exists("表格1"));
        w.SetFileName(path);
    });
}

TEST_F(DesignerWindowTest, LeavingTheDesignTabAsksOnlyAfterAChange) {
    Design([&](frmPreview& w) {
        // Tab 0 is the preview and tab 1 the design. The switch lays out the pages, which is why
        // they can be read straight after it.
        w.tabRpt->setCurrentIndex(0);
        EXPECT_TRUE(prompts.Asked().empty()) << "no change, no question";
        EXPECT_TRUE(Texts(w.Pages()).contains("备注"));
        w.tabRpt->setCurrentIndex(1);
        w.ExcelRpt->designer->setCurrentCell(1, 0);
        prompts.ThenButton(Ui::Answer::Ok);
        Entry(w.tbToolBarEx, "setqrcode")->trigger();
        EXPECT_EQ(w.ExcelRpt->sheet().GetCellUserValue(2, 1), 6);
        EXPECT_EQ(w.grdPropEx->TextMatrix(6, 2), "二维码");
        prompts.ThenButton(Ui::Answer::Yes);
        Entry(w.tbToolBarEx, "setqrcode")->trigger();
        EXPECT_EQ(w.ExcelRpt->sheet().GetCellUserValue(2, 1), 0);
        prompts.ThenButton(Ui::Answer::Ok);
        Entry(w.tbToolBarEx, "barcode")->trigger();
        // This Yes is for the question about saving that the tab switch asks; the barcode mark
        // itself has used up the Ok queued before it.
        prompts.ThenButton(Ui::Answer::Yes);
        w.tabRpt->setCurrentIndex(0);
        EXPECT_EQ(prompts.AskedTexts().back(), "报表已经修改,是否保存更改?");
        EXPECT_EQ(Stored(path).GetCellUserValue(2, 1), 5) << "Yes writes the file";
    });
}

TEST_F(DesignerWindowTest, ThePrintPreviewWindowShowsTheDesignAsItStandsUnderItsCaption) {
    // The window is set up by hand and not through Design, because the modal script must also
    // answer a second window, and Design keeps its script to itself.
    frmPreview window;
    window.Init(1, path, "test", nullptr, nullptr);
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& w) {
        w.ExcelRpt->designer->setCurrentCell(1, 0);
        // The designer counts from 0 and the sheet from 1, so this item is the cell read below as
        // row 2, column 1.
        w.ExcelRpt->designer->item(1, 0)->setText("改过的备注");
        Entry(w.tbToolBar, "PrintPreview")->trigger();
        EXPECT_TRUE(Texts(w.ExcelRpt->sheet().Pages()).contains("改过的备注"));
        EXPECT_EQ(w.ExcelRpt->sheet().GetCellText(2, 1), "改过的备注") << "the design is back, still changed";
        EXPECT_TRUE(w.ExcelRpt->IsDesignMode());
        prompts.ThenButton(Ui::Answer::No);
        w.reject();
    });
    // This one is found by name and runs while the click on PrintPreview is still being handled
    // inside the first handler. Both must be registered before Run.
    modals.Then("frmPrintPreview", [](QDialog& shown) { EXPECT_EQ(shown.windowTitle(), "Ostrel打印预览"); });
    window.Run();
    // The No at closing leaves the file as it was, although the changed text had already been
    // previewed.
    EXPECT_EQ(Stored(path).GetCellText(2, 1), "备注");
}

// The demo shop's label template and customer card.
QToolButton* ButtonOf(QToolBar* bar, const char* key) {
    // A tool bar creates its own button for each action, so the button is reached through the
    // action. Anything other than a QToolButton gives null, which the caller asserts on.
    return qobject_cast<QToolButton*>(bar->widgetForAction(bar->findChild<QAction*>(QString::fromLatin1(key), Qt::FindDirectChildrenOnly)));
}

// The drop-downs open on one click: the menu-only buttons anywhere, the
// line buttons by their arrow. 打印设置 offers the machine's printers and
// 页面设置 is the system's page set-up, each answered through the modal door.
TEST_F(DesignerWindowTest, TheMenusOpenOnAClickAndThePrinterAndPageComeFromTheirDialogs) {
    // The test sets its own printer names and default, so the result does not depend on the
    // machine it runs on.
    const Os::Printers::PrintersScope installed({"前台 POS-58", "办公室"}, "办公室");
    Design([&](frmPreview& w) {
        for (const auto& [bar, key, mode] : {std::tuple{w.tbToolBarEx, "General", QToolButton::InstantPopup},
                                            std::tuple{w.tbToolBarEx, "Func", QToolButton::InstantPopup},
                                            std::tuple{w.tbRptEx, "Format", QToolButton::InstantPopup},
                                            std::tuple{w.tbToolBar, "DrawLine", QToolButton::MenuButtonPopup},
                                            std::tuple{w.tbToolBar, "ClearCellBorder", QToolButton::MenuButtonPopup}}) {
            QToolButton* button = ButtonOf(bar, key);
            ASSERT_TRUE(button) << key;
            EXPECT_EQ(button->popupMode(), mode) << key;
        }
        {
            TestModals choice;
            choice.On<dlgDesignChoice>([](dlgDesignChoice& d) {
                // The default printer's line comes first and the two installed ones after it, so
                // row 1 is the first named printer, the one PrinterName returns afterwards.
                ASSERT_EQ(d.lstItems->count(), 3);
                EXPECT_EQ(d.lstItems->item(0)->text(), "（默认打印机）");
                EXPECT_EQ(d.lstItems->currentRow(), 0) << "no printer chosen yet";
                d.lstItems->setCurrentRow(1);
                d.accept();
            });
            w.tbToolBarEx_ButtonMenuClick("PrintSet");
        }
        EXPECT_EQ(w.PrinterName(), "前台 POS-58");
        {
            Ui::ModalScript page([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
            page.Then("dlgPageSetup", [](QDialog& d) {
                // The cast is not checked; it relies on this name being used for a
                // QPageSetupDialog. The layout is set on the dialog's printer, as no one works its
                // controls.
                auto& setup = static_cast<QPageSetupDialog&>(d);
                // A5 is 148 by 210 mm upright, so landscape gives width 210 and height 148. The
                // margins run left, top, right, bottom and all differ, so two swapped sides would
                // show up.
                setup.printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                                           QMarginsF(8, 9, 10, 11), QPageLayout::Millimeter));
                d.accept();
            });
            w.tbToolBarEx_ButtonMenuClick("PrintPaperSet");
            // Shows that the dialog really opened: had it not, its scripted answer would still be
            // waiting.
            EXPECT_EQ(page.Pending(), 0u);
        }
        const Report::PageSetup set = w.ExcelRpt->sheet().PageSettings();
        EXPECT_NEAR(set.width, 210, 0.5);
        EXPECT_NEAR(set.height, 148, 0.5);
        EXPECT_NEAR(set.left, 8, 0.1);
        EXPECT_NEAR(set.top, 9, 0.1);
        EXPECT_NEAR(set.right, 10, 0.1);
        EXPECT_NEAR(set.bottom, 11, 0.1);
        prompts.ThenButton(Ui::Answer::No);
    });
}

// A picture from elsewhere is copied into the picture folder, the template
// names it there, and the design grid shows it in its cell.
TEST_F(DesignerWindowTest, AnInsertedPictureIsKeptInThePictureFolderAndShownInItsCell) {
    // SetUp does not reset this global, so the test keeps the old value and puts it back at the
    // end.
    const QString previous = gDftPathPhoto;
    gDftPathPhoto = dir.filePath("Image");
    // Only the source folder is made here. The Image folder is left out, so the picture can arrive
    // there only if the program creates it.
    QDir().mkpath(dir.filePath("elsewhere"));
    const QString logo = dir.filePath("elsewhere/logo.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is saved.
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(logo));
    Design([&](frmPreview& w) {
        w.ExcelRpt->designer->setCurrentCell(1, 1);
        prompts.ThenText(logo);
        w.tbToolBarEx_ButtonMenuClick("InsertImageFile");
        EXPECT_EQ(w.ExcelRpt->sheet().Cell(2, 2)->picture, "logo.png") << "named inside the picture folder";
        EXPECT_TRUE(QFile::exists(dir.filePath("Image/logo.png")));
        const QTableWidgetItem* item = w.ExcelRpt->designer->item(1, 1);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->data(Qt::DecorationRole).value<QPixmap>().isNull()) << "the design grid shows the picture";
        // A second picture of the same name keeps the first.
        prompts.ThenText(logo);
        w.ExcelRpt->designer->setCurrentCell(1, 0);
        w.tbToolBarEx_ButtonMenuClick("InsertImageFile");
        // The name logo.png is already taken in the picture folder, so the second copy gets a
        // number and the first cell's picture stays as it was.
        EXPECT_EQ(w.ExcelRpt->sheet().Cell(2, 1)->picture, "logo_1.png");
        prompts.ThenButton(Ui::Answer::No);
    });
    gDftPathPhoto = previous;
}

class DemoDesignerTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be checked here before going on.
        if (HasFatalFailure()) return;
        gDftPathWork = dir.path();
        // The templates are read from the source tree itself, not from a copy. A test that changes
        // a design must answer No at closing, or it would rewrite the real template.
        gDftPathRpt = TestDb::SourceDir() + "/Report";
    }
    void TearDown() override {
        // The connections are globals that outlive the fixture, so they are dropped here before
        // the next test, perhaps on another engine, opens its own.
        gDbAdo.reset();
        gDbSys.reset();
    }
    QTemporaryDir dir;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_P(DemoDesignerTest, TheLabelTemplateShowsBothPanesAndItsPreviewedCodesDecode) {
    const QString label = gDftPathRpt + "/仓库管理/商品条码标签.tab";
    RecordsetPtr goods = gDbAdo->OpenRecordset(
        "Select * From v_Pub_Cjb Where BarCode Is Not Null And BarCode <> '' Order By ID");
    ASSERT_TRUE(goods && goods->RecordCount() >= 3);
    QStringList codes, barcodes;
    // The first three goods are remembered by code and barcode, to be compared with what the
    // decoder reads from the printed page.
    for (int i = 0; i < 3; ++i, goods->MoveNext()) {
        codes << goods->Value("Code").toString();
        barcodes << goods->Value("BarCode").toString();
    }
    // Joining with quote, comma, quote turns three codes A, B and C into In ('A','B','C'), so the
    // window gets just these goods.
    RecordsetPtr three = gDbAdo->OpenRecordset("Select * From v_Pub_Cjb Where Code In ('" + codes.join("','") + "') Order By ID");
    frmPreview window;
    window.Init(1, label, gDbAdo->ConnectionString(), three, nullptr);
    const QString page = dir.filePath("labels.png");
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& shown) {
        shown.resize(1400, 800);
        shown.ExcelRpt->designer->setCurrentCell(2, 1);
        EXPECT_FALSE(shown.grdProp->isHidden());
        EXPECT_FALSE(shown.grdPropEx->isHidden());
        EXPECT_EQ(shown.grdPropEx->TextMatrix(6, 2), "二维码");
        EXPECT_EQ(shown.grdPropEx->TextMatrix(8, 2), "[Code]");
        // Saved to the system's temporary folder, because the test's own folder is deleted with
        // the fixture.
        EXPECT_TRUE(shown.grab().save(QDir::temp().filePath("ostrel-designer-label.png")));
        shown.tabRpt->setCurrentIndex(0);
        EXPECT_TRUE(shown.grdPropEx->isHidden()) << "the preview has no panes";
        ASSERT_FALSE(shown.Pages().empty());
        EXPECT_TRUE(Report::PageImage(shown.Pages().front(), shown.ExcelRpt->sheet().PageSettings(), 300).save(page));
        shown.reject();
    });
    window.Run();
    QFile::copy(page, QDir::temp().filePath("ostrel-designer-label-preview.png"));
    QProcess zbar;
    // The zbarimg program must be on the path: if it cannot start, the wait returns false and the
    // test fails. It prints one line per code as type, colon, content, so the checks below cover
    // the kind of code as well as its text.
    zbar.start("zbarimg", {"-q", page});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    const QStringList found = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& barcode : barcodes) EXPECT_TRUE(found.contains("CODE-128:" + barcode)) << found.join(' ').toStdString();
    for (const QString& code : codes) EXPECT_TRUE(found.contains("QR-Code:" + code)) << found.join(' ').toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("Image/BarQRCode/Bar" + barcodes[0] + ".jpg")));
}

TEST_P(DemoDesignerTest, TheCustomerCardListsTheCustomersContacts) {
    RecordsetPtr customer = gDbAdo->OpenRecordset("Select * From Pub_Customer Where ID=1");
    ASSERT_TRUE(customer && !customer->IsEOF());
    frmPreview window;
    // Only the customer's record is passed, with null where the sale test below passes its lines.
    window.Init(0, gDftPathRpt + "/往来单位/客户资料卡.tab", gDbAdo->ConnectionString(), customer, nullptr);
    TestModals modals;
    modals.On<frmPreview>([](frmPreview& shown) { shown.accept(); });
    window.Run();
    // The window object outlives Run, so its pages can still be read after it has closed.
    const QStringList texts = Texts(window.Pages());
    for (const char* text : {"王老师", "教务主任", "13805710001", "陈会计", "财务"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << ": " << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("赵馆长")) << "another customer's contact";
    // The field's name must not appear as text; its place belongs to the number.
    EXPECT_FALSE(texts.contains("MobileTel"));
}

// On the demo sale: the panes show the first cell as the designer opens;
// 设置取数向导 lists the sale's head and line fields, 公式向导 its functions
// and, for a sum, the field to add up.
TEST_P(DemoDesignerTest, TheWizardsListTheSalesFieldsAndTheFunctions) {
    RecordsetPtr head = gDbAdo->OpenRecordset("Select * From JXC_IOCK Where Code='XS20261205001'");
    RecordsetPtr lines = gDbAdo->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo");
    ASSERT_TRUE(head && !head->IsEOF() && lines && !lines->IsEOF());
    frmPreview window;
    window.Init(1, gDftPathRpt + "/单据/销售出库单.tab", gDbAdo->ConnectionString(), head, lines);
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& shown) {
        EXPECT_EQ(shown.grdPropEx->TextMatrix(1, 2), "1") << "the pane shows the first cell at opening";
        EXPECT_EQ(shown.grdPropEx->TextMatrix(2, 2), "1");
        shown.ExcelRpt->designer->setCurrentCell(9, 1);
        const auto choose = [](const QString& entry) {
            // The entry is captured by value because the handler runs long after choose has
            // returned. MatchFixedString compares the whole text without regard to case, so the
            // entry is found even when a server returns its column names in small letters.
            return [entry](dlgDesignChoice& d) {
                const auto found = d.lstItems->findItems(entry, Qt::MatchFixedString);
                ASSERT_EQ(found.size(), 1) << entry.toStdString();
                d.lstItems->setCurrentItem(found.front());
                d.accept();
            };
        };
        {
            TestModals wizard;
            wizard.On<dlgDesignChoice>([](dlgDesignChoice& d) {
                EXPECT_FALSE(d.lstItems->findItems("表头：Customer", Qt::MatchFixedString).isEmpty());
                // Head and lines both have an ID, and a name found in both is offered once, from
                // the head.
                EXPECT_TRUE(d.lstItems->findItems("明细：ID", Qt::MatchFixedString).isEmpty()) << "the head has an ID already";
                const auto found = d.lstItems->findItems("明细：CLName", Qt::MatchFixedString);
                ASSERT_EQ(found.size(), 1);
                d.lstItems->setCurrentItem(found.front());
                d.accept();
            });
            shown.tbToolBarEx_ButtonMenuClick("databasewizard");
        }
        // A server names its columns in small letters; the template reads either.
        EXPECT_EQ(shown.ExcelRpt->sheet().GetCellText(10, 2).toLower(), "[clname]");
        {
            TestModals wizard;
            // The sum opens two dialogs of the same type, and the handlers answer them in the
            // order given: first the function, then the field to add up. Page() further down needs
            // no field, so one handler is enough there.
            wizard.On<dlgDesignChoice>(choose("Sum(字段)：一个字段的合计"));
            wizard.On<dlgDesignChoice>(choose("明细：Amount"));
            shown.tbToolBarEx_ButtonMenuClick("OnFunctionList");
        }
        // The formula replaces the field that the first wizard had put in the cell.
        EXPECT_EQ(shown.ExcelRpt->sheet().GetCellText(10, 2).toLower(), "=sum(amount)");
        {
            TestModals wizard;
            wizard.On<dlgDesignChoice>(choose("Page()：页码"));
            shown.tbToolBarEx_ButtonMenuClick("OnFunctionList");
        }
        EXPECT_EQ(shown.ExcelRpt->sheet().GetCellText(10, 2), "=Page()");
        prompts.ThenButton(Ui::Answer::No);
        shown.reject();
    });
    window.Run();
}

// Tests written with TEST_P run only once the suite is instantiated, which this line does with the
// engines as the parameter.
OSTREL_ON_EVERY_ENGINE(DemoDesignerTest);

}  // namespace
