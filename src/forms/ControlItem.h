#pragma once
// One input field of a form built at run time: one control of the host
// window and what its layout row said about it. Text, Value, Tag, Enabled and
// Visible act on whichever control the field holds; the control's events go,
// with the field first, to the owning collection, which raises them to the
// host window.
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class ControlItems;
namespace Flex { class FlexGrid; }
using Flex::FlexGrid;
class ImageCombo;
class PictureBox;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class UpDown;

// The kinds of control a field holds (ControlType).
namespace CtrlKind {
constexpr int Label = -1, TextBox = 0, ComboBox = 1, DTPicker = 2, CheckBox = 3, CommandButton = 4,
              PictureBox = 5, UpDown = 6, Grid = 10, ImageCombo = 11;
// The kind of a control from its class; nothing for a class no field holds.
std::optional<int> Of(const QObject* control);
}  // namespace CtrlKind

class ControlItem : public QObject {
    Q_OBJECT
public:
    QWidget* mCtrl = nullptr;
    QString Key;        // the control's name; a remark box's tag (the field code)
    QString FieldName;  // the field code
    QString Caption;
    int ControlType = CtrlKind::TextBox;
    int ControlTypeEx = 0;  // 2: a date that is not required, shown as text
    bool IsLoadList = false;
    int DateType = 0;
    int NotNull = 0;
    int IsMul = 0;
    int CmbStyle = 0;  // 1: choice from the list only
    QPlainTextEdit* txtBoxMul = nullptr;
    FlexGrid* Grid = nullptr;
    QComboBox* cmbBox = nullptr;
    QDateTimeEdit* dtp = nullptr;
    QCheckBox* chkBox = nullptr;
    QPushButton* cmdButton = nullptr;
    QLineEdit* txtBox = nullptr;
    PictureBox* picBox = nullptr;
    UpDown* updDown = nullptr;
    ImageCombo* cmbTree = nullptr;

    // Binds the field to the control (IsMul set before) and to its collection.
    void Init(QWidget* ctl, ControlItems* parnt);
    void SetContainer(QWidget* frame);

    QString Text() const;
    // The control the text is typed into, for a pick list to open under.
    QWidget* TypingWidget() const;
    // A check box takes the rounded leading number (raises the invalid-value
    // error outside 0 to 2); a date picker only a valid date text.
    void SetText(const QString& text);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    QVariant Value() const;
    void SetValue(const QVariant& value);
    // Image drop-down: selects the first item whose key starts with the number.
    QVariant SetSelect(int number);
    // Raises the missing-object error for a multi-line field.
    QVariant Tag() const;
    void SetTag(const QVariant& tag);
    void SetFocus();
    // Moves the control down by the step in twips (up when negative).
    void MoveStep(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeEvents();
    void setBackground(QWidget* control, bool windowColour);
    bool filterKey(QEvent* event);
    bool filterFocusOut();
    ControlItems* owner_ = nullptr;
    int gridTag_ = 0;
    bool refocusing_ = false;
};
