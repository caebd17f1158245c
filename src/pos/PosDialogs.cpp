/*
 * Builds the till's modal dialogs in code and turns their keys, clicks and typed text into results
 * that the caller reads from public fields once the dialog has closed. Checkout and line edit work
 * on what Init gives them, so Init comes before they are shown; the member and held-sale dialogs
 * load their grids in the constructor. Typed figures go through Pos::LeadingNumber, and the member
 * lookup, card check and held-sale SQL come from the Pos functions. A refusal shows a message and
 * returns before accept(), which keeps the dialog open for another try.
 */
#include "pos/PosDialogs.h"

#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// The row of 确定(F5), the default button, and 取消(Esc), after what stands on its left.
QHBoxLayout* okCancelRow(QDialog* dialog, const std::function<void()>& ok, const std::function<void()>& cancel,
                         QWidget* left = nullptr) {
    // The row has no parent yet: the caller's addLayout takes it over, while both buttons belong
    // to the dialog from the start.
    auto* row = new QHBoxLayout;
    if (left) row->addWidget(left);
    row->addStretch();
    auto* okButton = new QPushButton(QStringLiteral("确定(F5)"), dialog);
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("取消(Esc)"), dialog);
    // An auto-default button becomes the default one while it has the focus; with this off, Return
    // on the cancel button does not press it.
    cancelButton->setAutoDefault(false);
    // The dialog is the connection's context, so the copied functions, which capture its pointer,
    // are dropped when it is destroyed.
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, cancel);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    return row;
}

// A grid without a layout: its columns keyed as the fields they show.
void keyColumns(Flex::FlexGrid& grid, const QList<std::pair<QString, QString>>& columns) {
    // Column 0 is a narrow margin without a key, so the field at index c sits in grid column c +
    // 1: five fields make six columns. One row is left, the fixed heading, and that is the grid's
    // empty state.
    grid.SetCols(int(columns.size()) + 1);
    grid.SetFixedRows(1);
    grid.SetRows(1);
    grid.SetColWidth(0, 300);
    for (int c = 0; c < columns.size(); ++c) {
        grid.SetColKey(c + 1, columns[c].first);
        grid.SetTextMatrix(0, c + 1, columns[c].second);
        grid.SetColWidth(c + 1, 1500);
    }
}

// Looks the column up by its key rather than its position, so columns can be reordered in
// keyColumns without touching the callers. An unknown key gives an empty string.
QString cell(const Flex::FlexGrid& grid, int row, const char* key) {
    const int c = grid.ColIndex(QLatin1String(key));
    return c < 0 ? QString() : grid.TextMatrix(row, c);
}

}  // namespace

// ---- checkout

dlgPosJZ::dlgPosJZ(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPosJZ"));
    setWindowTitle(QStringLiteral("宾客支付"));
    auto* form = new QFormLayout;
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setStyleSheet(QStringLiteral("font-size: 20pt; color: #c00000"));
    txtZF = new QLineEdit(this);
    txtZF->setObjectName(QStringLiteral("txtZF"));
    txtZL = new QLineEdit(this);
    txtZL->setObjectName(QStringLiteral("txtZL"));
    txtZL->setReadOnly(true);
    txtRemark = new QLineEdit(this);
    txtRemark->setObjectName(QStringLiteral("txtRemark"));
    lblSKMode = new QLabel(QStringLiteral("现金"), this);
    lblSKMode->setObjectName(QStringLiteral("lblSKMode"));
    form->addRow(QStringLiteral("应付金额"), lblTotal);
    form->addRow(QStringLiteral("宾客支付"), txtZF);
    form->addRow(QStringLiteral("找零金额"), txtZL);
    form->addRow(QStringLiteral("销售备注"), txtRemark);
    form->addRow(QStringLiteral("支付方式"), lblSKMode);
    frameSKMode = new QGroupBox(QStringLiteral("请选择支付方式 按F1键后再按数字键选择"), this);
    frameSKMode->setObjectName(QStringLiteral("frameSKMode"));
    auto* modes = new QHBoxLayout(frameSKMode);
    const QStringList names = Pos::PaymentModes();
    for (int i = 0; i < names.size(); ++i) {
        auto* option = new QRadioButton(QString::number(i + 1) + u'.' + names[i], frameSKMode);
        // Choosing a mode fires toggled twice, once for the button going off and once for the one
        // going on; just the second may write the label. mid(2) cuts the digit and the dot, "1.现金"
        // giving "现金", which holds while the numbers have one digit.
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on) lblSKMode->setText(option->text().mid(2));
        });
        modes->addWidget(option);
        optSKMode << option;
    }
    chkPrint = new QCheckBox(QStringLiteral("打印小票"), this);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    // Runs at each edit of the amount, also when Init fills it. With 36.50 due, typing 50 shows
    // 13.50, and an amount still too small shows a negative figure until RunCommand(1) refuses it.
    connect(txtZF, &QLineEdit::textChanged, this, [this](const QString& text) {
        txtZL->setText(Pos::Change(due_, Pos::LeadingNumber(text)).ToText());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frameSKMode);
    layout->addLayout(okCancelRow(this, [this] { RunCommand(1); }, [this] { RunCommand(8); }, chkPrint));
    // Has to follow the creation of the children: a widget added later would not be filtered, and
    // the function keys would do nothing while it had the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    chkPrint->setChecked(mdlReg::GetRegSetting(QStringLiteral("PrintXP"), 1).toInt() != 0);
    mdlReg::LoadFormPos(this);
}

void dlgPosJZ::Init(const Pos::Sale& sale) {
    // The sale is kept by pointer for the stored-value check in RunCommand, so it must outlive the
    // dialog's use.
    sale_ = &sale;
    // Set before txtZF is filled, because that fires the handler that works out the change from
    // due_.
    due_ = sale.Total();
    optSKMode[0]->setChecked(true);
    lblTotal->setText(QStringLiteral("金额") + due_.ToText());
    txtZF->setText(due_.ToText());
    txtZF->selectAll();
    txtZF->setFocus();
    // Written outright because setText fires no textChanged when the box already holds the same
    // text, and the change would then stay as it was.
    txtZL->setText(QStringLiteral("0"));
}

// Reads the name from the checked button itself, cut as for the label. With no button checked it
// answers the first mode, cash, so the result is never empty.
QString dlgPosJZ::SelectedMode() const {
    for (QRadioButton* option : optSKMode)
        if (option->isChecked()) return option->text().mid(2);
    return Pos::PaymentModes().first();
}

// The one place where buttons and keys meet: 1 confirms, 8 cancels, 2 arms or disarms the digit
// keys, and 3 to 7 choose a mode but count just while armed. The table gives the command of each
// digit by position, so digit 1 sends 7 and digit 2 sends 3, and the position found is also the
// index into optSKMode. F1 then 2 therefore arrives as 3, is found at index 1 and checks the
// stored-value button.
void dlgPosJZ::RunCommand(int id) {
    static const int kDigitCommands[] = {7, 3, 4, 5, 6};
    if (id == 1) {
        const Money paid = Pos::LeadingNumber(txtZF->text());
        // Paying exactly the amount due leaves a change of zero and passes. The comparison uses
        // the rounded change, the same figure the cashier sees.
        if (Pos::Change(due_, paid) < Money{}) {
            Ui::MsgBox(QStringLiteral("付款金额不能小于应付金额！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // An early answer while the cashier can still choose another mode. The balance may move
        // before the sale is written, so Sale::Store checks it again under a lock.
        if (sale_ && SelectedMode() == Pos::kStoredValueMode) {
            const QString refusal = Pos::StoredValueRefusal(*sale_, due_);
            if (!refusal.isEmpty()) {
                Ui::MsgBox(refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
                return;
            }
        }
        mRet = 1;
        accept();
    } else if (id == 8) {
        mRet = 2;
        reject();
    } else if (id == 2) {
        // F1 arms the digit keys; the modes take a click at any time.
        mlngSelMode = mlngSelMode == 1 ? 0 : 1;
    } else if (mlngSelMode == 1) {
        for (int i = 0; i < 5; ++i) {
            if (kDigitCommands[i] != id) continue;
            optSKMode[i]->setChecked(true);
            // One F1 serves one choice: disarmed again, the next digit is typed into the amount
            // box, which gets the focus for it.
            mlngSelMode = 0;
            txtZF->setFocus();
        }
    }
}

// Sees a key before the focused child does. Returning true keeps it from the child, so Return is
// not also handled as a press of the default button; a key without a command goes on as usual,
// which is how digits reach the amount box while the modes are not armed.
bool dlgPosJZ::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Must match the table in RunCommand entry by entry: this one turns a digit into a command,
    // that one turns the command back into an index.
    static const int kDigitCommands[] = {7, 3, 4, 5, 6};
    int id = 0;
    if (key == Qt::Key_F5 || key == Qt::Key_Return || key == Qt::Key_Enter) id = 1;
    else if (key == Qt::Key_F4 || key == Qt::Key_Escape) id = 8;
    else if (key == Qt::Key_F1) id = 2;
    else if (mlngSelMode == 1 && key >= Qt::Key_1 && key <= Qt::Key_5) id = kDigitCommands[key - Qt::Key_1];
    if (id == 0) return QDialog::eventFilter(watched, event);
    RunCommand(id);
    return true;
}

// QDialog brings accept, reject and closing the window through here, so the position and the print
// choice are kept after a cancelled payment too. The constructor reads PrintXP back, with 1
// (print) when nothing is stored.
void dlgPosJZ::done(int result) {
    mdlReg::SaveFormPos(this);
    mdlReg::SaveRegSetting(QStringLiteral("PrintXP"), chkPrint->isChecked() ? 1 : 0);
    QDialog::done(result);
}

// ---- line edit

dlgPosEdit::dlgPosEdit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPosEdit"));
    setWindowTitle(QStringLiteral("修改单价数量"));
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAgio = new QLineEdit(this);
    txtAgio->setObjectName(QStringLiteral("txtAgio"));
    auto* form = new QFormLayout;
    form->addRow(lblMsg);
    form->addRow(QStringLiteral("数量"), txtAmount);
    form->addRow(QStringLiteral("折扣"), txtAgio);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(okCancelRow(this, [this] { accept(); }, [this] { reject(); }));
    mdlReg::LoadFormPos(this);
}

// Any lType other than 1 starts in the quantity. The tab order is turned round with it, so Tab
// leads from the starting box to the other, and the selected text is replaced by the first key
// typed.
void dlgPosEdit::Init(const clsMtl& line, int lType) {
    lblMsg->setText(line.Code + line.Name);
    txtAmount->setText(line.Amount().ToText());
    txtAgio->setText(line.Agio().ToText());
    QLineEdit* first = lType == 1 ? txtAgio : txtAmount;
    setTabOrder(first, first == txtAmount ? txtAgio : txtAmount);
    first->setFocus();
    first->selectAll();
}

void dlgPosEdit::accept() {
    mRet = 1;
    Amount = Pos::LeadingNumber(txtAmount->text());
    Agio = Pos::LeadingNumber(txtAgio->text());
    mdlReg::SaveFormPos(this);
    QDialog::accept();
}

// A line edit does not use F5, so the key travels up from the focused box to the dialog and no
// event filter is needed here.
void dlgPosEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) return accept();
    QDialog::keyPressEvent(event);
}

// ---- member choice

dlgPosSelMem::dlgPosSelMem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPosSelMem"));
    setWindowTitle(QStringLiteral("会员选择"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtPwd = new QLineEdit(this);
    txtPwd->setObjectName(QStringLiteral("txtPwd"));
    txtPwd->setEchoMode(QLineEdit::Password);
    grdMember = new Flex::FlexGrid(this);
    grdMember->setObjectName(QStringLiteral("grdMember"));
    keyColumns(*grdMember, {{QStringLiteral("Code"), QStringLiteral("会员卡号")},
                            {QStringLiteral("Name"), QStringLiteral("姓名")},
                            {QStringLiteral("MemGrade"), QStringLiteral("等级")},
                            {QStringLiteral("YHAgio"), QStringLiteral("折扣")}});
    // Without a database link the list stays empty and the dialog still opens; a number can be
    // typed either way.
    if (gDbAdo)
        mdlGridEx::LoadGridBySQL(*grdMember, *gDbAdo, Pos::UsableMembersSql(), true, 0, false);
    connect(grdMember, &Flex::FlexGrid::DblClick, this, [this] {
        const int row = grdMember->Row();
        // A double-click with the heading row current would otherwise copy the column title into
        // the number box.
        if (row < grdMember->FixedRows()) return;
        txtCode->setText(cell(*grdMember, row, "Code"));
        txtPwd->setFocus();
    });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("会员卡号"), txtCode);
    form->addRow(QStringLiteral("会员密码"), txtPwd);
    form->addRow(new QLabel(QStringLiteral("或会员编号为空，则清除已选择会员"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdMember);
    layout->addLayout(okCancelRow(this, [this] { accept(); }, [this] { reject(); }));
    txtCode->setFocus();
    // Room for a page of members under the two boxes; a smaller size kept
    // from before is raised to it.
    setMinimumSize(420, 380);
    // Comes before LoadFormPos, so this is the size for a first opening and one kept from earlier
    // can replace it.
    resize(480, 400);
    mdlReg::LoadFormPos(this);
}

void dlgPosSelMem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) return accept();
    QDialog::keyPressEvent(event);
}

// An empty number means "take the member off" and closes with Cleared set, without a look at the
// password. Otherwise just Found goes on to accept; the other two answers return with the dialog
// open. Callers test Cleared before using Chosen, which is filled on Found alone.
void dlgPosSelMem::accept() {
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty()) {
        Cleared = true;
    } else {
        switch (Pos::FindMember(code, txtPwd->text(), Chosen)) {
            case Pos::MemberCheck::Missing:
                Ui::MsgBox(QStringLiteral("会员编号【") + code + QStringLiteral("】不存在！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                return;
            case Pos::MemberCheck::WrongPassword:
                Ui::MsgBox(QStringLiteral("密码不对,请重新输入"), Ui::Buttons::Ok, Ui::Icon::Warning);
                txtPwd->setFocus();
                return;
            case Pos::MemberCheck::Found: break;
        }
    }
    mRet = 1;
    mdlReg::SaveFormPos(this);
    QDialog::accept();
}

// ---- held sales

dlgPosFind::dlgPosFind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPosFind"));
    setWindowTitle(QStringLiteral("解挂"));
    dtpStart = new QDateEdit(this);
    dtpStart->setObjectName(QStringLiteral("dtpStart"));
    dtpEnd = new QDateEdit(this);
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    for (QDateEdit* d : {dtpStart, dtpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    // From the oldest held sale, so that the list opens with every sale still held.
    const QVariant first =
        gDbAdo ? gDbAdo->Scalar(QStringLiteral("Select Min(BillDate) From JXC_IOCK Where ") + Pos::HeldSalesScope())
               : QVariant();
    // The oldest date may come as a date-time value or as text; from text the first ten characters
    // are read, "2024-03-05 10:20:00" giving 2024-03-05. With no held sale the result is an
    // invalid date.
    const QDate oldest = first.typeId() == QMetaType::QDateTime
                             ? first.toDateTime().date()
                             : QDate::fromString(first.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    dtpEnd->setDate(QDate::currentDate());
    // Falls back to today for an invalid or future date, so the range never opens with its start
    // after its end.
    dtpStart->setDate(oldest.isValid() && oldest < QDate::currentDate() ? oldest : QDate::currentDate());
    auto* bar = new QToolBar(this);
    bar->addAction(QStringLiteral("查找"), this, &dlgPosFind::FindOrder);
    bar->addAction(QStringLiteral("退出"), this, &dlgPosFind::reject);
    auto* conditions = new QHBoxLayout;
    conditions->addWidget(new QLabel(QStringLiteral("起始日期："), this));
    conditions->addWidget(dtpStart);
    conditions->addWidget(new QLabel(QStringLiteral("终止日期："), this));
    conditions->addWidget(dtpEnd);
    conditions->addWidget(bar);
    conditions->addStretch();
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    keyColumns(*grdPage, {{QStringLiteral("Code"), QStringLiteral("单号")},
                          {QStringLiteral("BillDate"), QStringLiteral("日期")},
                          {QStringLiteral("Customer"), QStringLiteral("客户")},
                          {QStringLiteral("OutCK"), QStringLiteral("仓库")},
                          {QStringLiteral("TotalPrice"), QStringLiteral("金额")}});
    grdProp = new Flex::FlexGrid(this);
    grdProp->setObjectName(QStringLiteral("grdProp"));
    keyColumns(*grdProp, {{QStringLiteral("CLCode"), QStringLiteral("商品编码")},
                          {QStringLiteral("CLName"), QStringLiteral("商品名称")},
                          {QStringLiteral("Amount"), QStringLiteral("数量")},
                          {QStringLiteral("CJPrice"), QStringLiteral("折后价")},
                          {QStringLiteral("SumP"), QStringLiteral("金额")}});
    // Moving along the same row changes the column alone, and the queries behind showLines are not
    // run again for that.
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { if (oldRow != newRow) showLines(newRow); });
    // An empty number means no sale row is current, as on an empty list, and the double-click is
    // ignored. ModalResult is set before accept() so that it is right when the dialog closes.
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] {
        if (PickedCode().isEmpty()) return;
        ModalResult = 1;
        accept();
    });
    auto* footer = new QHBoxLayout;
    // Makes one read-only footer box with its label and hands it back, so the four boxes showLines
    // fills are built alike.
    const auto box = [this, footer](const QString& label) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        footer->addWidget(new QLabel(label, this));
        footer->addWidget(edit);
        return edit;
    };
    txtOperator = box(QStringLiteral("操作员："));
    txtOrderDate = box(QStringLiteral("制单日期："));
    txtAuthMan = box(QStringLiteral("审核人："));
    txtAuthDate = box(QStringLiteral("审核日期："));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(conditions);
    layout->addWidget(grdPage, 3);
    layout->addWidget(grdProp, 2);
    layout->addLayout(footer);
    resize(760, 520);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    mdlReg::LoadFormPos(this);
    // Stays last: it fills both grids and the footer boxes through showLines, and those are plain
    // pointers without a value until they are created above.
    FindOrder();
}

void dlgPosFind::FindOrder() {
    if (!gDbAdo) return;
    // Cuts the list back to its heading before the new search is loaded.
    grdPage->SetRows(grdPage->FixedRows());
    mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, Pos::HeldSalesSql(dtpStart->date(), dtpEnd->date()), true, 0, false);
    if (grdPage->Rows() > grdPage->FixedRows()) {
        grdPage->SetRow(grdPage->FixedRows());
        // Called outright because the first row may have been current already; the grid's
        // row-change handler ignores an unchanged row number, and the lines of the former search
        // would stay.
        showLines(grdPage->FixedRows());
    } else {
        // No row has the number -1, so showLines just empties the lines and the footer.
        showLines(-1);
    }
}

// Checks both ends: the heading is no sale, and the current row may lie past the end of a shorter
// list.
QString dlgPosFind::PickedCode() const {
    const int row = grdPage->Row();
    return row >= grdPage->FixedRows() && row < grdPage->Rows() ? cell(*grdPage, row, "Code") : QString();
}

// Empties everything first, so each early return leaves blank panes rather than another sale's
// details. The lines come from JXC_IOCKCJB by bill number, the footer from the sale's own row in
// JXC_IOCK.
void dlgPosFind::showLines(int row) {
    grdProp->SetRows(grdProp->FixedRows());
    for (QLineEdit* e : {txtOperator, txtOrderDate, txtAuthMan, txtAuthDate}) e->clear();
    if (row < grdPage->FixedRows() || row >= grdPage->Rows() || !gDbAdo) return;
    const QString code = cell(*grdPage, row, "Code");
    mdlGridEx::LoadGridBySQL(*grdProp, *gDbAdo,
                             QStringLiteral("Select * From JXC_IOCKCJB Where BillCode=") + Sql::Text(code) +
                                 QStringLiteral(" Order By OrderNo"),
                             true, 0, false);
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select BillMan, BillDate, AuthMan, AuthDate From JXC_IOCK Where Code=") + Sql::Text(code));
    if (!rs || rs->IsEOF()) return;
    // Values are read by their position in the Select above, 0 to 3; a change of its column order
    // has to be followed here.
    txtOperator->setText(rs->Value(0).toString());
    txtOrderDate->setText(rs->Value(1).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    txtAuthMan->setText(rs->Value(2).toString());
    txtAuthDate->setText(rs->Value(3).toString());
}

// F5 picks the highlighted sale and Esc cancels, wherever the focus is.
bool dlgPosFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With no sale highlighted F5 is passed on unhandled and the dialog stays open.
    if (key == Qt::Key_F5 && !PickedCode().isEmpty()) {
        ModalResult = 1;
        mdlReg::SaveFormPos(this);
        accept();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ModalResult = 2;
        mdlReg::SaveFormPos(this);
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
