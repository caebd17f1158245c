#pragma once
// The system options dialog: workstation settings, the business parameters
// of the open account set and the connection section of "SysInfo.ini" on
// pages chosen from a tree. Only administrators may open it.
#include <QDialog>
#include <QHash>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace Flex {
class FlexGrid;
}

class dlgSysSet : public QDialog {
    Q_OBJECT
public:
    explicit dlgSysSet(QWidget* parent = nullptr);

    // The page to open on: a non-empty key is remembered at once as SysKey.
    void Init(const QString& strKey);
    // The page key without remembering it.
    void SetParm(int bShowNav, const QString& strKey);
    // Fills every option; false (after the message) when the user is no
    // administrator, and the dialog must not be shown.
    bool Load();
    QString CurrentKey() const { return mstrCurSysKey; }

    // Writes the connection keys, the settings and the parameters, then
    // reads them back; the dialog stays open.
    void cmdApply_Click();

protected:
    void done(int result) override;

private:
    QWidget* BuildSalesPage();
    QWidget* BuildFilePage();
    QWidget* BuildColorPage();
    QWidget* BuildOperationPage();
    QWidget* BuildVersionPage();
    QWidget* BuildHiddenOptionsPage();
    QWidget* BuildPrintPage();
    void BuildTree();
    void ShowPage(QTreeWidgetItem* node);
    void InitSetting();
    void LoadFolders();
    void LoadConsumptionLists();
    void LoadPrinters();
    void LoadPosPrinter();
    void BrowseFolder(int row);
    void PickColor(int row, int col);
    void SetBackColor();
    void ResetColors();
    void TestConnection();
    // Server, user and password as they will be saved.
    QStringList ConnectionTyped() const;
    void SaveDBSet();
    void SaveSysSetting();
    void SaveParmSet();
    void SavePrinters();

    QCheckBox* Check(const char* name, const QString& caption, QWidget* page);
    QLineEdit* Edit(const char* name, QWidget* page);
    QCheckBox* box(const char* name) const;
    QLineEdit* edit(const char* name) const;

    QString mstrCurSysKey;
    QStringList failedTest_;  // the connection typed when its test failed last
    QTreeWidget* treeNavigate = nullptr;
    QLabel* lblCaption = nullptr;
    QStackedWidget* TabMain = nullptr;
    QHash<QString, int> pageOfKey_;
    QButtonGroup* optGoodsPriceCalcType = nullptr;
    QButtonGroup* optEnter = nullptr;
    QButtonGroup* optImgSaveMode = nullptr;
    QButtonGroup* optVersion = nullptr;
    QComboBox* cmbBarCodeMode = nullptr;
    QComboBox* cmbCK = nullptr;
    QComboBox* cmbDept = nullptr;
    QComboBox* cmbDftPriceType = nullptr;
    QComboBox* cmbImgPath = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QComboBox* cmbPrint[2] = {};
    QComboBox* cmbPosPrinter = nullptr;  // the till's receipt printer (PosPrinter)
    Flex::FlexGrid* grdFilePath = nullptr;
    Flex::FlexGrid* grdColor = nullptr;
    Flex::FlexGrid* grdPrint = nullptr;
    QWidget* fraConnect = nullptr;
    QWidget* fraPrintByType = nullptr;
};
