/*
 * Drives the bill window's line toolbars by calling their button handlers directly, then checks
 * what was asked for, what was warned about and which rows or frames resulted. Commands that open
 * another window run inside a recorder that collects their requests, so the arguments are checked
 * without the picker or import window itself. Warnings go through the fixture's scripted prompts,
 * so an answer has to be queued before the command that asks.
 */
#include "OrderFixture.h"
#include "order/FeeRowData.h"
#include "shell/WindowRequest.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>

namespace {

class LineToolbarTest : public OrderTest {
protected:
    static void SetField(dlgOrder& w, const char* field, const QString& text) {
        w.mCtrlItems->GetItem(QString::fromLatin1(field))->SetText(text);
    }
    // The picker requests of a command, with the warnings it gave.
    QList<mdlNav::WindowRequest> Picked(const std::function<void()>& command) {
        // The list is declared before the scope because the recorder writes into it by reference.
        // The scope ends with this call, so requests made later are not collected here.
        QList<mdlNav::WindowRequest> requests;
        mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { requests << r; });
        command();
        return requests;
    }
};

TEST_P(LineToolbarTest, SourceBillsNeedTheHeadersParties) {
    struct Case {
        int orderType;
        const char* relEntry;  // empty: the button itself
        const char* vender;
        const char* customer;
        const char* warning;  // empty: the picker opens
        // The kind passed on as SetRelOrderType: the plain button gives 0, relxsdd gives 2 and
        // relcgsq gives 9. The relxsdd row also opens without a customer, although the plain
        // button on the same type 41 refuses that.
        int relType;
    } cases[] = {
        {56, "", "", "", "该类型单据无相关单据信息", 0},
        {31, "", "", "", "请选择供应商！", 0},
        {31, "", "新华书店", "", "", 0},
        {1, "", "", "", "", 0},  // a purchase order names its supplier later
        {41, "", "", "", "请选择客户！", 0},
        {41, "relxsdd", "", "", "", 2},
        {41, "relcgsq", "", "城东书友会", "", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orderType << " " << c.relEntry << " " << c.vender << c.customer);
        auto w = Window(c.orderType);
        if (*c.vender) SetField(*w, "Vender", QString::fromUtf8(c.vender));
        if (*c.customer) SetField(*w, "Customer", QString::fromUtf8(c.customer));
        const QString warning = QString::fromUtf8(c.warning);
        if (!warning.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        // Counted before the command, so a refusal must add exactly one prompt and an opened
        // picker none, whatever was asked while the window was loading.
        const qsizetype asked = prompts.Asked().size();
        const auto requests = Picked([&] {
            if (*c.relEntry) w->tbrRelOper_ButtonMenuClick(QString::fromLatin1(c.relEntry));
            else w->tbrRelOper_ButtonClick(QStringLiteral("relorder"));
        });
        if (!warning.isEmpty()) {
            ASSERT_EQ(prompts.Asked().size(), size_t(asked + 1));
            EXPECT_EQ(prompts.Asked().back().text, warning);
            EXPECT_TRUE(requests.isEmpty());
            continue;
        }
        EXPECT_EQ(prompts.Asked().size(), size_t(asked));
        ASSERT_EQ(requests.size(), 1);
        const mdlNav::WindowRequest& r = requests[0];
        EXPECT_EQ(r.window, QStringLiteral("dlgRelOrder"));
        EXPECT_TRUE(r.modal);
        const QString init = QStringLiteral("Init");
        EXPECT_EQ(r.Arg(init, 0).toString(), QString::fromUtf8(c.vender));
        EXPECT_EQ(r.Arg(init, 1).toString(), QString::fromUtf8(c.customer));
        EXPECT_EQ(r.Arg(init, 2).toInt(), c.orderType);
        EXPECT_EQ(r.Arg(init, 3).toInt(), w->mlngRelGridType);
        EXPECT_EQ(r.Arg(init, 4).value<QObject*>(), w.get());
        EXPECT_EQ(r.Arg(QStringLiteral("SetRelOrderType")).toInt(), c.relType);
    }
}

TEST_P(LineToolbarTest, TheButtonsCaptionChoosesTheSourceKind) {
    auto w = Window(31);
    SetField(*w, "Vender", QStringLiteral("新华书店"));
    // The caption is changed while the key stays relcgjh. The expected 9 is the kind relcgsq gives
    // above, so the text on the button decides here and not the key passed in.
    w->tbrRelOper->actions().value(0)->setText(QStringLiteral("引用采购申请单"));
    const auto requests = Picked([&] { w->tbrRelOper_ButtonMenuClick(QStringLiteral("relcgjh")); });
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Arg(QStringLiteral("SetRelOrderType")).toInt(), 9);
}

TEST_P(LineToolbarTest, ImportingLinesOpensTheImportWindowAndMarksTheBill) {
    auto w = Window(41);
    EXPECT_FALSE(w->mbLinesImported);
    const auto requests = Picked([&] { w->tbrProp_ButtonClick(QStringLiteral("Import")); });
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].window, QStringLiteral("dlgImpData"));
    EXPECT_EQ(requests[0].Arg(QStringLiteral("InitEx"), 1).value<QObject*>(), w->grdPage);
    EXPECT_EQ(requests[0].Arg(QStringLiteral("InitEx"), 5).toString(), QString());
    // The recorder imports no lines, so the mark is set by giving the command and does not wait
    // for an import to succeed.
    EXPECT_TRUE(w->mbLinesImported);
}

TEST_P(LineToolbarTest, AddingARowGivesAFeeLineOnFeeBillsAndAGoodsLineOtherwise) {
    auto receipt = Window(81);
    receipt->tbrProp_ButtonClick(QStringLiteral("Add"));
    ASSERT_EQ(Lines(*receipt), 1);
    const int row = receipt->grdPage->FixedRows();
    // A row is told apart by the data attached to it: type 81 must yield a fee record and no goods
    // record. The row exists as soon as Add returns, still without any figures.
    EXPECT_TRUE(FeeRows::RowFee(*receipt->grdPage, row));
    EXPECT_FALSE(mdlMtl::RowMtl(*receipt->grdPage, row));

    auto issue = Window(41);
    issue->tbrProp_ButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(Lines(*issue), 1);
    EXPECT_FALSE(FeeRows::RowFee(*issue->grdPage, issue->grdPage->FixedRows()));
}

TEST_P(LineToolbarTest, TheManualModeShowsOnlyTheSecondFrame) {
    auto w = Window(41);
    // Qt reports a child as invisible while its window is hidden, so without this the checks for a
    // visible frame would fail.
    w->show();
    w->chkShowFZInPut->setChecked(true);
    w->optInputMode[1]->click();
    EXPECT_FALSE(w->frameInput[0]->isVisible());
    EXPECT_TRUE(w->frameInput[1]->isVisible());
    w->optInputMode[0]->click();
    EXPECT_TRUE(w->frameInput[0]->isVisible());
    EXPECT_FALSE(w->frameInput[1]->isVisible());
}

OSTREL_ON_EVERY_ENGINE(LineToolbarTest);

}  // namespace
