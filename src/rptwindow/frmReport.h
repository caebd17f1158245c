#pragma once
// The report window 报表统计: the report catalogue as a tree at the left, the
// chosen report's condition panel, option boxes and condition fields above,
// its result grid (and chart page) below. One window object serves the whole
// run; the openers store its starting report and mode through the small
// set-up calls and show it. Its member functions are spread by job:
// frmReport.cpp builds, loads, lays out and closes the window,
// ReportTree.cpp the catalogue tree, ReportDefinition.cpp loads a report's
// row (InitAnlyInfo), ReportFields.cpp the condition fields and the pickers'
// hand-backs, ReportRun.cpp running a report.
#include "bills/clsMtl.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class ControlItem;
class ControlItems;
class ImageCombo;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class TreeNode;
class TreeView;
class UpDown;
namespace Flex { class FlexGrid; }

class frmReport : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanels = 7;

    explicit frmReport(QWidget* parent = nullptr);
    ~frmReport() override;

    // Set-up: they only store values; the window applies them when it loads.
    void Init(int lAnlyType, const QString& strTablName, const QString& strRptIndex, bool bShowNav);
    void SetRemindFlag() { mRemindFlag = 1; }
    void SetClickSql() { mClickSql = 1; }
    void SetParm(int lngShowDebug) { mShowDebug = lngShowDebug; }
    void SetCaption(const QString& strCaption) { mCaption = strCaption; }
    // The moment the condition panels' defaults are taken at (tests fix it).
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    // Loads the window (settings, panels, tree, the report to select); true
    // once it was loaded, false while it is open already.
    bool Form_Load();
    bool IsLoaded() const { return mFormLoaded; }

    // The catalogue tree (ReportTree.cpp).
    void LoadCatalogue();
    void treeGroup_Expand(TreeNode* node);
    void treeGroup_NodeClick(TreeNode* node);

    // A report's row into the window (ReportDefinition.cpp).
    void InitAnlyInfo(int lngAnlyID, bool bShowSqlCon);
    void SetPanelDefaults();

    // Running the report of the id with the window's conditions (ReportRun.cpp).
    void LoadRsToGrid(int lngAnlyID);

    // The condition fields' events and the pickers' hand-backs (ReportFields.cpp).
    void mCtrlItems_KeyPress(ControlItem* item, int& keyAscii);
    void mCtrlItems_Click(ControlItem* item);
    void mCtrlItems_GotFocus(ControlItem* item);
    Q_INVOKABLE void SetMtl(const clsMtl& tMtl);
    Q_INVOKABLE void SetControlText(const QString& sCode, const QString& sText, int lID);
    void txtSql_Validate();
    void UpDownYear_Change(int index);

    // The window's variables.
    int mAnlyType = 0, mGridType = 0, mSqlConType = -1, mBuildType = 0, mIsTip = 0;
    int mShowXJ = 0, mShowZJ = 0, mShowZero = 0, mQMShowZero = 0, mUnitHB = 0, mShowSizeColor = 0;
    int mShowPiHao = 0, mNotShowDel = 0, mMegre = 0, mSqlLike = 1, mShowUnExec = 0, mShowDebug = 0;
    int mTipDays = 30, mRemindFlag = 0, mClickSql = 0, mShowHideRpt = 0;
    int mPaged = 0, mPageSize = 600, mPageCount = 0, mPageNo = 1;
    bool mShowNav = true, mAnlyLoaded = false, mFormLoaded = false;
    QString mRptFileName, mSqlQuery, mTablName = QStringLiteral("AnlyList"), mChartType = QStringLiteral("0");
    QString mRptGroupName, mDateCode, mGroupCode, mRptIndex, mAnlyName, mCaption = QStringLiteral("报表统计");
    QString mFocusTable, mDayTimeStart = QStringLiteral("00:00:00"), mTblName, mPickField;
    RecordsetPtr mRsRpt, mRsPrintHead;
    std::unique_ptr<ControlItems> mCtrlItems;

    // Controls.
    QSplitter *elcMain = nullptr, *elcColumns = nullptr;  // rows 1 and 2; the tree and the result
    QWidget *elcTop = nullptr, *elcSqlCont = nullptr, *frameSQLCon = nullptr, *frameShow = nullptr, *elcLeft = nullptr;
    std::array<QWidget*, kPanels> frameSql{};
    std::array<QDateTimeEdit*, kPanels> dtpStart{}, dtpEnd{};
    std::array<QLabel*, kPanels> lblStart{};
    std::array<QLineEdit*, kPanels> txtYear{};
    std::array<UpDown*, kPanels> UpDownYear{};
    std::array<QComboBox*, kPanels> cmbPeriod{};
    QToolBar *tbrTop = nullptr, *tbrPage = nullptr;
    QComboBox* cmbFile = nullptr;
    QCheckBox *chkShowXJ = nullptr, *chkShowZJ = nullptr, *chkShowZero = nullptr, *chkQMShowZero = nullptr;
    QCheckBox *chkUnitHB = nullptr, *chkShowSizeColor = nullptr, *chkShowPiHao = nullptr, *chkNotShowDel = nullptr;
    QCheckBox *chkMegre = nullptr, *chkShowUnExec = nullptr, *chkSqlLike = nullptr, *chkHideBF = nullptr;
    QCheckBox* chkShowRemind = nullptr;
    QPlainTextEdit* txtSql = nullptr;
    TreeView* treeGroup = nullptr;
    QTabWidget* tabRpt = nullptr;
    QWidget* msChartRpt = nullptr;
    Flex::FlexGrid* grdPage = nullptr;
    QLineEdit* txtPageSize = nullptr;
    QLabel* lblPageInfo = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildPanels();
    void buildOptions();
    void buildResult();
    void arrangeOptions();
    void connectFields();
    void openPicker(const ControlItem& item);
    void limitGroupTree(ImageCombo& tree, const QString& table);
    void readSettings();
    void saveSettings();
    void applyLayout();
    void collapseTabs(bool collapsed);
    void showPageBar(bool shown);
    void saveTemplatePosition();
    void chooseTemplate();
    void writeTotalsFlag(const char* column, int value);
    void showGridColumns(const QStringList& keys, bool shown);
    // A tree node's report id, or 0 for none.
    static int reportIdOf(const TreeNode* node);

    std::function<QDateTime()> now_;
    QList<QCheckBox*> optionBoxes_;
};
