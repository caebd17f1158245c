// The report window: its controls, the set-up calls, the run and the outputs.
#include "report/frmPreview.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/ReportRows.h"
#include "report/RptPictures.h"
#include "report/TemplateFill.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The printers are asked for only when the user opens the list: asking the
// print system can take seconds, and a preview that is only looked at, or
// printed through the print dialog (the empty entry), needs none of them.
class PrinterList : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Adds a name the list does not hold yet before selecting it, so a wished printer can be shown
    // without asking the print system for its names.
    void Choose(const QString& name) {
        if (findText(name) < 0) addItem(name);
        setCurrentIndex(findText(name));
    }

protected:
    // The first opening fills the list, before the base class shows it; later openings reuse it.
    // Names already present, such as one put in by Choose, are not added twice. A printer already
    // chosen stays chosen; only the empty entry gives way to the preferred printer.
    void showPopup() override {
        if (!filled_) {
            filled_ = true;
            const QString chosen = currentText();
            for (const QString& name : Os::Printers::Names())
                if (findText(name) < 0) addItem(name);
            if (chosen.isEmpty()) Choose(Os::Printers::Preferred({}));
        }
        QComboBox::showPopup();
    }

private:
    bool filled_ = false;
};

QToolBar* ToolBar(QWidget* parent, const QString& name, const QList<QPair<QString, QString>>& buttons,
                  const std::function<void(const QString&)>& click) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    for (const auto& [key, caption] : buttons) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(key);
        // The key and the handler are captured by value, since the list of buttons is gone by the
        // time one is clicked. With parent as the context object, the connection ends when the
        // parent is destroyed.
        QObject::connect(a, &QAction::triggered, parent, [click, key = key] { click(key); });
    }
    return bar;
}

}  // namespace

frmPreview::frmPreview(QWidget* parent) : QDialog(parent) {
    // Reading the template and laying out the pages take a while: the user
    // sees that the click was taken until the window shows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Marks that this window put one wait cursor on the application's stack; endBusy takes it off
    // again.
    busy_ = true;
    setObjectName(WindowName());
    setWindowTitle(QStringLiteral("报表预览"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    const auto click = [this](const QString& key) { buttonClick(key); };
    tbrTop = ToolBar(this, QStringLiteral("tbrTop"),
                     {{"Print", "打印"}, {"Pdf", "PDF"}, {"Excel", "导出"}, {"ZoomIn", "放大"}, {"ZoomOut", "缩小"},
                      {"Exit", "关闭"}},
                     click);
    cmbPrinter = new PrinterList(tbrTop);
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    cmbPrinter->setMinimumContentsLength(16);
    cmbPrinter->addItem(QString());  // the printer the print dialog starts on
    // Inserted before the second action, so the list stands between the print and PDF buttons.
    tbrTop->insertWidget(tbrTop->actions().at(1), cmbPrinter);
    tbrTop->actions().at(0)->setShortcut(QKeySequence::Print);
    tabRpt = new QTabBar(this);
    tabRpt->setObjectName(QStringLiteral("tabRpt"));
    tabRpt->addTab(QStringLiteral("预览"));
    tabRpt->addTab(QStringLiteral("设计"));
    // Connected after the tabs are added: the first tab put into an empty bar becomes current and
    // emits currentChanged, which would call tabChanged before ExcelRpt exists.
    connect(tabRpt, &QTabBar::currentChanged, this, &frmPreview::tabChanged);
    ExcelRpt = new Report::ReportControl(this);
    ExcelRpt->setObjectName(QStringLiteral("ExcelRpt"));
    connect(ExcelRpt, &Report::ReportControl::CellSelected, this, &frmPreview::cellSelected);
    // The sheet calls back with a laid-out page, and the picture cells are filled at that point.
    // The callback holds this window's pointer, so the sheet must not lay out pages after the
    // window is gone.
    ExcelRpt->sheet().SetAfterLayout(
        [this](Report::Page& page, const Report::PageSet& whole, int index) { LoadRptPictures(page, whole, index); });
    for (QWidget* w : std::initializer_list<QWidget*>{tbrTop, tabRpt}) layout->addWidget(w);
    buildDesignBars(layout);
    buildPanes();
    auto* body = new QHBoxLayout;
    body->addWidget(ExcelRpt, 1);
    body->addWidget(elcProp);
    layout->addLayout(body, 1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // A direct print closes the window a second after the print was handed on.
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Acts only once load has finished, in view type 0 and with a direct print value of 1.
        // With any other direct print value the tick does nothing and the window stays as it is.
        if (mlDirectToPrint == 1 && mlLoaded == 1 && mlPriViewType == 0) done(QDialog::Accepted);
    });
    resize(900, 700);
}

// Covers a window that is destroyed without having been shown or run, which would otherwise leave
// the wait cursor on for the whole application.
frmPreview::~frmPreview() { endBusy(); }

// Qt stacks override cursors, so each one set needs exactly one restore. The flag makes repeated
// calls from showEvent, Run and the destructor harmless to a cursor that other code has set.
void frmPreview::endBusy() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void frmPreview::showEvent(QShowEvent* event) {
    endBusy();
    QDialog::showEvent(event);
}

// Call this before SetDirectToPrint, SetExportExcel and SetPrintPicture, since it resets what they
// set. The wished printer and the document name are left alone and carry over to the next report.
void frmPreview::Init(int lPriViewType, const QString& sFileName, const QString& sDBSource, RecordsetPtr rs,
                      RecordsetPtr rsSub) {
    // The template's pictures kept by name are found in the program's picture folder.
    Report::SetPictureFolder(gDftPathPhoto.isEmpty() ? App::Path() + QStringLiteral("/Image") : gDftPathPhoto);
    mlPriViewType = lPriViewType;
    mstrFileName = sFileName;
    msDBSource = sDBSource;
    mrsMain = std::move(rs);
    mrsSub = std::move(rsSub);
    // With the flag back at 0, the next Run loads the new report even if the window is still
    // visible.
    mlLoaded = 0;
    mbEdited = false;
    mbPrintPicture = false;
    mlDirectToPrint = 0;
    mlngExportExcel = 0;
}

void frmPreview::SetExportExcel(int lngExportExcel, const QString& strExcelFile) {
    mlngExportExcel = lngExportExcel;
    mstrExcelFile = strExcelFile;
}

void frmPreview::SetPrinterName(const QString& name) {
    mstrPrinter = name;
    // The cast holds because the constructor creates cmbPrinter as a PrinterList. An empty name
    // clears the wish but leaves the list's selection, which Print then falls back on.
    if (!name.isEmpty()) static_cast<PrinterList*>(cmbPrinter)->Choose(name);
}

// Replaces the whole set of values, so AddParm calls meant to add to it must come afterwards. The
// grid is kept as a plain pointer and must stay alive until the report has been filled from it. An
// empty title leaves the window's caption unchanged.
void frmPreview::SetParms(const Dictionary<QString>& dicParms, const QString& strTitle, const Flex::FlexGrid* grid) {
    mdicParms = dicParms;
    mstrTitle = strTitle;
    mgrdSource = grid;
    if (!strTitle.isEmpty()) setWindowTitle(strTitle);
}

void frmPreview::AddParm(const QString& sKey, const QString& sValue) {
    const QString key = sKey.toLower();
    // The old entry goes first because Add raises on a key that is already there. Setting "Title"
    // and then "TITLE" leaves one value, the second, under "title".
    if (mdicParms.Exists(key)) mdicParms.Remove(key);
    mdicParms.Add(key, sValue);
}

void frmPreview::SetDataRSSub(RecordsetPtr rsSub2, RecordsetPtr rsSub3) {
    mrsSub2 = std::move(rsSub2);
    mrsSub3 = std::move(rsSub3);
}

void frmPreview::SetPrintPicture(const QImage& picture) {
    mbPrintPicture = true;
    mpicChart = picture;
}

void frmPreview::SetRecordset(Recordset* rs) { mdlRpt::SetRecordset(ExcelRpt->sheet(), rs); }

void frmPreview::SetMainSubRecordSet(Recordset* rsMain, Recordset* rsSub) {
    mdlRpt::SetMainSubRecordset(ExcelRpt->sheet(), rsMain, rsSub);
}

// Runs from the after-layout callback set in the constructor. The folder list is built anew on
// each call, so the temp folder of a chart drops out once Init has cleared mbPrintPicture.
void frmPreview::LoadRptPictures(Report::Page& page, const Report::PageSet& whole, int index) {
    QStringList folders = mdlRpt::PictureFolders();
    // A chart print draws the window's own picture file, kept in the temp folder.
    if (mbPrintPicture && mChartFile) folders << QFileInfo(mChartFile->fileName()).absolutePath();
    ExcelRpt->sheet().SetPictureFolders(folders);
    mdlRpt::LoadRptPictures(page, whole, index, ExcelRpt->sheet().BoundData(), gImgSaveMode, mdlRpt::CodePictureFolder());
}

// Clears the earlier result first, so a second call does not meet its own keys as duplicates. A
// row with code "Addr" and name "X" becomes "l_addr" -> "X" and makes the list "无|X". Without a
// database the list holds only "无"; a failed query throws.
void frmPreview::InitSys_Info() {
    mstrSysInfoList = QStringLiteral("无");
    mdicSysInfo.RemoveAll();
    if (!gDbAdo) return;
    RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Info "));
    if (!rs) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString name = rs->Value(QStringLiteral("Name")).toString();
        mdicSysInfo.Add(QStringLiteral("l_") + rs->Value(QStringLiteral("Code")).toString().toLower(), name);
        mstrSysInfoList += u'|' + name;
    }
}

frmPreview::Outcome frmPreview::Run() {
    // Shown again while open: the window keeps the report it shows.
    if (mlLoaded == 1 && isVisible()) {
        // The earlier Run is still in charge of the open window, so this call only brings it to
        // the front and reports the outcome so far, without starting a second modal loop.
        raise();
        return outcome_;
    }
    outcome_ = Outcome::Previewed;
    // Both flags are reset for each run of a reused window. If closing_ stayed true from the last
    // run, done would return at once and the window could not be closed.
    opened_ = closing_ = false;
    load();
    endBusy();
    if (!opened_) return Outcome::Failed;
    // If done already ran during the load, a modal loop started now would show a window that has
    // been closed. An export to a workbook never shows the window.
    if (closing_ || mlngExportExcel == 1) return outcome_;
    if (mlPriViewType == 0 && mlDirectToPrint != 0) {
        if (mlDirectToPrint != 1) return outcome_;  // printed and hidden; the timer leaves it open
        // The window is hidden; it closes itself when the timer ticks.
        QEventLoop wait;
        connect(this, &QDialog::finished, &wait, &QEventLoop::quit);
        // The window may have closed before the loop was connected; finished would then not come
        // again, and the wait would not end.
        if (!closing_) wait.exec();
        return outcome_;
    }
    // Print changes outcome_ while the window is open, so a report printed from its button makes
    // Run return Printed instead of Previewed.
    Ui::ExecModal(*this);
    return outcome_;
}

void frmPreview::load() {
    // Stops a timer left running by an earlier direct print, so that it cannot close the window on
    // the new report.
    Timer1->stop();
    if (mlngExportExcel == 1) hide();
    mdlReg::LoadFormPos(this);
    // A second print in the same window finds its menu and lists made.
    if (!menuMade_) addMenuAndFonts();
    OpenRptFile(mstrFileName, mlPriViewType);
    // Set only after the template has been dealt with, so a timer tick during the load does not
    // close the window. Whether opening succeeded is read from opened_ in Run, not from this flag.
    mlLoaded = 1;
}

// Runs once per window, guarded by menuMade_; a second pass would add the same menu entries again.
void frmPreview::addMenuAndFonts() {
    ExcelRpt->AddPopupMenuItem({}, {}, 3, false);
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置取数向导"), QStringLiteral("ChinaExcel..OnStatWizard"), 1, false);
    ExcelRpt->AddPopupMenuItem(QStringLiteral("1"), QStringLiteral("1"), 3, false);
    for (const auto& [caption, command] :
         {std::pair{"设置单元字体", "ChinaExcel.OnChooseFont"}, std::pair{"设置单元时间格式", "ChinaExcel.OnSetCellExcelFormat"},
          std::pair{"设置单元数字显示格式", "ChinaExcel.OnSetCellShowStyle"}})
        ExcelRpt->AddPopupMenuItem(QString::fromUtf8(caption), QString::fromUtf8(command), 1, false);
    ExcelRpt->AddPopupMenuItem({}, {}, 3, false);
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置用户自定义数值"), QStringLiteral("ChinaExcel.OnSetCellUserValue"), 1, false);
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置用户自定义字符串"), QStringLiteral("ChinaExcel.OnSetCellUserStringValue"),
                               1, false);
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置文字自动换行"),
                               QStringLiteral("ChinaExcel.AutoWrap = Not ChinaExcel.AutoWrap"), 2, ExcelRpt->AutoWrap());
    mdlSystem::FillFontCombo(cmbFontName);
    mdlSystem::FillFontSizeCombo(cmbFontSize);
    menuMade_ = true;
}

// The close button, accept, reject and the timer all end here, so the question about unsaved
// design changes is asked on each of these ways out. If the user cancels it, closing_ is still
// false and the window stays open.
void frmPreview::done(int result) {
    if (closing_) return;
    // Leaving the designer with changes asks what becomes of them.
    if (tabRpt->currentIndex() == 1 && !keepOrDropDesign(true)) return;
    // Set before the base class runs, because hiding the window and emitting finished can call
    // back into this object, and a second done must then do nothing. The position is saved while
    // the window is still up.
    closing_ = true;
    Timer1->stop();
    mdlReg::SaveFormPos(this);
    mbEdited = false;
    QDialog::done(result);
}

const Report::PageSet& frmPreview::Pages() const { return ExcelRpt->sheet().Pages(); }

QString frmPreview::sheetName() const {
    // Only the last extension is cut off: "forms/sale.v2.tab" gives "sale.v2". The result serves
    // as the workbook's sheet name, the proposed file name and the fallback name of the print job.
    return mstrTitle.isEmpty() ? QFileInfo(mstrFileName).completeBaseName() : mstrTitle;
}

// Tells the user about a failure itself, so callers only need the result to decide whether to
// report success.
bool frmPreview::SavePdf(const QString& file) {
    QString error;
    if (ExcelRpt->sheet().SavePdf(file, &error)) return true;
    Ui::MsgBox(QStringLiteral("保存失败：") + file + u' ' + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// Stops at the first page that cannot be written; pictures saved before it stay on disk. A report
// without pages returns true and writes nothing.
bool frmPreview::SavePictures(const QString& fileStem) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const Report::PageSet& pages = sheet.Pages();
    for (size_t i = 0; i < pages.size(); ++i)
        if (!Report::PageImage(pages[i], sheet.PageSettings(), 150).save(fileStem + QStringLiteral("-%1.png").arg(i + 1)))
            return false;
    return true;
}

bool frmPreview::SaveWorkbook(const QString& file) {
    QString error;
    if (ExcelRpt->sheet().SaveAsExcel(file, sheetName(), &error)) return true;
    // The detailed error goes to the log only; the message to the user names just the file.
    mdlFile::WriteErrLog(WindowName(), QStringLiteral("ExportExcel"), file, error);
    Ui::MsgBox(QStringLiteral("导出失败：") + file, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

QString frmPreview::DocumentName() const { return mstrDocument.isEmpty() ? sheetName() : mstrDocument; }

bool frmPreview::Print() {
    QString error;
    // A printer set through SetPrinterName comes before the one in the toolbar list. Both can be
    // empty, and the request then names no printer.
    const QString printer = mstrPrinter.isEmpty() ? cmbPrinter->currentText() : mstrPrinter;
    // 打印 always shows the print dialog; a direct print asks only when it knows no printer.
    const Report::PrintRequest request{printer, DocumentName(), mlDirectToPrint == 0};
    switch (ExcelRpt->sheet().PrintOut(request, &error)) {
    case Report::PrintOutcome::Printed: outcome_ = Outcome::Printed; return true;
    // A cancelled print is the user's own choice, so no message appears and outcome_ keeps its
    // value. Only a failure leaves the switch and reaches the message below.
    case Report::PrintOutcome::Cancelled: return false;
    case Report::PrintOutcome::Failed: break;
    }
    Ui::MsgBox(QStringLiteral("打印失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

void frmPreview::buttonClick(const QString& key) {
    const QString stem = QDir(gDftPathOutput).filePath(sheetName());
    // A saved file says where it went.
    const auto savedTo = [this](const QString& what, const QString& file) {
        lblStatus->setText(what + QStringLiteral("已保存到：") + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    };
    if (key == QStringLiteral("Print")) {
        Print();
    } else if (key == QStringLiteral("Pdf")) {
        const QString file =
            Ui::GetSaveFileName(QStringLiteral("保存为PDF"), stem + QStringLiteral(".pdf"), QStringLiteral("PDF 文件 (*.pdf)"));
        // An empty name means the file dialog was cancelled. The status line is written only after
        // a successful save, so it does not announce a file that failed.
        if (!file.isEmpty() && SavePdf(file)) savedTo(QStringLiteral("PDF"), file);
    } else if (key == QStringLiteral("Excel")) {
        const QString file = Ui::GetSaveFileName(QStringLiteral("导出到Excel"), stem + QStringLiteral(".xlsx"),
                                                 QStringLiteral("Excel 文件 (*.xlsx)"));
        if (!file.isEmpty() && SaveWorkbook(file)) savedTo(QStringLiteral("Excel文件"), file);
    } else if (key == QStringLiteral("ZoomIn")) {
        // Zooming multiplies and divides by the same factor, so one step in and one step out
        // cancel each other: 1 becomes 1.25 and then 1 again.
        ExcelRpt->view->SetZoom(ExcelRpt->view->Zoom() * 1.25);
    } else if (key == QStringLiteral("ZoomOut")) {
        ExcelRpt->view->SetZoom(ExcelRpt->view->Zoom() / 1.25);
    } else if (key == QStringLiteral("Exit")) {
        // Goes through done, so leaving by this button also asks about unsaved design changes.
        accept();
    }
}
