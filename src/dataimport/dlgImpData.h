#pragma once
// The import window (导入记录): rows of a workbook, a database file or a
// comma-separated text file are read into its grid, the user picks in the
// grid's mapping row which field each column feeds, and the import hands
// all or the selected rows to the writer of the opener's kind:
//   Init mode 0, records of a list's table (under a chosen group);
//   Init mode 2, property rows of one master record;
//   InitEx (mode 1), lines into the opener's goods grid, or, with a field
//   name, the rows to the opener's code-list import;
//   InitTree, entries of a category tree.
// The window stays open after an import; Cancel hides it with its file and
// mapping, Exit closes it and keeps the settings.
#include "dataimport/SourceGrid.h"
#include "dataimport/SourceReader.h"
#include "lookups/clsCalcParm.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolBar;
namespace Flex { class FlexGrid; }

class dlgImpData : public QDialog {
    Q_OBJECT
public:
    explicit dlgImpData(QWidget* parent = nullptr);
    ~dlgImpData() override;

    // Set-up for records (lImpType 0) or property rows (lImpType 2).
    void Init(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup, const QString& strTable,
              QObject* grid, const QString& strCaption, int lImpType);
    QString GetCaption() const { return mstrCaption; }
    // Set-up for lines into a grid; a field name sends the rows to the
    // opener's code-list import instead.
    void InitEx(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lObjID,
                const QString& strField);
    // Set-up for the entries of a category tree (the tree itself is not used).
    void InitTree(QWidget* frmP, QObject* tree, int lngGridType, const QString& strTable);

    // The sheet or table of the file in txtFile, its column names in rows 0
    // and 1. False, with a message and an empty grid, when it cannot be read.
    bool FillTable(const QString& sTable);
    // Sheet iSheetNumber of the workbook strFile as the spreadsheet shows it.
    bool FillTableEx(int iSheetNumber, const QString& strFile);

    // The window's commands.
    void cmdBrow_Click();
    void cmdBrowEx_Click() { LoadSource(1); }
    void LoadSource(int lReload);
    void tbrTop_ButtonClick(const QString& key);
    void StartImport();
    void CancelImport();

    bool ImportEnabled() const;
    DataImport::SourceKind SourceKind() const;

    int ModalResult = 2;
    bool mbInseting = false;

    QToolBar* tbrTop = nullptr;
    QRadioButton* optDbType[3] = {};
    QRadioButton* optRang[2] = {};
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdBrow = nullptr;
    QComboBox* cmbSheet = nullptr;
    QSpinBox* spnHeading = nullptr;  // the row of the file that holds the headings
    QPushButton* cmdBrowEx = nullptr;
    QComboBox* cmbGroup = nullptr;
    QCheckBox* chkCheck = nullptr;
    QCheckBox* chkCheckName = nullptr;
    QCheckBox* chkCodeAuto = nullptr;
    QCheckBox* chkDftDate = nullptr;
    QCheckBox* chkImpCol = nullptr;
    QCheckBox* chkImpRowPos = nullptr;
    QCheckBox* chkAutoGroup = nullptr;
    Flex::FlexGrid* grdTbl = nullptr;

    // The state a set-up fills; every set-up starts from a clean one.
    int mlImpType = 0;
    int mlTreeMode = 0;
    int mlngGridType = 0;
    QString mstrTable, mstrTableGroup, mstrCaption, mstrField, mstrTableEx;
    int mlngParentID = 0, mlngGroupID = 0, mlngObjID = 0;
    QString mstrComboList;
    CalcParmDict mdicDisp;
    DataImport::ShownHeadings mShownHeadings;
    int mlchkCheck = 0, mlchkCheckName = 0, mlchkCodeAuto = 0, mlchkDftDate = 0, mlchkImpCol = 0, mlchkImpRowPos = 0,
        mlchkAutoGroup = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void readSettings();
    // Forgets every earlier set-up: mode, tree flag, field, caption, target.
    void startSetup();
    void saveSettings();
    // Steps every set-up ends with: the group box, caption, shown options.
    void finishSetup(QWidget* frmP, bool withEmptyChoice);
    void loadGroups();
    void setImportEnabled(bool on);
    void refuseSource(const QString& path, const QString& why);
    void showTables();
    void cmbSheet_Click();
    // The rows read (mRows) shown with their headings from the file's row
    // heading (from 0), the columns matched anew.
    void showRows(int heading);
    // The rows to import selected; false, with the message, when none are.
    bool chooseRows();
    void handOver();
    void handOverLines();

    QAction* actImport = nullptr;
    QPointer<QWidget> mfrmParent;
    QPointer<QObject> mgrdTarget;
    bool mHadParent = false;
    bool mPlaced = false;
    std::unique_ptr<DataImport::SourceReader> mSource;
    DataImport::TextRows mRows;
};

namespace DataImportWindows {
// The open import window, or none.
dlgImpData* OpenWindow();
// Registers the window with the dispatcher for its three set-ups.
void Register();
}  // namespace DataImportWindows
