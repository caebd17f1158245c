/*
 * Runs the goods window against a test database and checks the grids, the prompts and the stored
 * rows after each action. The fixture opens frmGoods on one group, types into cells and sends
 * mouse clicks; the tests reach the tabs by index: 0 stock, 1 prices, 2 bill of material, 3 moves.
 * Answers to message boxes are queued in prompts before the action that raises them, while
 * TestModals answers real dialogs. Flags that shape the window as it loads, such as gSoftOpt and
 * CheckFlag, are set before Open. Two helper classes stand in for the goods picker and for a
 * second workstation.
 */
#include "support/ExportWizardAnswer.h"
#include "GoodsFixture.h"
#include "bills/clsMtl.h"
#include "dialogs/dlgInput.h"
#include "grid/GridPopEditor.h"
#include "goods/frmGoods.h"
#include "grid/GoodsLinePort.h"
#include "grid/WorkbookFiles.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/treeview/TreeView.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLines.h"
#include "support/TestProgramFolder.h"
#include "lookups/NumberingLock.h"
#include "platform/db/SqlQuote.h"

#include <QApplication>
#include <QLabel>
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

inline const QString kHuoZhe = QStringLiteral("9787506365437");  // 活着, group 5

class GoodsPropTabsTest : public GoodsTest {
protected:
    // The catalogue on 小说 (group 5), 围城 current.
    std::unique_ptr<frmGoods> Open(bool clickGroup = true) {
        // Init, SetMsgID and Form_Load run in this order before anything touches the grids. 1175
        // is the number that Deny takes in the tests about a missing edit right, so a right denied
        // under it applies to this window.
        auto w = std::make_unique<frmGoods>();
        w->Init(0, nullptr, nullptr);
        w->SetMsgID(1175);
        w->Form_Load();
        // Without this click no goods is current; the picture test passes false to reach the
        // refusal for a missing main item.
        if (clickGroup) w->NodeClick(w->treeGroup->Find(QStringLiteral("5K")));
        return w;
    }
    // The unaudited bill of material of 围城 on screen, its page turned on as
    // in an edition that keeps bills of material.
    std::unique_ptr<frmGoods> OpenBom() {
        // Both settings come before Open so that the window loads with them. The demo has 围城
        // audited, and an audited goods gets a disabled component grid, so CheckFlag goes to 0
        // first.
        gSoftOpt[0] = 0;
        Exec(QStringLiteral("Update Pub_CJB Set CheckFlag=0 Where ID=1"));
        auto w = Open();
        // The window gets a size and is shown because Press works with real cell positions inside
        // the viewport.
        w->resize(1100, 640);
        w->show();
        w->TabProp->setCurrentIndex(2);
        return w;
    }
    // Types the text into the cell as a user does; false when the edit was refused.
    static bool Type(Flex::FlexGrid& grid, int row, const char* key, const QString& text) {
        // The edit takes the same path as the keyboard: select, start editing, set the text,
        // finish. Finishing lets the window check the value and store it or put it back.
        const int col = grid.ColIndex(QLatin1String(key));
        grid.Select(row, col);
        grid.EditCell();
        // A cell that may not be edited never enters editing, as with the stock tab's Amount.
        if (!grid.IsEditing()) return false;
        grid.SetEditText(text);
        grid.FinishEditing(true);
        // A refused value is recognised by the cell not holding the typed text afterwards. A value
        // that the grid shows in another form would also give false, so callers type text just as
        // the cell displays it.
        return grid.TextMatrix(row, col) == text;
    }
    static int RowOf(const Flex::FlexGrid& grid, const char* key, const QString& text) {
        // The search starts below the heading rows and gives -1 when no row matches, so callers
        // check for a result above 0 before using it as a row.
        return grid.FindRow(text, grid.FixedRows(), grid.ColIndex(QLatin1String(key)));
    }
    // A left click in the column's cell, the pixels left of the cell's right edge.
    static void Press(Flex::FlexGrid& grid, int row, const char* key, int fromRightPixels) {
        const int col = grid.ColIndex(QLatin1String(key));
        // Scrolling moves the cell, so this has to come before the position is read.
        grid.ShowCell(row, col);
        // Grid positions are divided by 15 to get pixels. A column starting at 300 and 1500 wide
        // ends at 1800 / 15 = 120, so 4 pixels from the right edge is x = 116. The point lies 4
        // pixels below the row's top.
        const QPoint at((grid.ColPos(col) + grid.ColWidth(col)) / 15 - fromRightPixels, grid.RowPos(row) / 15 + 4);
        QMouseEvent down(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // sendEvent delivers at once, so whatever the click sets off in its handler has run before
        // Press goes on.
        QApplication::sendEvent(grid.viewport(), &down);
        // The release names the left button as its cause but no button as still held, which is how
        // Qt reports the state after a release.
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &up);
    }
    // The argument is everything after From, so a table name may bring its Where clause along.
    int Count(const QString& sql) { return Value(QStringLiteral("Select Count(*) From ") + sql).toInt(); }
    QString Text(const QString& sql) { return Value(sql).toString(); }
    // With no prompt recorded the index is -1 and value() gives an empty string, so a missing
    // prompt fails the comparison instead of reading outside the list.
    QString Last() const { return prompts.AskedTexts().value(prompts.AskedTexts().size() - 1); }
};

TEST_P(GoodsPropTabsTest, AStockLimitGoesToTheWarehouseRowOfEverySelectedGoods) {
    auto w = Open();
    const QString third = Cell(*w->grdPage, 3, "Code");
    // The third goods loses its 总仓 row, so one of the three selected goods has no row that could
    // take the limit.
    Exec(QStringLiteral("Delete From JXC_CKCJB Where CKName='总仓' And CLCode=") + Sql::Text(third));
    // Rows 1 to 3 are selected in the upper grid; the stock tab below still shows only one goods,
    // and the edit there must reach the whole selection.
    w->grdPage->Select(1, 1, 3, 1);
    Flex::FlexGrid& stock = *w->grdProp[0];
    const int row = RowOf(stock, "CKName", QStringLiteral("总仓"));
    ASSERT_GT(row, 0);
    EXPECT_FALSE(Type(stock, row, "Amount", QStringLiteral("5")));  // only limits and dates are edited
    EXPECT_TRUE(Type(stock, row, "UpAmount", QStringLiteral("1200000")));
    for (const int goods : {1, 2})
        EXPECT_EQ(Value(QStringLiteral("Select UpAmount From JXC_CKCJB Where CKName='总仓' And CLCode=") +
                        Sql::Text(Cell(*w->grdPage, goods, "Code"))).toDouble(), 1200000.0);
    // The missing row is not created: a limit updates warehouse rows and inserts none.
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB Where CLCode=") + Sql::Text(third) + QStringLiteral(" And CKName='总仓'")), 0);
    EXPECT_EQ(mdlMtl::RowMtl(*w->grdPage, 3)->UpAmount, Money::FromInt(1200000));  // the record still takes it
    // Counted over the whole table: exactly the two selected goods with a row were changed and no
    // other goods was touched.
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB Where UpAmount=1200000")), 2);
    // Loads the tab again from the database, so the next check sees the stored figure and not the
    // text left from typing.
    w->LoadProp(0, w->mCurMtl);
    EXPECT_EQ(Cell(stock, RowOf(stock, "CKName", QStringLiteral("总仓")), "UpAmount"),
              QStringLiteral("1200000"));  // plain digits, to be typed over again
}

TEST_P(GoodsPropTabsTest, APriceCellIsStoredAtOnceByItsId) {
    auto w = Open();
    w->TabProp->setCurrentIndex(1);
    Flex::FlexGrid& prices = *w->grdProp[1];
    ASSERT_EQ(Rows(prices), 3);
    EXPECT_TRUE(Type(prices, 1, "Price", QStringLiteral("33.5")));
    // The apostrophe would end a plain SQL string early, so this name arrives intact only if it is
    // quoted on the way to the database.
    EXPECT_TRUE(Type(prices, 2, "Name", QStringLiteral("O'Neil 价")));
    EXPECT_EQ(Value(QStringLiteral("Select Price From Pub_CJPrice Where ID=1")).toDouble(), 33.5);
    EXPECT_EQ(Text(QStringLiteral("Select Name From Pub_CJPrice Where ID=2")), QStringLiteral("O'Neil 价"));
    // The neighbouring row keeps its name, which shows that the update is limited to one ID.
    EXPECT_EQ(Text(QStringLiteral("Select Name From Pub_CJPrice Where ID=1")), QStringLiteral("会员价"));
}

TEST_P(GoodsPropTabsTest, BillOfMaterialLinesRefuseDuplicatesAndTheGoodsItselfUntilSaved) {
    gSoftOpt[0] = 0;
    Exec(QStringLiteral("Update Pub_CJB Set CheckFlag=0 Where ID=1"));
    auto w = Open();
    w->TabProp->setCurrentIndex(2);
    Flex::FlexGrid& bom = *w->grdProp[2];
    ASSERT_EQ(Rows(bom), 0);
    w->tbrProp_ButtonClick(QStringLiteral("Add"));
    ASSERT_EQ(Rows(bom), 1);
    // A known code fills the rest of the line: the name appears in its cell and the row's record
    // gets the code and an amount of 1.
    EXPECT_TRUE(Type(bom, 1, "Code", kBaiYe));
    EXPECT_EQ(Cell(bom, 1, "Name"), QStringLiteral("白夜行"));
    EXPECT_EQ(mdlMtl::RowMtl(bom, 1)->Code, kBaiYe);
    EXPECT_EQ(mdlMtl::RowMtl(bom, 1)->Amount(), Money::FromInt(1));
    EXPECT_TRUE(Type(bom, 1, "Code", kBaiYe));  // its own row may hold it again
    EXPECT_TRUE(Type(bom, 1, "Amount", QStringLiteral("2.5")));
    // The record behind the row follows the cell. Checking it matters because other steps read
    // RowMtl and not the displayed text.
    EXPECT_EQ(mdlMtl::RowMtl(bom, 1)->Amount(), Money::FromDouble(2.5));
    // Adds a second, still empty line, on which the refusals below are tried.
    w->ProcAddDelMtl(bom, 2);
    ASSERT_EQ(Rows(bom), 2);
    // One answer for each of the three refused codes: the duplicate, the goods itself and the
    // unknown one.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(Type(bom, 2, "Code", kBaiYe));
    EXPECT_EQ(Last(), QStringLiteral("编码【") + kBaiYe + QStringLiteral("】 已经存在！请重新输入!"));
    EXPECT_FALSE(Type(bom, 2, "Code", kWeiCheng));
    EXPECT_EQ(Last(), QStringLiteral("编码【") + kWeiCheng + QStringLiteral("】 跟主编码相同，请重新选择!"));
    EXPECT_FALSE(Type(bom, 2, "Code", QStringLiteral("NOSUCH")));
    // Picked goods: the same checks, then a new line.
    clsMtl picked;
    // Only the code is set, which is all that the two checks on a picked goods need.
    picked.Code = kBaiYe;
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->InsertMtlBom(picked);
    EXPECT_EQ(Last(), QStringLiteral("编码【") + kBaiYe + QStringLiteral("】 已经存在！请重新选择!"));
    picked.Code = kWeiCheng;
    w->InsertMtlBom(picked);
    EXPECT_EQ(Last(), QStringLiteral("编码【") + kWeiCheng + QStringLiteral("】 跟主编码相同，请重新选择!"));
    picked.Code = kHuoZhe;
    w->InsertMtlBom(picked);
    // The two refused picks left no trace, and the accepted one got a line of its own while the
    // empty second line stayed empty.
    EXPECT_EQ(Column(bom, "Code"), (QStringList{kBaiYe, QString(), kHuoZhe}));
    // All of this happened in the grid alone; SC_BOM is written by Save.
    EXPECT_EQ(Count(QStringLiteral("SC_BOM")), 0);
}

// The goods picker under a cell: notes its title and kind, answers the next queued code.
class OneAnswerPicker : public mdlGridEx::PopEditor {
public:
    // Both lists belong to the test and are held by reference, so they have to outlive each picker
    // made from them.
    OneAnswerPicker(QStringList& queue, QStringList& asked) : queue_(queue), asked_(asked) {}
    // The title and kind are joined into one string, so title 请选择商品 with kind 2 is noted as
    // 请选择商品2.
    void Init(const QString& title, const QString&, int kind, DbLink*) override { asked_ << title + QString::number(kind); }
    QWidget* Window() override { return &window_; }
    // Returns at once without opening anything, so the click that asked for the picker goes
    // straight on to ResultText.
    int ShowModal() override { return 1; }
    // takeFirst needs a non-empty list, so a test queues one answer before each click that opens
    // the picker.
    QString ResultText() const override { return queue_.takeFirst(); }
private:
    QStringList& queue_;
    QStringList& asked_;
    QWidget window_;
};

TEST_P(GoodsPropTabsTest, TheCodeCellsButtonPicksAComponent) {
    QStringList queue, asked;
    // The factory is global and the call hands back the one it replaces, which is kept to be put
    // back. The lambda refers to the local lists, so it must not be used once the test has ended.
    const auto previous = mdlGridEx::SetPopEditorFactory([&] { return std::make_unique<OneAnswerPicker>(queue, asked); });
    auto w = OpenBom();
    Flex::FlexGrid& bom = *w->grdProp[2];
    // Two lines are needed: the first holds a component and the second, still empty, takes the
    // picked one.
    w->ProcAddDelMtl(bom, 2);
    w->ProcAddDelMtl(bom, 2);
    ASSERT_TRUE(Type(bom, 1, "Code", kBaiYe));
    const int col = bom.ColIndex(QStringLiteral("Code"));
    const auto press = [&](int row, int fromRightPixels) { Press(bom, row, "Code", fromRightPixels); };
    press(2, 60);  // beside the button: only shown
    EXPECT_TRUE(asked.isEmpty());
    queue << kBaiYe;
    prompts.ThenButton(Ui::Answer::Ok);
    press(2, 4);
    EXPECT_EQ(Last(), QStringLiteral("编码【") + kBaiYe + QStringLiteral("】 已经存在！请重新选择!"));
    queue << kHuoZhe;
    press(2, 4);
    // Two entries for three clicks: the one beside the button asked for nothing, and the refused
    // pick still counts as asked.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("请选择商品2"), QStringLiteral("请选择商品2")}));
    EXPECT_EQ(mdlMtl::RowMtl(bom, 2)->Code, kHuoZhe);
    EXPECT_EQ(Cell(bom, 2, "Name"), QStringLiteral("活着"));
    EXPECT_FALSE(bom.Cell(Flex::CellProp::Picture, 2, col).isValid());  // the button is gone again
    mdlGridEx::SetPopEditorFactory(previous);
    w->close();
}

TEST_P(GoodsPropTabsTest, FindUnderTheCodeCellOpensAPickerWhoseGoodsComeBackAsLines) {
    // Find is an answer of its own and not a goods code: it makes the window open a second goods
    // window to pick from.
    QStringList queue{QStringLiteral("Find")}, asked;
    const auto previous = mdlGridEx::SetPopEditorFactory([&] { return std::make_unique<OneAnswerPicker>(queue, asked); });
    auto w = OpenBom();
    Flex::FlexGrid& bom = *w->grdProp[2];
    w->ProcAddDelMtl(bom, 2);
    ASSERT_TRUE(Type(bom, 1, "Code", kBaiYe));
    Press(bom, 1, "Code", 4);
    mdlGridEx::SetPopEditorFactory(previous);
    frmGoods* picker = nullptr;
    // The picker does not hold up the click, so it is found among the open windows: a visible
    // frmGoods other than the one under test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmGoods*>(top); g && g != w.get() && g->isVisible()) picker = g;
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->mfrmParent, w.get());
    EXPECT_EQ(picker->mlngType, 1);
    EXPECT_EQ(Cell(*picker->grdPage, picker->grdPage->Row(), "Code"), kBaiYe);  // at the grid's current line
    // Lists group 5, which holds kHuoZhe, so that RowOf can find its row.
    picker->NodeClick(picker->treeGroup->Find(QStringLiteral("5K")));
    picker->PickRow(RowOf(*picker->grdPage, "Code", kHuoZhe));
    // The picked goods comes back into the parent's component grid as a new line below the
    // existing one.
    EXPECT_EQ(Column(bom, "Code"), (QStringList{kBaiYe, kHuoZhe}));
    EXPECT_EQ(Count(QStringLiteral("SC_BOM")), 0);  // stored when saved
    picker->close();
    w->close();
}

TEST_P(GoodsPropTabsTest, ImportTakesAFilesNewComponentsAndExportWritesTheTabUnderItsCaption) {
    // The port is global like the picker factory, so the current one is remembered and set again
    // at the end.
    mdlGridEx::GoodsLinePort* const previousPort = mdlGridEx::CurrentGoodsLinePort();
    GoodsLines::Register();  // file lines become goods lines as in the program
    QTemporaryDir dir;
    // The default output folder is a global too. It is cleared at the end of the test because the
    // temporary folder is deleted with dir.
    gDftPathOutput = dir.path();
    const QString file = dir.filePath(QStringLiteral("components.csv"));
    // Of the five lines two can be taken. kBaiYe with 2 and kHuoZhe with 3 are new; kWeiCheng is
    // the goods itself, the second kBaiYe repeats the first line, and NOSUCH belongs to no goods.
    ASSERT_TRUE(Flex::WriteCsv(file, {{QStringLiteral("Code"), QStringLiteral("Amount"), QStringLiteral("Remark")},
                                      {kBaiYe, QStringLiteral("2"), QStringLiteral("封面")},
                                      {kWeiCheng, QStringLiteral("1"), {}},
                                      {kHuoZhe, QStringLiteral("3"), {}},
                                      {kBaiYe, QStringLiteral("1"), {}},
                                      {QStringLiteral("NOSUCH"), QStringLiteral("1"), {}}}));
    auto w = OpenBom();
    Flex::FlexGrid& bom = *w->grdProp[2];
    // The toolbar action is found by its object name and triggered, so the connection from button
    // to command is tested along with the command.
    const auto trigger = [&](const char* key) { w->tbrProp0->findChild<QAction*>(QLatin1String(key))->trigger(); };
    prompts.ThenText(file).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    trigger("Import");
    // The goods itself and a second line of one component are refused as when picked.
    EXPECT_EQ(Column(bom, "Code"), (QStringList{kBaiYe, kHuoZhe}));
    // The refused codes are listed in file order. NOSUCH is not among them, since this message
    // covers only repeated components and the goods itself.
    EXPECT_EQ(Last(), QStringLiteral("以下商品编码已经在物料结构中或跟主编码相同，未导入：") + kWeiCheng +
                          QStringLiteral("，") + kBaiYe);
    // kBaiYe keeps the 2 of its first line; the repeated line neither replaces the amount nor adds
    // to it.
    EXPECT_EQ(Column(bom, "Amount"), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(mdlMtl::RowMtl(bom, 1)->Remark, QStringLiteral("封面"));
    prompts.ThenButton(Ui::Answer::Ok);
    trigger("Save");
    EXPECT_EQ(Count(QStringLiteral("SC_BOM Where ParentCode=") + Sql::Text(kWeiCheng)), 2);

    const QString out = dir.filePath(QStringLiteral("bom.csv"));
    // Declines the offer to open the folder, which comes after the export; the answer still has to
    // be queued before it starts.
    prompts.ThenButton(Ui::Answer::No);
    {
        // The wizard's answers are set up before the trigger and live only for this block.
        TestModals modals;
        AnswerExportWizard(modals, 2, out);
        trigger("Export");
    }
    EXPECT_EQ(prompts.Asked().back().text, QStringLiteral("已成功导出,是否打开相应的目录? 单击是打开相应的文件夹目录！"));
    const auto rows = mdlIO::ReadTable(out);
    ASSERT_TRUE(rows);
    // One heading row and two components. The heading carries the column's caption, not its key
    // Code.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_TRUE((*rows)[0].contains(QStringLiteral("物料编码")));
    EXPECT_TRUE((*rows)[2].contains(kHuoZhe));

    // An audited bill of material takes no lines from a file either.
    w->mCurMtl->CheckFlag = 1;
    // The flag was set on the loaded record only, not in the database, and no file name is queued.
    // The refusal therefore has to come from the record and before a file is asked for.
    prompts.ThenButton(Ui::Answer::Ok);
    trigger("Import");
    EXPECT_EQ(Last(), QStringLiteral("已经审核不能再增加"));
    EXPECT_EQ(Rows(bom), 2);
    gDftPathOutput.clear();
    mdlGridEx::SetGoodsLinePort(previousPort);
}

TEST_P(GoodsPropTabsTest, SavingReplacesTheStoredLinesAndSetsTheMakerOnce) {
    gSoftOpt[0] = 0;
    // BillMan is emptied so that the first save has a maker to fill in.
    Exec(QStringLiteral("Update Pub_CJB Set CheckFlag=0, BillMan=Null Where ID=1"));
    // The amount of 3 differs from the default of 1, so this line can be recognised after the save
    // has renumbered it.
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount, OrderNo) Values (7, ") + Sql::Text(kWeiCheng) +
         QStringLiteral(", '9787544270878', 3, 1)"));
    auto w = Open();
    w->TabProp->setCurrentIndex(2);
    Flex::FlexGrid& bom = *w->grdProp[2];
    ASSERT_EQ(Rows(bom), 1);
    clsMtl picked;
    picked.Code = kBaiYe;
    // The new goods goes in above the stored line. On saving it becomes OrderNo 1 and the old line
    // moves from 1 to 2, still with its amount of 3.
    w->InsertMtlBom(picked);
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrProp_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(Last(), QStringLiteral("已经成功保存！"));
    const QString mine = QStringLiteral("SC_BOM Where ParentCode=") + Sql::Text(kWeiCheng);
    EXPECT_EQ(Count(mine), 2);
    EXPECT_EQ(Text(QStringLiteral("Select Code From ") + mine + QStringLiteral(" And OrderNo=1")), kBaiYe);  // put first
    EXPECT_EQ(Value(QStringLiteral("Select Amount From ") + mine + QStringLiteral(" And OrderNo=2")).toDouble(), 3.0);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(Text(QStringLiteral("Select BillMan From Pub_CJB Where ID=1")), QStringLiteral("张三"));
    // Only the first ten characters are compared, the date without a time that the stored value
    // may carry.
    EXPECT_EQ(Text(QStringLiteral("Select BillDate From Pub_CJB Where ID=1")).left(10), today);
    // The maker has to appear in three places after one save: the table, the loaded record and the
    // text boxes on the tab.
    EXPECT_EQ(w->mCurMtl->BillMan, QStringLiteral("张三"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtBillMan"))->text(), QStringLiteral("张三"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtBillDate"))->text(), today);
    // A second save keeps the maker.
    gUserName = QStringLiteral("李四");
    // SaveBOM is called directly with another user signed in. The count stays at 2 because the
    // stored lines are replaced, not added to.
    EXPECT_TRUE(w->SaveBOM(bom, w->mCurMtl));
    EXPECT_EQ(Text(QStringLiteral("Select BillMan From Pub_CJB Where ID=1")), QStringLiteral("张三"));
    EXPECT_EQ(Count(mine), 2);
}

TEST_P(GoodsPropTabsTest, ACycleOrAFailureHalfWayLeavesTheStoredLines) {
    gSoftOpt[0] = 0;
    Exec(QStringLiteral("Update Pub_CJB Set CheckFlag=0 Where ID=1"));
    // This is the line that must still be there after both failed saves.
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount, OrderNo) Values (1, ") + Sql::Text(kWeiCheng) +
         QStringLiteral(", ") + Sql::Text(kHuoZhe) + QStringLiteral(", 2, 1)"));
    // 白夜行 holds 围城: 白夜行 under 围城 would contain itself.
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount, OrderNo) Values (2, ") + Sql::Text(kBaiYe) +
         QStringLiteral(", ") + Sql::Text(kWeiCheng) + QStringLiteral(", 1, 1)"));
    auto w = Open();
    w->TabProp->setCurrentIndex(2);
    Flex::FlexGrid& bom = *w->grdProp[2];
    clsMtl picked;
    picked.Code = kBaiYe;
    // The insert is accepted, as it compares only with the lines in the grid and the goods itself.
    // The cycle runs through 白夜行's own components and is found on saving.
    w->InsertMtlBom(picked);
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrProp_ButtonClick(QStringLiteral("Save"));
    // On failure all prompts of the test are printed, joined by a bar, to show what was asked
    // instead.
    EXPECT_TRUE(Last().contains(QStringLiteral("该物料清单存在循环引用问题！"))) << prompts.AskedTexts().join(u'|').toStdString();
    const QString mine = QStringLiteral("SC_BOM Where ParentCode=") + Sql::Text(kWeiCheng);
    EXPECT_EQ(Count(mine), 1);
    // The second line cannot be written: the first is undone with the delete.
    Exec(QStringLiteral("Create Unique Index ux_bom_line On SC_BOM (ParentCode, Code)"));
    auto same = std::make_shared<clsMtl>();
    same->Code = QStringLiteral("9787544270878");
    // Writes the records straight into rows 1 and 2, past the duplicate check that typing or
    // picking would apply. The second is a copy, so each row has its own record.
    mdlMtl::UpdateMtlToGrid(bom, same, 1, false);
    mdlMtl::UpdateMtlToGrid(bom, std::make_shared<clsMtl>(*same), 2, false);
    EXPECT_FALSE(w->SaveBOM(bom, w->mCurMtl));
    EXPECT_EQ(Count(mine), 1);
    // The save deletes the old line and writes the first new one before the second fails. Finding
    // kHuoZhe alone shows that both steps were rolled back.
    EXPECT_EQ(Text(QStringLiteral("Select Code From ") + mine), kHuoZhe);
    // The maker is not left behind by a failed save either.
    EXPECT_TRUE(Text(QStringLiteral("Select BillMan From Pub_CJB Where ID=1")).isEmpty());
}

TEST_P(GoodsPropTabsTest, AnAuditedGoodsKeepsItsLines) {
    gSoftOpt[0] = 0;
    auto w = Open();  // 围城 is audited in the demo
    w->TabProp->setCurrentIndex(2);
    EXPECT_FALSE(w->grdProp[2]->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFlag"))->text(), QStringLiteral("已审核"));
    // The same button serves both directions: on an audited goods its caption offers to undo the
    // audit.
    EXPECT_EQ(w->tbrProp0->findChild<QAction*>(QStringLiteral("Audit"))->text(), QStringLiteral("反审"));
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->tbrProp_ButtonClick(QStringLiteral("Add"));
    w->tbrProp_ButtonClick(QStringLiteral("Delete"));
    // The whole list is compared, so exactly these two refusals came up and nothing else was
    // asked.
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{QStringLiteral("已经审核不能再增加"), QStringLiteral("已经审核不能再删除")}));
    EXPECT_EQ(Rows(*w->grdProp[2]), 0);
    // Saving needs a goods row above.
    w->grdPage->SetRows(1);
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrProp_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(Last(), QStringLiteral("表格上方还未选择货品！"));
}

TEST_P(GoodsPropTabsTest, AWarehouseRowIsAddedOnceAndElevenRowsListEight) {
    auto w = Open();
    Flex::FlexGrid& stock = *w->grdProp[0];
    const int before = Rows(stock);
    // Builds a handler that picks the named warehouse in the dialog and confirms it.
    const auto choose = [](const char* name) {
        return [name](dlgInput& d) {
            d.cmbEdit->setCurrentIndex(d.cmbEdit->findText(QString::fromUtf8(name)));
            d.cmdOK->click();
        };
    };
    {
        TestModals modals;
        // The dialog appears twice for one command. 总仓 already has a row, so it is refused with a
        // message and the question is put again, this time answered with 退货库.
        modals.On<dlgInput>(choose("总仓")).On<dlgInput>(choose("退货库"));
        prompts.ThenButton(Ui::Answer::Ok);
        w->tbrProp_ButtonClick(QStringLiteral("AddKC"));
    }
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("仓库总仓已经存在，请从新选择！")});
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB Where CKName='退货库' And CLCode=") + Sql::Text(kWeiCheng)), 1);
    ASSERT_EQ(Rows(stock), before + 1);
    EXPECT_GT(RowOf(stock, "CKName", QStringLiteral("退货库")), 0);

    // Fills the tab up to eleven rows. With 2 rows before and 退货库 added, 11 - 2 - 1 = 8 more are
    // inserted, IDs 100 to 107; arg replaces both %1, so the names are 分店100 to 分店107.
    for (int i = 0; i < 11 - before - 1; ++i)
        Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode) Values (%1, '分店%1', ").arg(100 + i) +
             Sql::Text(kWeiCheng) + u')');
    // The rows were inserted behind the window's back, so the tab has to be loaded again.
    w->LoadProp(0, w->mCurMtl);
    ASSERT_EQ(Rows(stock), 11);
    stock.Select(1, 1, 11, 1);
    prompts.ThenButton(Ui::Answer::No);
    w->tbrProp_ButtonClick(QStringLiteral("DelKC"));
    // The question separates its lines with a carriage return. Eleven selected rows give ten
    // lines: the heading, eight rows and the dots for the rest.
    const QStringList lines = Last().split(u'\r', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("删除下列行：")));
    EXPECT_EQ(lines[9], QStringLiteral("..."));
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB Where CLCode=") + Sql::Text(kWeiCheng)), 11);
    stock.Select(1, 1, 11, 1);
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w->tbrProp_ButtonClick(QStringLiteral("DelKC"));
    // The rows of the warehouses that hold 围城 stay, so that its stock stays counted.
    const int holding = Value(QStringLiteral("Select Count(*) From (Select CKName From v_cjkc Where CLCode=") +
                              Sql::Text(kWeiCheng) + QStringLiteral(" Group By CKName Having Sum(Amount*IOType)<>0) H"))
                            .toInt();
    ASSERT_GT(holding, 0);
    EXPECT_TRUE(Last().endsWith(QStringLiteral("尚有库存，不能删除！"))) << Last().toStdString();
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB Where CLCode=") + Sql::Text(kWeiCheng)), holding);
    EXPECT_EQ(Rows(stock), holding);
}

// Another workstation's bill of 7 围城 into 退货库, its transaction holding
// the lock of that warehouse's 围城 balance, as a bill's save takes it, until
// shortly after it started.
class BillMeanwhile {
public:
    explicit BillMeanwhile(TestDb::FreshDb& shop) {
        // The bill runs in its own thread on its own connection, since its transaction has to
        // compete with the one of the window.
        thread_ = std::thread([&shop, this] {
            const std::unique_ptr<DbLink> link = shop.Connect();
            // Each step runs only if the one before succeeded. The lock key joins warehouse and
            // goods code with the character 0x1f.
            const bool ok = link->BeginTrans() && mdlSystem::LockRows(*link, QStringLiteral("JXC_CKCJB"), {QStringLiteral("退货库\x1f") + kWeiCheng}) &&
                            link->ExecuteSql(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount) "
                                                            "Values (9000, 'RK-T', ") + Sql::Text(kWeiCheng) +
                                             QStringLiteral(", '退货库', 1, 7)"));
            // A failure is reported but does not stop the thread, so holding_ is still set and the
            // constructor does not wait for ever.
            EXPECT_TRUE(ok) << link->LastErrorText().toStdString();
            // Set only after the lock was requested and the line written; the constructor waits
            // for it, so the caller's next step starts against a lock already taken.
            holding_ = true;
            // Keeps the transaction open long enough for the window's command to run into the
            // lock.
            QThread::msleep(400);
            EXPECT_TRUE(link->CommitTrans()) << link->LastErrorText().toStdString();
        });
        while (!holding_) QThread::msleep(5);
    }
    // Waits for the commit, so what follows the block sees the bill stored. A std::thread
    // destroyed while still joinable would also end the program.
    ~BillMeanwhile() { thread_.join(); }

private:
    std::thread thread_;
    // Written by the thread and read by the constructor, hence atomic. The thread is started in
    // the constructor's body, when this member already has its initial value.
    std::atomic<bool> holding_{false};
};

TEST_P(GoodsPropTabsTest, WarehouseRowsWaitForABillSavedMeanwhileAndKeepItsStock) {
    auto w = Open();
    Flex::FlexGrid& stock = *w->grdProp[0];
    {
        // Declared before the dialog answers, so it is destroyed after them, and the block ends
        // only when the bill is committed.
        const BillMeanwhile bill(shop);
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentIndex(d.cmbEdit->findText(QStringLiteral("退货库")));
            d.cmdOK->click();
        });
        w->tbrProp_ButtonClick(QStringLiteral("AddKC"));
    }
    const int row = RowOf(stock, "CKName", QStringLiteral("退货库"));
    ASSERT_GT(row, 0);
    // The new row shows the 7 of the bill that was still uncommitted when the command began.
    // Without waiting for the lock it could have been added with a stock that misses them.
    EXPECT_EQ(Cell(stock, row, "Amount"), QStringLiteral("7"));
    const QString pair = QStringLiteral(" Where CKName='退货库' And CLCode=") + Sql::Text(kWeiCheng);
    EXPECT_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(), 7);

    // The row was empty when the user chose to delete it; the bill meanwhile filled it.
    Exec(QStringLiteral("Delete From JXC_IOCKCJB Where ID=9000"));
    Exec(QStringLiteral("Update JXC_CKCJB Set Amount=0") + pair);
    {
        const BillMeanwhile bill(shop);
        stock.Select(row, 1, row, 1);
        // Yes confirms the deletion, and Ok closes the refusal that follows it.
        prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
        w->tbrProp_ButtonClick(QStringLiteral("DelKC"));
    }
    EXPECT_EQ(Last(), QStringLiteral("仓库退货库尚有库存，不能删除！"));
    // The bill's thread writes its line in JXC_IOCKCJB and not this balance row, which was set to
    // 0 above. Reading 7 shows that the balance was brought into step with the bill although the
    // deletion was refused.
    EXPECT_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(), 7);
    EXPECT_GT(RowOf(stock, "CKName", QStringLiteral("退货库")), 0);
}

TEST_P(GoodsPropTabsTest, PicturesOfTheTabGoodsAreAddedRenamedAndDeleted) {
    // Opened without choosing a group, so there is no goods that a picture could belong to.
    auto none = Open(false);
    prompts.ThenButton(Ui::Answer::Ok);
    none->tbrPropEx_ButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(Last(), QStringLiteral("无主项目或者主属性，无法增加图片"));

    auto w = Open();
    QListWidget& pictures = *w->lstProp;
    ASSERT_EQ(pictures.count(), 2);  // the demo covers of 围城, drawn from their content
    EXPECT_FALSE(pictures.item(0)->icon().isNull());
    // The parameter in the name keeps the runs on different engines from sharing one file.
    const QString file = QDir::temp().filePath(QStringLiteral("ostrel-cover-%1.png").arg(GetParam()));
    QImage cover(30, 40, QImage::Format_RGB32);
    cover.fill(Qt::darkGreen);
    ASSERT_TRUE(cover.save(file));
    prompts.Then(Ui::Reply::Texts({file}));
    w->tbrPropEx_ButtonClick(QStringLiteral("Add"));
    ASSERT_EQ(pictures.count(), 3);
    const QString mine = QStringLiteral("Pub_CJImg Where ObjID=1");
    EXPECT_EQ(Count(mine), 3);
    // The new row's ID may have been raised past a key an earlier add of this run used.
    const QString added = Value(QStringLiteral("Select Max(ID) From ") + mine).toString();
    // The stored size equals the file's size, which checks that the whole file went into the
    // column.
    EXPECT_EQ(Value(QStringLiteral("Select ContB From ") + mine + QStringLiteral(" And ID=") + added).toByteArray().size(),
              QFileInfo(file).size());
    // The added picture is the last of three, so its row is 2; rename and delete both act on the
    // current row.
    pictures.setCurrentRow(2);
    prompts.ThenText(QStringLiteral("新封面"));
    w->tbrPropEx_ButtonClick(QStringLiteral("ReName"));
    EXPECT_EQ(Text(QStringLiteral("Select FileName From Pub_CJImg Where ID=") + added), QStringLiteral("新封面"));
    prompts.ThenButton(Ui::Answer::Yes);
    w->tbrPropEx_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(Count(mine), 2);
    EXPECT_EQ(pictures.count(), 2);
    // Another goods shows its own pictures only.
    w->grdPage->SetRow(RowOf(*w->grdPage, "Code", kBaiYe));
    EXPECT_EQ(pictures.count(), 0);
    QFile::remove(file);
}

TEST_P(GoodsPropTabsTest, WithoutTheEditRightTheTabsOnlyShow) {
    // Denied before Open, so the grids and buttons are disabled from the start. Other tests deny a
    // right afterwards to check that the command itself refuses.
    Deny(1175, 3);
    auto w = Open();
    for (Flex::FlexGrid* grid : w->grdProp) EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(w->tbrProp1->isEnabled());  // warehouse rows are written at once
    for (const char* key : {"Add", "ReName", "Delete"})
        EXPECT_FALSE(w->tbrPropEx->findChild<QAction*>(QLatin1String(key))->isEnabled()) << key;
    EXPECT_TRUE(w->tbrPropEx->findChild<QAction*>(QStringLiteral("Find"))->isEnabled());
    EXPECT_EQ(w->lstProp->count(), 2);
}

TEST_P(GoodsPropTabsTest, TheGroupToolbarCarriesTheGoodsLibraryFile) {
    gDftPathOutput = folder.Bin();
    ASSERT_TRUE(QFile::copy(TestFolders::Shipped(QStringLiteral("Data/qzMtl.mtl")), folder.BinData(QStringLiteral("qzMtl.mtl"))));
    auto w = Open();
    const QString path = folder.Bin() + QStringLiteral("/书店.mtl");
    prompts.ThenText(path).ThenButton(Ui::Answer::Ok);
    w->tbrGroup->findChild<QAction*>(QStringLiteral("Save"))->trigger();
    EXPECT_EQ(Last(), QStringLiteral("保存成功!"));
    // Empties group 5 in the shop's own database, so any goods listed there later can only come
    // from the opened file.
    Exec(QStringLiteral("Delete From Pub_CJB Where GroupID=5"));
    prompts.ThenText(path);
    w->tbrGroup->findChild<QAction*>(QStringLiteral("Open"))->trigger();
    // Opening the file gives the window another connection, while the global one stays on the
    // shop.
    ASSERT_NE(w->mDbAdo, gDbAdo.get());
    // The list is empty after the switch until a group is chosen in the tree.
    EXPECT_EQ(Rows(*w->grdPage), 0);
    w->NodeClick(w->treeGroup->Find(QStringLiteral("5K")));
    EXPECT_EQ(Rows(*w->grdPage), 8);  // the file's goods
    Deny(1249, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrGroup->findChild<QAction*>(QStringLiteral("ImpMtl"))->trigger();
    EXPECT_TRUE(Last().startsWith(QStringLiteral("需要有管理员操作权限")));
    gDftPathOutput.clear();
}

TEST_P(GoodsPropTabsTest, TheMaintenanceItemsReachTheirOperations) {
    // A second goods named 围城 under another code and in another group, so that the search for
    // duplicates at the end has a pair to find.
    Exec(QStringLiteral("Insert Into Pub_CJB (ID, OrderNo, Code, Name, GroupID) Values (900, 900, 'DUP1', '围城', 6)"));
    auto w = Open();
    // Cancels both questions, so the two operations are reached but change nothing.
    prompts.ThenButton(Ui::Answer::Cancel).ThenButton(Ui::Answer::Cancel);
    w->ProcMenuCmd(12);
    w->ProcMenuCmd(13);
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("名称、型号规格")));
    EXPECT_TRUE(prompts.AskedTexts()[1].contains(QStringLiteral("单位同步为同一种类型的单位")));
    // The recount puts the stock of the bills back in place of a wrong figure.
    const QString counter = QStringLiteral("JXC_CKCJB Set Amount=77 Where CKName='总仓' And CLCode=") + Sql::Text(kWeiCheng);
    Exec(QStringLiteral("Update ") + counter);
    w->TabProp->setCurrentIndex(0);
    w->ProcMenuCmd(11);
    EXPECT_EQ(Cell(*w->grdProp[0], RowOf(*w->grdProp[0], "CKName", QStringLiteral("总仓")), "Amount"), QStringLiteral("30"));
    w->ProcMenuCmd(10);
    // The search is not limited to the open group: DUP1 is in group 6 and is listed beside 围城.
    EXPECT_EQ(Column(*w->grdPage, "Code"), (QStringList{kWeiCheng, QStringLiteral("DUP1")}));
}

TEST_P(GoodsPropTabsTest, ThePriceRowsCostAndSalePriceBecomeTheGoodsDefault) {
    auto w = Open();
    w->TabProp->setCurrentIndex(1);
    Flex::FlexGrid& prices = *w->grdProp[1];
    ASSERT_EQ(Cell(prices, 2, "Name"), QStringLiteral("批发价"));
    // Reads both prices from the database on each call, so every comparison sees what is stored at
    // that moment.
    const auto goods = [&] {
        return std::pair{Value(QStringLiteral("Select CostPrice From Pub_CJB Where ID=1")).toDouble(),
                         Value(QStringLiteral("Select SalePrice From Pub_CJB Where ID=1")).toDouble()};
    };
    // Row 0 is the heading. The command must then leave 23.4 and 39.0 as they are.
    prices.SetRow(0);  // no price row
    w->ProcMenuCmd(1125);
    EXPECT_EQ(goods(), (std::pair{23.4, 39.0}));
    prices.SetRow(2);
    w->ProcMenuCmd(1125);
    EXPECT_EQ(goods(), (std::pair{22.5, 29.25}));
    // The record behind the goods list has to change too, or the list would go on working with the
    // old prices until it is loaded again.
    const MtlPtr listed = mdlMtl::RowMtl(*w->grdPage, w->grdPage->Row());
    EXPECT_EQ(listed->CostPrice, Money::FromDouble(22.5));
    EXPECT_EQ(listed->SalePrice, Money::FromDouble(29.25));
    // The window is already open, so this checks that the command looks at the right when it runs.
    // The prices taken from row 2 must stay.
    Deny(1175, 3);
    prices.SetRow(1);
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcMenuCmd(1125);
    EXPECT_EQ(goods(), (std::pair{22.5, 29.25}));
}

// An account set made before price rows had a cost and sale price: the shared
// layout shows the columns empty, and the goods keeps its prices.
TEST_P(GoodsPropTabsTest, PriceRowsWithoutCostAndSaleLeaveTheGoodsPrices) {
    Exec(QStringLiteral("Alter Table Pub_CJPrice Drop Column SalePrice"));
    auto w = Open();
    w->TabProp->setCurrentIndex(1);
    ASSERT_EQ(Rows(*w->grdProp[1]), 3);
    w->grdProp[1]->SetRow(2);
    w->ProcMenuCmd(1125);
    // Only the sale price column was dropped, yet the cost stays at 23.4 as well: the command does
    // not take over one price without the other.
    EXPECT_EQ(Value(QStringLiteral("Select CostPrice From Pub_CJB Where ID=1")).toDouble(), 23.4);
    EXPECT_EQ(Value(QStringLiteral("Select SalePrice From Pub_CJB Where ID=1")).toDouble(), 39.0);
}

TEST_P(GoodsPropTabsTest, ADateCellOpensItsCalendarAtOnceAndStoresThePickedDate) {
    auto w = Open();
    w->resize(1100, 640);
    w->show();
    w->TabProp->setCurrentIndex(1);
    Flex::FlexGrid& prices = *w->grdProp[1];
    prices.Select(1, prices.ColIndex(QStringLiteral("BillDate")));
    prices.EditCell();
    // The grid's own text editor stays closed, because the date cell is handed to the date picker
    // of this tab.
    EXPECT_FALSE(prices.IsEditing());
    QDateEdit* picker = w->dtPick[1];
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->date(), QDate(2026, 1, 1));
    auto* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isVisible());
    calendar->window()->close();
    picker->setDate(QDate(2026, 3, 8));
    // setDate does not emit editingFinished, so the signal is sent by hand to act as the user
    // leaving the picker; it hides the picker and stores the date.
    Q_EMIT picker->editingFinished();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(Value(QStringLiteral("Select BillDate From Pub_CJPrice Where ID=1")).toDate(), QDate(2026, 3, 8));
    w->close();
}

TEST_P(GoodsPropTabsTest, ShowsADemoTitlesStockPricesAndCovers) {
    auto w = Open();
    w->resize(1100, 640);
    w->show();
    w->grdPage->SetRow(1);
    EXPECT_FALSE(w->TabProp->isTabVisible(2));  // the book shop keeps no bills of material
    w->TabProp->setCurrentIndex(0);
    EXPECT_EQ(Rows(*w->grdProp[0]), 2);
    EXPECT_EQ(w->lstProp->count(), 2);
    EXPECT_TRUE(Screenshot(*w, QStringLiteral("goods-tabs-stock")));
    w->TabProp->setCurrentIndex(1);
    EXPECT_EQ(Rows(*w->grdProp[1]), 3);
    EXPECT_TRUE(Screenshot(*w, QStringLiteral("goods-tabs-prices")));
    w->close();
}

TEST_P(GoodsPropTabsTest, TheMovesTabListsTheGoodsThroughItsStoredBills) {
    Exec(QStringLiteral("Update JXC_IOCK Set FlagE=-1 Where Code='XS20261025001'"));  // a voided sale
    auto w = Open();
    w->TabProp->setCurrentIndex(3);
    Flex::FlexGrid& moves = *w->grdMoves;
    // The expected number comes from the same view with the voided bills left out. The check for
    // at least 4 keeps an empty result from passing as a match.
    const int shown = Value(QStringLiteral("Select Count(*) From v_cjio Where CLCode='9787020024759' And FlagE>-1")).toInt();
    ASSERT_GE(shown, 4);
    EXPECT_EQ(Rows(moves), shown);
    EXPECT_EQ(RowOf(moves, "BillCode", QStringLiteral("XS20261025001")), -1);
    // By date: September's receipt after the year's earlier bills, before December's sale.
    const int first = RowOf(moves, "BillCode", QStringLiteral("RK20260910001"));
    ASSERT_GE(first, moves.FixedRows());
    EXPECT_EQ(Cell(moves, first, "Party"), QStringLiteral("人民文学出版社"));
    EXPECT_EQ(Cell(moves, first, "InAmount"), QStringLiteral("20"));
    // A receipt fills only the incoming column; the outgoing one stays empty and does not show 0.
    EXPECT_EQ(Cell(moves, first, "OutAmount"), QString());
    const int sale = RowOf(moves, "BillCode", QStringLiteral("XS20261205001"));
    ASSERT_GT(sale, first);
    EXPECT_EQ(Cell(moves, sale, "BillDate"), QStringLiteral("2026-12-05 14:10"));
    EXPECT_EQ(Cell(moves, sale, "Party"), QStringLiteral("文三路小学"));
    EXPECT_EQ(Cell(moves, sale, "OutAmount"), QStringLiteral("10"));
    EXPECT_EQ(Cell(moves, sale, "Price"), QStringLiteral("30.45"));
    // 10 pieces at 30.45 make 304.50, shown without the trailing zero.
    EXPECT_EQ(Cell(moves, sale, "SumP"), QStringLiteral("304.5"));
}

// Creates the runs of the parameterised tests above; the parameter is what GetParam returns in the
// picture test.
OSTREL_ON_EVERY_ENGINE(GoodsPropTabsTest);

}  // namespace
