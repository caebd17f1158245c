#include "forms/ControlItems.h"

#include "core/VbError.h"
#include "core/mdlFile.h"
#include "forms/Controls.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int NameInUse = 727;
// Controls this collection made carry this mark; the window's own remark
// boxes and grids do not, and Clear leaves them where they are.
constexpr const char* MadeHere = "ControlItemsMade";

}  // namespace

ControlItems::ControlItems() = default;
ControlItems::~ControlItems() = default;

void ControlItems::SetForm(QWidget* frm, QWidget* frameP) {
    mForm = frm;
    frame_ = frameP;
}

QString ControlItems::frameName() const { return frame_ ? frame_->objectName() : QString(); }

template <class W>
W* ControlItems::makeControl(const QString& name, int l, int t, int w, int h) {
    if (!mForm) throw VbError::ObjectRequired();
    if (!mForm->findChildren<QWidget*>(name).isEmpty())
        throw VbError(NameInUse, QStringLiteral("已有名为“%1”的控件").arg(name));
    auto* control = new W(mForm);
    control->setObjectName(name);
    control->setProperty(MadeHere, true);
    control->setGeometry(Twips::ToPixels(l, t, w, h));
    control->show();
    return control;
}

void ControlItems::AddDTPickerMain() {
    // A rebuilt header finds the picker of the first build still on the window.
    const QString name = QStringLiteral("dtPickMainEx");
    if (auto* there = mForm ? mForm->findChild<QDateTimeEdit*>(name) : nullptr) {
        dtpMain_ = there;
        return;
    }
    dtpMain_ = qobject_cast<QDateTimeEdit*>(AddDTP(name, QStringLiteral("test"), 0, 0, 2000, 300, 0));
}

void ControlItems::SetRemarkTextBox(QWidget* frm, int lCount) {
    for (int i = 0; i < lCount && i < int(remarks_.size()); ++i) {
        auto* box = qobject_cast<QPlainTextEdit*>(FormCtrl::ArrayMember(frm, QStringLiteral("txtRemark"), i));
        if (!box) continue;
        remarks_[size_t(i)] = box;
        box->hide();
    }
}

void ControlItems::SetGrid(QWidget* frm, int lCount) {
    for (int i = 0; i < lCount && i < int(grids_.size()); ++i) {
        auto* grid = qobject_cast<FlexGrid*>(FormCtrl::ArrayMember(frm, QStringLiteral("GridMain"), i));
        if (!grid) continue;
        grids_[size_t(i)] = grid;
        grid->hide();
    }
}

QPlainTextEdit* ControlItems::txtRemark(int lIndex) const {
    if (lIndex < 0 || lIndex >= int(remarks_.size())) throw VbError::SubscriptOutOfRange();
    return remarks_[size_t(lIndex)];
}

FlexGrid* ControlItems::Grid(int lIndex) const {
    if (lIndex < 0 || lIndex >= int(grids_.size())) throw VbError::SubscriptOutOfRange();
    return grids_[size_t(lIndex)];
}

ControlItem* ControlItems::Add(QWidget* ctrl, const QString&, const QString& sFieldName, const QString& sCaption,
                               int lNotNull, int IsMul, const QVariant& lDateType, int lCmbStyle, int lControlTypeEx) {
    auto field = std::make_unique<ControlItem>();
    field->IsMul = IsMul;
    field->Init(ctrl, this);
    field->FieldName = sFieldName;
    field->NotNull = lNotNull;
    field->DateType = lDateType.toInt();
    field->Caption = sCaption;
    field->CmbStyle = lCmbStyle;
    field->ControlTypeEx = lControlTypeEx;
    const QString key = field->Key;
    return fields_.Add(key, std::move(field)).get();
}

ControlItem* ControlItems::AddEx(QWidget* ctrl, const QString&, const QString& sFieldName) {
    auto field = std::make_unique<ControlItem>();
    field->Init(ctrl, this);
    field->FieldName = sFieldName;
    const QString key = field->Key;
    return labels_.Add(key, std::move(field)).get();
}

QWidget* ControlItems::AddCtrl(int iCtrlType, const QString& sCode, const QString& sCaption, int lLeft, int lTop,
                               int lWidth, int lHeight, int IsMul, int lDataType, int lNotNull, int lCmbStyle) {
    const QString key = frame_ ? frameName() + sCode : sCode;
    QWidget* control = nullptr;
    try {
        switch (iCtrlType) {
        case CtrlKind::Label: {
            QString text = sCaption;
            text.remove(u'\n').remove(u'\r');
            control = AddLable(sCode, text, lLeft, lTop, lWidth, lHeight);
            break;
        }
        case CtrlKind::TextBox:
            control = IsMul != 0 ? addRemarkTextBox(sCode, lLeft, lTop, lWidth, lHeight)
                                 : AddTextBox(key, sCaption, lLeft, lTop, lWidth, lHeight);
            break;
        case CtrlKind::ComboBox: control = AddComboBox(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::DTPicker:
            control = lNotNull == 1 ? AddDTP(key, sCaption, lLeft, lTop, lWidth, lHeight, lDataType)
                                    : AddTextBox(key, sCaption, lLeft, lTop, lWidth, lHeight);
            break;
        case CtrlKind::CheckBox: control = AddCheckBox(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::CommandButton: control = AddCommandButton(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::PictureBox: control = AddPictureBox(sCode, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::UpDown: control = AddUpDown(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::Grid: control = AddGrid(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        case CtrlKind::ImageCombo: control = AddImageCombo(key, sCaption, lLeft, lTop, lWidth, lHeight); break;
        default: return nullptr;
        }
    } catch (const VbError& e) {
        if (e.Number() == NameInUse) {
            Ui::MsgBox(QStringLiteral("设计产生了错误，请仔细检查错误，是否有重复字段设计") + e.Description(),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            mdlFile::WriteErrLog(this, QStringLiteral("AddCtrl"), sCode, e);
        }
        return nullptr;
    }
    if (!control) return nullptr;
    if (frame_ && control->parentWidget() != frame_) {
        const QRect at = control->geometry();
        control->setParent(frame_);
        control->setGeometry(at);
        control->show();
        control->raise();
    }
    try {
        if (iCtrlType == CtrlKind::Label) {
            AddEx(control, key, sCode);
        } else {
            const int typeEx = iCtrlType == CtrlKind::DTPicker && lNotNull == 0 ? 2 : 0;
            Add(control, key, sCode, sCaption, lNotNull, IsMul, lDataType, lCmbStyle, typeEx);
        }
    } catch (const VbError&) {
        // A key already taken (a second grid field): the control stays unfiled.
    }
    return control;
}

QWidget* ControlItems::addRemarkTextBox(const QString& code, int l, int t, int w, int h) {
    QPlainTextEdit* box = remarkCount_ < int(remarks_.size()) ? remarks_[size_t(remarkCount_)].data() : nullptr;
    if (!box) return nullptr;
    box->setGeometry(Twips::ToPixels(l, t, w, h));
    box->show();
    FormCtrl::SetTag(box, code);
    ++remarkCount_;
    return box;
}

QWidget* ControlItems::AddLable(const QString& code, const QString& sCaption, int l, int t, int w, int h) {
    auto* label = makeControl<QLabel>(QStringLiteral("lbl") + frameName() + code, l, t, w, h);
    label->setText(sCaption);
    return label;
}

QWidget* ControlItems::AddTextBox(const QString& name, const QString&, int l, int t, int w, int h, int isMul) {
    if (isMul != 0) return addRemarkTextBox(name, l, t, w, h);
    return makeControl<QLineEdit>(name, l, t, w, h);
}

QWidget* ControlItems::AddComboBox(const QString& name, const QString&, int l, int t, int w, int) {
    auto* box = makeControl<QComboBox>(name, l, t, w, 300);
    box->setEditable(true);
    box->resize(box->width(), box->sizeHint().height());
    return box;
}

QWidget* ControlItems::AddDTP(const QString& name, const QString&, int l, int t, int w, int h, int dataType) {
    auto* picker = makeControl<QDateTimeEdit>(name, l, t, w, h);
    picker->setCalendarPopup(true);
    picker->setMinimumDate(QDate(1900, 1, 1));
    if (dataType == 1) {
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        picker->setDateTime(QDateTime::currentDateTime());
    } else {
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        picker->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    }
    return picker;
}

QWidget* ControlItems::AddCheckBox(const QString& name, const QString& sCaption, int l, int t, int w, int) {
    auto* box = makeControl<QCheckBox>(name, l, t, w, 300);
    box->setText(sCaption);
    return box;
}

QWidget* ControlItems::AddCommandButton(const QString& name, const QString& sCaption, int l, int t, int w, int h) {
    auto* button = makeControl<QPushButton>(QStringLiteral("cmd") + name, l, t, w, h);
    button->setText(sCaption);
    return button;
}

QWidget* ControlItems::AddPictureBox(const QString& code, const QString&, int l, int t, int w, int h) {
    return makeControl<PictureBox>(QStringLiteral("pic") + frameName() + code, l, t, w, h);
}

QWidget* ControlItems::AddUpDown(const QString& name, const QString&, int l, int t, int w, int h) {
    return makeControl<UpDown>(QStringLiteral("upd") + name, l, t, w, h);
}

QWidget* ControlItems::AddGrid(const QString&, const QString&, int l, int t, int w, int h) {
    if (gridCount_ == 0) SetGrid(mForm, 2);
    FlexGrid* grid = grids_[0];
    if (!grid) return nullptr;
    grid->setGeometry(Twips::ToPixels(l, t, w, h));
    grid->show();
    ++gridCount_;
    return grid;
}

QWidget* ControlItems::AddImageCombo(const QString& name, const QString&, int l, int t, int w, int h) {
    auto* box = makeControl<ImageCombo>(QStringLiteral("cmb") + frameName() + name, l, t, w, h);
    box->setEditText({});
    return box;
}

void ControlItems::removeControl(ControlItem& field) {
    if (field.mCtrl && field.mCtrl->property(MadeHere).toBool()) delete field.mCtrl;
    field.mCtrl = nullptr;
}

void ControlItems::Clear() {
    for (auto& [key, field] : fields_) removeControl(*field);
    for (auto& [key, field] : labels_) removeControl(*field);
    fields_.RemoveAll();
    labels_.RemoveAll();
}

void ControlItems::RemoveCtrl(const QString& key) {
    removeControl(*fields_.Item(key));
    fields_.Remove(key);
}

void ControlItems::RemoveCtrl(int position) {
    ControlItem* field = Item(position);
    if (!field) throw VbError::SubscriptOutOfRange();
    RemoveCtrl(field->Key);
}

ControlItem* ControlItems::Item(int position) const {
    int at = 1;
    for (const auto& [key, field] : fields_)
        if (at++ == position) return field.get();
    return nullptr;
}

ControlItem* ControlItems::Item(const QString& key) const {
    const auto* found = fields_.Find(key);
    return found ? found->get() : nullptr;
}

void ControlItems::Remove(const QString& key) { fields_.Remove(key); }

std::vector<ControlItem*> ControlItems::Fields() const {
    std::vector<ControlItem*> list;
    for (const auto& [key, field] : fields_) list.push_back(field.get());
    return list;
}

std::vector<ControlItem*> ControlItems::Labels() const {
    std::vector<ControlItem*> list;
    for (const auto& [key, field] : labels_) list.push_back(field.get());
    return list;
}

bool ControlItems::EnalbleAll(bool bEnable) {
    for (ControlItem* f : Fields()) f->SetEnabled(bEnable);
    enabled_ = bEnable;
    return false;
}

bool ControlItems::EnalbleByField(const QString& strFieldList, bool bEnable) {
    if (strFieldList.isEmpty()) return false;
    const QStringList pieces = strFieldList.split(u'|');
    for (int i = 0; i + 1 < pieces.size(); ++i)
        if (ControlItem* f = GetItem(pieces.at(i))) f->SetEnabled(bEnable);
    return false;
}

bool ControlItems::LockAll(bool lock) {
    for (ControlItem* f : Fields()) {
        if (f->txtBox) f->txtBox->setReadOnly(lock);
        else if (f->cmbBox) f->cmbBox->setProperty("Locked", lock);
        else if (f->dtp) f->dtp->setEnabled(!lock);
        else if (f->chkBox) f->chkBox->setEnabled(!lock);
        else if (f->cmdButton) f->cmdButton->setEnabled(!lock);
    }
    return false;
}

static ControlItem* FirstNamed(const std::vector<ControlItem*>& list, const QString& name) {
    for (ControlItem* f : list)
        if (f->FieldName.compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

ControlItem* ControlItems::GetItem(const QString& sFieldName) const { return FirstNamed(Fields(), sFieldName); }
ControlItem* ControlItems::GetLableItem(const QString& sFieldName) const { return FirstNamed(Labels(), sFieldName); }

QWidget* ControlItems::GetItemCtrl(const QString& sFieldName) const {
    const ControlItem* f = GetItem(sFieldName);
    if (!f) return nullptr;
    if (f->txtBox) return f->txtBox;
    if (f->cmbBox) return f->cmbBox;
    if (f->dtp) return f->dtp;
    if (f->chkBox) return f->chkBox;
    return nullptr;
}

void ControlItems::ClearText() {
    for (ControlItem* f : Fields()) {
        if (f->ControlType != CtrlKind::TextBox && f->ControlType != CtrlKind::ComboBox) continue;
        try {
            f->SetText({});
        } catch (const std::exception&) {
        }
    }
}

void ControlItems::ClearCombox() {
    for (ControlItem* f : Fields())
        if (f->cmbBox) f->SetText({});
}

bool ControlItems::SetContainer(QWidget* frameP) {
    for (ControlItem* f : Fields()) f->SetContainer(frameP);
    return false;
}

bool ControlItems::MoveStep(int lStep) {
    for (ControlItem* f : Fields()) f->MoveStep(RowHeight * lStep);
    for (ControlItem* f : Labels()) f->MoveStep(RowHeight * lStep);
    return false;
}

void ControlItems::Notify_Click(ControlItem* item) {
    try {
        if (item->cmdButton && item->cmdButton->text() == QStringLiteral("X")) {
            ControlItem* field = GetItem(item->FieldName);
            if (!field) throw VbError::ObjectRequired();
            if (field->ControlType == CtrlKind::TextBox) field->SetText({});
            else if (field->ControlType == CtrlKind::DTPicker) field->SetValue(QStringLiteral("1901-01-01"));
        }
        Q_EMIT Click(item);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("Notify_Click"), item->FieldName, e);
    }
}
