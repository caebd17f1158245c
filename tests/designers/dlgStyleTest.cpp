// The bill style window on the shipped bill kinds: the business groups, the
// kinds' cells stored as edited, the caption stored by OK.
#include "core/DbGlobals.h"
#include "designers/dlgStyle.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "support/DemoShop.h"
#include "support/DrawnPixels.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Drives the dlgStyle window on the demo shop's data and checks both what it shows and what it
// writes. A test opens the window with a bill kind and a business group, then sets widgets, emits
// the grid's or combo's signals or calls ButtonClick, and compares the widgets, mRet or the
// OrderList table with what is expected. The helpers translate between kinds and grid rows, so the
// tests name kinds and not row numbers. Table checks go through the global gDbSys, which is
// released after each test.
class BillStyle : public DemoShopFixture {
protected:
    // Both links are globals and would otherwise stay set after the test that used them.
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    // Init comes before show, so the kind and group are passed in before the window appears. The
    // caller owns the window, which is destroyed with the returned pointer.
    std::unique_ptr<dlgStyle> open(int orderType, int businessType) {
        auto w = std::make_unique<dlgStyle>();
        w->Init(orderType, businessType);
        w->show();
        return w;
    }
    static QList<int> kinds(dlgStyle& w) {
        QList<int> list;
        for (int r = w.grdOrderList->FixedRows(); r < w.grdOrderList->Rows(); ++r) list << w.grdOrderList->RowData(r).toInt();
        return list;
    }
    // With one fixed row, kind 41 at index 1 of {2, 41, ...} is grid row 2. A kind that is not
    // listed gives index -1 and so the row just above the first kind, so ask only for kinds the
    // current group lists.
    static int rowOfKind(dlgStyle& w, int orderType) { return kinds(w).indexOf(orderType) + w.grdOrderList->FixedRows(); }
    // The ID order matters, because the result is compared with the grid's list element by
    // element. Without a recordset the list is empty.
    static QList<int> shippedKinds(int businessType) {
        QList<int> list;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select OrderType From OrderList Where BusinessType=") +
                                                      QString::number(businessType) + QStringLiteral(" Order By ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) list << rs->ValueOr(QStringLiteral("OrderType")).toInt();
        return list;
    }
};

// The window offers the kinds and their captions, and no style cells,
// which nothing in the bill window would show.
TEST_P(BillStyle, OpensOnTheSalesGroupWithTheKindsAndNoStyleCells) {
    auto w = open(41, 2);
    EXPECT_EQ(w->cmbType->currentText(), QStringLiteral("销售管理"));
    EXPECT_EQ(kinds(*w), (QList<int>{2, 41, 42, 43, 44, 45, 81}));
    EXPECT_EQ(w->grdOrderList->Row(), rowOfKind(*w, 41));
    EXPECT_EQ(w->txtCaption->text(), QStringLiteral("销售出库单"));
    // findChildren searches the whole widget tree, so a second grid anywhere in the window fails
    // this.
    EXPECT_EQ(w->findChildren<Flex::FlexGrid*>(), QList<Flex::FlexGrid*>{w->grdOrderList});

    EXPECT_GT(DrawnPixels(w->grab().toImage()), 5000);
    w->grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgStyle-sales.png")));
}

TEST_P(BillStyle, EachGroupListsItsKindsAndAllBillsOnlyTheUngrouped) {
    auto w = open(41, 2);
    const QList<int> stock{51, 52, 53, 54, 55, 56, 57, 58}, money{61, 62, 63, 64};
    for (const auto& [group, expected] : {std::pair{3, stock}, std::pair{5, money}, std::pair{0, shippedKinds(0)},
                                          std::pair{1, shippedKinds(1)}}) {
        const int index = w->cmbType->findData(group);
        ASSERT_GE(index, 0);
        w->cmbType->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
        // emits it itself.
        emit w->cmbType->activated(index);
        EXPECT_EQ(kinds(*w), expected) << group;
    }
    EXPECT_TRUE(shippedKinds(0).contains(6));
    // 57 is in the stock list above: group 0 holds the kinds without a group, not all kinds.
    EXPECT_FALSE(shippedKinds(0).contains(57));
    EXPECT_EQ(w->txtCaption->text(), QStringLiteral("销售出库单"));  // still the kind it opened on
}

TEST_P(BillStyle, OkStoresTheCaptionAndCloseDropsIt) {
    {
        // The inner scope destroys this window before the table is read and the next window opens,
        // so the caption can reach them only through the database.
        auto w = open(41, 2);
        w->txtCaption->setText(QStringLiteral("销售出库单(门市)"));
        w->ButtonClick(QStringLiteral("OK"));
        EXPECT_EQ(w->mRet, 1);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Caption From OrderList Where OrderType=41")).toString(),
              QStringLiteral("销售出库单(门市)"));
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From OrderStyle")).toInt(), 0);

    auto again = open(41, 2);
    EXPECT_EQ(again->txtCaption->text(), QStringLiteral("销售出库单(门市)"));
    again->grdOrderList->SetRow(rowOfKind(*again, 42));
    EXPECT_EQ(again->OrderType(), 42);
    EXPECT_EQ(again->txtCaption->text(), QStringLiteral("销售退货单"));
    again->txtCaption->setText(QStringLiteral("不要的"));
    again->ButtonClick(QStringLiteral("Close"));
    EXPECT_EQ(again->mRet, 2);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Caption From OrderList Where OrderType=42")).toString(),
              QStringLiteral("销售退货单"));
}

TEST_P(BillStyle, KindCellsAreStoredAsEditedAndTheNameStaysAsItIs) {
    auto w = open(41, 2);
    Flex::FlexGrid& g = *w->grdOrderList;
    const int r = rowOfKind(*w, 44);
    // The slot answers through this reference, so it is set back to false before the next signal;
    // a leftover true would look like a refusal.
    bool cancel = false;
    emit g.BeforeEdit(r, g.ColIndex(QStringLiteral("Name")), cancel);
    EXPECT_TRUE(cancel);
    cancel = false;
    emit g.BeforeEdit(r, g.ColIndex(QStringLiteral("PreCode")), cancel);
    ASSERT_FALSE(cancel);
    // The quote in the text checks that it reaches the table whole and does not end the SQL string
    // early.
    QString text = QStringLiteral("LS'");
    emit g.ValidateEdit(r, g.ColIndex(QStringLiteral("PreCode")), text, QString(), cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select PreCode From OrderList Where OrderType=44")).toString(), "LS'");

    Ui::PromptScript prompts;
    // Answers the file question with a full path; the cell and the table keep the bare name,
    // without folder and .tab.
    prompts.ThenText(QStringLiteral("/srv/templates/门市销售单.tab"));
    emit g.CellButtonClick(r, g.ColIndex(QStringLiteral("RptFileName")));
    EXPECT_EQ(g.TextMatrix(r, g.ColIndex(QStringLiteral("RptFileName"))), QStringLiteral("门市销售单"));
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select RptFileName From OrderList Where OrderType=44")).toString(),
              QStringLiteral("门市销售单"));
}

TEST_P(BillStyle, OpensByNameAsTheLayoutDesignerAsksForIt) {
    dlgStyle::Register();
    mdlNav::WindowRequest request{QStringLiteral("dlgStyle")};
    request.Call(QStringLiteral("Init"), {31, 1});
    TestModals modals;
    modals.On<dlgStyle>([](dlgStyle& w) {
        EXPECT_EQ(w.cmbType->currentText(), QStringLiteral("进货管理"));
        EXPECT_EQ(w.txtCaption->text(), QStringLiteral("采购收货单"));
        // Closes the window from inside its modal turn, so that OpenWindow can return.
        w.ButtonClick(QStringLiteral("Close"));
    });
    mdlNav::OpenWindow(request);
}

// TEST_P bodies run only for the parameters their suite is instantiated with, which this line
// supplies.
OSTREL_ON_EVERY_ENGINE(BillStyle);

}  // namespace
