#pragma once
// The company information of the open account set (Sys_Info): a named
// value per row, which printing and reports use as variables. An edit of a
// value is saved at once; without the edit right the grid is read-only.
#include <QWidget>

namespace Flex { class FlexGrid; }

class dlgSysInfo : public QWidget {
    Q_OBJECT
public:
    explicit dlgSysInfo(QWidget* parent = nullptr);
    void SetMsgID(int msgId) { msgId_ = msgId; }
    // Styles the grid and loads the rows; false when the user may not open it.
    bool Load();
    void LoadSysInfo();
    void ButtonClick(const QString& key);

    Flex::FlexGrid* grdPage = nullptr;

private:
    void saveContent(int row);
    void move(int by);
    int msgId_ = 0;
};
