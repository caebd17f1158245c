// The bill window as the keyboard meets it, and the bill types of the
// requests, plans and the fund transfer: a new bill starts in its first
// header field, Ctrl+S saves and Ctrl+N starts the next, and each of those
// types opens with its fields and lines and stores as the bills it follows.
#include "StoredBillFixture.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

class OrderKeysTest : public StoredBillTest {
protected:
    static void Press(QWidget& at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent over(QEvent::ShortcutOverride, key, modifiers);
        QApplication::sendEvent(&at, &over);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&at, &press);
    }
    static QWidget* Typing(dlgOrder& w, const char* field) {
        ControlItem* item = w.mCtrlItems ? w.mCtrlItems->GetItem(QString::fromLatin1(field)) : nullptr;
        return item ? item->TypingWidget() : nullptr;
    }
};

TEST_P(OrderKeysTest, ANewBillStartsInItsFirstHeaderField) {
    const std::pair<int, const char*> cases[] = {{41, "Customer"}, {31, "Vender"}, {56, "InCK"}, {57, "OutCK"}, {61, "EmpMan"}};
    for (const auto& [type, field] : cases) {
        auto w = Window(type);
        ASSERT_NE(Typing(*w, field), nullptr) << type;
        EXPECT_EQ(w->focusWidget(), Typing(*w, field)) << type;
    }
}

TEST_P(OrderKeysTest, CtrlSSavesAndCtrlNStartsTheNextBill) {
    auto w = NewReceipt();
    const int before = Count("JXC_IOCK");
    Ok();
    Press(*w->txtBarCode, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!");
    EXPECT_EQ(Count("JXC_IOCK"), before + 1);
    const QString saved = w->mOrder->Code;
    Press(*w->txtBarCode, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(w->mOrder->Code, saved);
    EXPECT_EQ(Lines(*w), 0);
    EXPECT_EQ(w->focusWidget(), Typing(*w, "Vender")) << "the next bill starts in its first header field, not the date";
    EXPECT_EQ(w->TopButton("Save")->toolTip(), "保存 (Ctrl+S)");
    EXPECT_EQ(w->TopButton("Audit")->toolTip(), "审核 (F12)");
}

// The 操作 list names the usual commands with their keys and runs them as
// their buttons do.
TEST_P(OrderKeysTest, TheOperListShowsTheKeysAndRunsTheirCommands) {
    auto w = NewReceipt();
    QMenu* oper = w->TopButton("Oper")->menu();
    ASSERT_TRUE(oper);
    emit oper->aboutToShow();
    QStringList texts;
    for (QAction* a : oper->actions())
        if (a->text().contains(u'\t') && a->isVisible()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"新增\tCtrl+N", "保存\tCtrl+S", "审核\tF12", "预览\tF10"}));
    const int before = Count("JXC_IOCK");
    Ok();
    oper->findChild<QAction*>("usualSave")->trigger();
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存到数据库中!");
    EXPECT_EQ(Count("JXC_IOCK"), before + 1);
    const QString saved = w->mOrder->Code;
    oper->findChild<QAction*>("usualAdd")->trigger();
    EXPECT_NE(w->mOrder->Code, saved);
}

// The lines take the window's width while no code grid stands beside them,
// and on a laptop's work area the window still fits with fewer lines shown.
TEST_P(OrderKeysTest, TheLinesTakeTheWidthAndTheWindowFitsTheWorkArea) {
    auto w = Window(41);
    w->resize(1300, 700);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_GE(w->grdPage->width(), w->width() - 20);
    w->chkShowFZInPut->setChecked(true);
    w->chkBarCodeMode->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_LT(w->grdPage->width(), w->width() * 3 / 4) << "the code grid has its share";

    frmMain main;
    main.setWindowState(Qt::WindowNoState);
    main.setGeometry(0, 0, 1000, 660);  // lower than a bill with ten lines
    main.show();
    QCoreApplication::processEvents();
    const int tenLines = w->minimumSizeHint().height();
    auto low = Window(41);
    ASSERT_GT(tenLines, main.WorkArea().height() - 30);
    EXPECT_LE(low->minimumSizeHint().height(), main.WorkArea().height() - 30);
    EXPECT_GT(low->grdPage->minimumHeight(), 4 * low->grdPage->fontMetrics().height());
    // On the shop's 768-pixel screen the entry row of 辅助输入 takes its room
    // from the lines: the bill still fits.
    main.setGeometry(0, 0, 1366, 740);
    QCoreApplication::processEvents();
    auto entry = Window(41);
    entry->show();
    entry->chkShowFZInPut->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_LE(entry->minimumSizeHint().height(), main.WorkArea().height() - 30);
}

// The requests and plans are orders (no stock moves) and are stored as
// such; the fund transfer, a money bill, opens with its cells and fee lines.
TEST_P(OrderKeysTest, TheRequestPlanAndTransferBillsOpenAndStore) {
    const struct {
        int type;
        const char* caption;
        const char* field;
        const char* table;
    } cases[] = {{3, "调拨申请单", "OutCK", "JXC_Order"},   {4, "物资申请单", "OutCK", "JXC_Order"},
                 {5, "物资需求单", "OutCK", "JXC_Order"},   {7, "补货计划单", "InCK", "JXC_Order"},
                 {8, "补货计划变更单", "InCK", "JXC_Order"}, {10, "进货计划单", "Vender", "JXC_Order"},
                 {64, "资金调拨单", "EmpMan", "JXC_SFB"}};
    for (const auto& c : cases) {
        auto w = Window(c.type);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        ASSERT_NE(Typing(*w, c.field), nullptr) << c.type;
        EXPECT_GT(w->grdPage->Cols(), 3) << c.type;
        // A request moves books out of the counter (into the returns store); a plan into the counter.
        if (Typing(*w, "OutCK")) Field(*w, "OutCK", QStringLiteral("门市库"));
        if (Typing(*w, "InCK")) Field(*w, "InCK", c.type == 3 ? QStringLiteral("退货库") : QStringLiteral("门市库"));
        if (c.type > 20) continue;  // the transfer's fee lines are the money bills' own
        Add(*w, kWeiCheng, "3");
        const QString stock = Snapshot({"JXC_CKCJB"});
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false)) << c.type << prompts.AskedTexts().join("\n").toStdString();
        EXPECT_EQ(Count(QStringLiteral("%1 Where Code='%2' And OrderType=%3").arg(c.table, w->mOrder->Code).arg(c.type)), 1)
            << c.type;
        EXPECT_EQ(Snapshot({"JXC_CKCJB"}), stock) << c.type;
    }
}

OSTREL_ON_EVERY_ENGINE(OrderKeysTest);

}  // namespace
