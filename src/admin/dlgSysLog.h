#pragma once
// The operation log viewer: the rows of Sys_Log in a period, newest first,
// at most the chosen number; an administrator may delete rows.
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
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

    QDateTimeEdit* dtpStart = nullptr;
    QDateTimeEdit* dtpEnd = nullptr;
    QComboBox* cmbRsCount = nullptr;
    Flex::FlexGrid* grdPage = nullptr;

private:
    int gridType_ = 110;
};
