// Printing from the goods window: the template box, barcode labels of the
// selected books, the bill-of-material list of the current book, the
// company values read at each print, and the print right.
#include "GoodsFixture.h"
#include "core/AppInfo.h"
#include "goods/frmGoods.h"
#include "platform/treeview/TreeView.h"
#include "platform/report/ReportControl.h"
#include "report/frmPreview.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "support/DrawnPixels.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Drives the goods window's print commands and reads what the preview would show. The modals
// member answers the preview window, while the inherited prompts answer message boxes.
class GoodsPrintTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        // Templates come from the source tree, while output goes to a temporary folder that
        // disappears with the test. The settings path is set after the base SetUp and before any
        // window opens, because the window reads its kept template position from there.
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        gDftPathOutput = dir.path();
        mdlReg::InitRegPath(QStringLiteral("Software\\Ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    }
    void TearDown() override {
        // Clears the kept template position, so that the next test starts from the first entry
        // again.
        mdlReg::ResetStore();
        GoodsTest::TearDown();
    }
    std::unique_ptr<frmGoods> Window() {
        auto w = std::make_unique<frmGoods>();
        // The id is set before Form_Load; 1175 is also the id under which the print right is
        // denied in the last test.
        w->Init(0, nullptr, nullptr);
        w->SetMsgID(1175);
        w->Form_Load();
        return w;
    }
    // The goods of group 小说 with rows 1 to 3 selected.
    std::unique_ptr<frmGoods> ThreeSelected() {
        auto w = Window();
        // The group has to be opened first, as this fills the grid whose rows are then selected.
        // The selection runs from row 1, column 1 to row 3, column 1.
        w->NodeClick(w->treeGroup->Find(QStringLiteral("5K")));
        w->grdPage->Select(1, 1, 3, 1);
        return w;
    }
    // The texts of the report's pages when the print shows it.
    QStringList Printed(const std::function<void()>& print, const std::function<void(frmPreview&)>& more = {}) {
        QStringList texts;
        // The handler is registered before print() runs, because the preview is opened and closed
        // inside that call. If no preview appears, the returned list stays empty.
        modals.On<frmPreview>([&](frmPreview& p) {
            for (const Report::Page& page : p.Pages())
                for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
            // Called while the preview is still open, so a caller can save files from it before it
            // is accepted.
            if (more) more(p);
            p.accept();
        });
        print();
        return texts;
    }
    // Keeps the texts that begin with the prefix and cuts it off, so "编码：" followed by a book code
    // gives the bare code.
    static QStringList Starting(const QStringList& texts, const QString& prefix) {
        QStringList out;
        for (const QString& t : texts)
            if (t.startsWith(prefix)) out << t.mid(prefix.size());
        return out;
    }
    static QString TemplateIn(const QString& file) { return gDftPathRpt + QStringLiteral("/仓库管理/") + file; }
    // The whole message with its path, so a test also proves which folder and file name were
    // tried. An empty name gives a path that ends in "/.tab".
    static QString Missing(const QString& file) {
        return QStringLiteral("报表文件[") + TemplateIn(file) + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！");
    }
    static QAction* Action(QWidget* bar, const char* key) { return bar->findChild<QAction*>(QLatin1String(key)); }
    // The comparison respects letter case: the main button's entry is "PrintSet", the tab button's
    // is "printset". Gives null when no entry matches.
    static QAction* MenuEntry(QAction* button, const char* key) {
        for (QAction* a : button->menu()->actions())
            if (a->objectName() == QLatin1String(key)) return a;
        return nullptr;
    }

    QTemporaryDir dir;
    TestModals modals;
};

TEST_P(GoodsPrintTest, TheTemplateBoxListsTheGoodsTemplatesAndRestoresTheKeptPosition) {
    auto w = Window();
    ASSERT_EQ(w->cmbFile->count(), 2);
    EXPECT_EQ(w->cmbFile->itemText(0), QStringLiteral("商品条码标签.tab"));
    EXPECT_EQ(w->mstrRptFile, QStringLiteral("商品条码标签.tab"));
    for (int i = 0; i < w->cmbFile->count(); ++i)
        EXPECT_TRUE(QFileInfo::exists(TemplateIn(w->cmbFile->itemText(i)))) << i;
    EXPECT_TRUE(Screenshot(*w, QStringLiteral("goods-print-box")));
    // A choice is kept for the next opening; a kept position past the list takes the last entry.
    w->cmbFile->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, so setCurrentIndex alone would not
    // have the window keep the position.
    emit w->cmbFile->activated(1);
    EXPECT_EQ(w->mstrRptFile, QStringLiteral("商品清单.tab"));
    EXPECT_EQ(Window()->mstrRptFile, QStringLiteral("商品清单.tab"));
    // Position 9 lies past the two entries, so the new window must fall back to index 1, the last
    // one.
    mdlReg::SaveRegSetting(QStringLiteral("frmGoodscmbFile4"), 9);
    EXPECT_EQ(Window()->mstrRptFile, QStringLiteral("商品清单.tab"));
    // Without listed templates the box keeps the name it had.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Delete From DBTblDftRpt")));
    w->mstrRptFile = QStringLiteral("自定义标签");
    w->LoadPrintFiles();
    EXPECT_EQ(w->cmbFile->count(), 0);
    EXPECT_EQ(w->mstrRptFile, QStringLiteral("自定义标签"));
}

TEST_P(GoodsPrintTest, ThreeSelectedBooksPrintThreeLabelsOnASheetAsPdfAndPicture) {
    auto w = ThreeSelected();
    // Read from the grid rather than written out, so the test does not depend on which books lead
    // the group.
    const QStringList selected = Column(*w->grdPage, "Code").mid(0, 3);
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    const QString stem = dir.filePath(QStringLiteral("labels"));
    const QStringList texts = Printed([&] { Action(w->tbrTop0, "PrintPreview")->trigger(); }, [&](frmPreview& p) {
        EXPECT_EQ(p.Pages().size(), 1u);
        EXPECT_TRUE(p.SavePdf(pdf));
        EXPECT_TRUE(p.SavePictures(stem));
    });
    QStringList codes = Starting(texts, QStringLiteral("编码："));
    // Both lists are sorted because the labels' order on the sheet is not what is tested here.
    codes.sort();
    QStringList expected = selected;
    expected.sort();
    EXPECT_EQ(codes, expected);
    // Each label carries the shop's name once, so three labels give three.
    EXPECT_EQ(texts.count(QStringLiteral("晨光书店")), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("围城")));
    EXPECT_TRUE(texts.contains(kWeiCheng)) << "the barcode line";
    EXPECT_TRUE(texts.contains(QStringLiteral("售价：¥39.00")));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // SavePictures adds the page number to the stem: "labels" becomes "labels-1.png" for the first
    // page.
    const QImage page(stem + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(DrawnPixels(page, 4), 2000);
    EXPECT_TRUE(page.save(QDir::temp().filePath(QStringLiteral("ostrel-goods-labels.png"))));
}

// The main window's 统计查询 is the window's 打印.
TEST_P(GoodsPrintTest, TheMainWindowsStatisticsEntryPrintsTheSelectedBooks) {
    auto w = ThreeSelected();
    // With the box empty the print falls back to the barcode labels, whose "编码：" texts are counted
    // below.
    w->cmbFile->setEditText({});
    ASSERT_TRUE(mdlChildCommands::CanRun(w.get(), ID_FILE_PREVIEW));
    const QStringList texts = Printed([&] { mdlChildCommands::Run(w.get(), ID_FILE_PREVIEW); });
    EXPECT_EQ(Starting(texts, QStringLiteral("编码：")).size(), 3);
}

TEST_P(GoodsPrintTest, TheTemplateNameIsTheBoxTextReducedToItsBaseNameInTheWarehouseFolder) {
    auto w = ThreeSelected();
    // An empty box prints the barcode labels.
    w->cmbFile->setEditText({});
    // The name follows the box text at once and is empty here; the label name is filled in by the
    // print itself.
    ASSERT_TRUE(w->mstrRptFile.isEmpty());
    QStringList texts = Printed([&] { w->ProcPrintMain(0, false); });
    EXPECT_EQ(w->mstrRptFile, QStringLiteral("商品条码标签"));
    EXPECT_EQ(Starting(texts, QStringLiteral("编码：")).size(), 3);
    // A name with a folder and another extension finds the shipped list.
    w->cmbFile->setEditText(QStringLiteral("D:\\旧报表\\商品清单.grf"));
    texts = Printed([&] { w->ProcPrintMain(0, false); });
    EXPECT_TRUE(texts.contains(QStringLiteral("商品清单")));
    EXPECT_TRUE(texts.contains(QStringLiteral("共 3 种")));
    // A name that is not there is told with the path it was looked for under.
    w->cmbFile->setEditText(QStringLiteral("C:/模板/旧标签.rpt"));
    // The answer is queued before the call, since the message box opens inside it.
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcPrintMain(0, false);
    EXPECT_EQ(prompts.Asked().back().text, Missing(QStringLiteral("旧标签.tab")));
}

TEST_P(GoodsPrintTest, TheTabPrintNeedsATabsTitleAndListsTheBillOfMaterial) {
    // The fixture sets this option to 1. It is changed before the window is made, so that the
    // window is built with the page.
    gSoftOpt[0] = 0;  // an edition with the bill-of-material page
    const QString bom = QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount, OrderNo, Remark) Values ");
    Exec(bom + QStringLiteral("(901, '%1', '%2', 2, 1, '附册')").arg(kWeiCheng, kBaiYe));
    Exec(bom + QStringLiteral("(902, '%1', '9787506365437', 1, 2, '')").arg(kWeiCheng));
    auto w = Window();
    w->TabProp->setCurrentIndex(0);
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcPrintPreview(0, false);
    // The first tab sets no print title, so the file name looked for is nothing but the extension.
    EXPECT_EQ(prompts.Asked().back().text, Missing(QStringLiteral(".tab")));
    w->NodeClick(w->treeGroup->Find(QStringLiteral("5K")));
    // The list is printed for the grid's current book, so 围城 must be the current row before the
    // tab is printed.
    ASSERT_TRUE(w->FindGridRow(*w->grdPage, QStringLiteral("Code"), kWeiCheng));
    w->TabProp->setCurrentIndex(2);
    EXPECT_EQ(w->mstrPrintTitle, QStringLiteral("物料结构清单"));
    EXPECT_EQ(w->mlngPrintGridType, 154);
    w->TabProp->setCurrentIndex(1);
    // Changing the page updates the grid type, 154 to 22, but leaves the title. The test therefore
    // returns to page 2 before printing, so that type and title belong together again.
    EXPECT_EQ(w->mlngPrintGridType, 22);
    EXPECT_EQ(w->mstrPrintTitle, QStringLiteral("物料结构清单")) << "kept when another page shows";
    w->TabProp->setCurrentIndex(2);
    const QStringList texts = Printed([&] { Action(w->tbrProp0, "PrintPreview")->trigger(); });
    // The lone "3" matches the total of the two amounts entered above, 2 + 1.
    for (const QString& text : {QStringLiteral("物料结构清单"), QStringLiteral("商品编码：") + kWeiCheng,
                                QStringLiteral("商品名称：围城"), kBaiYe, QStringLiteral("附册"), QStringLiteral("3")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    // The first code is already known to be present. Were the second missing, indexOf would give
    // -1 and the check would fail as well.
    EXPECT_LT(texts.indexOf(kBaiYe), texts.indexOf(QStringLiteral("9787506365437"))) << "in OrderNo order";
}

TEST_P(GoodsPrintTest, CompanyValuesAreReadAtEachPrintAndACaseClashPrintsNothing) {
    auto w = ThreeSelected();
    EXPECT_TRUE(Printed([&] { w->ProcPrintMain(0, false); }).contains(QStringLiteral("晨光书店")));
    Exec(QStringLiteral("Update Sys_Info Set Cont='晨光书店二店' Where Code='CorpName'"));
    // The same window prints again after the update, so a name remembered from opening or from the
    // first print would show here.
    EXPECT_EQ(Printed([&] { w->ProcPrintMain(0, false); }).count(QStringLiteral("晨光书店二店")), 3);
    // Two codes that differ only in letter case give one key: logged, no report shown.
    Exec(QStringLiteral("Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (99, 'corpname', '别名', 'x', 99)"));
    // Called directly and not through Printed, because no report is expected; the error log is the
    // evidence.
    w->ProcPrintMain(0, false);
    EXPECT_TRUE(folder.ErrorLog().contains(QStringLiteral("ProcPrintMain")));
}

TEST_P(GoodsPrintTest, EveryPrintCommandTestsThePrintRightAndTheSettingsEntriesOpenNoPreview) {
    auto w = ThreeSelected();
    QAction* main = Action(w->tbrTop0, "PrintPreview");
    QAction* tab = Action(w->tbrProp0, "PrintPreview");
    ASSERT_TRUE(main && tab);
    const QList<QAction*> entries = {MenuEntry(main, "PrintSet"), MenuEntry(tab, "printset"), MenuEntry(tab, "rptdesign")};
    for (QAction* entry : entries) ASSERT_TRUE(entry);
    Deny(1175, 7);
    // Five commands in all, the two buttons and their three menu entries. Each needs its own
    // queued answer, as each must raise the refusal by itself.
    for (QAction* a : QList<QAction*>{main, tab} + entries) {
        prompts.ThenButton(Ui::Answer::Ok);
        a->trigger();
        EXPECT_TRUE(prompts.Asked().back().text.contains(QStringLiteral("没有对该操作的权限")))
            << a->objectName().toStdString();
    }
    // The right is given back, otherwise the settings entry would stop at the same refusal.
    gPermDict = PermDictionary{};
    // The settings entry opens the label template in the designer, its code cells marked.
    TestModals modals;
    // The expectations inside the handler run only if the designer opens; this flag makes the test
    // fail when it does not.
    bool designed = false;
    modals.On<frmPreview>([&](frmPreview& shown) {
        designed = true;
        EXPECT_EQ(shown.tabRpt->currentIndex(), 1);
        EXPECT_FALSE(shown.tbToolBarEx->isHidden());
        EXPECT_EQ(shown.ExcelRpt->sheet().GetCellUserValue(3, 1), 5) << "the Code 128 cell";
        EXPECT_EQ(shown.ExcelRpt->sheet().GetCellUserString(3, 2), QStringLiteral("[Code]")) << "the QR cell";
        shown.reject();
    });
    entries[0]->trigger();
    EXPECT_TRUE(designed);
}

OSTREL_ON_EVERY_ENGINE(GoodsPrintTest);

}  // namespace
