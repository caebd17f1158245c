#include "forms/ControlItem.h"

#include "core/VbConvert.h"
#include "core/VbError.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/treeview/ImageCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

VbError InvalidValue() { return VbError(380, QStringLiteral("无效的属性值")); }

int CheckState(const QVariant& value) {
    const int state = Vb::RoundToLong(value.typeId() == QMetaType::QString ? Vb::Val(value.toString()) : value.toDouble());
    if (state < 0 || state > 2) throw InvalidValue();
    return state;
}

// A field's check state counts 0 unchecked, 1 checked, 2 greyed; Qt numbers
// the last two the other way round.
void SetCheckState(QCheckBox& box, int state) {
    if (state == 2) box.setTristate(true);
    box.setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

int StateOf(const QCheckBox& box) {
    switch (box.checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

}  // namespace

namespace CtrlKind {
std::optional<int> Of(const QObject* c) {
    if (qobject_cast<const ::PictureBox*>(c)) return PictureBox;
    if (qobject_cast<const QLabel*>(c)) return Label;
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c)) return TextBox;
    if (qobject_cast<const ::ImageCombo*>(c)) return ImageCombo;
    if (qobject_cast<const QComboBox*>(c)) return ComboBox;
    if (qobject_cast<const QDateTimeEdit*>(c)) return DTPicker;
    if (qobject_cast<const QCheckBox*>(c)) return CheckBox;
    if (qobject_cast<const QPushButton*>(c)) return CommandButton;
    if (qobject_cast<const ::UpDown*>(c)) return UpDown;
    if (qobject_cast<const FlexGrid*>(c)) return Grid;
    return std::nullopt;
}
}  // namespace CtrlKind

void ControlItem::Init(QWidget* ctl, ControlItems* parnt) {
    mCtrl = ctl;
    Key = ctl ? ctl->objectName() : QString();
    const std::optional<int> kind = CtrlKind::Of(ctl);
    if (kind) ControlType = *kind;
    switch (kind.value_or(-2)) {
    case CtrlKind::TextBox:
        if (IsMul != 0) {
            Key = FormCtrl::Tag(ctl);
            txtBoxMul = qobject_cast<QPlainTextEdit*>(ctl);
        } else {
            txtBox = qobject_cast<QLineEdit*>(ctl);
        }
        break;
    case CtrlKind::ComboBox: cmbBox = qobject_cast<QComboBox*>(ctl); break;
    case CtrlKind::DTPicker: dtp = qobject_cast<QDateTimeEdit*>(ctl); break;
    case CtrlKind::CheckBox: chkBox = qobject_cast<QCheckBox*>(ctl); break;
    case CtrlKind::CommandButton: cmdButton = qobject_cast<QPushButton*>(ctl); break;
    case CtrlKind::PictureBox: picBox = qobject_cast<::PictureBox*>(ctl); break;
    case CtrlKind::UpDown: updDown = qobject_cast<::UpDown*>(ctl); break;
    case CtrlKind::Grid: Grid = qobject_cast<FlexGrid*>(ctl); break;
    case CtrlKind::ImageCombo: cmbTree = qobject_cast<::ImageCombo*>(ctl); break;
    default: break;
    }
    owner_ = parnt;
    takeEvents();
}

void ControlItem::takeEvents() {
    if (!owner_) return;
    ControlItems* o = owner_;
    if (txtBox) {
        txtBox->installEventFilter(this);
        connect(txtBox, &QLineEdit::textChanged, this, [this, o] { o->Notify_Change(this); });
    } else if (cmbBox) {
        cmbBox->installEventFilter(this);
        connect(cmbBox, &QComboBox::currentIndexChanged, this, [this, o](int i) {
            if (i >= 0) o->Notify_Click(this);
        });
    } else if (dtp) {
        dtp->installEventFilter(this);
        connect(dtp, &QDateTimeEdit::dateTimeChanged, this, [this, o] { o->Notify_Change(this); });
    } else if (chkBox) {
        connect(chkBox, &QCheckBox::stateChanged, this, [this, o] { o->Notify_Click(this); });
    } else if (cmdButton) {
        connect(cmdButton, &QPushButton::clicked, this, [this, o] { o->Notify_Click(this); });
    } else if (updDown) {
        connect(updDown, &QSpinBox::valueChanged, this, [this, o] { o->Notify_Change(this); });
        connect(updDown, &UpDown::UpClick, this, [this, o] { o->Notify_UpClick(this); });
        connect(updDown, &UpDown::DownClick, this, [this, o] { o->Notify_DownClick(this); });
    } else if (cmbTree) {
        cmbTree->installEventFilter(this);
        connect(cmbTree, &QComboBox::activated, this, [this, o] { o->Notify_Click(this); });
    }
}

bool ControlItem::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_ || watched != mCtrl) return false;
    const bool locked = cmbBox && cmbBox->property("Locked").toBool();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!refocusing_) owner_->Notify_GotFocus(this);
        refocusing_ = false;
        return false;
    case QEvent::FocusOut: {
        // A menu or another window taking the focus is no move to another field.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (!txtBox || why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason) return false;
        return filterFocusOut();
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (locked) return true;
        return (txtBox || cmbBox) ? filterKey(event) : false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return locked;
    case QEvent::MouseButtonRelease:
        if (dtp) owner_->Notify_Click(this);
        return locked;
    default:
        return false;
    }
}

bool ControlItem::filterFocusOut() {
    bool cancel = false;
    owner_->Notify_Validate(this, cancel);
    if (cancel) {
        refocusing_ = true;
        QTimer::singleShot(0, txtBox, [box = txtBox] { box->setFocus(Qt::OtherFocusReason); });
        return false;
    }
    owner_->Notify_LostFocus(this);
    return false;
}

bool ControlItem::filterKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    int keyCode = Flex::KeyCodeOf(*key);
    int shift = Flex::ShiftStateOf(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (txtBox) owner_->Notify_KeyUp(this, keyCode, shift);
        return false;
    }
    if (txtBox) owner_->Notify_KeyDown(this, keyCode, shift);
    const QString typed = key->text();
    if (typed.size() != 1) return false;
    const int original = typed.at(0).unicode();
    int keyAscii = original;
    if (cmbBox && CmbStyle == 1) keyAscii = 0;
    owner_->Notify_KeyPress(this, keyAscii);
    if (keyAscii == 0) return true;
    if (keyAscii == original) return false;
    // The host put another character in place of the typed one.
    if (QLineEdit* edit = txtBox ? txtBox : cmbBox->lineEdit()) edit->insert(QString(QChar(keyAscii)));
    return true;
}

void ControlItem::SetContainer(QWidget* frame) {
    if (!mCtrl) return;
    const QRect at = mCtrl->geometry();
    mCtrl->setParent(frame);
    mCtrl->setGeometry(at);
    mCtrl->show();
    mCtrl->raise();
}

QWidget* ControlItem::TypingWidget() const {
    if (cmbBox) return cmbBox;
    if (txtBox) return txtBox;
    return mCtrl;
}

QString ControlItem::Text() const {
    switch (ControlType) {
    case CtrlKind::TextBox:
        if (txtBoxMul) return txtBoxMul->toPlainText();
        return txtBox ? txtBox->text() : QString();
    case CtrlKind::ComboBox: return cmbBox->currentText();
    case CtrlKind::DTPicker: return FormCtrl::DateText(dtp->dateTime());
    case CtrlKind::CheckBox: return QString::number(StateOf(*chkBox));
    case CtrlKind::ImageCombo: return cmbTree->currentText();
    default: return {};
    }
}

void ControlItem::SetText(const QString& text) {
    switch (ControlType) {
    case CtrlKind::TextBox:
        if (txtBoxMul) txtBoxMul->setPlainText(text);
        else if (txtBox) txtBox->setText(text);
        break;
    case CtrlKind::ComboBox: FormCtrl::SetText(*cmbBox, text); break;
    case CtrlKind::DTPicker:
        if (const auto d = FormCtrl::ParseDate(text)) dtp->setDateTime(*d);
        break;
    case CtrlKind::CheckBox: SetCheckState(*chkBox, CheckState(text)); break;
    case CtrlKind::ImageCombo: cmbTree->setEditText(text); break;
    default: break;
    }
}

QVariant ControlItem::Value() const {
    switch (ControlType) {
    case CtrlKind::TextBox: return Text();
    case CtrlKind::DTPicker: return dtp->dateTime();
    case CtrlKind::CheckBox: return StateOf(*chkBox);
    case CtrlKind::ImageCombo: {
        const int i = cmbTree->SelectedIndex();
        if (i < 0) return {};
        return Vb::Val(cmbTree->ItemKey(i));
    }
    default: return {};
    }
}

void ControlItem::SetValue(const QVariant& value) {
    switch (ControlType) {
    case CtrlKind::TextBox: SetText(value.toString()); break;
    case CtrlKind::DTPicker: {
        std::optional<QDateTime> d;
        if (value.typeId() == QMetaType::QDateTime) d = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate) d = QDateTime(value.toDate(), QTime(0, 0));
        else d = FormCtrl::ParseDate(value.toString());
        if (!d || !d->isValid()) throw InvalidValue();
        dtp->setDateTime(*d);
        break;
    }
    case CtrlKind::CheckBox: SetCheckState(*chkBox, CheckState(value)); break;
    default: break;
    }
}

QVariant ControlItem::SetSelect(int number) {
    if (!cmbTree) return {};
    for (int i = 0; i < cmbTree->Count(); ++i) {
        if (Vb::Val(cmbTree->ItemKey(i)) == number) {
            cmbTree->SetSelectedIndex(i);
            break;
        }
    }
    return {};
}

QVariant ControlItem::Tag() const {
    switch (ControlType) {
    case CtrlKind::TextBox:
        if (!txtBox) throw VbError::ObjectRequired();
        return FormCtrl::Tag(txtBox);
    case CtrlKind::Grid: return gridTag_;
    case CtrlKind::ComboBox:
    case CtrlKind::DTPicker:
    case CtrlKind::CheckBox:
    case CtrlKind::ImageCombo: return FormCtrl::Tag(mCtrl);
    default: return {};
    }
}

void ControlItem::SetTag(const QVariant& tag) {
    switch (ControlType) {
    case CtrlKind::TextBox:
        if (!txtBox) throw VbError::ObjectRequired();
        FormCtrl::SetTag(txtBox, tag.toString());
        break;
    case CtrlKind::Grid: gridTag_ = Vb::RoundToLong(Vb::Val(tag.toString())); break;
    case CtrlKind::ComboBox:
    case CtrlKind::DTPicker:
    case CtrlKind::CheckBox:
    case CtrlKind::ImageCombo: FormCtrl::SetTag(mCtrl, tag.toString()); break;
    default: break;
    }
}

void ControlItem::setBackground(QWidget* control, bool windowColour) {
    QPalette p = control->palette();
    const QPalette system = QApplication::palette();
    p.setColor(QPalette::Base, windowColour ? system.color(QPalette::Base) : system.color(QPalette::Button));
    control->setPalette(p);
}

// The control whose state Enabled and Visible read and write.
static QWidget* StateControl(const ControlItem& f) {
    switch (f.ControlType) {
    case CtrlKind::TextBox: return f.txtBoxMul ? static_cast<QWidget*>(f.txtBoxMul) : f.txtBox;
    case CtrlKind::ComboBox:
    case CtrlKind::DTPicker:
    case CtrlKind::CheckBox:
    case CtrlKind::ImageCombo:
    case CtrlKind::CommandButton: return f.mCtrl;
    default: return nullptr;
    }
}

bool ControlItem::Enabled() const {
    const QWidget* c = StateControl(*this);
    return c && c->isEnabled();
}

void ControlItem::SetEnabled(bool enabled) {
    QWidget* c = StateControl(*this);
    if (!c) return;
    c->setEnabled(enabled);
    if (ControlType == CtrlKind::TextBox || ControlType == CtrlKind::ComboBox || ControlType == CtrlKind::ImageCombo)
        setBackground(c, enabled);
}

bool ControlItem::Visible() const {
    const QWidget* c = ControlType == CtrlKind::CommandButton ? nullptr : StateControl(*this);
    return c && !c->isHidden();
}

void ControlItem::SetVisible(bool visible) {
    QWidget* c = ControlType == CtrlKind::CommandButton ? nullptr : StateControl(*this);
    if (!c) return;
    c->setVisible(visible);
    if (txtBox) setBackground(c, visible);
}

void ControlItem::SetFocus() {
    QWidget* c = nullptr;
    if (ControlType == CtrlKind::TextBox) c = txtBoxMul ? static_cast<QWidget*>(txtBoxMul) : txtBox;
    if (ControlType == CtrlKind::ComboBox) c = cmbBox;
    if (!c) return;
    if (c->isHidden() || !c->isEnabled()) throw VbError(5, QStringLiteral("无效的过程调用或参数"));
    c->setFocus(Qt::OtherFocusReason);
}

void ControlItem::MoveStep(int step) {
    if (mCtrl) mCtrl->move(mCtrl->x(), mCtrl->y() + Twips::ToPixels(step));
}
