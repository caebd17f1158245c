#pragma once
// The prices of one goods line: list price, discount ratio, deal price, tax
// rate and price with tax, with the quantity, goods value, tax and line
// total following. The dialog edits a copy; the caller takes it over only
// after OK (mRet 1).
#include "bills/clsMtl.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class dlgPrice : public QDialog {
    Q_OBJECT
public:
    explicit dlgPrice(QWidget* parent = nullptr);

    void Init(const clsMtl& cMtl);
    int mRet = 2;
    clsMtl mcMtl;

    QLineEdit *txtName, *txtUnit, *txtAmount, *txtOriginPrice, *txtAgio, *txtCJPrice, *txtCess, *txtPrice, *txtHK,
        *txtSumCess, *txtSumP;
    QPushButton *cmdOK, *cmdCancel;

    void RefreshFields();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QLineEdit* box(const char* name, const char* labelName, const char* caption, int labelLeft, int labelTop,
                   int left, int top, int width, bool editable);
    // Applies an edited box to the line when it loses focus; a box left
    // without a change writes nothing back.
    void applyOnLeave(QLineEdit* edit, void (*apply)(clsMtl&, Money));
    bool placed_ = false;
};
