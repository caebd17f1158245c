#pragma once
// The report control of a window: one sheet (ReportSheet.h), shown either
// as its filled pages (preview) or as an editable table of its cells
// (design mode), which tells which cell the user selected.
#include "platform/report/ReportSheet.h"

#include <QWidget>

class QStackedWidget;
class QTableWidget;

namespace Report {

class ReportView;

class ReportControl : public QWidget {
    Q_OBJECT
public:
    explicit ReportControl(QWidget* parent = nullptr);

    Sheet& sheet() { return sheet_; }
    // True: the cells are edited; false: the filled pages are shown.
    void DesignMode(bool design);
    bool IsDesignMode() const { return design_; }
    // Shows the sheet as it is now, in the current mode.
    void Refresh();

    // Entries of the designer's context menu, in the order added. A command
    // the control knows ("ChinaExcel.OnSetCellUserValue",
    // "ChinaExcel.OnSetCellUserStringValue", the "AutoWrap" switch) acts on
    // the selected cell; kind 3 is a separator.
    void AddPopupMenuItem(const QString& caption, const QString& command, int kind, bool checked);
    void DeletePopupMenuItem(const QString& caption);
    // A command of the menu on the active cell, as if its entry were chosen.
    void RunCommand(const QString& command);
    bool AutoWrap() const { return autoWrap_; }
    void SetAutoWrap(bool on);

    // The selected cells of the design view, rows and columns from 1 (the
    // active cell alone when nothing more is selected; 0s when there is none).
    struct Range {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    };
    Range GetSelectRange() const;
    int ActiveRow() const;
    int ActiveCol() const;

    ReportView* view = nullptr;
    QTableWidget* designer = nullptr;

signals:
    // Rows and columns from 1.
    void CellSelected(int row, int col);

private:
    struct MenuItem {
        QString caption, command;
        int kind = 1;
        bool checked = false;
    };
    void fillDesigner();
    void cellEdited(int row, int col);
    void popupMenu(const QPoint& at);

    Sheet sheet_;
    QStackedWidget* stack_ = nullptr;
    std::vector<MenuItem> menu_;
    bool design_ = false, filling_ = false, autoWrap_ = false;
};

}  // namespace Report
