#pragma once
// The till's modal dialogs: checkout (宾客支付), line edit (修改单价数量),
// member choice (会员选择) and the held-sale finder (解挂). Each reports its
// outcome in mRet (ModalResult for the finder): 1 OK or a pick, 2 cancel.
#include "core/Money.h"
#include "pos/PosSale.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace Flex { class FlexGrid; }

class dlgPosJZ : public QDialog {
    Q_OBJECT
public:
    explicit dlgPosJZ(QWidget* parent = nullptr);
    // The sale to pay: its total is due, a stored-value payment is checked against its member.
    void Init(const Pos::Sale& sale);
    void RunCommand(int id);
    // The chosen mode's name, as stored in SKMode.
    QString SelectedMode() const;
    int mRet = 2;
    QLabel* lblTotal;
    QLineEdit* txtZF;
    QLineEdit* txtZL;
    QLineEdit* txtRemark;
    QLabel* lblSKMode;
    QGroupBox* frameSKMode;
    QList<QRadioButton*> optSKMode;
    QCheckBox* chkPrint;
    int mlngSelMode = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    const Pos::Sale* sale_ = nullptr;
    Money due_;
};

class dlgPosEdit : public QDialog {
    Q_OBJECT
public:
    explicit dlgPosEdit(QWidget* parent = nullptr);
    // lType 0 starts in the quantity, 1 in the discount.
    void Init(const clsMtl& line, int lType);
    void accept() override;
    int mRet = 2;
    Money Amount, Agio;
    QLabel* lblMsg;
    QLineEdit* txtAmount;
    QLineEdit* txtAgio;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class dlgPosSelMem : public QDialog {
    Q_OBJECT
public:
    explicit dlgPosSelMem(QWidget* parent = nullptr);
    void accept() override;
    int mRet = 2;
protected:
    void keyPressEvent(QKeyEvent* event) override;  // F5 confirms, as its button says
public:
    bool Cleared = false;  // an empty number: the sale's member goes
    Pos::Member Chosen;
    QLineEdit* txtCode;
    QLineEdit* txtPwd;
    Flex::FlexGrid* grdMember;  // the usable members, a double-click takes the number
};

class dlgPosFind : public QDialog {
    Q_OBJECT
public:
    explicit dlgPosFind(QWidget* parent = nullptr);
    void FindOrder();  // the held sales of the chosen days
    // The number of the highlighted held sale, empty when none is.
    QString PickedCode() const;
    int ModalResult = 2;
    QDateEdit* dtpStart;
    QDateEdit* dtpEnd;
    Flex::FlexGrid* grdPage;
    Flex::FlexGrid* grdProp;
    QLineEdit *txtOperator, *txtOrderDate, *txtAuthMan, *txtAuthDate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLines(int row);
};
