/*
 * Drives the popParms picker by its buttons and keys, by clicks on the group tree, and once as
 * opened by ShowPopEditor under a cell of a bill's grid. The tests that create a picker themselves
 * call Init with a title, a start text, a kind and the open connection, and then read ModalResult
 * and ResultText. Kind 2 is the goods picker, while kinds 0, 1 and 3 answer with a text or a list
 * item.
 */
#include "GoodsFixture.h"
#include "goods/GoodsWindows.h"
#include "goods/popParms.h"
#include "grid/GridPopEditor.h"
#include "order/dlgOrder.h"
#include "platform/treeview/TreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTabWidget>

namespace {

class popParmsTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        GoodsWindows::Register();
    }
    // sendEvent delivers the key before it returns, so ModalResult can be read on the next line
    // without running an event loop.
    static void Key(QWidget& w, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
    static void Click(popParms& w, const char* key) { w.NodeClick(w.treeGroup->Find(QLatin1String(key))); }
};

TEST_P(popParmsTest, TheGoodsPickerAnswers) {
    const struct {
        const char* action;
        int result;
        const char* text;
    } cases[] = {{"Enter", 0, ""}, {"Esc", 2, ""}, {"Null", 1, ""}, {"Find", 1, "Find"}, {"Close", 2, ""}};
    // Null and Find both end with 1, and only ResultText tells them apart. The start text "old"
    // must not come back in any of these answers.
    for (const auto& c : cases) {
        popParms w;
        w.Init(QStringLiteral("请选择商品"), QStringLiteral("old"), 2, gDbAdo.get());
        const QString action = QLatin1String(c.action);
        if (action == QLatin1String("Enter")) Key(w, Qt::Key_Return);  // no goods row yet: stays open
        else if (action == QLatin1String("Esc")) Key(w, Qt::Key_Escape);
        else w.ButtonClick(action);
        EXPECT_EQ(w.ModalResult, c.result) << c.action;
        EXPECT_EQ(w.ResultText, QLatin1String(c.text)) << c.action;
    }
}

TEST_P(popParmsTest, AGroupListsOnlyItsOwnGoodsByCodeAndEnterTakesTheCode) {
    popParms w;
    w.Init(QStringLiteral("请选择商品"), {}, 2, gDbAdo.get());
    Click(w, "2K");  // 文学 itself holds no goods
    EXPECT_EQ(Rows(*w.grdPage), 0);
    Click(w, "5K");
    const QStringList codes = Column(*w.grdPage, "Code");
    ASSERT_EQ(codes.size(), 8);
    // Comparing with a sorted copy checks the order without spelling out the eight codes.
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    // Row 0 is the heading, so row 2 is the second goods and Enter must answer codes[1].
    w.grdPage->SetRow(2);
    EXPECT_EQ(Rows(*w.grdProp[0]), 2);  // the stock tab of the current goods
    Key(*w.grdPage, Qt::Key_Return);
    EXPECT_EQ(w.ModalResult, 1);
    EXPECT_EQ(w.ResultText, codes[1]);
}

TEST_P(popParmsTest, TheStockGoodsListFollowsTheBoxAtTheNextGroupClick) {
    popParms w;
    w.Init({}, {}, 2, gDbAdo.get());
    Click(w, "5K");
    w.chkShowCK->click();
    EXPECT_EQ(Rows(*w.grdPage), 8);  // not reloaded by the box itself
    Click(w, "6K");
    Click(w, "1K");  // all goods with a limit
    // This 8 is counted under node 1K with the box set; the 8 above was the content of group 5K,
    // loaded before the click on the box.
    EXPECT_EQ(Rows(*w.grdPage), 8);
}

TEST_P(popParmsTest, TextAndListKinds) {
    const struct {
        int kind;
        const char* start;
        const char* answer;
    } cases[] = {{0, "  12.5 ", "12.5"}, {1, "本,包,箱", "本"}, {3, "0 无,2 金卡", ""}};
    // Kind 0 trims its text, kind 1 answers the first item of the comma list, and kind 3 gives an
    // empty answer here although Accept still succeeds.
    for (const auto& c : cases) {
        popParms w;
        w.Init(QStringLiteral("数量"), QString::fromUtf8(c.start), c.kind, gDbAdo.get());
        EXPECT_TRUE(w.Accept());
        EXPECT_EQ(w.ResultText, QString::fromUtf8(c.answer)) << c.kind;
    }
}

TEST_P(popParmsTest, OpensUnderTheGoodsCellOfABill) {
    dlgOrder bill;
    ASSERT_TRUE(bill.Init(nullptr, 41, 0, 0, {}));
    bill.Form_Load();
    bill.resize(1000, 600);
    bill.show();
    Flex::FlexGrid& grid = *bill.grdPage;
    grid.SetRows(grid.FixedRows() + 1);
    grid.SetRow(grid.FixedRows());
    TestModals modals;
    QString first;
    // The handler runs inside ShowPopEditor, so it has to be registered before that call, and
    // first is filled by the time the call returns.
    modals.On<popParms>([&](popParms& picker) {
        picker.NodeClick(picker.treeGroup->Find(QStringLiteral("5K")));
        picker.grdPage->SetRow(1);
        first = Cell(*picker.grdPage, 1, "Code");
        // CellTop and CellHeight are divided by 15 to get the pixels that mapToGlobal works in.
        // The check lets the picker begin up to two pixels above the cell's lower edge.
        const QPoint below = grid.mapToGlobal(QPoint(0, grid.CellTop() / 15 + grid.CellHeight() / 15));
        EXPECT_GE(picker.geometry().top() + 2, below.y());
        // The picker drawn where it stands over the bill.
        QImage shot = bill.grab().toImage();
        QPainter painter(&shot);
        painter.drawImage(picker.geometry().topLeft() - bill.mapToGlobal(QPoint(0, 0)), picker.grab().toImage());
        painter.end();
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-goods-picker.png")));
        EXPECT_GT(DrawnPixels(picker.grab().toImage(), 3), 2000);
        picker.Accept();
    });
    QString text;
    EXPECT_TRUE(mdlGridEx::ShowPopEditor(grid, QStringLiteral("CLCode"), QStringLiteral("请选择商品"), text, 2));
    EXPECT_EQ(text, first);
    EXPECT_FALSE(first.isEmpty());
}

OSTREL_ON_EVERY_ENGINE(popParmsTest);

}  // namespace
