#pragma once
// The year-and-month dialog: a year box with an up-down control and a month
// box. The caller calls Init (and SetCaption when it wants its own caption),
// shows it modally and then reads Modal (1 confirmed, 2 cancelled),
// mlngYear and mlngMonth (digits as text).
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class dlgInputDate : public QDialog {
    Q_OBJECT
public:
    explicit dlgInputDate(QWidget* parent = nullptr);

    void Init() { Modal = 2; }
    // Kept for the next showing; an empty text keeps "时间选择".
    void SetCaption(const QString& strCaption) { caption_ = strCaption; }

    int Modal = 2;
    QString mlngYear;
    QString mlngMonth;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void cmdOKClick();

    QString caption_;
    bool placed_ = false;
    QLineEdit* txtYear;
    QSpinBox* UpDownYear;
    QComboBox* cmbPeriod;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
