#pragma once
// The import window for lists of codes: a .csv or .xlsx file is read into
// its own grid, the user matches a column of the file to the field the
// opener asks for (such as "BarCode") and imports all rows or the selected
// ones. The opener takes the rows from the window's grid; the window stays
// open, so one list can be imported in portions.
#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace Flex { class FlexGrid; }

class dlgImpData : public QDialog {
    Q_OBJECT
public:
    explicit dlgImpData(QWidget* parent = nullptr);

    // The opener, its grid, the grid type, the table, the owner's id and the
    // field the chosen column stands for.
    void InitEx(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lngObjID,
                const QString& strFieldName);
    // Reads the file into the grid: the first row names the columns. False,
    // with a message, when the file cannot be read or holds no rows.
    bool LoadFile(const QString& file);
    // Asks for the file and loads it.
    void cmdFile_Click();
    // The checks of data, selection and column, then the hand-over.
    void cmdImport_Click();
    // The grid column the field is matched to, -1 when none.
    int MatchedColumn() const;

    QLineEdit* txtFile = nullptr;
    QToolButton* cmdFile = nullptr;
    Flex::FlexGrid* grdData = nullptr;
    QLabel* lblField = nullptr;
    QComboBox* cmbColumn = nullptr;
    QRadioButton* optRows[2] = {nullptr, nullptr};  // "全部行", "选定行"
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

    QString mstrFieldName, mstrTable;
    int mlngGridType = 0, mlngObjID = 0;

private:
    void matchColumn();
    QPointer<QWidget> mfrmOpener;
    QPointer<QObject> mgrdTarget;
};

namespace DataImportWindows {
// The open import window, or none.
dlgImpData* OpenWindow();
// Registers the window with the dispatcher.
void Register();
}  // namespace DataImportWindows
