/*
 * Shows one goods line in a fixed-size dialog and lets five of its boxes change it. Init puts a
 * clone in mcMtl, the first show fills the boxes from it, and each edited box passes its number to
 * a clsMtl method, after which all boxes are read back from the line. The line thus holds the
 * state and the boxes only mirror it. Init has to run before the first show, or the boxes show a
 * default line.
 */
#include "bills/dlgPrice.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "dialogs/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


dlgPrice::dlgPrice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPrice"));
    setWindowTitle(QStringLiteral("材料单价"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Dialogs::Twips(0, 0, 5808, 3168).size());

    // Creation order is also Tab order: original price, discount, deal price, tax rate, price with
    // tax, then the two buttons.
    txtName = box("txtName", "lblName", "商品名称：", 120, 120, 1440, 120, 4215, false);
    txtUnit = box("txtUnit", "lblUnit", "单位：", 120, 540, 1440, 555, 1215, false);
    txtAmount = box("txtAmount", "lblAmount", "数量：", 120, 975, 1440, 990, 1215, false);
    txtOriginPrice = box("txtOriginPrice", "lblOrgPrice", "原始单价：", 120, 1395, 1440, 1410, 1215, true);
    txtAgio = box("txtAgio", "lblAgio", "折扣比例：", 120, 1830, 1440, 1845, 1215, true);
    txtCJPrice = box("txtCJPrice", "lblCJPrice", "成交单价：", 120, 2280, 1440, 2280, 1215, true);
    txtCess = box("txtCess", "lblCess", "税率：", 3000, 615, 4440, 555, 1215, true);
    txtPrice = box("txtPrice", "lblPrice", "含税单价：", 3000, 1050, 4440, 990, 1215, true);
    txtHK = box("txtHK", "lblHK", "货款：", 3000, 1470, 4440, 1410, 1215, false);
    txtSumCess = box("txtSumCess", "Label5", "税款：", 3000, 1890, 4440, 1845, 1215, false);
    txtSumP = box("txtSumP", "lblSumP", "价税合计：", 3000, 2280, 4440, 2280, 1215, false);

    cmdOK = new QPushButton(QStringLiteral("确定(&Y)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Dialogs::Twips(1440, 2760, 945, 330));
    // Enter in a box emits editingFinished before the dialog clicks this button, so the typed
    // value is applied before the dialog closes.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Dialogs::Twips(3240, 2760, 945, 330));
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        mRet = 1;
        accept();
    });
    // Cancel, Esc and the close button end in reject, which leaves mRet at 2.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    applyOnLeave(txtOriginPrice, [](clsMtl& m, Money v) { m.SetOriginPrice(v); });
    applyOnLeave(txtAgio, [](clsMtl& m, Money v) { m.SetAgio(v); });
    applyOnLeave(txtCJPrice, [](clsMtl& m, Money v) { m.SetCJPrice(v); });
    applyOnLeave(txtCess, [](clsMtl& m, Money v) { m.SetCess(v); });  // -100 is refused and shown again
    applyOnLeave(txtPrice, [](clsMtl& m, Money v) { m.UpdatePrice(v); });
}

QLineEdit* dlgPrice::box(const char* name, const char* labelName, const char* caption, int labelLeft, int labelTop,
                         int left, int top, int width, bool editable) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setGeometry(Dialogs::Twips(labelLeft, labelTop, 1300, 330));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(Dialogs::Twips(left, top, width, 330));
    edit->setReadOnly(!editable);
    if (!editable) edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The handlers capture nothing, so they convert to plain function pointers.
void dlgPrice::applyOnLeave(QLineEdit* edit, void (*apply)(clsMtl&, Money)) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, apply] {
        // setText clears the modified flag, so Enter followed by loss of focus applies a value
        // once.
        if (!edit->isModified()) return;
        try {
            apply(mcMtl, RowValues::Number(edit->text()));
        } catch (const std::exception&) {
            // A number beyond the money range is not taken; the box shows the line again.
        }
        // Runs after a refused value too, and redraws every box because one price can change
        // others.
        RefreshFields();
    });
}

void dlgPrice::Init(const clsMtl& cMtl) { mcMtl = cMtl.Clone(); }

void dlgPrice::RefreshFields() {
    const auto show = [](QLineEdit* edit, Money value) { edit->setText(value.ToText()); };
    txtName->setText(mcMtl.Name);
    txtUnit->setText(mcMtl.Unit);
    // Only the display is rounded: with gMoneyLen 2, 0.125 becomes 0.12 while the line keeps
    // 0.125.
    show(txtCess, mcMtl.Cess().RoundHalfEven(gMoneyLen));
    show(txtAmount, mcMtl.Amount());
    show(txtPrice, mcMtl.Price());
    show(txtOriginPrice, mcMtl.OriginPrice());
    show(txtCJPrice, mcMtl.CJPrice());
    show(txtSumCess, mcMtl.SumCess());
    show(txtSumP, mcMtl.SumP());
    show(txtHK, mcMtl.SumHK());
    show(txtAgio, mcMtl.Agio());
}

void dlgPrice::showEvent(QShowEvent* event) {
    // Show events can repeat, for instance after minimising; a second fill would overwrite text
    // still being typed.
    if (!placed_) {
        placed_ = true;
        mRet = 2;
        RefreshFields();
        mdlReg::LoadFormPos(this, false);
    }
    QDialog::showEvent(event);
}

// Accept and reject both pass through here, so the position is saved whichever way the dialog
// closes.
void dlgPrice::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}
