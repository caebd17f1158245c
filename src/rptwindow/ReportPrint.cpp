// Printing a report through its template: the template's folder and file,
// the print variables and the one-row header record handed to the preview
// window, and the chart printed as a picture when the chart page is shown.
#include "rptwindow/frmReport.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "masterdata/CellStatements.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "core/mdlMachine.h"

#include <QDateTimeEdit>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Dates are written in this form and printHeader reads the begin date back with it, so both sides
// must keep the same format.
const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Also guards the picker arrays: ProcPrintPreview indexes them by panel only after this has said
// yes, which shuts out negative numbers.
bool hasDateRange(int panel) { return panel == 0 || panel == 2 || panel == 3 || panel == 4; }

// The grid types whose header carries the last row's totals.
bool printsTotals(int gridType) { return gridType == 5112 || gridType == 5118; }

// For this grid type the header record left by the run is printed as it stands; for the others
// printHeader builds a new one.
constexpr int kContractGridType = 4141;

// The template's base name: without its folder and its last extension.
QString baseName(const QString& name) {
    QString file = name;
    file.replace(u'\\', u'/');
    file = file.mid(file.lastIndexOf(u'/') + 1);
    const int dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}

bool templateMissing(const QString& path) {
    if (QFileInfo::exists(path)) return false;
    Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请选择相应的报表文件！"), Ui::Buttons::Ok,
               Ui::Icon::Warning);
    return true;
}

QString cellText(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(kStamp) : v.toString();
}

}  // namespace

// Finds the group whose caption names the template folder and keeps that caption in mRptGroupName.
// A selected group stands for itself, while a report uses its parent. It raises when nothing is
// selected.
QString frmReport::GetRptFolder() {
    const TreeNode* n = treeGroup->SelectedItem();
    if (!n) throw std::runtime_error("no report is selected in the tree");
    const TreeNode* g = n;
    if (n->Children() == 0) {
        g = n->Parent();
        // A parent with Tag 2 has no folder of its own: a report below it uses the folder of the
        // group one level higher, if there is one.
        if (g && g->Tag.toInt() == 2 && g->Parent()) g = g->Parent();
    }
    mRptGroupName = g ? g->Text() : QString();
    // A group's caption is the user's text: it names a folder inside the report folder only.
    return gDftPathRpt + u'/' + mdlTypeEdit::SafeFolderName(mRptGroupName);
}

// The stored name's own folder and extension are dropped, so "x/sales.rpt" is looked for as
// sales.tab in the group's folder.
QString frmReport::GetRptFilePath() { return GetRptFolder() + u'/' + baseName(mRptFileName) + QStringLiteral(".tab"); }

Dictionary<QString> frmReport::printVariables(const QString& begin, const QDateTime& end) const {
    Dictionary<QString> parms;
    // The analysis's own values go in first, so that the dates and the user name put below replace
    // any of the same name.
    if (mDictAnlyValue)
        for (auto it = mDictAnlyValue->cbegin(); it != mDictAnlyValue->cend(); ++it) parms.Add(it.key(), cellText(it.value()));
    // The old entry is removed before adding, because adding a key that exists raises.
    const auto put = [&parms](const QString& key, const QString& value) {
        if (parms.Exists(key)) parms.Remove(key);
        parms.Add(key, value);
    };
    put(QStringLiteral("begindate"), begin);
    put(QStringLiteral("enddate"), end.isValid() ? end.toString(kStamp) : QString());
    // The templates' period line: none for a report without dates.
    put(QStringLiteral("period"), end.isValid() ? QStringLiteral("期间：") + begin + QStringLiteral(" 至 ") + end.toString(kStamp)
                                                : QString());
    put(QStringLiteral("billman"), gUserName);
    if (gDbAdo) {
        // A code twice (apart from case) raises, as the header would be ambiguous.
        const RecordsetPtr info = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Info "));
        // The prefix keeps these entries apart from the print variables above: the code "Tel"
        // becomes l_tel.
        for (; info && !info->IsEOF(); info->MoveNext())
            parms.Add(QStringLiteral("l_") + info->Value(QStringLiteral("Code")).toString().toLower(),
                      info->Value(QStringLiteral("Cont")).toString());
    }
    return parms;
}

RecordsetPtr frmReport::printHeader(const QString& begin, const QDateTime& end) const {
    // Only the columns are wanted: stored rows never print.
    RecordsetPtr head = gDbAdo->OpenRecordset(QStringLiteral("Select * From Anly_SqlContent Where 1=-1"));
    if (!head) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
    // Detached before the row is added, since the row is meant for the preview and not for the
    // table the columns came from.
    head->Detach();
    const QDateTime now = now_();
    const QDateTime start = QDateTime::fromString(begin, kStamp);
    head->AddNew();
    // A report without dates passes an empty begin text, which does not parse, so the header
    // carries the present time instead.
    head->SetValue(QStringLiteral("BeginDate"), start.isValid() ? start : now);
    head->SetValue(QStringLiteral("EndDate"), hasDateRange(mSqlConType) ? end : now);
    head->SetValue(QStringLiteral("BillMan"), gUserName);
    const int last = grdPage->Rows() - 1;
    // The last grid row is taken as the total row; a grid with headings alone has none, and its
    // totals stay unset.
    if (printsTotals(mGridType) && last >= grdPage->FixedRows()) {
        // A total is left out when the grid lacks the column or the header lacks the field.
        const auto total = [&](const char* field, const char* column) {
            const int col = grdPage->ColIndex(QString::fromLatin1(column));
            if (col >= 0 && head->HasField(QString::fromLatin1(field)))
                head->SetValue(QString::fromLatin1(field), Vb::Val(grdPage->TextMatrix(last, col)));
        };
        total("TotalAmount", "SumAmount");
        total("TotalPrice", "SumP");
    }
    head->Update();
    return head;
}

// Gathers the dates, variables and header, then checks the template, and only then opens the
// preview. Errors raised on the way, such as no report selected, end in the log.
void frmReport::ProcPrintPreview(int& viewType) {
    try {
        // Page 0 holds the chart. With the tab bar hidden the index does not count and the grid's
        // report is printed.
        if (tabRpt->currentIndex() == 0 && !tabRpt->tabBar()->isHidden()) {
            PrintChart();
            return;
        }
        QString begin;
        QDateTime end;  // none without dates
        if (hasDateRange(mSqlConType)) {
            begin = dtpStart[size_t(mSqlConType)]->dateTime().toString(kStamp);
            end = dtpEnd[size_t(mSqlConType)]->dateTime();
        }
        Dictionary<QString> parms = printVariables(begin, end);
        if (mGridType != kContractGridType) {
            if (!gDbAdo) return;
            mRsPrintHead = printHeader(begin, end);
        } else if (mRsPrintHead) {
            for (int i = 0; i < mRsPrintHead->FieldCount(); ++i) {
                const QString key = mRsPrintHead->Field(i).Name.toLower();
                // A variable already set wins over a header field of the same name.
                if (!parms.Exists(key)) parms.Add(key, cellText(mRsPrintHead->Value(i)));
            }
        }
        const QString path = GetRptFilePath();
        if (templateMissing(path)) return;
        frmPreview preview(this);
        // The preview gets every row of the result, not just the page in the grid, with the same
        // cost columns withheld.
        preview.Init(viewType, path, gDbAdo ? gDbAdo->ConnectionString() : QString(), mRsPrintHead, WholeResult());
        preview.SetParms(parms, mAnlyName, grdPage);
        preview.Run();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcPrintPreview"), {}, e);
    }
}

// Prints the chart as it looks on the screen, so its size follows the window. The preview gets no
// connection and no records, only the template and the picture, and both settings must be made
// before Run.
void frmReport::PrintChart() {
    const QString path = GetRptFilePath();
    if (templateMissing(path)) return;
    frmPreview preview(this);
    preview.Init(0, path, QString(), nullptr, nullptr);
    preview.SetPrintPicture(msChartRpt->grab().toImage());
    preview.SetDirectToPrint(1);
    preview.Run();
}
