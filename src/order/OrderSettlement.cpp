// The hotel layout's settlement: the checkout's panel of settlement kinds
// with the amount put on account, the paid and change fields, the clock,
// the options to print and to go on after a command, and the OK procedure
// that saves, prints and opens the room's next step.
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"

#include "bills/RowValues.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FieldChecks.h"
#include "users/mdlPermission.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The position in this array is the shared index of the whole panel: it gives the caption and
// object name of each chkFkType box and the argument of chkFkType_Click. Some of the texts are
// also written into the room's JSState and SKMode, so rewording a caption changes what the room
// carries as well as what the screen shows.
const QString kKinds[6] = {QStringLiteral("签单"), QStringLiteral("挂账"), QStringLiteral("免费"),
                           QStringLiteral("退单"), QStringLiteral("退押金"), QStringLiteral("开发票")};
// These values must keep the order of kKinds, because the click handler switches on them with the
// plain loop index of the boxes.
enum Kind { kSign = 0, kOnAccount, kFree, kCancel, kDepositBack, kInvoice };

// Walks nested layouts depth first. An item that carries a widget answers for that widget alone,
// so something placed inside a container widget's own layout is not found. Spacers have neither
// widget nor layout and give false.
bool holds(QLayoutItem* item, QWidget* widget) {
    if (item->widget()) return item->widget() == widget;
    QLayout* inner = item->layout();
    for (int i = 0; inner && i < inner->count(); ++i)
        if (holds(inner->itemAt(i), widget)) return true;
    return false;
}

// Returns the innermost box layout that directly contains the widget, so the caller can insert a
// neighbour next to it. qobject_cast turns a null or non-box layout into nullptr, which ends the
// recursion for plain widget items and spacers; a grid or form layout is therefore not searched.
QBoxLayout* layoutHolding(QLayout* root, QWidget* widget) {
    auto* box = qobject_cast<QBoxLayout*>(root);
    if (!box) return nullptr;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->widget() == widget) return box;
        if (QBoxLayout* inner = layoutHolding(item->layout(), widget)) return inner;
    }
    return nullptr;
}

// The moment as the program writes every date-time (to the second, at
// midnight too), whatever the machine's locale.
QString clockText() {
    return QStringLiteral("时间:\r") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Builds the panel once and adds it to the window; a second call returns at the guard, since
// frameFkType is already set. The widgets are created with Qt parents, which own and delete them.
void dlgOrder::BuildSettlementPanel() {
    if (frameFkType) return;
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("frameHotelOptions"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    frameFkType = new QWidget(row);
    frameFkType->setObjectName(QStringLiteral("frameFkType"));
    auto* kinds = new QHBoxLayout(frameFkType);
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->addWidget(new QLabel(QStringLiteral("结算方式："), frameFkType));
    for (int i = 0; i < 6; ++i) {
        chkFkType[i] = new QCheckBox(kKinds[i], frameFkType);
        chkFkType[i]->setObjectName(QStringLiteral("chkFkType") + QString::number(i));
        kinds->addWidget(chkFkType[i]);
        // The signal is clicked, not toggled, so that setChecked() from code does not run the
        // handler. chkFkType_Click relies on this when it unticks the other kinds. The index is
        // captured by value because the loop variable is gone by the time of the click.
        connect(chkFkType[i], &QCheckBox::clicked, this, [this, i] { chkFkType_Click(i); });
    }
    frameGZ = new QWidget(frameFkType);
    auto* onAccount = new QHBoxLayout(frameGZ);
    onAccount->setContentsMargins(0, 0, 0, 0);
    onAccount->addWidget(new QLabel(QStringLiteral("挂账金额"), frameGZ));
    txtGZMoney = new QLineEdit(QStringLiteral("0"), frameGZ);
    txtGZMoney->setObjectName(QStringLiteral("txtGZMoney"));
    txtGZMoney->setMaximumWidth(100);
    onAccount->addWidget(txtGZMoney);
    frameGZ->hide();
    kinds->addWidget(frameGZ);
    // 签单: the part of the bill the guest signs for instead of paying now.
    frameQD = new QWidget(frameFkType);
    auto* signedPart = new QHBoxLayout(frameQD);
    signedPart->setContentsMargins(0, 0, 0, 0);
    signedPart->addWidget(new QLabel(QStringLiteral("签单金额"), frameQD));
    txtQDMoney = new QLineEdit(QStringLiteral("0"), frameQD);
    txtQDMoney->setObjectName(QStringLiteral("txtQDMoney"));
    txtQDMoney->setMaximumWidth(100);
    signedPart->addWidget(txtQDMoney);
    frameQD->hide();
    kinds->addWidget(frameQD);
    // textEdited fires for typing only, so the setText() in chkFkType_Click does not come back
    // through here. The typed amount goes to the room first, and the paid and change fields are
    // then worked out from it.
    connect(txtQDMoney, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!mHotel) return;
        mHotel->QDMoney = RowValues::Number(text.trimmed());
        ShowHotelMoney();
    });
    line->addWidget(frameFkType);
    line->addStretch();
    chkRelOper = new QCheckBox(row);
    chkRelOper->setObjectName(QStringLiteral("chkRelOper"));
    chkPrintOrder = new QCheckBox(row);
    chkPrintOrder->setObjectName(QStringLiteral("chkPrintOrder"));
    line->addWidget(chkRelOper);
    line->addWidget(chkPrintOrder);
    // The kinds and both options start hidden, while the row that holds them stays in the layout.
    for (QWidget* w : {static_cast<QWidget*>(frameFkType), static_cast<QWidget*>(chkRelOper),
                       static_cast<QWidget*>(chkPrintOrder)})
        w->hide();
    connect(chkRelOper, &QCheckBox::toggled, this, [this](bool on) { mlngRelOper = on ? 1 : 0; });
    connect(chkPrintOrder, &QCheckBox::toggled, this, [this](bool on) { mlngPrintOrder = on ? 1 : 0; });
    // The row goes directly below the main layout item that contains grdSum. If the grid is not
    // found, the index is -1 and the row lands at position 0, the top.
    if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertWidget(MainLayoutIndexOf(grdSum) + 1, row);

    // The date picker gives way to a running clock.
    lblDate = new QLabel(clockText(), this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    // The label takes the picker's index and pushes the picker one place on, so once the picker is
    // hidden the clock stands exactly where the date was.
    if (QBoxLayout* title = layoutHolding(layout(), dtpDate)) title->insertWidget(title->indexOf(dtpDate), lblDate);
    dtpDate->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &dlgOrder::Timer1_Timer);
    Timer1->start();
}

// Gives the index of the top-level item that contains the widget at whatever layout depth, or -1
// when there is none or the window has no layout.
int dlgOrder::MainLayoutIndexOf(QWidget* widget) const {
    QLayout* main = layout();
    for (int i = 0; main && i < main->count(); ++i)
        if (holds(main->itemAt(i), widget)) return i;
    return -1;
}

void dlgOrder::Timer1_Timer() {
    // The clock runs only while it replaces the picker; if the picker is shown again, the label
    // keeps its last text.
    if (lblDate && dtpDate && dtpDate->isHidden()) lblDate->setText(clockText());
}

// Carries a tick into the room, then settles the exclusions, and recomputes paid and change last,
// because both depend on the amounts set in the switch.
void dlgOrder::chkFkType_Click(int index) {
    if (!mHotel || index < 0 || index > 5 || !chkFkType[index]) return;
    clsHotel& room = *mHotel;
    const bool on = chkFkType[index]->isChecked();
    switch (index) {
    case kOnAccount:
        if (on) {
            room.JSState = kKinds[kOnAccount];
            room.BKZFMoney = Money();
            // On account goes what the other means leave open: a total of 800 with 300 in YJMoney,
            // 100 in QDMoney and 0 in DJQMoney gives 400.
            room.GZMoney = room.TotalPrice - room.YJMoney - room.QDMoney - room.DJQMoney;
        } else {
            room.JSState.clear();
            room.GZMoney = Money();
        }
        txtGZMoney->setText(room.GZMoney.ToText());
        frameGZ->setVisible(on);
        break;
    case kFree:
        room.JSState = on ? kKinds[kFree] : QString();
        room.SKMode = on ? kKinds[kFree] : QString();
        break;
    case kCancel: room.JSState = on ? kKinds[kCancel] : QString(); break;
    // The deposit and invoice ticks touch only their own field, leave JSState alone and can be
    // combined with the other kinds.
    case kDepositBack: room.mbTYJ = on ? 1 : 0; break;
    case kInvoice: room.InvoiceFlag = on ? QStringLiteral("是") : QStringLiteral("否"); break;
    case kSign:
        // The guest signs for what the deposit leaves due, less when the clerk types less.
        room.QDMoney = on ? room.TotalPrice - room.YJMoney - room.DJQMoney : Money();
        // A deposit above the bill would make the signed part negative: 300 less 500 gives -200,
        // which becomes 0.
        if (room.QDMoney < Money()) room.QDMoney = Money();
        txtQDMoney->setText(room.QDMoney.ToText());
        frameQD->setVisible(on);
        break;
    default: break;
    }
    // One settlement kind at a time: 挂账, 免费 and 退单 exclude each other.
    if (on && (index == kOnAccount || index == kFree || index == kCancel))
        for (int other : {kOnAccount, kFree, kCancel})
            if (other != index && chkFkType[other]->isChecked()) {
                // Unticking from code does not call this handler for the other box, so its amount
                // and field are reset by hand here. JSState needs no clearing, as the switch has
                // already put the new kind in it.
                chkFkType[other]->setChecked(false);
                if (other == kOnAccount) {
                    room.GZMoney = Money();
                    txtGZMoney->setText(QStringLiteral("0"));
                    frameGZ->hide();
                }
            }
    room.SerialControls(true, mCtrlItems.get());
    ShowHotelMoney();
}

// Splits the single figure from SSMoney() into paid and change, so that at most one of them is
// above zero. A due of 120 gives 120 paid and no change; a due of -50 gives 0 paid and 50 change.
void dlgOrder::ShowHotelMoney() {
    if (!mHotel || !mCtrlItems) return;
    clsHotel& room = *mHotel;
    ControlItem* paid = mCtrlItems->GetItem(QStringLiteral("BKZFMoney"));
    if (!paid) return;
    const Money due = room.SSMoney();
    if (due < Money()) {
        // The deposit is larger than the bill: nothing to pay, the rest goes back.
        room.BKZFMoney = Money();
        room.ZLMoney = -due;
    } else {
        room.BKZFMoney = due;
        room.ZLMoney = Money();
    }
    paid->SetText(room.BKZFMoney.ToText());
    if (QLineEdit* box = paid->txtBox) {
        // The amount is selected so that the clerk's first key replaces it.
        box->setFocus();
        box->selectAll();
    }
    if (ControlItem* change = mCtrlItems->GetItem(QStringLiteral("ZLMoney"))) change->SetText(room.ZLMoney.ToText());
}

// Checks come first and leave the window open when they fail; nothing is printed, closed or opened
// until SaveOrderEx() has succeeded.
void dlgOrder::HotelOk() {
    if (mCtrlItems && !mdlControl::IsValidData(*mCtrlItems)) return;
    const int command = mlngMsgID;
    if (mdlSystem::CheckOperPerm(command, 2) || !SaveOrderEx()) return;
    mbChanged = false;
    mbSaved = true;
    mlngResult = 1;
    const bool entry = command == 1162 || command == 1164;
    // The two options change meaning with the command: 1162 and 1164 print when chkPrintOrder is
    // ticked, while 1166 prints when chkRelOper is ticked. For the first two, chkRelOper decides
    // about the next step instead.
    if ((entry && mlngPrintOrder == 1) || (command == 1166 && mlngRelOper == 1)) {
        try {
            ProcPrintPreview(0, mlngPrintDirect, 0, 0);
        } catch (const std::exception& e) {
            // The bill is already saved here, so a failed print is logged and the procedure goes
            // on to close the window.
            mdlFile::WriteErrLog(QStringLiteral("dlgOrder"), QStringLiteral("HotelOk"), QString::number(command), e);
        }
    }
    // The next step gets its own copy, so the resets below leave this window's room as it was
    // saved. Without a room an empty one is passed.
    clsHotel room = mHotel ? mHotel->Clone() : clsHotel();
    room.IsHotel = mlngKDModal;
    // The next step settles afresh: this settlement's choices stay here.
    room.GZMoney = Money();
    room.mbTYJ = 0;
    const bool next = entry && mlngRelOper == 1;
    // The window is gone before the next one opens. From here on only the locals next, command and
    // room are used, no members of the closed window.
    hide();
    close();
    if (!next) return;
    if (mdlHotel::HotelModule* module = mdlHotel::Installed()) module->OpenNextStep(command, room);
}
