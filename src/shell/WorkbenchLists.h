#pragma once
// The lists of the workbench page: the icon list (function icons, related
// functions, reports) and the loaders that fill them from the system
// database (gDbSys) or from the fixed catalogues of the single-page mode.
// Item keys are the command id (or report id) followed by "K".
#include <QListWidget>
#include <QPoint>

class WorkbenchList : public QListWidget {
    Q_OBJECT
public:
    explicit WorkbenchList(const QString& name, QWidget* parent = nullptr);

    // The table that keeps the list's icons ("ListViewPos", "ListRelViewPos").
    QString Tag;

    // Adds an item; none when the key is already in the list or the icon is null.
    QListWidgetItem* AddItem(const QString& key, const QString& caption, const QIcon& icon);
    QListWidgetItem* FindKey(const QString& key) const;
    static QString KeyOf(const QListWidgetItem* item);
    // The command id of an item: the number its key starts with.
    static int CommandIdOf(const QListWidgetItem* item);
    // Places inside the list in twips, as they are stored.
    void SetItemPos(QListWidgetItem* item, QPoint twips);
    QPoint ItemPos(QListWidgetItem* item) const;
    // In drag mode the icons can be moved with the mouse.
    void SetDragMode(bool on);
    bool DragMode() const { return dragMode_; }

    // A new layout of the items keeps the places they were given.
    void doItemsLayout() override;

protected:
    void dropEvent(QDropEvent* event) override;

private:
    void applyPlaces();

    bool dragMode_ = false;
};

namespace mdlSystem {

// The stored icons of the page (the list's Tag names the table).
void LoadListViewPos(WorkbenchList& list, int page);
// Replaces the stored icons of the page by the list's items, all or none;
// the reason when they could not be stored, empty on success.
QString SaveListViewPos(WorkbenchList& list, int page);
// The report group that the page shows.
int ReportGroupOfPage(int page);
// The report catalogue entries of the page's report group; none while the
// report tree hides that group, and none on the payroll page, which has no
// report group of its own.
void LoadRptList(WorkbenchList& list, int page);
// The fixed function icons and related functions of the single-page mode.
void LoadNavFuncList(WorkbenchList& list, int page);
void LoadRelFuncList(WorkbenchList& list, int page);

}  // namespace mdlSystem
