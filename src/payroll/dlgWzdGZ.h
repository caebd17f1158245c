#pragma once
// The payroll month wizard: the months of a payroll scheme in a grid.
// Mode 0 (打开工资表) opens, adds and deletes months: opening hands the month back
// through the public results and hides the window. Mode 1 (月末处理)
// closes (结账) and reopens (反结账) them.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QToolBar;
namespace Bars { class CommandBars; }
namespace Flex { class FlexGrid; }

class dlgWzdGZ : public QDialog {
    Q_OBJECT
public:
    explicit dlgWzdGZ(QWidget* parent = nullptr);

    // Before the window shows: 0 or 1.
    void Init(int lType);
    int Mode() const { return mode_; }

    // The toolbar's buttons by key, in any letter case.
    void ButtonClick(const QString& key);
    // The grid's pop-up menu (iType 0: its three commands; otherwise empty),
    // and what each of its commands does.
    void ShowPopupMenu(int iType);
    void CmdExecute(int id);

    // Opens the month of the current row.
    void ProcOpenFile();
    // 2 adds the month the user picks, 4 deletes the selected months.
    void ProcAddDelFile(int lOper);
    // The salary rows of the month anew (see Payroll::InitGZZTInfo).
    bool InitGZZTInfo(int lGZZTID, int lZTID);

    // Results for a caller of mode 0, once a month was opened.
    int ModalResult = 0;
    QString FileName;
    int mlngZTID = 0;
    int mlngGZZTID = 0;
    int mlngIsJZ = 0;

    QLabel* Label1;
    QComboBox* cmbZT;
    Flex::FlexGrid* grdPage;
    QToolBar* tbrTop;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void formLoad();
    void chooseScheme();
    void setMonthClosed(bool closed);
    int commandId() const;
    int currentDataRow() const;
    int currentPeriodId() const;
    void validateEdit(int row, int col, QString& editText, bool& cancel);

    int mode_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
    Bars::CommandBars* CmdBars;
};
