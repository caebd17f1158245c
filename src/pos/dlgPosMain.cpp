/*
 * Runs the till window: key presses, menu entries and the code box end in commands that change one
 * sale, sale_, and then bring the grid and the total row into line with it. Grid row FixedRows() +
 * i shows sale line i, and lineSums_[i] holds what that line has added to shownAmount_ and
 * shownTotal_; a change to the lines has to move these together, through showLine, ProcDel or a
 * full LoadOrder. Paying and holding store the sale first and put another in its place when that
 * worked. sale_ can be empty, so the handlers test it before use.
 */
#include "pos/dlgPosMain.h"

#include "accounts/AccountHooks.h"
#include "billfollow/ReportParms.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "forms/CmbListSources.h"
#include "lookups/ListHelpers.h"
#include "lookups/TypeLists.h"
#include "grid/GridPopList.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "grid/popBillCode.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportSheet.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "pos/PosDevices.h"
#include "pos/PosDialogs.h"
#include "report/RptPictures.h"
#include "report/TemplateFill.h"
#include "report/mdlRptWord.h"
#include "shell/MainCommandIds.h"
#include "shell/TypedRequests.h"
#include "shell/frmAbout.h"
#include "stock/GoodsGrid.h"
#include "users/mdlPermission.h"

#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The commands of the lists the till's menus open: 会员资料 and 商品资料.
constexpr int kMemberListCommand = 1714;
constexpr int kGoodsListCommand = 1245;

QLabel* legend(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setStyleSheet(QStringLiteral("color: #1f4e79"));
    return label;
}

}  // namespace

// Only builds and wires the widgets; the grids get their columns, and the warehouse box its list,
// in Form_Load, so that has to run before the till is shown.
dlgPosMain::dlgPosMain(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPosMain"));
    setWindowTitle(QStringLiteral("Pos销售"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    lblCode = new QLabel(this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    lblEmpMan = new QLabel(this);
    lblEmpMan->setObjectName(QStringLiteral("lblEmpMan"));
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setStyleSheet(QStringLiteral("color: #c00000"));
    // A long message (a receipt's path) has a line of its own, wrapped between
    // its notes, rather than widening the window or sharing the top line.
    lblMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblMsg->setWordWrap(true);
    lblTotalMsg = new QLabel(this);
    lblTotalMsg->setObjectName(QStringLiteral("lblTotalMsg"));
    auto* entries = new QMenu(QStringLiteral("系统"), this);
    // Two captions share the key SysSet, so 系统设置 and 连接设置 open the same window.
    const std::pair<const char*, const char*> kEntries[] = {
        {"系统设置", "SysSet"}, {"连接设置", "SysSet"}, {"商品设置", "MtlSet"}, {"会员设置", "Member"},
        {"仓库设置", "CKSet"},  {"清空数据", "Clear"},  {"报表统计", "Report"}, {"关于", "About"}};
    // An entry is disabled while its RunMenu runs: a modal window keeps the event loop going, and
    // a second trigger meanwhile would open another one.
    for (const auto& [caption, key] : kEntries) {
        QAction* entry = entries->addAction(QString::fromUtf8(caption));
        const QString k = QString::fromLatin1(key);
        connect(entry, &QAction::triggered, this, [this, entry, k] {
            entry->setEnabled(false);
            RunMenu(k);
            entry->setEnabled(true);
        });
    }
    auto* tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    QAction* system = entries->menuAction();
    system->setObjectName(QStringLiteral("System"));
    tbrTop->addAction(system);
    // Lets a click anywhere on the button drop the menu down, as the 系统 action has no handler of
    // its own.
    if (auto* button = qobject_cast<QToolButton*>(tbrTop->widgetForAction(system)))
        button->setPopupMode(QToolButton::InstantPopup);
    QAction* exit = tbrTop->addAction(QStringLiteral("退出"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Exit"));
    auto* top = new QHBoxLayout;
    top->addWidget(tbrTop);
    top->addWidget(lblCode);
    top->addWidget(lblEmpMan);
    top->addStretch(1);
    top->addWidget(lblTotalMsg);

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdSum = new Flex::FlexGrid(this);
    grdSum->setObjectName(QStringLiteral("grdSum"));
    grdSum->setFixedHeight(36);
    txtBarCode = new QLineEdit(this);
    txtBarCode->setObjectName(QStringLiteral("txtBarCode"));
    txtBarCode->setStyleSheet(QStringLiteral("font-size: 16pt"));
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setMaximumWidth(90);
    cmbCK = new QComboBox(this);
    cmbCK->setObjectName(QStringLiteral("cmbCK"));
    auto* input = new QHBoxLayout;
    input->addWidget(new QLabel(QStringLiteral("请输入商品编码或条形码"), this));
    input->addWidget(txtBarCode, 1);
    input->addWidget(new QLabel(QStringLiteral("数量"), this));
    input->addWidget(txtAmount);
    input->addWidget(new QLabel(QStringLiteral("仓库"), this));
    input->addWidget(cmbCK);
    auto* keys = new QGridLayout;
    const char* kLegend[] = {"付款：F5",     "挂单：F9",     "解挂：F10",  "全清：End",  "选择会员：F2", "修改数量：F3",
                             "修改折扣：F4", "删除:Delete", "换班：F6", "数量:/", "锁机:F8"};
    // Six texts to a row: the eighth, i = 7, goes to row 7 / 6 = 1, column 7 % 6 = 1.
    for (int i = 0; i < int(std::size(kLegend)); ++i) keys->addWidget(legend(this, kLegend[i]), i / 6, i % 6);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblMsg);
    layout->addWidget(grdPage, 1);
    layout->addWidget(grdSum);
    layout->addLayout(input);
    layout->addLayout(keys);
    // The focused child gets a key before the dialog does, so the till's keys are caught by
    // filtering these four; a new input widget needs the filter too, or the keys go dead while it
    // has the focus.
    for (QWidget* w : {static_cast<QWidget*>(txtBarCode), static_cast<QWidget*>(txtAmount), static_cast<QWidget*>(cmbCK),
                       static_cast<QWidget*>(grdPage)})
        w->installEventFilter(this);
    connect(txtBarCode, &QLineEdit::returnPressed, this, &dlgPosMain::Scan);
    // The warehouse chosen is the one the sale issues from.
    connect(cmbCK, &QComboBox::currentTextChanged, this, [this](const QString& ck) {
        // LoadOrder's setCurrentIndex can end up here as well and then writes back the name the
        // sale already has. An empty text, as from a box without entries, must not wipe the sale's
        // warehouse.
        if (sale_ && !ck.isEmpty()) sale_->Header.OutCK = ck;
    });
    // Enter in the quantity box tries the code once, without the pick list that Scan offers, and
    // gives the focus back to the code box whether or not a line came of it.
    connect(txtAmount, &QLineEdit::returnPressed, this, [this] {
        InsertMtlByCode();
        txtBarCode->setFocus();
    });
    // The grid only displays: a cell edited in place would change neither the sale nor the running
    // sums, so editing is refused and the focus returns to the code box.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        cancel = true;
        txtBarCode->setFocus();
    });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) ShowPopupMenu(0);
    });
    resize(900, 620);
}

// Call it before Form_Load, which leaves a sale loaded here in place. Of the order passed only the
// number is used; the lines are read from the store. A null order sets type 3, with which
// Form_Load makes no new sale, so the till can open without one until a held sale is recalled.
void dlgPosMain::Init(const clsOrder* order) {
    mlngOperType = order ? 0 : 3;
    if (order) sale_ = Pos::Sale::Load(order->Code);
}

// The order counts: the grids need their columns before LoadOrder fills them, and the warehouse
// list must be there before BuildNewOrder, which falls back on the box's current text.
void dlgPosMain::Form_Load() {
    mdlGridEx::InitGrid(grdPage, Pos::kGridType, true, 0);
    mdlGridEx::InitGrid(grdSum, Pos::kGridType, false, 0);
    mdlSystem::LoadCmbList(cmbCK, QStringLiteral("CKSet"), true, 0);
    mdlReg::LoadFormPos(this);
    grdPage->SetRowHeightMin(500);
    txtAmount->setText(QStringLiteral("1"));
    if (mlngOperType != 3 && !sale_) BuildNewOrder();
    LoadOrder();
    if (gDbAdo) {
        lblTotalMsg->setText(gDbAdo->DbType == 0 ? QStringLiteral("单机版 数据库：  ") + gDbAdo->DataSource
                                                 : QStringLiteral("网络版 服务器[") + gDbAdo->DataSource +
                                                       QStringLiteral("] 数据库[") + gDbAdo->DatabaseName + u']');
    }
    txtBarCode->setFocus();
}

// Turns a key into a RunCommand number; 0 means that it is no till key and stays with the focused
// widget. The numbers must agree with the cases there. Command 11 has no key, as it comes from the
// grid's popup menu.
int dlgPosMain::KeyCommand(int key) {
    switch (key) {
        case Qt::Key_F2: return 1;
        case Qt::Key_F3: return 4;
        case Qt::Key_F4: return 5;
        case Qt::Key_Delete: return 6;
        case Qt::Key_F5: return 7;
        case Qt::Key_F6: return 8;
        case Qt::Key_F9: return 2;
        case Qt::Key_F10: return 3;
        case Qt::Key_Escape: return 10;
        default: return 0;
    }
}

// Commands are started from Qt event handlers, which an exception must not leave, so whatever a
// command throws ends here in the error log with the command's number.
void dlgPosMain::RunCommand(int id) {
    try {
        switch (id) {
            case 1: ProcSelMem(); break;
            case 2: ProcHangUp(); break;
            case 3: ProcHangJG(); break;
            case 4: ProcEdit(0); break;
            case 5: ProcEdit(1); break;
            case 6: ProcDel(); break;
            case 7: ProcJZ(); break;
            // The dialog can change which columns show, so the grid is set up again and then
            // refilled from the sale, which also rebuilds the sums.
            case 11: {
                dlgGridSet::Open(this, grdPage, Pos::kGridType, 0, nullptr, true);
                mdlGridEx::InitGrid(grdPage, Pos::kGridType, true, 0);
                LoadOrder();
                break;
            }
            // Esc closes an open code list and nothing else; the sale and the window stay.
            case 10:
                for (popBillCode* list : findChildren<popBillCode*>())
                    if (list->isVisible()) list->reject();
                break;
            default: break;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("RunCommand"), QString::number(id), e);
    }
}

// Returning true swallows the key, returning the base class's answer lets the widget have it.
bool dlgPosMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == cmbCK) txtBarCode->setFocus();
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The slash jumps to the quantity box with its text selected, so the next digits replace it.
    // It is swallowed and so does not land in the code; for the same reason a code holding a slash
    // cannot be typed here.
    if (watched == txtBarCode && key->text() == QStringLiteral("/")) {
        txtAmount->setFocus();
        txtAmount->selectAll();
        return true;
    }
    // Delete edits the code box while it holds text; on an empty box it deletes the line.
    if (key->key() == Qt::Key_Delete && watched == txtBarCode && !txtBarCode->text().isEmpty())
        return QDialog::eventFilter(watched, event);
    // A till key pressed with a modifier stays with the widget: Shift+Delete, for one, keeps its
    // editing meaning and deletes no line.
    const int id = KeyCommand(key->key());
    if (id == 0 || key->modifiers() != Qt::NoModifier) return QDialog::eventFilter(watched, event);
    RunCommand(id);
    return true;
}

// Esc is command 10; the till closes only by its close box.
void dlgPosMain::reject() {
    if (closing_) QDialog::reject();
}

// Asks only when the sale has lines. Yes holds it, and a failed hold keeps the window open so that
// the lines are not lost. No writes nothing: a recalled sale stays stored as it was before the
// edits made here.
void dlgPosMain::closeEvent(QCloseEvent* event) {
    if (sale_ && !sale_->Lines.isEmpty()) {
        const Ui::Answer a = Ui::MsgBox(QStringLiteral("当前销售还未收款，是否挂单？\n是：挂单　否：放弃　取消：返回"),
                                        Ui::Buttons::YesNoCancel, Ui::Icon::Question);
        if (a == Ui::Answer::Cancel) return event->ignore();
        QString error;
        if (a == Ui::Answer::Yes && !holdCurrent(&error)) {
            Ui::MsgBox(QStringLiteral("挂单失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
            return event->ignore();
        }
    }
    // Position and column widths are saved after the last point at which the close can still be
    // called off.
    mdlReg::SaveFormPos(this);
    mdlGridEx::SaveGridColWidth(grdPage, Pos::kGridType);
    // QDialog::closeEvent calls reject and ignores the close if the dialog is still visible
    // afterwards. So the flag must be set during that call, or the window could not be closed at
    // all. Deletion on close is deferred to the event loop, so the member still exists when the
    // flag is reset.
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

// Replaces the whole sale, lines and member included, and leaves the window alone: the grid shows
// the old sale until the caller runs LoadOrder.
void dlgPosMain::BuildNewOrder() {
    // As a new bill: the workstation's 默认仓库, else the set's first warehouse.
    sale_ = Pos::Sale::New(mdlSystem::DefaultWarehouse());
    if (sale_->Header.OutCK.isEmpty()) sale_->Header.OutCK = cmbCK->currentText();
}

// Rebuilds the window from sale_. Rows, lineSums_ and both totals are emptied together, because
// showLine adds to what is there: a total left standing would count the sale twice. It also clears
// lblMsg, so a message meant to stay has to be set after this call.
void dlgPosMain::LoadOrder() {
    grdPage->SetRows(grdPage->FixedRows());
    lineSums_.clear();
    shownAmount_ = shownTotal_ = Money{};
    lblMsg->clear();
    if (sale_) {
        const clsOrder& h = sale_->Header;
        lblCode->setText(QStringLiteral("单号:") + h.Code);
        lblEmpMan->setText(QStringLiteral("收银员:") + h.BillMan);
        const int ck = cmbCK->findText(h.OutCK);
        if (ck >= 0) cmbCK->setCurrentIndex(ck);
        for (int i = 0; i < sale_->Lines.size(); ++i) showLine(i, true);
        if (h.ObjID > 0)
            lblMsg->setText(QStringLiteral("会员号:") + h.CustomerCode + QStringLiteral(" 折扣：") + sale_->MemberAgio().ToText());
    } else {
        lblCode->setText(QStringLiteral("单号:"));
        lblEmpMan->setText(QStringLiteral("收银员:") + gUserName);
    }
    refreshTotals();
}

// Brings one line's row and its share of the totals up to date. With inserted true the line is new
// to the window, and a sum entry and a row are put in at its place, moving the later ones down;
// with false its old share is taken out first. A line going from quantity 2 and sum 10 to 3 and 15
// thus moves the totals by 1 and 5. Passing the wrong flag shifts rows against lines or counts a
// line twice. sale_ must be set and line within it.
void dlgPosMain::showLine(int line, bool inserted) {
    const int row = grdPage->FixedRows() + line;
    const clsMtl& shown = sale_->Lines[line];
    const std::pair<Money, Money> sums{shown.Amount(), shown.SumP()};
    if (inserted) {
        lineSums_.insert(line, sums);
    } else {
        shownAmount_ -= lineSums_[line].first;
        shownTotal_ -= lineSums_[line].second;
        lineSums_[line] = sums;
    }
    shownAmount_ += sums.first;
    shownTotal_ += sums.second;
    if (inserted) grdPage->AddItem(QString(), row);
    // The row is handed a copy of the line, so a later change to the sale does not show until
    // showLine runs again.
    mdlMtl::UpdateMtlToGrid(*grdPage, std::make_shared<clsMtl>(sale_->Lines[line]), row, true);
    // A code cut short reads as another one.
    for (const char* key : {"BarCode", "CLCode"})
        if (const int c = grdPage->ColIndex(QLatin1String(key)); c >= 0) grdPage->WidenToFit(c, {row});
    // The running numbers below a line put in between move by one.
    if (inserted && line + 1 < sale_->Lines.size())
        for (int r = row + 1; r < grdPage->Rows(); ++r) grdPage->SetTextMatrix(r, 0, QString::number(r - grdPage->FixedRows() + 1));
    // The grid's row follows the line just touched. ProcDel takes its line from that row, so
    // Delete right after a scan removes the goods just scanned.
    grdPage->SetRow(row);
}

// The total row from the running sums of the lines shown rather than from
// the grid's cells, so that a scan into a long sale costs what one into a
// short one does.
void dlgPosMain::refreshTotals() {
    grdSum->SetRows(1);
    const Money amount = shownAmount_, total = shownTotal_;
    // Columns are found by key, not by position, and cells other than the two sums are blanked.
    // Rounding happens here for display; the running total stays unrounded, so that taking a line
    // out removes exactly what it put in.
    for (int c = grdSum->FixedCols(); c < grdSum->Cols(); ++c) {
        const QString key = grdSum->ColKey(c);
        grdSum->SetTextMatrix(0, c, key == QLatin1String("Amount") ? amount.ToText()
                                    : key == QLatin1String("SumP") ? total.RoundHalfUp(gMoneyLen).ToText()
                                                                   : QString());
    }
    if (grdSum->Cols() > 1 && grdSum->ColKey(1) != QLatin1String("Amount")) grdSum->SetTextMatrix(0, 1, QStringLiteral("合计："));
    grdSum->SetColWidth(0, grdPage->ColWidth(0));
    if (sale_) Pos::CurrentDevices().ShowTotal(total);
}

// Tries the code and, when no line comes of it, offers the list for the text in the box. A code
// picked there goes into the box and is tried again, so it passes the same checks as a scanned
// one. The loop ends when a line is booked or the list gives no code, which also clears the box.
void dlgPosMain::Scan() {
    while (true) {
        if (InsertMtlByCode()) break;
        QString code = txtBarCode->text();
        if (!mdlGridEx::ShowPopCodeListByTextBox(*txtBarCode, code, QString())) {
            txtBarCode->clear();
            break;
        }
        txtBarCode->setText(code);
    }
    txtBarCode->setFocus();
}

// False stands alike for no sale, an empty box, a refusal and an unknown code, and Scan answers
// each with the list. The unknown code gets no message here. On failure the text stays in the box,
// because Scan searches the list with it; on success the box is cleared for the next goods.
bool dlgPosMain::InsertMtlByCode() {
    if (!sale_) return false;
    const QString text = txtBarCode->text();
    int changed = -1;
    // The count tells an added line from a raised one: 3 lines before and 4 after need a new row,
    // 3 and 3 mean that row changed already stands in the grid.
    const int before = int(sale_->Lines.size());
    QString refusal;
    switch (sale_->ScanCode(text, txtAmount->text(), &changed, &refusal)) {
        case Pos::Sale::Scan::Empty:
            Ui::MsgBox(QStringLiteral("商品资不能为空！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        case Pos::Sale::Scan::Refused:
            Ui::MsgBox(refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        case Pos::Sale::Scan::NotFound: return false;
        case Pos::Sale::Scan::Added: break;
    }
    showLine(changed, sale_->Lines.size() > before);
    refreshTotals();
    txtBarCode->clear();
    return true;
}

// With bAddRow false, goods whose code is already in the sale are passed over; with true they get
// a further line. Insert picks the place and returns it, so showLine puts the row at the same
// index.
void dlgPosMain::InsertMtl(const clsMtl& line, bool bAddRow) {
    if (!sale_) return;
    if (!bAddRow)
        for (const clsMtl& l : sale_->Lines)
            if (l.Code == line.Code) return;
    showLine(sale_->Insert(line), true);
    refreshTotals();
}

// ---- commands

void dlgPosMain::ProcJZ() {
    if (!sale_) return;
    // CheckOperPerm returns true when the right is missing, so true means stop, here and in
    // RunMenu.
    if (mdlSystem::CheckOperPerm(ID_SALE_POS, 2)) return;  // the right to take money, told by the test
    if (sale_->Lines.isEmpty())
        return void(Ui::MsgBox(QStringLiteral("无销售商品，不能收款！"), Ui::Buttons::Ok, Ui::Icon::Warning));
    dlgPosJZ jz(this);
    jz.Init(*sale_);
    Ui::ExecModal(jz);
    if (jz.mRet != 1) return;  // back to the sale, its lines and number kept
    // A text without a leading number counts as 0 paid. For a total of 87.50 and 100 typed the
    // change is 12.50. Both figures are handed to the receipt alone; the stored header does not
    // get them from here.
    const Money paid = Pos::LeadingNumber(jz.txtZF->text());
    const Money change = Pos::Change(sale_->Total(), paid);
    // Payment mode and remark go into a copy. When Store fails, sale_ still has its own mode,
    // remark and number, and the cashier can try again, go on scanning or hold it.
    Pos::Sale paying = *sale_;
    paying.Header.SKMode = jz.SelectedMode();
    paying.Header.Remark = jz.txtRemark->text();
    QString error;
    if (!paying.Store(true, &error))
        return void(Ui::MsgBox(QStringLiteral("收款失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning));
    // The drawer opens once the sale is stored, and before the receipt, so printer trouble does
    // not keep the cashier from the change. The result of PrintReceipt is not looked at: a receipt
    // that fails does not undo the sale.
    Pos::CurrentDevices().OpenDrawer();
    QString savedTo;
    if (jz.chkPrint->isChecked()) PrintReceipt(paying.Header.Code, paid, change, &savedTo);
    // Taken now because BuildNewOrder replaces sale_, and the number that was on the screen goes
    // with it.
    const QString shownCode = sale_->Header.Code;
    BuildNewOrder();
    LoadOrder();
    QStringList notes;
    // Another till took the number shown meanwhile: the sale was stored
    // under the next free one, the number the receipt printed.
    if (paying.Header.Code != shownCode) notes << QStringLiteral("本单已保存为单号[") + paying.Header.Code + u']';
    if (!savedTo.isEmpty())
        notes << QStringLiteral("小票已保存到：") + QDir::toNativeSeparators(QFileInfo(savedTo).absoluteFilePath());
    // Comes after LoadOrder, which would have cleared it.
    if (!notes.isEmpty()) lblMsg->setText(notes.join(u' '));
}

// Needs sale_ set, which the callers test. It stores sale_ itself and does not start another: the
// caller replaces the sale or closes the till.
bool dlgPosMain::holdCurrent(QString* error) { return sale_->Store(false, error); }

void dlgPosMain::ProcHangUp() {
    if (!sale_ || sale_->Lines.isEmpty())
        return void(Ui::MsgBox(QStringLiteral("无销售商品，不能挂单！"), Ui::Buttons::Ok, Ui::Icon::Warning));
    if (Ui::MsgBox(QStringLiteral("确定要挂单吗？"), Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok) return;
    QString error;
    if (!holdCurrent(&error))
        return void(Ui::MsgBox(QStringLiteral("挂单失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning));
    BuildNewOrder();
    LoadOrder();
}

// Leaving the dialog without a choice changes nothing. It also works on a till without a sale.
void dlgPosMain::ProcHangJG() {
    dlgPosFind find(this);
    Ui::ExecModal(find);
    const QString code = find.PickedCode();
    if (find.ModalResult != 1 || code.isEmpty()) return;
    // The sale on the screen is held before another takes its place, and if that fails the recall
    // is dropped. Picking the number already open skips the hold, and the load below puts its
    // stored lines back.
    if (sale_ && !sale_->Lines.isEmpty() && sale_->Header.Code != code) {
        QString error;
        if (!holdCurrent(&error))
            return void(Ui::MsgBox(QStringLiteral("挂单失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning));
    }
    sale_ = Pos::Sale::Load(code);
    LoadOrder();
}

// Works on the bottom line, whichever row is highlighted. lType, 0 from F3 and 1 from F4, goes to
// the dialog, but both figures are taken back in either case.
void dlgPosMain::ProcEdit(int lType) {
    if (sale_ && !sale_->Lines.isEmpty()) {
        dlgPosEdit edit(this);
        edit.Init(sale_->Lines.last(), lType);
        Ui::ExecModal(edit);
        if (edit.mRet == 1) {
            // Both figures or neither: a refused one leaves the line as it was.
            const clsMtl before = sale_->Lines.last();
            QString refusal;
            // The discount is tried only after the quantity was accepted. If the quantity went
            // from 1 to 3 and the discount is then refused, the line already holds 3, which is why
            // the saved copy is put back.
            if (!sale_->EditBottom(false, edit.Amount, &refusal) || !sale_->EditBottom(true, edit.Agio, &refusal)) {
                sale_->Lines.last() = before;
                Ui::MsgBox(refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
            }
            // Runs after a refusal too: the line's old share is taken out and the same put back,
            // so the totals do not move.
            showLine(int(sale_->Lines.size()) - 1, false);
        }
    }
    refreshTotals();
}

// Only the deleted line's row goes, so that a delete in a long sale costs
// what one in a short sale does; the rows below it are numbered anew.
void dlgPosMain::ProcDel() {
    const int line = grdPage->Row() - grdPage->FixedRows();
    if (sale_ && line >= 0 && line < sale_->Lines.size()) {
        sale_->Lines.removeAt(line);
        // Keeps Current inside the list: with 4 lines and Current 3, the delete leaves min(3, 2) =
        // 2. Deleting the only line gives -1, the value for no line.
        sale_->Current = std::min(sale_->Current, int(sale_->Lines.size()) - 1);
        // The sums must be taken off before removeAt, after which lineSums_[line] would be the
        // next line's entry or none.
        shownAmount_ -= lineSums_[line].first;
        shownTotal_ -= lineSums_[line].second;
        lineSums_.removeAt(line);
        const int row = grdPage->FixedRows() + line;
        grdPage->RemoveItem(row);
        for (int r = row; r < grdPage->Rows(); ++r) grdPage->SetTextMatrix(r, 0, QString::number(r - grdPage->FixedRows() + 1));
        if (sale_->Current >= 0) grdPage->SetRow(grdPage->FixedRows() + sale_->Current);
    }
    refreshTotals();
}

void dlgPosMain::ProcSelMem() {
    if (!sale_) return;
    dlgPosSelMem choose(this);
    Ui::ExecModal(choose);
    if (choose.mRet != 1) return;
    if (choose.Cleared) sale_->ClearMember();
    else sale_->SetMember(choose.Chosen);
    // A full reload rather than a refresh of totals: a member's discount can touch many lines, and
    // the message line shows his number and discount.
    LoadOrder();
}

void dlgPosMain::ShowPopupMenu(int kind) {
    if (kind != 0) return;
    QMenu popup(this);
    QAction* columns = popup.addAction(QStringLiteral("显示隐藏列"));
    // exec returns null when the menu is closed without a choice, which matches no entry. Going
    // through RunCommand puts the column dialog under the same exception log as the keys.
    if (popup.exec(QCursor::pos()) == columns) RunCommand(11);
}

namespace {

// The warehouses' category list of the open set, found by its code: its number is the set's own.
QString warehouseListKey() {
    // Without a database, or without such a row, the number is 0 and 71 is used instead; a row
    // with ID 12 gives 12K.
    const int id = gDbAdo ? gDbAdo->Scalar(QStringLiteral("Select ID From Pub_TypeList Where Code='CkSet'")).toInt() : 0;
    return QString::number(id > 0 ? id : 71) + u'K';
}

}  // namespace

// The two lists hand their command number to open, which tests the right itself; the other guarded
// entries pass none and test their own number first. A new guarded entry needs one of the two.
void dlgPosMain::RunMenu(const QString& key) {
    const auto open = [](const char* window, const QString& call, QVariantList args, bool modal, int msgId = 0) {
        // A list opens here as from the workbench: only for a user who may open it.
        if (msgId != 0 && mdlSystem::CheckOperPerm(msgId, 1)) return;
        mdlNav::WindowRequest r{QString::fromLatin1(window), msgId, modal};
        r.Call(call, std::move(args));
        // A list opens under its own command, so that its rights apply here too.
        if (msgId != 0) r.Call(QStringLiteral("SetMsgID"), {msgId});
        mdlNav::OpenWindow(r);
    };
    try {
        if (key == QLatin1String("SysSet")) {
            if (!mdlSystem::CheckOperPerm(1029, 2)) open("dlgSysSet", QStringLiteral("Init"), {QStringLiteral("07K")}, true);
        } else if (key == QLatin1String("Member")) {
            open("dlgCustomer", QStringLiteral("Init"), {3}, false, kMemberListCommand);
        } else if (key == QLatin1String("MtlSet")) {
            open("frmGoods", QStringLiteral("Init"), {1}, false, kGoodsListCommand);
        } else if (key == QLatin1String("CKSet")) {
            if (!mdlSystem::CheckOperPerm(1246, 1))
                open("dlgTypeSet", QStringLiteral("Init"), {warehouseListKey(), QStringLiteral("gDbAdo"), QStringLiteral("Pub_TypeDetail"), true}, false);
        } else if (key == QLatin1String("About")) {
            frmAbout::ShowModal(gSubVer, this);
        } else if (key == QLatin1String("Report")) {
            // The edition's report groups, as the main window lists them:
            // the catalogue's other top rows are the workbench's own.
            mdlNav::ReportWindowRequest report;
            report.reportIds = gRptStrIndex;
            report.showNav = true;
            mdlNav::OpenWindow(report.Make());
        } else if (key == QLatin1String("Clear")) {
            if (!mdlSystem::CheckOperPerm(1184, 2)) open("dlgDBClear", QStringLiteral("Init"), {QStringLiteral("gDbAdo")}, true);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonMenuClick"), key, e);
    }
}

// ---- receipt

bool dlgPosMain::PrintReceipt(const QString& code, Money paid, Money change, QString* savedTo) {
    // Prints from the stored rows, not from the window, so the sale must be stored before this is
    // called. Amount paid and change are put into the header query as two constant columns, so
    // that the template can read them like stored fields. The result is true when the receipt was
    // printed or saved as a file.
    const QString path = gDftPathRpt + QStringLiteral("/销售管理/Pos销售单.tab");
    if (!QFileInfo::exists(path)) {
        Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    try {
        if (!gDbAdo) return false;
        // Left joins: a sale without payment kinds still has its header.
        const RecordsetPtr head = gDbAdo->OpenRecordset(
            QStringLiteral("Select H.*, ") + Sql::Num(paid.ToDouble()) + QStringLiteral(" As BKZFMoney, ") +
            Sql::Num(change.ToDouble()) +
            QStringLiteral(" As ZLMoney, S.SKTypeEx, F.FKTypeEx, T.TKTypeEx From ((JXC_IOCK H Left Join Pub_SFType S On "
                           "H.SKType = S.SKType) Left Join Pub_SFType F On H.FKType = F.FKType) Left Join Pub_SFType T On "
                           "H.TKType = T.TKType Where H.Code=") +
            Sql::Text(code));
        const RecordsetPtr lines = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode=") +
                                                         Sql::Text(code) + QStringLiteral(" Order By OrderNo"));
        // A missing header row counts as unreadable; a sale without lines would still pass.
        if (!head || !lines || head->IsEOF()) {
            Ui::MsgBox(QStringLiteral("小票数据无法读取：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        Report::Sheet sheet;
        QString error;
        if (!sheet.OpenFile(path, &error)) {
            Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]无法读取：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        sheet.SetPictureFolders(mdlRpt::PictureFolders());
        const QString shop = gDbAdo->Scalar(QStringLiteral("Select Cont From Sys_Info Where Code='CorpName'")).toString();
        // The template decides what it is fed: a main-sub one gets the header and the lines,
        // another the lines alone, and so no header fields such as paid and change. The sheet
        // receives bare pointers; head and lines own the recordsets and last until the printing is
        // done.
        if (mdlRpt::RoadOf(sheet) == mdlRpt::DataRoad::MainSub) mdlRpt::SetMainSubRecordset(sheet, head.get(), lines.get());
        else mdlRpt::SetRecordset(sheet, lines.get());
        // Set before ReCalculate, so that formulas using the shop's name find it.
        sheet.Data().SetVariable(QStringLiteral("l_CorpName"), shop);
        sheet.ReCalculate();
        const QString printer = mdlReg::GetRegSetting(QStringLiteral("PosPrinter"), QString()).toString();
        bool done = false;
        // An empty PosPrinter stands for the default printer: the default's name is used for this
        // test, while PrintOut is still given the empty one.
        if (Os::Printers::Exists(printer.isEmpty() ? Os::Printers::JobDefaultName() : printer)) {
            done = sheet.PrintOut(printer, code, &error);
        } else {
            // A till without its receipt printer keeps the receipt as a file.
            const QString file = mdlRpt::WordOutputPath(gDftPathOutput, code, QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
            // mkpath also succeeds when the folder is already there, so the PDF is skipped only if
            // the folder cannot be made. savedTo is filled after a successful save, and ProcJZ
            // therefore names a path only for a file that was written.
            done = QDir().mkpath(gDftPathOutput) && sheet.SavePdf(file, &error);
            if (done && savedTo) *savedTo = file;
        }
        if (!done) Ui::MsgBox(QStringLiteral("小票打印失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return done;
    } catch (const std::exception& e) {
        // Caught here, a receipt error does not stop ProcJZ, which still goes on to a new sale
        // after the paid one.
        mdlFile::WriteErrLog(this, QStringLiteral("PrintReceipt"), code, e);
    }
    return false;
}
