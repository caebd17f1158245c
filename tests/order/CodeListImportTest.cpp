/*
 * Feeds grids of unit codes to GridImpMtlByBarCode of a bill window and checks which codes become
 * lines and which are refused. A receipt (31) takes codes that are new to the stock and needs the
 * goods chosen first, while an issue (41) takes codes that are in stock. Refusals go to a text
 * file in the log folder, which the fixture points at a temporary directory. The opener scope
 * records the file's URL instead of showing it. The last two tests reach the same method from
 * outside, by its name and through the real import window.
 */
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"
#include "core/AppInfo.h"
#include "dataimport/dlgImpData.h"
#include "platform/os/Shell.h"
#include "shell/WindowRequest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Shared by the tests below: the log folder, the list of opened URLs and the helpers that build
// stock rows and code grids.
class CodeListImportTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // A fatal assertion in the base SetUp ends that function alone, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        gDftPathLog = logs.path();
    }
    void TearDown() override {
        gDftPathLog.clear();
        OrderTest::TearDown();
    }
    // The import window's grid of loaded rows, every row selected.
    static std::unique_ptr<Flex::FlexGrid> List(const QStringList& codes) {
        auto g = std::make_unique<Flex::FlexGrid>();
        // Column 0 is left empty for the mark the import writes on a taken row. Row 0 is the
        // header, so codes[i] lands in row i + 1.
        g->SetCols(2);
        g->SetColKey(1, QStringLiteral("BarCode"));
        g->SetRows(1 + int(codes.size()));
        g->SetSelectionMode(Flex::SelListBox);
        for (int i = 0; i < codes.size(); ++i) {
            g->SetTextMatrix(i + 1, 1, codes[i]);
            g->SetIsSelected(i + 1, true);
        }
        return g;
    }
    // A stored stock line of 围城 carrying the unit code.
    void Stored(int id, const char* code, int ioType) {
        // arg(id) fills both places of %1, the two-string call fills %2 and %3, and ioType fills
        // %4. Stored(960, "SN900", 1) therefore writes bill R960. An ioType of 1 brings the unit
        // in and -1 takes it out again.
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, BarCode, Unit, CKName, IOType, Amount, "
                            "Price, CJPrice) Values (%1, 'R%1', '%2', '%2', '%3', '本', '门市库', %4, 1, 20, 20)")
                 .arg(id)
                 .arg(kWeiCheng, QString::fromLatin1(code))
                 .arg(ioType));
    }
    QStringList RefusalFiles() const { return QDir(logs.path()).entryList({QStringLiteral("*.txt")}, QDir::Files); }
    QString Refusals() const {
        const QStringList files = RefusalFiles();
        // Any count but one comes back as text such as "<0 files>", so a comparison fails with the
        // count in its message. An empty result thus means one file that is empty, not a missing
        // file.
        if (files.size() != 1) return QStringLiteral("<%1 files>").arg(files.size());
        QFile f(QDir(logs.path()).filePath(files[0]));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    static QStringList LineCodes(const dlgOrder& w) {
        QStringList codes;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) codes << mdlMtl::RowMtl(*w.grdPage, r)->BarCode;
        return codes;
    }

    QTemporaryDir logs;
    QList<QUrl> opened;
    // Declared after opened, so it is destroyed first and its callback cannot reach a list that is
    // already gone.
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url;
        return true;
    }};
};

TEST_P(CodeListImportTest, AReceiptTakesEachNewCodeOnceAndListsTheRefusedOnes) {
    Stored(960, "SN900", 1);
    auto w = Window(31);
    w->txtCLCode->setText(kWeiCheng);
    w->txtAmount->setText(QStringLiteral("1"));
    w->txtPrice->setText(QStringLiteral("12.5"));
    // Row 2 repeats row 1, SN900 is already in stock and row 7 is blank, which leaves five of the
    // eight rows to be taken.
    auto list = List({"SN001", "SN001", "SN900", "SN002", "SN003", "SN004", "", "SN005"});
    prompts.ThenButton(Ui::Answer::Ok);
    w->GridImpMtlByBarCode(list.get());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("成功导入5条记录!")});
    EXPECT_EQ(LineCodes(*w), (QStringList{"SN001", "SN002", "SN003", "SN004", "SN005"}));
    for (int r = w->grdPage->FixedRows(); r < w->grdPage->Rows(); ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, r);
        EXPECT_EQ(line->Code, kWeiCheng);
        EXPECT_EQ(line->Amount(), M("1"));
        EXPECT_EQ(line->CJPrice(), M("12.5"));
    }
    // Five lines of 1 at 12.5.
    EXPECT_EQ(w->mOrder->TotalPrice, M("62.5"));
    // A taken row gets its own row number in column 0, while the refused duplicate in row 2 stays
    // unmarked.
    EXPECT_EQ(list->TextMatrix(1, 0), "1");
    EXPECT_EQ(list->TextMatrix(8, 0), "8");
    EXPECT_EQ(list->TextMatrix(2, 0), "");
    // Refusals keep the order of the list. The 7 in the last one is the grid row, counted with the
    // header as row 0.
    EXPECT_EQ(Refusals(), QStringLiteral("已经扫描过该条码[SN001]，请勿重复扫描！\r\n"
                                         "已经扫描过该条码[SN900]，请勿重复扫描！\r\n"
                                         "行号[7]条码为空！\r\n"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), RefusalFiles().value(0));
    EXPECT_TRUE(QFileInfo(opened[0].toLocalFile()).fileName().contains(QRegularExpression(R"(^\d\d-\d\d-\d\d_\d{6}\.txt$)")));
}

TEST_P(CodeListImportTest, AnIssueTakesTheStoredLineOfACodeInStock) {
    // SN900 came in and is still there, SN901 came in and went out again, and SN999 has no stock
    // line. The last two are refused with different messages.
    Stored(961, "SN900", 1);
    Stored(962, "SN901", 1);
    Stored(963, "SN901", -1);
    auto w = Window(41);
    auto list = List({"SN900", "SN901", "SN999"});
    prompts.ThenButton(Ui::Answer::Ok);
    w->GridImpMtlByBarCode(list.get());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("成功导入1条记录!")});
    ASSERT_EQ(LineCodes(*w), QStringList{"SN900"});
    const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, w->grdPage->FixedRows());
    EXPECT_EQ(line->Code, kWeiCheng);
    EXPECT_EQ(line->ID, -1);  // a line of its own, not the receipt's
    EXPECT_EQ(Refusals(), QStringLiteral("条码SN901已经扫描出库或者还未扫描入库！\r\n"
                                         "条码SN999还未入库，请先做入库操作，再出库!\r\n"));
}

TEST_P(CodeListImportTest, AReceiptNeedsTheGoodsAndAFullImportLeavesAnEmptyFileUnopened) {
    auto w = Window(31);
    auto list = List({"SN001"});
    prompts.ThenButton(Ui::Answer::Ok);
    w->GridImpMtlByBarCode(list.get());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("请先选择商品，再扫描条码！")});
    EXPECT_EQ(Lines(*w), 0);
    // The missing goods stop the import before a file is created.
    EXPECT_TRUE(RefusalFiles().isEmpty());

    w->txtCLCode->setText(kWeiCheng);
    prompts.ThenButton(Ui::Answer::Ok);
    w->GridImpMtlByBarCode(list.get());
    EXPECT_EQ(Lines(*w), 1);
    // Refusals() reports a count unless there is exactly one file, so this also proves that the
    // file was written, although it is blank and was not opened.
    EXPECT_EQ(Refusals().trimmed(), QString());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(CodeListImportTest, AListWithoutACodeColumnAddsNothingAndWritesNoFile) {
    auto w = Window(41);
    auto list = List({"SN001"});
    // With the key renamed, the grid has no BarCode column for the import to find.
    list->SetColKey(1, QStringLiteral("Code"));
    w->GridImpMtlByBarCode(list.get());
    EXPECT_EQ(Lines(*w), 0);
    EXPECT_TRUE(RefusalFiles().isEmpty());
}

TEST_P(CodeListImportTest, TheImportWindowIsAskedToCallTheBillBack) {
    QList<mdlNav::WindowRequest> requests;
    // The scope catches the request, so no import window opens and the arguments can be read back.
    mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { requests << r; });
    auto w = Window(31);
    w->tbrProp_ButtonMenuClick(QStringLiteral("ImpBarCode"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].window, QStringLiteral("dlgImpData"));
    const QString init = QStringLiteral("InitEx");
    // Arguments 0 and 1 hand over the bill window and its grid as QObject pointers.
    EXPECT_EQ(requests[0].Arg(init).value<QObject*>(), w.get());
    EXPECT_EQ(requests[0].Arg(init, 1).value<QObject*>(), w->grdPage);
    EXPECT_EQ(requests[0].Arg(init, 2).toInt(), 3531);
    EXPECT_EQ(requests[0].Arg(init, 3).toString(), QStringLiteral("JXC_IOCKCJB"));
    EXPECT_EQ(requests[0].Arg(init, 5).toString(), QStringLiteral("BarCode"));
    // By name, as the import window calls it.
    auto list = List({"SN001"});
    w->txtCLCode->setText(kWeiCheng);
    prompts.ThenButton(Ui::Answer::Ok);
    // The name and the argument type are matched at run time. A renamed method or a changed
    // parameter type would still compile and would show up here as false.
    EXPECT_TRUE(QMetaObject::invokeMethod(w.get(), "GridImpMtlByBarCode", Q_ARG(QObject*, list.get())));
    EXPECT_EQ(Lines(*w), 1);
}

TEST_P(CodeListImportTest, TheBillWindowTakesTheChosenRowsAndThenTheRestFromTheOpenWindow) {
    DataImportWindows::Register();
    auto w = Window(31);
    w->txtCLCode->setText(kWeiCheng);
    w->txtAmount->setText(QStringLiteral("1"));
    w->tbrProp_ButtonMenuClick(QStringLiteral("ImpBarCode"));
    dlgImpData* list = DataImportWindows::OpenWindow();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    // Owns the import window from here on. It is declared after w, so the import window is deleted
    // before the bill it calls back.
    std::unique_ptr<dlgImpData> closing(list);
    const QString file = QDir(logs.path()).filePath(QStringLiteral("卡号.csv"));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("序号,条码\r\n1,SN101\r\n2,SN102\r\n3,SN103\r\n");
    csv.close();
    list->optDbType[2]->setChecked(true);
    // The answer is queued before the click because the file is asked for while click() runs.
    prompts.Then(Ui::Reply::Text(file));
    list->cmdBrow->click();
    EXPECT_EQ(list->grdTbl->ColKey(2), "BarCode");  // the file's 条码 is the field of that caption

    list->optRang[1]->setChecked(true);
    // The file's data starts in row 2 of this grid, so rows 2 and 4 are SN101 and SN103.
    list->grdTbl->SetIsSelected(2, true);
    list->grdTbl->SetIsSelected(4, true);
    prompts.ThenButton(Ui::Answer::Ok);
    list->tbrTop_ButtonClick("Import");
    EXPECT_EQ(prompts.AskedTexts().last(), "成功导入2条记录!");
    EXPECT_EQ(LineCodes(*w), (QStringList{"SN101", "SN103"}));
    EXPECT_EQ(list->grdTbl->TextMatrix(4, 0), "4");
    EXPECT_TRUE(opened.isEmpty());

    // The same window again: all rows, the ones taken already refused.
    w->tbrProp_ButtonMenuClick(QStringLiteral("ImpBarCode"));
    // The same pointer shows that a second menu click reuses the open window.
    EXPECT_EQ(DataImportWindows::OpenWindow(), list);
    list->optRang[0]->setChecked(true);
    prompts.ThenButton(Ui::Answer::Ok);
    list->tbrTop_ButtonClick("Import");
    // SN101 and SN103 are on the bill by now, so SN102 alone is new. The two refusals are what
    // makes the report open this time.
    EXPECT_EQ(prompts.AskedTexts().last(), "成功导入1条记录!");
    EXPECT_EQ(LineCodes(*w), (QStringList{"SN101", "SN103", "SN102"}));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(list->isVisible());
}

OSTREL_ON_EVERY_ENGINE(CodeListImportTest);

}  // namespace
