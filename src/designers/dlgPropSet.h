#pragma once
// The property-tab settings window "属性页显示设置" of a list window: the
// extended property tabs of one list kind (TabPropInfo rows of a SoftID)
// renamed, switched on or off and put in order. Moves are written at once;
// Apply and OK write every row in one transaction and ask the owner list to
// rebuild its tabs.
#include <QDialog>
#include <QPointer>

class QToolBar;
namespace Flex { class FlexGrid; }

class dlgPropSet : public QDialog {
    Q_OBJECT
public:
    explicit dlgPropSet(QWidget* parent = nullptr);

    // Before the window shows: the list window that owns the tabs (it is asked
    // to rebuild them through its InitTabPropEx), the grid type of the
    // window's own grid and the SoftID whose tabs are edited.
    void Init(QObject* frmP, int lGridType, int lSoftID);

    // A toolbar button by its key, in any letter case ("OK", "Apply", "Up", ...).
    void ButtonClick(const QString& key);
    // Saves the rows, then the owner rebuilds its tabs. False when the save failed.
    bool ApplyChanges();
    // Every row's caption and visibility, in one transaction, once a cell was
    // edited; a failure is told and nothing is written.
    bool SaveTabProp();

    int ModalResult = 2;

    QToolBar* tbrTop;
    Flex::FlexGrid* grdPage;

    // Opens the window modeless over the main window, one at a time.
    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void load();

    QPointer<QObject> mfrmParent;
    int mlngGridType = 0, mlngSoftID = 0;
    const QString mstrTable = QStringLiteral("TabPropInfo");
    bool IsChangeGrid = false;
    bool loaded_ = false, closed_ = false;
};
