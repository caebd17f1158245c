#pragma once
// The report window: a bill's template filled with its head row, its lines
// and the report variables, previewed page by page with print, PDF and
// workbook buttons; or printed at once, or exported to a workbook, without
// showing itself.
#include "lookups/Dictionary.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportLayout.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QToolBar;
namespace Flex { class FlexGrid; }
namespace Report { class ReportView; }

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    // View type 0 previews and prints. The connection text names the data
    // source for the log only: the rows come in the two recordsets (lines
    // may be null: the head rows are the lines then). Clears the direct
    // print and export settings.
    void Init(int viewType, const QString& templatePath, const QString& connection, RecordsetPtr head,
              RecordsetPtr lines);
    void SetDirectToPrint(int flag) { mlngDirect = flag; }
    void SetExportExcel(int flag, const QString& file);
    // The printer for printing; empty for the default one. The machine's
    // default printer is never changed.
    void SetPrinterName(const QString& name);
    void SetParms(const Dictionary<QString>& parms, const QString& title, Flex::FlexGrid* source);
    // The second and third detail parts (either may be null). Our templates
    // have one detail band: a part's first row reaches the template through
    // the variables "Sub2_" / "Sub3_" + column, its row count as "Sub2_Count"
    // / "Sub3_Count".
    void SetDataRSSub(RecordsetPtr second, RecordsetPtr third);

    enum class Outcome { Failed, Previewed, Printed, Exported };
    // Loads the template and fills it; then prints, exports or shows the
    // window modally as set. Failed when the template cannot be read or the
    // print or export did not go through (told to the user).
    Outcome Run();

    // The filled pages, for tests and the buttons.
    const std::vector<Report::Page>& Pages() const { return pages_; }
    bool SavePdf(const QString& file);
    bool SavePictures(const QString& fileStem);  // stem + "-1.png", "-2.png", ...
    bool SaveWorkbook(const QString& file);
    bool Print();

    Report::ReportView* view = nullptr;
    QToolBar* tbrTop = nullptr;
    QComboBox* cmbPrinter = nullptr;
    QLabel* lblStatus = nullptr;  // where a saved PDF went

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool build();
    void endBusy();
    void buttonClick(const QString& key);

    int mlngViewType = 0, mlngDirect = 0, mlngExport = 0;
    QString mstrTemplate, mstrConnection, mstrExportFile, mstrTitle, mstrPrinter;
    RecordsetPtr mHead, mLines, mSub2, mSub3;
    std::optional<Report::Template> tpl_;
    Report::ReportData data_;
    std::vector<Report::Page> pages_;
    bool printed_ = false;
    bool busy_ = false;  // the wait cursor is shown
};
