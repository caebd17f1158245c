// The shop day's new supplier: added in 供应商资料 and submitted from its
// entry dialog into the demo flow, then seen waiting for its first step.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kSupplier = QStringLiteral("湖南文艺出版社");

// A scripted window's answer whose failed check is told to the step.
Ui::ModalScript::Act answered(std::function<void(QDialog&)> answer) {
    return [answer = std::move(answer)](QDialog& dialog) {
        try {
            AwaitShown(&dialog);
            answer(dialog);
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
        }
    };
}

QString supplierState() {
    return gDbAdo->Scalar(QStringLiteral("Select AuthStatus From Pub_Vender Where Name=") + Sql::Text(kSupplier)).toString();
}

// Clicks the new supplier's row of the list, then the list's button, which
// opens its entry dialog; the dialog is answered by act.
void openSupplier(QWidget* list, const QString& button, const std::function<void(QDialog&)>& act) {
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    if (button != QStringLiteral("Add")) {
        const int col = grid->ColIndex(QStringLiteral("Name"));
        int row = -1;
        for (int r = grid->FixedRows(); col >= 0 && r < grid->Rows() && row < 0; ++r)
            if (grid->TextMatrix(r, col) == kSupplier) row = r;
        Require(row >= 0, QStringLiteral("供应商资料 does not list ") + kSupplier);
        ClickCell(grid, row, col);
    }
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgInputEx"), answered(act));
    ClickButton(Action(list, button));
    Require(modals.Pending() == 0, button + QStringLiteral(" opened no entry dialog"));
    ThrowNoted();
}

void supplierSubmit(Day& day) {
    ClickWorkbench(QStringLiteral("供应商"));
    QWidget* list = AwaitWindow(QStringLiteral("dlgCustomer"), QStringLiteral("供应商"));
    // The new supplier goes into the group chosen in the list's tree.
    auto* tree = Find<QTreeWidget>(list, QStringLiteral("treeGroup"));
    const QList<QTreeWidgetItem*> publishers = tree->findItems(QStringLiteral("出版社"), Qt::MatchExactly | Qt::MatchRecursive);
    Require(!publishers.isEmpty(), QStringLiteral("the supplier groups have no 出版社"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(publishers.first()).center());
    Settle(200);
    openSupplier(list, QStringLiteral("Add"), [&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblStepNo"))) == QStringLiteral("完善数据"),
                QStringLiteral("a new supplier's panel does not ask to complete it"));
        Fill(Find(&d, QStringLiteral("frameParentName")), kSupplier);
        Picture(QDir(day.folder).filePath(QStringLiteral("supplier-submit.png")));
        ClickButton(Action(&d, QStringLiteral("BatchSubmit")));
        Require(!d.isVisible(), QStringLiteral("提交 left the new supplier open"));
    });
    Require(supplierState() == QStringLiteral("等待办理"), QStringLiteral("the submitted supplier is ") + supplierState());
    // Its author sees it waiting for the first step and cannot submit it again.
    openSupplier(list, QStringLiteral("Edit"), [&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblAuthStatus"))) == QStringLiteral("等待办理"),
                QStringLiteral("the panel does not show the supplier waiting"));
        Require(!Action(&d, QStringLiteral("BatchSubmit"))->isEnabled(), QStringLiteral("提交 is offered again"));
        Picture(QDir(day.folder).filePath(QStringLiteral("supplier-waiting.png")));
        ClickButton(Action(&d, QStringLiteral("Cancel")));
    });
    ClickButton(Action(list, QStringLiteral("Exit")));
}

}  // namespace

std::vector<Step> AuditSteps() { return {{QStringLiteral("supplier-submit"), supplierSubmit}}; }

}  // namespace ShopDay
