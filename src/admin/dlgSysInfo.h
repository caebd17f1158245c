#pragma once
// The company information of the open account set (Sys_Info): a named
// value per row, which printing and reports use as variables. An edit of a
// value is saved at once; without the edit right the grid is read-only.
// Values are added under a new code and deleted after a question.
#include <QWidget>

namespace Bars { class CommandBars; }
namespace Flex { class FlexGrid; }

class dlgSysInfo : public QWidget {
    Q_OBJECT
public:
    explicit dlgSysInfo(QWidget* parent = nullptr);
    ~dlgSysInfo() override;
    void SetMsgID(int msgId) { msgId_ = msgId; }
    // Styles the grid and loads the rows; false when the user may not open it.
    bool Load();
    void LoadSysInfo();
    void ButtonClick(const QString& key);
    void AddRow();
    void DeleteRows();
    void Export();
    // The grid's pop-up menu and its entries (1 add, 2 delete, 3 export).
    void ShowPopupMenu();
    void CmdExecute(int id);

    Flex::FlexGrid* grdPage = nullptr;
    Bars::CommandBars* CmdBars = nullptr;

private:
    void saveContent(int row);
    void move(int by);
    int msgId_ = 0;
};
