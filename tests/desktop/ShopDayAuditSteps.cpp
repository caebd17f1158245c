// The shop day's new supplier: added in 供应商资料 and submitted from its
// entry dialog into the demo flow, then seen waiting for its first step;
// opened from 待我审批 and passed at both steps by the manager (Admin is an
// approver of each), and its finished card printed to a PDF.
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
#include <QFile>
#include <QFileInfo>
#include <QTest>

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

// A column of the new supplier's row, as text.
QString supplier(const QString& column) {
    return gDbAdo->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From Pub_Vender Where Name=") + Sql::Text(kSupplier))
        .toString();
}

QString supplierState() { return supplier(QStringLiteral("AuthStatus")); }

// Clicks the new supplier's row of the list, then the list's button, which
// opens its entry dialog; the dialog is answered by act.
void openSupplier(QWidget* list, const QString& button, const std::function<void(QDialog&)>& act) {
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    if (button != QStringLiteral("Add")) {
        const int col = grid->ColIndex(QStringLiteral("Name"));
        const int row = RowOf(*grid, QStringLiteral("Name"), kSupplier);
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
    QWidget* list = OpenFromWorkbench(QStringLiteral("供应商"), QStringLiteral("dlgCustomer"));
    // The new supplier goes into the group chosen in the list's tree.
    ClickGroup(list, QStringLiteral("出版社"));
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

// The supplier's row of the approval list; -1 when it waits for nobody here.
int supplierRow(Flex::FlexGrid* grid) { return RowOf(*grid, QStringLiteral("Name"), kSupplier); }

// Opens the waiting supplier from the approval list at its step and passes
// it there; the panel names the step and the caption of its button.
void passStep(Day& day, QWidget* list, const QString& step, const QString& button, const QString& picture) {
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = supplierRow(grid);
    Require(row >= 0, QStringLiteral("待我审批 does not list ") + kSupplier + QStringLiteral(" at ") + step);
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgInputEx"), answered([&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblStepNo"))) == step,
                QStringLiteral("the panel is at ") + TextOf(Find(&d, QStringLiteral("lblStepNo"))) + QStringLiteral(", not ") + step);
        QAction* submit = Action(&d, QStringLiteral("BatchSubmit"));
        Require(submit->text() == button, QStringLiteral("the approver's button reads ") + submit->text());
        Choose(Find<QComboBox>(&d, QStringLiteral("cmbAuthResult")), QStringLiteral("通过"));
        Require(TextOf(Find(&d, QStringLiteral("cmbAuthNote"))) == QStringLiteral("同意"),
                QStringLiteral("通过 did not put 同意 into the opinion"));
        Picture(QDir(day.folder).filePath(picture));
        ClickButton(submit);
        Require(!d.isVisible(), button + QStringLiteral(" left the supplier open"));
    }));
    DoubleClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    Require(modals.Pending() == 0, QStringLiteral("a double-click on the supplier's row opened no entry dialog"));
    ThrowNoted();
}

void supplierApprove(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("待我审批"), QStringLiteral("frmAuthList"));
    Settle(200);
    Picture(QDir(day.folder).filePath(QStringLiteral("supplier-approval-list.png")));
    passStep(day, list, QStringLiteral("采购主管审核"), QStringLiteral("提交"), QStringLiteral("supplier-step1.png"));
    Require(supplier(QStringLiteral("AuthStepNo")).toInt() == 1 && supplierState() == QStringLiteral("等待办理"),
            QStringLiteral("after the first step the supplier is ") + supplierState());
    // The list shows the supplier again, now at the shop manager's step.
    passStep(day, list, QStringLiteral("店长审批"), QStringLiteral("审核"), QStringLiteral("supplier-step2.png"));
    Require(supplierState() == QStringLiteral("办理审结"), QStringLiteral("after the last step the supplier is ") + supplierState());
    Require(supplierRow(Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"))) < 0,
            QStringLiteral("待我审批 still lists the finished supplier"));
    ClickButton(Action(list, QStringLiteral("关闭")));
}

// The finished supplier's card: 打印 in its entry dialog, the PDF from the preview.
void supplierPdf(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("供应商"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("出版社"));
    const QString pdf = QDir(day.folder).filePath(QStringLiteral("supplier.pdf"));
    openSupplier(list, QStringLiteral("Edit"), [&](QDialog& d) {
        Require(TextOf(Find(&d, QStringLiteral("lblAuthStatus"))) == QStringLiteral("办理审结"),
                QStringLiteral("the panel does not show the supplier finished"));
        Picture(QDir(day.folder).filePath(QStringLiteral("supplier-finished.png")));
        Ui::ModalScript preview([](const QString& what) { NoteFailure(what); });
        preview.Then(QStringLiteral("frmPreview"), answered([&](QDialog& window) {
            Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
            prompts.ThenText(pdf);
            ClickButton(Action(&window, QStringLiteral("Pdf")));
            const QString said = TextOf(Find(&window, QStringLiteral("lblStatus")));
            Require(said.contains(QDir::toNativeSeparators(pdf)), QStringLiteral("the preview says \"%1\" of the PDF").arg(said));
            Picture(QDir(day.folder).filePath(QStringLiteral("supplier-preview.png")));
            ClickButton(Action(&window, QStringLiteral("Exit")));
        }));
        ClickButton(Action(&d, QStringLiteral("Print")));
        Require(preview.Pending() == 0, QStringLiteral("打印 opened no print preview"));
        ClickButton(Action(&d, QStringLiteral("Cancel")));
    });
    QFile file(pdf);
    Require(QFileInfo(pdf).size() > 0 && file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-",
            QStringLiteral("no PDF of the supplier at %1").arg(pdf));
    CloseWindow(list);
}

}  // namespace

void DoubleClickCell(Flex::FlexGrid* grid, int row, int col) {
    ClickCell(grid, row, col);
    const QPoint at(Flex::TwipsToPixels(grid->ColPos(col)) + Flex::TwipsToPixels(grid->ColWidth(col)) / 2,
                    Flex::TwipsToPixels(grid->RowPos(row)) + Flex::TwipsToPixels(grid->RowHeight(row)) / 2);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

std::vector<Step> AuditSteps() {
    return {{QStringLiteral("supplier-submit"), supplierSubmit},
            {QStringLiteral("supplier-approve"), supplierApprove},
            {QStringLiteral("supplier-pdf"), supplierPdf}};
}

}  // namespace ShopDay
