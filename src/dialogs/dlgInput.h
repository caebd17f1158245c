#pragma once
// The multi-purpose input dialog: a line of text, a password, a user with a
// password, a choice from a list, a grid column with a value, a set of
// ticked entries or a longer text. The caller picks a mode (0 to 24) in
// Init, fills the lists its mode asks of it, shows the dialog modally and,
// when mRet is 1, reads the controls of its mode.
#include <QDialog>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class dlgInput : public QDialog {
    Q_OBJECT
public:
    explicit dlgInput(QWidget* parent = nullptr);

    // Lays the dialog out for the mode from its designed state; the message
    // is the prompt, start text or ticked-key list as the mode uses it. For
    // mode 12 the message holds the grid (a QWidget*) whose font is shown.
    void Init(int lType, const QVariant& strMsg = {}, const QString& strTable = {});
    // The grid type of the column lists and of the remembered field choice;
    // called before Init.
    void SetGridType(int lGridType) { gridType_ = lGridType; }
    void SetMsg(const QVariant& strMsg);
    // Selects the remembered entry of cmbField, after the caller filled it.
    void RegLoadCmbField();

    // The key of the chosen field: the text of cmbField before its first "|".
    QString FieldKey() const;
    // The keys of the ticked entries of lstBox, each followed by "|".
    QString TickedKeys() const;
    int GridType() const { return gridType_; }
    int Mode() const { return mode_; }

    int mRet = 0;
    QLabel* lblInput;
    QComboBox* cmbField;
    QLineEdit* txtEdit;
    QComboBox* cmbEdit;
    QPlainTextEdit* txtEditMul;
    QListWidget* lstBox;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void designedLayout();
    void layOut(int mode);
    void tallTickList();
    void fillGridColumns();
    void cmbFieldClick();
    void cmdOKClick();
    void cmdCancelClick();
    QString fieldSettingName() const;

    int mode_ = 0;
    int gridType_ = 0;
    QString message_;
    QString groupTable_;
    bool placed_ = false;
};
