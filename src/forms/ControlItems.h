#pragma once
// The input fields of one host window, and the only place where input
// controls are made at run time. A field is filed under its key (frame name
// and field code, or the field code without a frame); labels go into a list
// of their own. The fields' events reach the host as this object's signals,
// their by-reference arguments (KeyAscii, KeyCode, Cancel) written back.
#include "lookups/Dictionary.h"
#include "forms/ControlItem.h"

#include <QObject>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include "platform/flexgrid/FlexGrid.h"
#include <array>
#include <memory>


class ControlItems : public QObject {
    Q_OBJECT
public:
    ControlItems();
    ~ControlItems() override;

    QWidget* mForm = nullptr;
    int RowHeight = 0;  // twips, the scroll step
    int rows = 0;       // layout rows placed

    void SetForm(QWidget* frm, QWidget* frameP);
    void AddDTPickerMain();
    QDateTimeEdit* GetDtpickMain() const { return dtpMain_; }
    // Takes the window's remark boxes "txtRemark" 0 to count - 1 (at most
    // 11) and hides them; a missing one is passed over.
    void SetRemarkTextBox(QWidget* frm, int lCount);
    void SetGrid(QWidget* frm, int lCount);
    // Raise the subscript error outside 0 to 10 (0 to 2).
    QPlainTextEdit* txtRemark(int lIndex) const;
    FlexGrid* Grid(int lIndex) const;
    QWidget* FrameParent() const { return frame_; }
    int RemarkCount() const { return remarkCount_; }

    // A field for the control, filed under its Key (sKey is not used);
    // raises the duplicate-key error when the key is taken.
    ControlItem* Add(QWidget* ctrl, const QString& sKey, const QString& sFieldName, const QString& sCaption,
                     int lNotNull, int IsMul, const QVariant& lDateType, int lCmbStyle, int lControlTypeEx);
    ControlItem* AddEx(QWidget* ctrl, const QString& sKey, const QString& sFieldName);
    // Makes the control of the kind with its field, at a rectangle in twips;
    // nothing when none was made. A name already on the window is reported
    // to the user and logged.
    QWidget* AddCtrl(int iCtrlType, const QString& sCode, const QString& sCaption, int lLeft, int lTop, int lWidth,
                     int lHeight, int IsMul = 0, int lDataType = 0, int lNotNull = 0, int lCmbStyle = 0);

    // Removes the controls this collection made and empties both lists.
    void Clear();
    void RemoveCtrl(const QString& key);
    void RemoveCtrl(int position);
    // 1 to Count, or a key; nullptr when there is none.
    ControlItem* Item(int position) const;
    ControlItem* Item(const QString& key) const;
    bool IsExist(const QString& sKey) const { return fields_.Exists(sKey); }
    bool EnalbleAll(bool bEnable);
    // Field codes each followed by "|"; the piece after the last "|" is not taken.
    bool EnalbleByField(const QString& strFieldList, bool bEnable);
    bool Enalble() const { return enabled_; }
    bool LockAll(bool lock);
    ControlItem* GetItem(const QString& sFieldName) const;
    ControlItem* GetLableItem(const QString& sFieldName) const;
    QWidget* GetItemCtrl(const QString& sFieldName) const;
    void ClearText();
    void ClearCombox();
    bool SetContainer(QWidget* frameP);
    bool MoveStep(int lStep);
    int Count() const { return fields_.Count(); }
    void Remove(const QString& key);
    std::vector<ControlItem*> Fields() const;
    std::vector<ControlItem*> Labels() const;

    // The control builders of AddCtrl; each raises error 727 for a name the
    // window has already.
    QWidget* AddLable(const QString& code, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddTextBox(const QString& name, const QString& sCaption, int l, int t, int w, int h, int isMul = 0);
    QWidget* AddComboBox(const QString& name, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddDTP(const QString& name, const QString& sCaption, int l, int t, int w, int h, int dataType);
    QWidget* AddCheckBox(const QString& name, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddCommandButton(const QString& name, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddPictureBox(const QString& code, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddUpDown(const QString& name, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddGrid(const QString& name, const QString& sCaption, int l, int t, int w, int h);
    QWidget* AddImageCombo(const QString& name, const QString& sCaption, int l, int t, int w, int h);

    // The relays the fields call.
    void Notify_Change(ControlItem* item) { Q_EMIT Change(item); }
    void Notify_Validate(ControlItem* item, bool& Cancel) { Q_EMIT Validate(item, Cancel); }
    // Clears the field of an "X" button first.
    void Notify_Click(ControlItem* item);
    void Notify_GotFocus(ControlItem* item) { Q_EMIT GotFocus(item); }
    void Notify_LostFocus(ControlItem* item) { Q_EMIT LostFocus(item); }
    void Notify_KeyDown(ControlItem* item, int& KeyCode, int& Shift) { Q_EMIT KeyDown(item, KeyCode, Shift); }
    void Notify_KeyUp(ControlItem* item, int& KeyCode, int& Shift) { Q_EMIT KeyUp(item, KeyCode, Shift); }
    void Notify_KeyPress(ControlItem* item, int& KeyAscii) { Q_EMIT KeyPress(item, KeyAscii); }
    void Notify_UpClick(ControlItem* item) { Q_EMIT UpClick(item); }
    void Notify_DownClick(ControlItem* item) { Q_EMIT DownClick(item); }

Q_SIGNALS:
    void Change(ControlItem* ctrlItem);
    void Validate(ControlItem* ctrlItem, bool& Cancel);
    void Click(ControlItem* ctrlItem);
    void GotFocus(ControlItem* ctrlItem);
    void LostFocus(ControlItem* ctrlItem);
    void KeyDown(ControlItem* ctrlItem, int& KeyCode, int& Shift);
    void KeyUp(ControlItem* ctrlItem, int& KeyCode, int& Shift);
    void KeyPress(ControlItem* ctrlItem, int& KeyAscii);
    void UpClick(ControlItem* ctrlItem);
    void DownClick(ControlItem* ctrlItem);

private:
    template <class W>
    W* makeControl(const QString& name, int l, int t, int w, int h);
    QWidget* addRemarkTextBox(const QString& code, int l, int t, int w, int h);
    QString frameName() const;
    void removeControl(ControlItem& field);

    QPointer<QWidget> frame_;
    std::array<QPointer<QPlainTextEdit>, 11> remarks_{};
    int remarkCount_ = 0;
    std::array<QPointer<FlexGrid>, 3> grids_{};
    int gridCount_ = 0;
    QPointer<QDateTimeEdit> dtpMain_;
    bool enabled_ = true;
    Dictionary<std::unique_ptr<ControlItem>> fields_;
    Dictionary<std::unique_ptr<ControlItem>> labels_;
};
