// The designer's page 计算公式: the formulas of the current layout and the
// fields that trigger them, edited as plain text, stored on 保存公式 and
// tried over a record of the layout on 检查公式.
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "designers/LayoutFormulas.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormulaModule = QStringLiteral("dlgDBStyle");

// The formula columns came with configuration version 7.
bool formulasOffered() { return gSysVer >= 7; }

}  // namespace

// Fills pageFormula, which must exist by then: the trigger fields on top, the formula text in the
// middle, the buttons below. It can run only once for a page, as Qt refuses a second layout on a
// widget that already has one.
void dlgDBStyle::buildFormulaPage() {
    txtFieldListCalc = new QLineEdit(pageFormula);
    txtFieldListCalc->setObjectName(QStringLiteral("txtFieldListCalc"));
    txtFuncList = new QPlainTextEdit(pageFormula);
    txtFuncList->setObjectName(QStringLiteral("txtFuncList"));
    // A long formula stays on one line instead of being folded, which is why the horizontal bar is
    // kept in view.
    txtFuncList->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFuncList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFuncList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSave = new QPushButton(QStringLiteral("保存公式"), pageFormula);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCheck = new QPushButton(QStringLiteral("检查公式"), pageFormula);
    cmdCheck->setObjectName(QStringLiteral("cmdCheck"));
    // mlngObjID is read when the button is clicked, so the formulas go to the layout current at
    // that moment, not to the one current when the page was built.
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveFuncList(mlngObjID); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { CheckFuncList(); });

    auto* trigger = new QHBoxLayout;
    trigger->addWidget(new QLabel(QStringLiteral("计算字段"), pageFormula));
    trigger->addWidget(txtFieldListCalc, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCheck);
    buttons->addWidget(new QLabel(QStringLiteral("执行参数等式注意用;分开"), pageFormula));
    buttons->addStretch(1);
    auto* page = new QVBoxLayout(pageFormula);
    page->addLayout(trigger);
    page->addWidget(txtFuncList, 1);
    page->addLayout(buttons);
}

// Copies the stored formulas of layout id into the two boxes. Only the status Done touches them;
// with the other statuses the earlier text stays, and below version 7 nothing is read.
void dlgDBStyle::LoadFuncList(int id) {
    if (!formulasOffered()) return;
    const LayoutFormulas::Loaded loaded = LayoutFormulas::Load(*gDbSys, mMode, id);
    switch (loaded.status) {
        case LayoutFormulas::Status::Done:
            // Replacing the whole text also drops the undo history, so an undo can't bring back
            // the formulas of the layout shown before.
            txtFuncList->setPlainText(loaded.texts.funcList);
            txtFieldListCalc->setText(loaded.texts.fieldListCalc);
            break;
        case LayoutFormulas::Status::NoLayout:
            break;  // the boxes keep what they show
        case LayoutFormulas::Status::OldConfig:
            Ui::MsgBox(LayoutFormulas::kOldConfig, Ui::Buttons::Ok, Ui::Icon::Warning);
            mdlFile::WriteErrLog(kFormulaModule, QStringLiteral("LoadFuncList"), {}, LayoutFormulas::kOldConfig);
            break;
        // A failed read is logged without a message box, while a failed save tells the user.
        case LayoutFormulas::Status::Failed:
            mdlFile::WriteErrLog(kFormulaModule, QStringLiteral("LoadFuncList"), {}, loaded.error);
            break;
    }
}

void dlgDBStyle::SaveFuncList(int id) {
    if (!formulasOffered()) return;
    // The braces fill the texts by position, formulas first and trigger fields second; swapped,
    // each would be stored in the other's place.
    const LayoutFormulas::Saved saved =
        LayoutFormulas::Save(*gDbSys, mMode, id, {txtFuncList->toPlainText(), txtFieldListCalc->text()});
    switch (saved.status) {
        case LayoutFormulas::Status::Done:
            Ui::MsgBox(QStringLiteral("保存成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
            break;
        case LayoutFormulas::Status::OldConfig:
            Ui::MsgBox(LayoutFormulas::kOldConfig, Ui::Buttons::Ok, Ui::Icon::Warning);
            mdlFile::WriteErrLog(kFormulaModule, QStringLiteral("SaveFuncList"), {}, LayoutFormulas::kOldConfig);
            break;
        // NoLayout and Failed both end here, told apart only by the error text.
        default:
            Ui::MsgBox(QStringLiteral("保存失败,错误信息：") + saved.error, Ui::Buttons::Ok, Ui::Icon::Warning);
            break;
    }
}

// Tries the text as it stands in the box, so formulas can be checked before they are saved.
void dlgDBStyle::CheckFuncList() {
    // Try takes the data link by reference, so the pointer has to be tested before it is
    // dereferenced; without a link the click does nothing.
    if (!gDbAdo) return;
    const LayoutFormulas::Check check =
        LayoutFormulas::Try(*gDbSys, *gDbAdo, mMode, mlngObjID, mstrTblName, txtFuncList->toPlainText());
    if (!check.ok) {
        Ui::MsgBox(QStringLiteral("公式有错误：请仔细检查\r\n") + check.failing, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    Ui::MsgBox(check.written.isEmpty() ? QStringLiteral("公式完全正确，没有写入任何字段")
                                       : QStringLiteral("公式完全正确，计算结果（未保存）：\r\n") +
                                             check.written.join(QStringLiteral("\r\n")),
               Ui::Buttons::Ok, Ui::Icon::Information);
}
