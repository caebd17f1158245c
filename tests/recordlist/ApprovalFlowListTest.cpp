// 审批流程 opens the approval flows of the demo shop in the list window, on
// both engines: each flow with its layout, its table and its number of
// steps, and its form with the steps' grid.
#include "ListFixture.h"

#include "forms/ControlItem.h"
#include "platform/flexgrid/FlexGrid.h"
#include "records/dlgInputEx.h"
#include "recordlist/RecordListWindows.h"
#include "support/TestModals.h"

#include <QAction>
#include "shell/WindowRequest.h"

namespace {

// Adds to the list fixture a way to read one grid column as text, so that a test can compare whole
// columns at once.
class ApprovalFlowListTest : public ListFixture {
protected:
    static QStringList ColumnOf(const dlgCustomer& list, const QString& key) {
        QStringList texts;
        const int c = list.grdPage->ColIndex(key);
        // Starting at FixedRows() skips the headings. A key without a column gives a negative
        // index, and the loop then ends at once with an empty list, which fails the comparison
        // instead of reading a wrong cell.
        for (int r = list.grdPage->FixedRows(); c >= 0 && r < list.grdPage->Rows(); ++r) texts << list.grdPage->TextMatrix(r, c);
        return texts;
    }
};

TEST_P(ApprovalFlowListTest, TheFlowsOfTheShopAreListedWithTheirSteps) {
    // The request of the command 1432, as the dispatcher makes it.
    mdlNav::WindowRequest r;
    r.window = QStringLiteral("dlgCustomer");
    r.msgId = 1432;
    // Call returns the request, so the calls can be chained. Methods are named by strings, and the
    // compiler will not notice a renamed one.
    r.Call(QStringLiteral("InitEx"), {8164, QStringLiteral("DBTblList")})
        .Call(QStringLiteral("SetMsgID"), {1711})
        .Call(QStringLiteral("SetShowProp"), {true})
        .Call(QStringLiteral("SetShowNav"), {true});
    // QPointer turns null when the window is destroyed, so the checks and the delete at the end
    // never meet a dangling pointer.
    const QPointer<dlgCustomer> list = RecordListWindows::Open(r);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->windowTitle().contains(QStringLiteral("审批流程"))) << list->windowTitle().toStdString();
    // The three comparisons depend on row order: the same place in each list belongs to one flow,
    // so the first has one step and works on JXC_Order.
    EXPECT_EQ(ColumnOf(*list, QStringLiteral("Name")), (QStringList{"采购订单审批", "销售退货审批", "新供应商审批"}));
    EXPECT_EQ(ColumnOf(*list, QStringLiteral("StepS")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ColumnOf(*list, QStringLiteral("TblName")), (QStringList{"JXC_Order", "JXC_IOCK", "Pub_Vender"}));
    delete list.data();
}

TEST_P(ApprovalFlowListTest, AFlowAddedWithItsStepsComesIntoTheList) {
    mdlNav::WindowRequest r;
    r.window = QStringLiteral("dlgCustomer");
    r.msgId = 1432;
    r.Call(QStringLiteral("InitEx"), {8164, QStringLiteral("DBTblList")})
        .Call(QStringLiteral("SetMsgID"), {1711})
        .Call(QStringLiteral("SetShowProp"), {true})
        .Call(QStringLiteral("SetShowNav"), {true});
    const QPointer<dlgCustomer> list = RecordListWindows::Open(r);
    ASSERT_TRUE(list);
    list->show();
    TestModals modals;
    // The answer must be registered before the action is triggered below, because the form opens
    // and is filled in while that call is running.
    modals.On<dlgInputEx>([](dlgInputEx& form) {
        // Only the first entry spells out std::pair; it settles the element type for the braced
        // entries after it. StepS is 2 to agree with the two steps added to the grid.
        for (const auto& [field, text] : {std::pair{"Code", "XD"}, {"Name", "销售订单审批"}, {"DBID", "3002"},
                                          {"TblName", "JXC_Order"}, {"StepS", "2"}})
            form.Field(QString::fromLatin1(field))->SetText(QString::fromUtf8(text));
        Flex::FlexGrid& steps = *form.grdPage;
        for (const char* name : {"店长审核", "财务审核"}) {
            form.tbrProp_ButtonClick(QStringLiteral("Add"));
            // The Add button appends its row at the end, so the new row is looked up after the
            // click. Its index also serves as the step number: below a single heading row the
            // steps get 1 and 2.
            const int row = steps.Rows() - 1;
            steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("StepNo")), QString::number(row));
            steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("Name")), QString::fromUtf8(name));
            steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("AuthManList")), QStringLiteral("Admin"));
        }
        // Confirming comes last, once the fields and both step rows are filled.
        form.cmdOK->trigger();
    });
    QAction* add = nullptr;
    // Both object name and text must match, and the first match is kept if several actions
    // qualify.
    for (QAction* a : list->findChildren<QAction*>())
        if (a->objectName() == QStringLiteral("Add") && a->text() == QStringLiteral("增加")) add = add ? add : a;
    ASSERT_TRUE(add);
    add->trigger();
    // The column is read again from the grid, so the new flow must have reached the open list and
    // not only the database.
    EXPECT_TRUE(ColumnOf(*list, QStringLiteral("Name")).contains(QStringLiteral("销售订单审批")));
    delete list.data();
}

// TEST_P bodies run only when instantiated with parameters; this line supplies the database
// engines for both tests.
OSTREL_ON_EVERY_ENGINE(ApprovalFlowListTest);

}  // namespace
