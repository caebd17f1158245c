// The report window's open and build: the template read, the data placed,
// the values written, the view shown; then the direct print or the export.
#include "report/frmPreview.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/office/XlsxFile.h"
#include "platform/os/Shell.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "report/ReportRows.h"
#include "report/SubReports.h"
#include "report/TemplateFill.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolBar>

namespace {

// A workbook as a template: its first sheet's texts, shown as they are.
std::optional<Report::Template> WorkbookTemplate(const QString& file, QString* error) {
    // A file that cannot be read and a workbook without sheets both give an empty result, which
    // openTemplate reports as a failed open.
    const std::optional<Office::Workbook> book = Office::ReadXlsx(file, error);
    if (!book || book->sheets.empty()) return std::nullopt;
    const Office::Worksheet& ws = book->sheets.front();
    Report::Template tpl;
    // Starting at 1 gives an empty worksheet one column. The widest row then sets the count, even
    // where the file lists fewer column widths.
    int cols = 1;
    for (const Office::Row& row : ws.rows) cols = std::max(cols, row.size());
    // Widths come in twips, 1440 to the inch, and the template wants millimetres: 720 twips become
    // 720 * 25.4 / 1440 = 12.7. A column with no width, or with a width of 0, gets 20 mm.
    for (int c = 0; c < cols; ++c)
        tpl.columns.push_back(c < int(ws.colWidthsTwips.size()) && ws.colWidthsTwips[size_t(c)] > 0
                                  ? ws.colWidthsTwips[size_t(c)] * 25.4 / 1440
                                  : 20);
    Report::Band band{Report::BandKind::Header, {}};
    for (const Office::Row& row : ws.rows) {
        Report::RowDef def;
        for (const auto& [col, cell] : row.Cells()) {
            Report::CellDef c;
            c.col = col;
            c.text = cell.value.toString();
            c.bold = cell.bold;
            c.literal = true;
            def.cells.push_back(c);
        }
        // A row without cells is added too, so the rows below it keep their numbers.
        band.rows.push_back(def);
    }
    tpl.bands.push_back(band);
    return tpl;
}

}  // namespace

// Shows the bars of one mode and hides those of the other: 0 is the preview and 1 the design. Any
// other value leaves the window as it is.
void frmPreview::AdjustRptChange(int lPriViewType) {
    if (lPriViewType != 0 && lPriViewType != 1) return;
    const bool design = lPriViewType == 1;
    for (QToolBar* bar : {tbToolBar, tbRptEx, tbToolBarEx}) bar->setVisible(design);
    // Printing and the files are the preview's.
    tbrTop->setVisible(!design);
    // A preview keeps the caller's title.
    setWindowTitle(design                ? QStringLiteral("报表设计")
                   : mstrTitle.isEmpty() ? QStringLiteral("报表预览")
                                         : mstrTitle);
}

// Loads a template by its file extension, compared in upper case so that .tab and .TAB are the
// same. True also comes back for an extension that is not handled; the sheet and mstrFileName then
// stay unchanged, so true does not prove that something was loaded.
bool frmPreview::openTemplate(const QString& file) {
    const QString ext = QFileInfo(file).suffix().toUpper();
    QString error;
    std::optional<Report::Template> tpl;
    if (ext == QLatin1String("TAB")) tpl = Report::LoadTemplate(file, &error);
    else if (ext == QLatin1String("XLS") || ext == QLatin1String("XLSX")) tpl = WorkbookTemplate(file, &error);
    else return true;  // nothing to open: the sheet as it is
    if (!tpl) {
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("OpenRptFile"), QString::number(tabRpt->currentIndex()),
                             QStringLiteral("打开报表文件出错!") + u' ' + file + u' ' + error);
        endBusy();
        Ui::MsgBox(QStringLiteral("打开报表文件出错!") + QStringLiteral("\r") + file + QStringLiteral("\r") + error,
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // The sheet and the file name change only after a successful read. A failed open therefore
    // leaves the earlier report and its name together.
    ExcelRpt->sheet().Load(*tpl);
    mstrFileName = file;
    return true;
}

// Opens a report in preview (0) or design (1), with -1 standing for the tab that is current. The
// steps depend on their order: the template is loaded, its bytes are kept in mvRptBuf,
// PrintPreviewEx builds from those bytes, and the direct print or export comes last because it
// works on the built sheet.
bool frmPreview::OpenRptFile(const QString& sFileName, int lOpentype) {
    if (lOpentype == -1) lOpentype = tabRpt->currentIndex();
    // The bars are set before the name is checked, so they follow the mode even when no file is
    // opened.
    AdjustRptChange(lOpentype);
    if (sFileName.isEmpty()) return false;
    if (!QFileInfo::exists(sFileName)) {
        endBusy();
        Ui::MsgBox(QStringLiteral("报表文件") + sFileName + QStringLiteral("不存在!\r请拷贝相应的文件拷贝到报表格式目录下"),
                   Ui::Buttons::Ok, Ui::Icon::Information);
        return false;
    }
    if (!openTemplate(sFileName)) return false;
    opened_ = true;
    Report::Sheet& sheet = ExcelRpt->sheet();
    // The check box mirrors the user value of cell (1, 1), which mainSubClicked writes. Setting it
    // from code does not emit clicked, so opening a report neither shows that warning nor marks
    // the report as edited.
    chkMainSub->setChecked(sheet.GetCellUserValue(1, 1) == mdlRpt::kRoadMainSub);
    // The template is never written back on opening: only the designer saves it.
    mvRptBuf = sheet.SaveToBuffer();
    {
        // With the signals of tabRpt blocked, nothing reacts to this change of tab, so currentTab_
        // has to be brought into line by hand.
        const QSignalBlocker quiet(tabRpt);
        tabRpt->setCurrentIndex(lOpentype == 1 ? 1 : 0);
        currentTab_ = tabRpt->currentIndex();
    }
    PrintPreviewEx(lOpentype);
    LoadPropDisp(lOpentype);
    directPrintAndExport();
    return true;
}

// Brings the sheet into the design state or the preview state, in both cases from mvRptBuf. Mode 1
// puts the bare template back and leaves; mode 0 fills it with data. previewDesign relies on this
// by exchanging the buffer before the call.
void frmPreview::PrintPreviewEx(int lOpentype) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    try {
        if (lOpentype == 1) {
            sheet.LoadFromBuffer(mvRptBuf);
            ExcelRpt->DesignMode(true);
            return;
        }
        if (lOpentype != 0) return;
        if (mbPrintPicture) return printPicture();
        // Override cursors form a stack, so this one needs exactly one restore: after the build,
        // or in the handler when the build throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Every build starts from the template as opened: the sub-reports and
        // values of a build before are not expanded twice.
        if (!mvRptBuf.isEmpty()) sheet.LoadFromBuffer(mvRptBuf);
        if (buildRptData()) {
            // The order counts: the data and variables are in place before the user values are
            // worked out and the sub-reports added, and the recalculation comes last so that the
            // formulas see the finished sheet.
            mdlRpt::CalcRptUserValue(sheet, mdicParms);
            BuildSubRptList();
            BuildSubRptOtherList();
            Ui::ProgressScope loading(QStringLiteral("正在加载报表数据，请稍侯！"));
            loading.Set(30, 100);
            sheet.ReCalculate();
            loading.Set(100, 100);
        }
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("PrintPreviewEx"), mstrFileName, e);
    }
    // Reached after a failed build as well, so the window leaves design mode and shows whatever
    // the sheet holds by then.
    ExcelRpt->DesignMode(false);
}

// Places the data by the road the template asks for, then hands over the parameters as variables.
// A grid template without a source grid gets no rows, but it still gets the variables.
bool frmPreview::buildRptData() {
    Report::Sheet& sheet = ExcelRpt->sheet();
    switch (mdlRpt::RoadOf(sheet)) {
    case mdlRpt::DataRoad::None: break;
    case mdlRpt::DataRoad::Grid:
        if (mgrdSource) mdlRpt::BuildRptDataFromGrid(sheet, *mgrdSource, mstrTitle, mdicParms);
        break;
    default: mdlRpt::BindRecordsets(sheet, mrsMain.get(), mrsSub.get()); break;
    }
    Report::ReportData& data = sheet.Data();
    // This must follow the grid import, which stores the window title in mdicParms under rpttitle;
    // run earlier, the loop would miss that title.
    for (const auto& [key, value] : mdicParms) data.SetVariable(key, value);
    // The two further recordsets are optional, and a missing one is skipped. The prefixes keep
    // their variables apart, so that equal field names in both do not collide.
    for (const auto& [part, prefix] : {std::pair{mrsSub2.get(), "Sub2_"}, std::pair{mrsSub3.get(), "Sub3_"}})
        if (part) mdlRpt::AddPartVariables(data, *part, QString::fromLatin1(prefix));
    return true;
}

void frmPreview::BuildSubRptList() {
    mdlRpt::BuildSubRptList(ExcelRpt->sheet(), gDbSys.get(), gDbAdo.get(), mrsMain.get());
}

void frmPreview::BuildSubRptOtherList() { mdlRpt::BuildSubRptOtherList(ExcelRpt->sheet(), mrsSub2.get(), mrsSub3.get()); }

void frmPreview::printPicture() {
    // The page draws the picture from a file: one of the temp folder that
    // lives as long as the window, replaced at every picture print and
    // removed with the window, so that nothing is left in the output folder.
    mChartFile = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("ostrel-chart-XXXXXX.png")));
    const bool saved = mChartFile->open() && mpicChart.save(mChartFile.get(), "PNG");
    // Closing writes out what is still buffered, while the file itself stays on disk until the
    // QTemporaryFile object is destroyed. The name is read after open, because the placeholder in
    // the template is filled in only then.
    mChartFile->close();
    const QString file = mChartFile->fileName();
    if (!saved) {
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("PrintPicture"), file, QStringLiteral("the picture was not saved"));
        return;
    }
    // A sheet of 25 rows and 2 columns with the picture over all but the first of each.
    Report::Sheet& sheet = ExcelRpt->sheet();
    Report::Template tpl;
    tpl.page = sheet.PageSettings();
    const QRectF body = tpl.page.Body();
    // The first column is a 5 mm margin and the second takes the rest, so a body 190 mm wide gives
    // 5 and 185.
    tpl.columns = {5, body.width() - 5};
    // One millimetre of the body height is left over, which keeps the 25 rows within one page: a
    // body of 276 mm gives rows of 11 mm, 275 in all.
    Report::Band band{Report::BandKind::Header, std::vector<Report::RowDef>(25, Report::RowDef{(body.height() - 1) / 25, {}})};
    Report::CellDef picture;
    // Indexes count from 0 here, so column 1 is the wide one, and rows[1] with a span of 24 covers
    // the second to the twenty-fifth row.
    picture.col = 1;
    picture.rowSpan = 24;
    picture.picture = file;
    band.rows[1].cells.push_back(picture);
    tpl.bands.push_back(band);
    sheet.Load(tpl);
    sheet.Bind({});
    sheet.ReCalculate();
}

// Runs what the caller asked for once the report is built. The export goes first and returns in
// each case, so a report that is exported is not printed directly as well.
void frmPreview::directPrintAndExport() {
    if (mlngExportExcel == 1) {
        if (!SaveWorkbook(mstrExcelFile)) {
            outcome_ = Outcome::Failed;
            return;
        }
        outcome_ = Outcome::Exported;
        if (Ui::MsgBox(QStringLiteral("已成功导出,是否打开相应的文件? 单击是打开相应的文件！"), Ui::Buttons::YesNo,
                       Ui::Icon::Question) == Ui::Answer::Yes) {
            Os::Shell::OpenDocument(mstrExcelFile, {QFileInfo(mstrExcelFile).absolutePath()});
            mbEdited = false;
            // Only a Yes closes the window. mbEdited is cleared before that, which makes
            // keepOrDropDesign return without a question. After a No the window stays open with
            // the report.
            done(QDialog::Accepted);
        }
        return;
    }
    if (mlPriViewType == 0 && mlDirectToPrint != 0) {
        if (!Print()) outcome_ = Outcome::Failed;
        // The window is hidden and Timer1 started whether or not the print succeeded; outcome_ is
        // what tells a failure.
        hide();
        Timer1->start();
    }
}
