#pragma once
// The report window: a template opened, filled from the caller's
// recordsets or grid and the named values, and previewed page by page with
// print, PDF and workbook buttons; or printed at once (the window closes a
// second later), or exported to a workbook. Its design tab edits the
// template itself.
#include "lookups/Dictionary.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportLayout.h"

#include <QDialog>
#include <QImage>
#include <QTemporaryFile>
#include <memory>

class QCheckBox;
class QComboBox;
class QLayout;
class QLabel;
class QTabBar;
class QTimer;
class QToolBar;
namespace Flex { class FlexGrid; }
namespace Report {
class ReportControl;
class ReportView;
}

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;
    static QString WindowName() { return QStringLiteral("frmPreview"); }

    // View type 0 previews and prints, 1 designs. The connection text names
    // the data source for the log only: the rows come in the recordsets.
    // Clears the loaded, edited, picture, direct print and export flags; the
    // extra detail parts, the values, the title and the grid stay.
    void Init(int lPriViewType, const QString& sFileName, const QString& sDBSource, RecordsetPtr rs,
              RecordsetPtr rsSub);
    void SetDirectToPrint(int lDirectToPrint) { mlDirectToPrint = lDirectToPrint; }
    void SetExportExcel(int lngExportExcel, const QString& strExcelFile);
    // The printer for printing; empty for none wished (the print dialog
    // starts on the one used last, else the default). The machine's default
    // printer is never changed.
    void SetPrinterName(const QString& name);
    QString PrinterName() const { return mstrPrinter; }  // empty: none wished
    // The print job's name ("销售出库单 XS20261205001"); the report's name
    // (its title, else its template's) when none is given.
    void SetDocumentName(const QString& name) { mstrDocument = name; }
    QString DocumentName() const;
    // The named values (keys as the cells name them), the title and the grid
    // a grid template copies; a caller without a grid passes null.
    void SetParms(const Dictionary<QString>& dicParms, const QString& strTitle, const Flex::FlexGrid* grid);
    // One value under its lower-cased key, replacing one there.
    void AddParm(const QString& sKey, const QString& sValue);
    const Dictionary<QString>& Parms() const { return mdicParms; }
    void SetFileName(const QString& sFileName) { mstrFileName = sFileName; }
    // The second and third detail parts (either may be null). Our templates
    // have one detail band: a part's first row reaches the template through
    // the variables "Sub2_" / "Sub3_" + column, its row count as "Sub2_Count"
    // / "Sub3_Count".
    void SetDataRSSub(RecordsetPtr rsSub2, RecordsetPtr rsSub3);
    // Prints the picture instead of data.
    void SetPrintPicture(const QImage& picture);
    // Bind straight to the sheet, whatever the template says.
    void SetRecordset(Recordset* rs);
    void SetMainSubRecordSet(Recordset* rsMain, Recordset* rsSub);
    // The company variables ("l_" + lower-cased Sys_Info code -> its name)
    // and the choice list "无|name|name...". A duplicate code raises.
    void InitSys_Info();
    const Dictionary<QString>& SysInfo() const { return mdicSysInfo; }
    const QString& SysInfoList() const { return mstrSysInfoList; }

    enum class Outcome { Failed, Previewed, Printed, Exported };
    // The load: opens the template and fills it; then prints, exports or
    // shows the window modally as set. Failed when the template cannot be
    // read or the print or export did not go through (told to the user).
    Outcome Run();

    // Opens a template in view type lOpentype (-1: the current tab) and builds its view.
    bool OpenRptFile(const QString& sFileName, int lOpentype);
    // Builds the view: the unfilled template to design, or the filled one.
    void PrintPreviewEx(int lOpentype);
    // The detail blocks of the template (SubReports.h): the list in cell
    // (2, 2) against the head's record, the marked rows from the extra parts.
    void BuildSubRptList();
    void BuildSubRptOtherList();
    // The picture cells of the laid-out pages (RptPictures.h).
    void LoadRptPictures(Report::Page& page, const Report::PageSet& whole, int index);
    // The toolbars and caption of a view type.
    void AdjustRptChange(int lPriViewType);

    // The filled pages, for tests and the buttons.
    const Report::PageSet& Pages() const;
    bool SavePdf(const QString& file);
    bool SavePictures(const QString& fileStem);  // stem + "-1.png", "-2.png", ...
    bool SaveWorkbook(const QString& file);
    // 打印 through the print dialog; a direct print without a question
    // where the printer is known. False when cancelled or failed (told).
    bool Print();

    // The designer (PreviewDesigner.cpp): a button or menu entry by its key.
    void tbToolBar_ButtonClick(const QString& key);
    // A border part (0 ... 10) drawn (DrawLine) or cleared (ClearCellBorder).
    void tbToolBar_ButtonMenuClick(const QString& buttonKey, int part);
    void tbRptEx_ButtonClick(const QString& key);
    void tbToolBarEx_ButtonMenuClick(const QString& key);
    // The panes (PreviewPanes.cpp): filled for a cell, shown for a tab.
    void LoadPropField(int row, int col);
    void LoadPropDisp(int tab);
    // Leaving a tab: the designer's changes saved or dropped on the user's word.
    void tabRpt_Switch(int oldTab, int newTab);

    Report::ReportControl* ExcelRpt = nullptr;
    QTabBar* tabRpt = nullptr;
    QToolBar* tbrTop = nullptr;
    QToolBar* tbToolBar = nullptr;    // file, print, font and lines
    QToolBar* tbRptEx = nullptr;      // cells
    QToolBar* tbToolBarEx = nullptr;  // page layout, functions, pictures and codes
    QComboBox* cmbPrinter = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QComboBox* cmbLineStyle = nullptr;
    QCheckBox* chkMainSub = nullptr;
    QWidget* elcProp = nullptr;  // the panes beside the sheet
    Flex::FlexGrid* grdProp = nullptr;
    Flex::FlexGrid* grdPropEx = nullptr;
    QLabel* lblStatus = nullptr;  // where a saved PDF went
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void load();
    void addMenuAndFonts();
    bool openTemplate(const QString& file);
    bool buildRptData();
    void printPicture();
    void directPrintAndExport();
    void endBusy();
    void buttonClick(const QString& key);
    void buildDesignBars(QLayout* layout);
    void buildPanes();
    void cellSelected(int row, int col);
    void tabChanged(int tab);
    void mainSubClicked();
    void fontNameChosen();
    void fontSizeChosen();
    void saveDesign();
    void saveDesignAs();
    void openDesign();
    // The design as it stands filled and shown in a print-preview window, or printed.
    void previewDesign(bool print);
    void pageSetup();
    void chooseImage();
    // Refills the designer and selects the range again.
    void redrawDesign();
    void paneEdited(Flex::FlexGrid& grid, int row, QString& text);
    // Leaving the designer with changes: saved, or dropped for the template
    // as opened. False when the user cancels.
    bool keepOrDropDesign(bool mayCancel);
    // True for a user who may write template files; refused with a message otherwise.
    static bool mayWriteTemplates();
    bool saveTemplate();
    QString sheetName() const;

    int mlPriViewType = 0, mlDirectToPrint = 0, mlngExportExcel = 0, mlLoaded = 0;
    bool mbEdited = false, mbPrintPicture = false;
    QString mstrFileName, msDBSource, mstrExcelFile, mstrTitle, mstrPrinter, mstrDocument, mstrSysInfoList;
    RecordsetPtr mrsMain, mrsSub, mrsSub2, mrsSub3;
    Dictionary<QString> mdicParms, mdicSysInfo;
    const Flex::FlexGrid* mgrdSource = nullptr;
    QImage mpicChart;
    std::unique_ptr<QTemporaryFile> mChartFile;  // the chart's picture as the page draws it
    QByteArray mvRptBuf;  // the template as opened, unfilled
    Outcome outcome_ = Outcome::Previewed;
    bool opened_ = false, closing_ = false, menuMade_ = false;
    int currentTab_ = 0;
    bool busy_ = false;  // the wait cursor is shown
};
