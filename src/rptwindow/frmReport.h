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
#include "lookups/Dictionary.h"
#include "platform/db/Recordset.h"
#include "rptwindow/ReportPages.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ReportSql { struct StoredQuery; }
class ControlItem;
class QAction;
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
namespace ReportCatalogue { class Catalogue; }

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
    // The page buttons ("First", "Pre", "Next", "Last") and the page size box.
    void tbrPage_ButtonClick(const QString& key);
    void txtPageSize_Change();
    // The top toolbar's buttons and the entries of its drop-down buttons, by
    // key (ReportCommands.cpp).
    void tbrTop_ButtonClick(const QString& key);
    void tbrTop_ButtonMenuClick(const QString& key);
    // Printing through the report's template (ReportPrint.cpp): view type 0
    // previews, 1 opens the designer; with the chart page shown the chart
    // prints at once.
    void ProcPrintPreview(int& viewType);
    void PrintChart();
    QString GetRptFilePath();
    QString GetRptFolder();
    // The pop-up menus (0: the result grid's, 1: the tree's) and their
    // commands, the bill behind a result row, the executed quantities of
    // the orders of a result (ReportPopup.cpp).
    struct PopupEntry {
        int id;
        QString caption;
        bool separatorAbove;
    };
    std::vector<PopupEntry> PopupEntries(int menuKind) const;
    void ShowPopupMenu(int& menuKind);
    void ExecuteCommand(int id);
    void ProcSeeOrder();
    void grdPage_BeforeEdit(int row, int col, bool& cancel);
    void ReClacAmountExec(const RecordsetPtr& rs);
    // The conditions and the statement of the current report, from the
    // window's panel and fields (ReportSql.h builds them).
    QString BuildConditionSql();
    QString GetFieldCondition() const;
    QString tradeCondition() const;
    QString GetProjectName() const;
    QString BuildQuerySql();
    ReportSql::StoredQuery storedQuery();
    // One pie of the result's SumCount per Name (ReportChart.cpp).
    void LoadCharToGrid(QWidget* chart, Recordset* rs);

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
    std::shared_ptr<QVariantMap> mDictAnlyValue;
    bool mShowNav = true, mAnlyLoaded = false, mFormLoaded = false;
    QString mRptFileName, mSqlQuery, mTablName = QStringLiteral("AnlyList"), mChartType = QStringLiteral("0");
    QString mRptGroupName, mDateCode, mGroupCode, mRptIndex, mAnlyName, mCaption = QStringLiteral("报表统计");
    QString mFocusTable, mDayTimeStart = QStringLiteral("00:00:00"), mTblName, mPickField;
    RecordsetPtr mRsRpt, mRsPrintHead;
    // A stored-query report's result, read from the database a page at a
    // time; mRsRpt then holds the page shown.
    ReportPages mPages;
    // The rows of the last run: the whole result, for a print or a command
    // over all of them (read again when the report is paged in the database).
    RecordsetPtr WholeResult();
    std::string failedQuery(const QString& engineText);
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
    // Over the grid of a stock or bank report run by a user kept to some
    // customers or suppliers: its figures count every party's bills.
    QLabel* lblWholeShop = nullptr;
    static inline const QString kWholeShopNote =
        QStringLiteral("本表的数量和金额为全店合计，含您无权查看的往来单位的单据");

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuEntry {
        const char* caption;
        const char* key;
    };
    // A toolbar button of the key; with entries, a drop-down button whose
    // menu entries answer through tbrTop_ButtonMenuClick.
    QAction* addTopButton(const QString& key, const QString& caption, const std::vector<MenuEntry>& entries);
    void buildControls();
    void buildPanels();
    void buildOptions();
    void buildResult();
    void arrangeOptions();
    void connectFields();
    // True when the button is the report's own (user lists, group trees).
    bool openPicker(const ControlItem& item);
    void limitGroupTree(ImageCombo& tree, const QString& table);
    bool loadReportList(ControlItem& field);
    // The group table of a group field of this report: a line's customer or
    // supplier groups, or for "GroupID" the grid type's own groups, the
    // goods groups in the reports of goods and bills.
    QString groupTableOf(const QString& key) const;
    // Fills a group field's tree once with the groups the user may see.
    void loadGroupTree(ControlItem& field);
    void readSettings();
    void saveSettings();
    void applyLayout();
    // The report the reminder window opens on.
    int firstReminder(int wanted);
    // Runs a report that opens on its rows, its plans' states brought to today first.
    void runOnOpening();
    // Counts the catalogue's reminders and marks those with rows "[*]".
    void refreshReminderMarks();
    void collapseTabs(bool collapsed);
    void showPageBar(bool shown);
    // The analysis of the grid type; true when it left a query to open.
    bool runComputed(QString& query);
    // The current report runs as soon as it is opened (its dispatch row or
    // ReportOptions::OpensOnRows).
    bool opensOnRows() const;
    bool loadResult(bool subtotals, bool total);
    bool loadDatabasePage(bool subtotals, bool total, int mergeMode);
    int recordCount() const;
    void writePageCaption();
    void tellIfEmpty();
    void saveTemplatePosition();
    // Leaves the current report (its column widths and template kept) for the report of the id.
    void setUpReport(int id);
    Dictionary<QString> printVariables(const QString& begin, const QDateTime& end) const;
    RecordsetPtr printHeader(const QString& begin, const QDateTime& end) const;
    void executePlan(const QString& planTable);
    // Command 9: a picking bill of the usage report's rows, opened.
    void makePickingBill();
    void hideCheckedReports();
    void toggleHiddenReports();
    bool groupNodeSelected() const;
    void runSelectedReport();
    QTime dayStartTime() const;
    void setDayStart();
    void setTipDays();
    void chooseTemplate();
    void writeTotalsFlag(const char* column, int value);
    void showGridColumns(const QStringList& keys, bool shown);
    // A check box's value, 0 or 1 (0 for none).
    static int checked(const QCheckBox* b);
    // A tree node's report id, or 0 for none.
    static int reportIdOf(const TreeNode* node);

    std::function<QDateTime()> now_;
    std::unique_ptr<ReportCatalogue::Catalogue> catalogue_;
    QList<QCheckBox*> optionBoxes_;
};
