// The shop day's approval of a new supplier: added in 供应商资料, submitted
// from its entry dialog, approved at both steps of the demo flow with the
// list's 审核, and its card previewed and saved as PDF once the run is done.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>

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
void openSupplier(QWidget* list, const QString& button, const std::function<void(QDialog&)>& act,
                  const std::function<void(Ui::ModalScript&)>& more = {}) {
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
    if (more) more(modals);
    ClickButton(Action(list, button));
    Require(modals.Pending() == 0, button + QStringLiteral(" opened no entry dialog"));
    ThrowNoted();
}

void approveStep(QWidget* list, const QString& step) {
    openSupplier(list, QStringLiteral("Audit"), [&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblStepNo"))) == step,
                QStringLiteral("the panel shows step %1, not %2").arg(TextOf(Find(&d, QStringLiteral("lblStepNo"))), step));
        Choose(Find<QComboBox>(&d, QStringLiteral("cmbAuthResult")), QStringLiteral("通过"));
        Require(TextOf(Find(&d, QStringLiteral("cmbAuthNote"))) == QStringLiteral("同意"), QStringLiteral("通过 put no 同意"));
        ClickButton(Action(&d, QStringLiteral("BatchSubmit")));
        Require(!d.isVisible(), step + QStringLiteral(": 提交 left the supplier open"));
    });
}

void supplierApproval(Day& day) {
    ClickWorkbench(QStringLiteral("供应商"));
    QWidget* list = nullptr;
    Require(WaitUntil([&] {
                try {
                    list = Find(nullptr, QStringLiteral("dlgCustomer"));
                } catch (const StepFailure&) {
                }
                return list != nullptr;
            }),
            QStringLiteral("供应商 opened no list"));
    openSupplier(list, QStringLiteral("Add"), [&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblStepNo"))) == QStringLiteral("完善数据"),
                QStringLiteral("a new supplier's panel does not ask to complete it"));
        Fill(Find(&d, QStringLiteral("frameParentName")), kSupplier);
        Choose(Find<QComboBox>(&d, QStringLiteral("frameParentGroupID")), QStringLiteral("出版社"));
        Picture(QDir(day.folder).filePath(QStringLiteral("supplier-submit.png")));
        ClickButton(Action(&d, QStringLiteral("BatchSubmit")));
        Require(!d.isVisible(), QStringLiteral("提交 left the new supplier open"));
    });
    Require(supplierState() == QStringLiteral("等待办理"), QStringLiteral("the submitted supplier is ") + supplierState());
    approveStep(list, QStringLiteral("采购主管审核"));
    approveStep(list, QStringLiteral("店长审批"));
    Require(supplierState() == QStringLiteral("办理审结"), QStringLiteral("the approved supplier is ") + supplierState());

    const QString pdf = QDir(day.folder).filePath(QStringLiteral("supplier-card.pdf"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenText(pdf);
    openSupplier(
        list, QStringLiteral("Edit"),
        [&](QDialog& d) {
            Require(TextOf(Find(&d, QStringLiteral("lblAuthStatus"))) == QStringLiteral("办理审结"),
                    QStringLiteral("the panel does not show the run finished"));
            ClickButton(Action(&d, QStringLiteral("Print")));
            ClickButton(Action(&d, QStringLiteral("Cancel")));
        },
        [&](Ui::ModalScript& modals) {
            modals.Then(QStringLiteral("frmPreview"), answered([&](QDialog& preview) {
                            Picture(QDir(day.folder).filePath(QStringLiteral("supplier-card.png")));
                            ClickButton(Action(&preview, QStringLiteral("Pdf")));
                            ClickButton(Action(&preview, QStringLiteral("Exit")));
                        }));
        });
    Require(QFileInfo(pdf).size() > 1000, QStringLiteral("the supplier's card was not saved as PDF"));
    ClickButton(Action(list, QStringLiteral("Exit")));
}

}  // namespace

std::vector<Step> AuditSteps() { return {{QStringLiteral("supplier-approval"), supplierApproval}}; }

}  // namespace ShopDay
