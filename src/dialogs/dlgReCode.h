#pragma once
// The renumbering options: which code column, all or the selected rows, the
// start number, the rule with its prefix and length, and the export of the
// old and new codes. It renumbers nothing itself: the caller shows it,
// reads mRet and, when it is 1, the public variables and option controls.
#include <QDialog>
#include <QString>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class dlgReCode : public QDialog {
    Q_OBJECT
public:
    explicit dlgReCode(QWidget* parent = nullptr);

    int mRet = 2;
    int mlngReCodeType = 0;  // the rule: 0 prefix and number, 1 Code=CodeEx, 2 CodeEx=Code
    int mlngType = 0;        // 0 Code, 1 BarCode
    int mlngRange = 0;       // 0 all rows, 1 the selected rows
    double mlngStartNo = 0;
    int mlchkStartNo = 0;    // 1: number from mlngStartNo, else from 1
    int mlngReCodeNull = 0;  // 1: renumber only the rows without a code

    QCheckBox* chkStartNo;
    QLineEdit* txtStartNo;
    QCheckBox* chkReCodeNull;
    QLineEdit* txtPreCode;
    QLineEdit* txtCodeLen;
    std::array<QCheckBox*, 2> chkAddTpye;
    QCheckBox* chkReCodeGroup;
    QCheckBox* chkRecodeAutoExport;
    QButtonGroup* optRange;
    QButtonGroup* optType;
    QButtonGroup* optReCodeType;

protected:
    void done(int result) override;

private:
    void loadOptions();
    void cmdOkClick();
    void saveOptions();
};
