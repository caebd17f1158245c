#include "billlist/ListReportPrinter.h"

#include "accounts/AccountHooks.h"
#include "billfollow/ReportParms.h"
#include "billlist/ListPrinting.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"

#include <QFileInfo>

namespace ListReportPrinter {
namespace {

void printJob(const ListPrinting::Job& job) {
    // The template designer is a window of its own, not built yet.
    if (job.kind == ListPrinting::Job::Design) {
        Ui::MsgBox(QStringLiteral("报表模板设计将在以后的版本中提供。"), Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    if (!QFileInfo::exists(job.templatePath)) {
        Ui::MsgBox(QStringLiteral("报表文件[") + job.templatePath + QStringLiteral("]不存在！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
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
    preview.Init(0, job.templatePath, gDbAdo->ConnectionString(), rows, nullptr);
    preview.SetParms(parms, job.title, nullptr);
    preview.Run();
}

}  // namespace

void Install() { ListPrinting::SetPrinter(printJob); }

}  // namespace ListReportPrinter
