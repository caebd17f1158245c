/*
 * Turns one bill into a printed sheet in a single pass: two queries fetch its header and lines,
 * the template is loaded and given its data, and the result goes to the printer. Both queries run
 * before the template is opened, so a failed read leaves the caller's sheet as it was. Failures
 * found by a check go through one helper that logs, warns and yields false, while an exception is
 * only logged.
 */
#include "report/PrintOrder.h"

#include "billfollow/ReportParms.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "report/RptPictures.h"
#include "report/TemplateFill.h"

#include <QFileInfo>

namespace mdlRpt {

namespace {

bool Told(const QString& proc, const QString& extra, const QString& why) {
    mdlFile::WriteErrLog(QStringLiteral("mdlRpt"), proc, extra, why);
    Ui::MsgBox(why, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

}  // namespace

bool PrintOrder(const clsOrder& bill, Report::Sheet& sheet, const QString& templatePath, const QString& printerName) {
    const QString proc = QStringLiteral("PrintOrder");
    QString sql;
    try {
        if (!gDbAdo) return false;
        const int type = bill.OrderType();
        const QString linesTable = mdlJxc::GetOrderDetailTableName(type);
        sql = QStringLiteral("Select * From ") + Sql::Name(mdlJxc::GetOrderTableName(type)) +
              QStringLiteral(" Where Code=") + Sql::Text(bill.Code);
        RecordsetPtr head = gDbAdo->OpenRecordset(sql);
        if (!head) return Told(proc, sql, QStringLiteral("读取单据失败：") + gDbAdo->LastErrorText());
        sql = QStringLiteral("Select * From ") + Sql::Name(linesTable) + QStringLiteral(" Where BillCode=") +
              Sql::Text(bill.Code);
        RecordsetPtr lines = gDbAdo->OpenRecordset(sql);
        if (!lines) return Told(proc, sql, QStringLiteral("读取单据明细失败：") + gDbAdo->LastErrorText());
        Dictionary<QString> parms;
        mdlJxc::BuildRptParm(parms, bill, type, linesTable);
        QString error;
        if (!sheet.OpenFile(templatePath, &error))
            return Told(proc, templatePath, QStringLiteral("报表文件[") + templatePath + QStringLiteral("]无法读取：") + error);
        // A main-sub template takes both recordsets. Any other gets the lines alone, and the
        // bill's named values reach it as the variables set next.
        if (RoadOf(sheet) == DataRoad::MainSub) SetMainSubRecordset(sheet, head.get(), lines.get());
        else SetRecordset(sheet, lines.get());
        for (const auto& [key, value] : parms) sheet.Data().SetVariable(key, value);
        sheet.SetPictureFolders(PictureFolders());
        sheet.ReCalculate();
        // Runs after the recalculation, so it matches its keys against the texts that step left in
        // the cells.
        CalcRptUserValue(sheet, parms);
        // Only the last suffix is dropped: template "Sale.A4.rpt" and code "X1" give the document
        // name "Sale.A4 X1".
        const QString document = QFileInfo(templatePath).completeBaseName() + u' ' + bill.Code;
        switch (sheet.PrintOut(Report::PrintRequest{printerName, document, false}, &error)) {
        case Report::PrintOutcome::Printed: return true;
        case Report::PrintOutcome::Cancelled: return false;
        case Report::PrintOutcome::Failed: break;
        }
        return Told(proc, bill.Code, QStringLiteral("打印失败：") + error);
    } catch (const std::exception& e) {
        // sql holds the statement built last, even when a later step such as filling the sheet
        // threw.
        mdlFile::WriteErrLog(QStringLiteral("mdlRpt"), proc, sql, e);
    }
    return false;
}

}  // namespace mdlRpt
