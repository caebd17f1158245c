#include "report/frmPreview.h"

#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "platform/office/XlsxFile.h"
#include "report/ReportRows.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kWindow = QStringLiteral("frmPreview");

// The printers are asked for only when the user opens the list: asking the
// print system can take seconds, and a preview that is only looked at, or
// printed on the default printer (the empty entry), needs none of them.
class PrinterList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void Choose(const QString& name) {
        if (findText(name) < 0) addItem(name);
        setCurrentIndex(findText(name));
    }

protected:
    void showPopup() override {
        if (!filled_) {
            filled_ = true;
            const QString chosen = currentText();
            for (const QString& name : Os::Printers::Names())
                if (findText(name) < 0) addItem(name);
            if (chosen.isEmpty()) Choose(Os::Printers::DefaultName());
        }
        QComboBox::showPopup();
    }

private:
    bool filled_ = false;
};

}  // namespace

frmPreview::frmPreview(QWidget* parent) : QDialog(parent) {
    // Reading the template and laying out the pages take a while: the user
    // sees that the click was taken until the window shows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("打印预览"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    const QList<QPair<QString, QString>> buttons = {{"Print", "打印"},   {"Pdf", "PDF"},       {"Excel", "导出"},
                                                    {"ZoomIn", "放大"},  {"ZoomOut", "缩小"}, {"Exit", "关闭"}};
    for (const auto& [key, caption] : buttons) {
        QAction* a = tbrTop->addAction(caption);
        a->setObjectName(key);
        connect(a, &QAction::triggered, this, [this, key = key] { buttonClick(key); });
        if (key == QStringLiteral("Print")) {
            cmbPrinter = new PrinterList(tbrTop);
            cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
            cmbPrinter->setMinimumContentsLength(16);
            cmbPrinter->addItem(QString());  // the default printer
            tbrTop->addWidget(cmbPrinter);
        }
    }
    view = new Report::ReportView(this);
    layout->addWidget(tbrTop);
    layout->addWidget(view, 1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus);
    resize(900, 700);
}

frmPreview::~frmPreview() { endBusy(); }

void frmPreview::endBusy() {
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void frmPreview::showEvent(QShowEvent* event) {
    endBusy();
    QDialog::showEvent(event);
}

void frmPreview::Init(int viewType, const QString& templatePath, const QString& connection, RecordsetPtr head,
                      RecordsetPtr lines) {
    mlngViewType = viewType;
    mstrTemplate = templatePath;
    mstrConnection = connection;
    mHead = std::move(head);
    mLines = std::move(lines);
    mlngDirect = 0;
    mlngExport = 0;
    mstrExportFile.clear();
}

void frmPreview::SetExportExcel(int flag, const QString& file) {
    mlngExport = flag;
    mstrExportFile = file;
}

void frmPreview::SetPrinterName(const QString& name) {
    mstrPrinter = name;
    if (!name.isEmpty()) static_cast<PrinterList*>(cmbPrinter)->Choose(name);
}

void frmPreview::SetParms(const Dictionary<QString>& parms, const QString& title, Flex::FlexGrid*) {
    data_ = {};
    for (const auto& [key, value] : parms) data_.SetVariable(key, value);
    mstrTitle = title;
    if (!title.isEmpty()) setWindowTitle(title);
}

void frmPreview::SetDataRSSub(RecordsetPtr second, RecordsetPtr third) {
    mSub2 = std::move(second);
    mSub3 = std::move(third);
}

bool frmPreview::build() {
    QString error;
    tpl_ = Report::LoadTemplate(mstrTemplate, &error);
    if (!tpl_) {
        endBusy();
        mdlFile::WriteErrLog(kWindow, QStringLiteral("LoadReport"), mstrTemplate, error);
        Ui::MsgBox(QStringLiteral("报表文件[") + mstrTemplate + QStringLiteral("]无法读取：") + error, Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return false;
    }
    mdlRpt::FillReportData(data_, mHead.get(), mLines.get());
    for (const auto& [part, prefix] : {std::pair{mSub2.get(), "Sub2_"}, std::pair{mSub3.get(), "Sub3_"}})
        if (part) mdlRpt::AddPartVariables(data_, *part, QString::fromLatin1(prefix));
    if (mlngViewType == 1) data_.ClearLines();  // the design view shows the head alone
    pages_ = Report::Layout(*tpl_, data_);
    view->SetPages(pages_, tpl_->page);
    return true;
}

frmPreview::Outcome frmPreview::Run() {
    printed_ = false;
    const bool built = build();
    // A message, a print or an export comes next: no busy cursor over it.
    endBusy();
    if (!built) return Outcome::Failed;
    if (mlngExport == 1) return SaveWorkbook(mstrExportFile) ? Outcome::Exported : Outcome::Failed;
    if (mlngDirect == 1) return Print() ? Outcome::Printed : Outcome::Failed;
    Ui::ExecModal(*this);
    return printed_ ? Outcome::Printed : Outcome::Previewed;
}

bool frmPreview::SavePdf(const QString& file) {
    QString error;
    if (tpl_ && Report::WritePdf(file, pages_, tpl_->page, &error)) return true;
    Ui::MsgBox(QStringLiteral("保存失败：") + file + u' ' + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool frmPreview::SavePictures(const QString& fileStem) {
    if (!tpl_) return false;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (!Report::PageImage(pages_[i], tpl_->page, 150).save(fileStem + QStringLiteral("-%1.png").arg(i + 1)))
            return false;
    return true;
}

bool frmPreview::SaveWorkbook(const QString& file) {
    QString error;
    const QString sheet = mstrTitle.isEmpty() ? QFileInfo(mstrTemplate).completeBaseName() : mstrTitle;
    if (tpl_ && Office::WriteXlsx(file, Report::ToWorkbook(*tpl_, data_, sheet), &error)) return true;
    mdlFile::WriteErrLog(kWindow, QStringLiteral("ExportExcel"), file, error);
    Ui::MsgBox(QStringLiteral("导出失败：") + file, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool frmPreview::Print() {
    QString error;
    const QString printer = mstrPrinter.isEmpty() ? cmbPrinter->currentText() : mstrPrinter;
    if (tpl_ && Report::PrintPages(printer, pages_, tpl_->page, windowTitle(), &error)) {
        printed_ = true;
        return true;
    }
    Ui::MsgBox(QStringLiteral("打印失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

void frmPreview::buttonClick(const QString& key) {
    const QString stem = QDir(gDftPathOutput).filePath(mstrTitle.isEmpty() ? QFileInfo(mstrTemplate).completeBaseName()
                                                                           : mstrTitle);
    // A saved file says where it went.
    const auto savedTo = [this](const QString& what, const QString& file) {
        lblStatus->setText(what + QStringLiteral("已保存到：") + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    };
    if (key == QStringLiteral("Print")) {
        Print();
    } else if (key == QStringLiteral("Pdf")) {
        const QString file =
            Ui::GetSaveFileName(QStringLiteral("保存为PDF"), stem + QStringLiteral(".pdf"), QStringLiteral("PDF 文件 (*.pdf)"));
        if (!file.isEmpty() && SavePdf(file)) savedTo(QStringLiteral("PDF"), file);
    } else if (key == QStringLiteral("Excel")) {
        const QString file = Ui::GetSaveFileName(QStringLiteral("导出到Excel"), stem + QStringLiteral(".xlsx"),
                                                 QStringLiteral("Excel 文件 (*.xlsx)"));
        if (!file.isEmpty() && SaveWorkbook(file)) savedTo(QStringLiteral("Excel文件"), file);
    } else if (key == QStringLiteral("ZoomIn")) {
        view->SetZoom(view->Zoom() * 1.25);
    } else if (key == QStringLiteral("ZoomOut")) {
        view->SetZoom(view->Zoom() / 1.25);
    } else if (key == QStringLiteral("Exit")) {
        accept();
    }
}
