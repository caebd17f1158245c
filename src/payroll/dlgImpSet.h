#pragma once
// 工资帐套导入设置: the payroll month to import from (a scheme, then one of
// its months) and the scheme's items to take over, ticked in the grid. The
// caller reads mRet (1 OK, 2 Cancel), mlngGZZTID and the ticks of the IsUse
// column; after OK the dialog hides and stays until the caller deletes it.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QToolBar;
namespace Bars { class CommandBars; }
namespace Flex { class FlexGrid; }

class dlgImpSet : public QDialog {
    Q_OBJECT
public:
    explicit dlgImpSet(QWidget* parent = nullptr);

    // Before the dialog shows: the grid layout of the item grid (8002 ships).
    void Init(int lGridType);

    void ButtonClick(const QString& key);
    void ShowPopupMenu();
    void CmdExecute(int id);

    int mRet = 0;
    int mlngGZZTID = 0;

    QLabel* Label1;
    QComboBox* cmbZT;
    QLabel* Label2;
    QComboBox* cmbGZZT;
    QLabel* Label3;
    Flex::FlexGrid* grdPage;
    QToolBar* tbrTop;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void formLoad();
    void chooseScheme();

    int gridType_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
    Bars::CommandBars* CmdBars;
};
