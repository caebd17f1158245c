#pragma once
// The operation log viewer: the rows of Sys_Log in a period, newest first,
// at most the chosen number; an administrator may delete and export rows.
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
namespace Bars { class CommandBars; }
namespace Flex { class FlexGrid; }

class dlgSysLog : public QWidget {
    Q_OBJECT
public:
    explicit dlgSysLog(QWidget* parent = nullptr);
    ~dlgSysLog() override;
    void Init(int gridType);
    void ButtonClick(const QString& key);
    void RefreshLog();
    void DeleteSelected();
    void Export();
    // The grid's pop-up menu and its entries (1 delete, 2 export, 3 the column settings).
    void ShowPopupMenu();
    void CmdExecute(int id);

    QDateTimeEdit* dtpStart = nullptr;
    QDateTimeEdit* dtpEnd = nullptr;
    QComboBox* cmbRsCount = nullptr;
    Flex::FlexGrid* grdPage = nullptr;
    Bars::CommandBars* CmdBars = nullptr;

private:
    void showLogins();
    int gridType_ = 110;
};
