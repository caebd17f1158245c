#include "billlist/ListReportPrinter.h"

#include "accounts/AccountHooks.h"
#include "billfollow/ReportParms.h"
#include "billlist/ListPrinting.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/report/ReportSheet.h"
#include "platform/ui/Prompt.h"
#include "report/PrintOrder.h"
#include "report/frmPreview.h"

#include <QFileInfo>

namespace ListReportPrinter {
namespace {

// The chosen bills, each on its own sheet of its template, one after another.
void printBills(const ListPrinting::Job& job) {
    Report::Sheet sheet;
    for (const QString& code : job.codes) {
        clsOrder bill;
        bill.Code = code;
        bill.SetOrderType(job.orderType);
        if (!mdlRpt::PrintOrder(bill, sheet, job.templatePath)) return;  // told; the rest wait for another try
    }
}

// The list as it is shown, its rows as the lines of the list template.
void previewList(const ListPrinting::Job& job) {
    RecordsetPtr rows = gDbAdo ? gDbAdo->OpenRecordset(job.linesSql) : nullptr;
    if (!rows) {
        Ui::MsgBox(QStringLiteral("读取打印数据失败：") + (gDbAdo ? gDbAdo->LastErrorText() : QString()),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    Dictionary<QString> parms;
    mdlJxc::BuildRptParm(parms, clsOrder(), 0, {});  // no party: the shop's "l_" values only
    if (QString* title = parms.Find(QStringLiteral("l_Title"))) *title = job.title;
    else parms.Add(QStringLiteral("l_Title"), job.title);
    frmPreview preview(mdlSystem::MainWindowOrNull());
    preview.Init(0, job.templatePath, gDbAdo->ConnectionString(), nullptr, rows);
    preview.SetParms(parms, job.title, nullptr);
    preview.Run();
}

void printJob(const ListPrinting::Job& job) {
    if (!QFileInfo::exists(job.templatePath)) {
        Ui::MsgBox(QStringLiteral("报表文件[") + job.templatePath + QStringLiteral("]不存在！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
    if (job.kind == ListPrinting::Job::Bills) return printBills(job);
    if (job.kind == ListPrinting::Job::List) return previewList(job);
    frmPreview designer(mdlSystem::MainWindowOrNull());
    designer.Init(1, job.templatePath, gDbAdo ? gDbAdo->ConnectionString() : QString(), nullptr, nullptr);
    designer.Run();
}

}  // namespace

void Install() { ListPrinting::SetPrinter(printJob); }

}  // namespace ListReportPrinter
