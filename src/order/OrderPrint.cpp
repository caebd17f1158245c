// Printing a bill through its template: the print-once rule, the report
// data, the preview, direct print and the workbook export.
#include "billfollow/PrintData.h"
#include "billfollow/ReportParms.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "grid/mdlIO.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "report/frmPreview.h"
#include "report/mdlRpt.h"
#include "report/mdlRptWord.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kReprintRefused =
    QStringLiteral("该单据已经打印过，不能重复打印,只有管理员权限可重复打印!");

// The line tables whose bills ProcPrintPreview may print by size through GetSubRsEx; the names
// compare without regard to case.
bool GoodsLinesTable(const QString& table) {
    return table.compare(QLatin1String("JXC_IOCKCJB"), Qt::CaseInsensitive) == 0 ||
           table.compare(QLatin1String("JXC_OrderCJB"), Qt::CaseInsensitive) == 0;
}

// A size cell as a number: its leading digits, nothing as 0.
double LeadingNumber(const QString& text) {
    // Each part of the pattern is optional, so it matches any text, if need be with nothing: "12件"
    // gives 12, ".5" gives 0.5, and "abc" gives an empty capture that converts to 0.
    static const QRegularExpression digits(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d*"));
    return digits.match(text).captured(0).trimmed().toDouble();
}

// The workbook export writes .xlsx whatever extension was typed.
QString WorkbookFile(const QString& chosen) {
    if (chosen.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return chosen;
    const QFileInfo info(chosen);
    // completeBaseName drops the last extension only: "out/a.b.xls" becomes "out/a.b.xlsx".
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".xlsx");
}

}  // namespace

QString dlgOrder::TemplatePath() const { return mdlRpt::OrderTemplatePath(gDftPathRpt, mstrParentPath, mstrRptFileName); }

void dlgOrder::FillRoomPrint(mdlJxc::BillPrint& print) {
    // For a window without a room, print keeps its defaults and RoomBill is not set.
    if (!mbHotel || !mHotel) return;
    clsHotel& room = *mHotel;
    mdlJxc::PrintRoom& p = print.Room;
    p.Code = room.Code;
    p.BillCode = room.BillCode;
    p.FlagF = room.FlagF;
    p.BeginDate = room.BeginDate;
    p.ChildCodeList = gDbAdo ? room.GetChildCodeList(*gDbAdo) : QString();
    p.GZMoney = room.GZMoney;
    p.YJMoney = room.YJMoney;
    p.BKZFMoney = room.BKZFMoney;
    p.DJQMoney = room.DJQMoney;
    p.TotalSumHK = room.TotalSumHK;
    p.TotalPrice = room.TotalPrice;
    p.ZLMoney = room.GetZLMoney();
    p.SSMoney = room.SSMoney();
    p.YHMoney = room.YHMoney();
    // The window serves the room that opened it.
    print.OpeningRoom = p;
    print.RoomBill = true;
}

// lngMode 0 previews or prints directly and is the one mode that checks and sets the print mark; 1
// passes the header without lines; 2 exports a workbook; 3 goes to Word. lngDirect counts in modes
// 0 and 1, while lngMerge and lngSaveLines shape the line query. strSql lives outside the try so
// that the log can name the last statement.
void dlgOrder::ProcPrintPreview(int lngMode, int lngDirect, int lngMerge, int lngSaveLines) {
    QString strSql;
    try {
        // CheckOperPerm returns true when the operation is refused.
        if (mdlSystem::CheckOperPerm(mlngMsgID, 7) || !mOrder) return;
        bool mark = false;
        if (lngMode == 0) {
            if (mOrder->FlagE > 0 && gPrintOne == 1 && !mdlSystem::IsAdministrator())
                return OrderPrompts::Warn(kReprintRefused);
            // Decided before printing and written after it. A negative FlagE is never marked.
            // FlagE above 0 is also what procChangeOrder and procDeleteOrder refuse, so a marked
            // bill can no longer be changed or deleted from the window until the flag is taken
            // back.
            mark = mOrder->FlagE >= 0 && gPrintExec == 1;
        }
        if (!mRptParms) mRptParms = std::make_unique<Dictionary<QString>>();
        mdlJxc::BuildRptParm(*mRptParms, *mOrder, mlngOrderType, mstrTableProp);
        mlngPrintGroup = chkPrintGroup->isChecked() ? 1 : 0;
        mdlJxc::BillPrint print;
        print.MsgID = mlngMsgID;
        print.GoodsGrid = grdPage;
        print.LeftGrid = grdLeft;
        print.Saved = mbSaved;
        print.Order = mOrder.get();
        print.HeaderTable = mstrTableName;
        print.OrderType = mlngOrderType;
        print.LinesTable = mstrTableProp;
        print.MergeSameGoods = lngMerge == 1;
        print.NewLinesOnly = lngSaveLines == 1;
        print.ByGroup = mlngPrintGroup == 1;
        FillRoomPrint(print);
        // Kept for the log; the next call is given the same print data and returns the records
        // itself.
        strSql = mdlJxc::PrintOrderSql(print);
        RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
        RecordsetPtr lines;
        if (lngMode != 1) {
            if (chkPrintCM->isChecked() && GoodsLinesTable(mstrTableProp)) {
                lines = GetSubRsEx();
            } else {
                strSql = mdlJxc::GetPrintLinesSql(print);
                lines = gDbAdo->OpenRecordset(strSql);
                // When the lines query fails, the header's records stand in for the lines, so the
                // report still gets a second record set.
                if (!lines) lines = head;
            }
        }
        const QString path = TemplatePath();
        if (!QFileInfo::exists(path))
            return OrderPrompts::Warn(QStringLiteral("报表文件[") + path +
                                      QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"));
        // Word output leaves here, before the preview exists, and so never reaches the marking
        // below.
        if (lngMode == 3) return mdlRpt::PrintWord(head.get(), lines, path);
        frmPreview preview(this);
        preview.Init(lngMode == 1 ? 1 : 0, path, gDbAdo->ConnectionString(), head, lines);
        if (lngMode == 2) {
            const QString chosen = mdlIO::ShowFileDialogByExt({}, QStringLiteral("xlsx"), {});
            // A cancelled file dialog ends the export with nothing written.
            if (chosen.isEmpty()) return;
            preview.SetExportExcel(1, WorkbookFile(chosen));
        } else {
            preview.SetDirectToPrint(lngDirect);
        }
        preview.SetParms(*mRptParms, mstrCaption, nullptr);
        preview.SetDocumentName(mstrCaption + u' ' + mOrder->Code);
        const frmPreview::Outcome outcome = preview.Run();
        // Marked once the bill was shown or printed: a missing template or a
        // failed print leaves it as it was.
        if (mark && (outcome == frmPreview::Outcome::Previewed || outcome == frmPreview::Outcome::Printed)) {
            // Kept in strSql as well, so that a failure is logged with the statement that caused
            // it.
            strSql = QStringLiteral("Update ") + Sql::Name(mstrTableName) + QStringLiteral(" Set FlagE =1 Where Code=") +
                     Sql::Text(mOrder->Code);
            // The window shows the mark only once the table holds it.
            if (!gDbAdo->ExecuteSql(strSql, 600)) {
                mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcPrintPreview"), strSql, gDbAdo->LastErrorText());
                return OrderPrompts::Warn(QStringLiteral("打印标记保存失败：") + gDbAdo->LastErrorText());
            }
            mOrder->FlagE += 1;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcPrintPreview"), strSql, e);
    }
}

// Copies the grid's goods lines into the user's rows of a work table, with the sizes spread over
// numbered columns, and returns them joined with their goods group. The lines come from the window
// and not from the stored bill, so edits not yet saved are printed too. Failures give nullptr, and
// those that throw are also logged.
RecordsetPtr dlgOrder::GetSubRsEx() {
    try {
        // Each user prints from his own rows, so prints at other workstations keep theirs.
        const QString mine = QStringLiteral(" UserID=") + Sql::Num(gUserID);
        // Rows left from the user's earlier print go first; otherwise printing the same bill again
        // would list its lines twice.
        if (!gDbAdo->ExecuteSql(QStringLiteral("Delete From JXC_IOCKCJBEx Where") + mine, 600)) return nullptr;
        // The condition is never true: the recordset opens empty and serves only to add rows.
        RecordsetPtr work = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJBEx Where 1=0"));
        if (!work) return nullptr;
        // The first column whose heading starts with 尺码 opens the run of sizes; -1 means the grid
        // has none, and the size loop below is skipped.
        int first = -1;
        for (int c = grdPage->FixedCols(); c < grdPage->Cols() && first < 0; ++c)
            if (grdPage->TextMatrix(0, c).startsWith(QStringLiteral("尺码"))) first = c;
        // The sizes end just before the SizeEx column, so the size columns must stand together
        // ahead of it.
        const int last = grdPage->ColIndex(QStringLiteral("SizeEx")) - 1;
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
            if (!line) continue;
            work->AddNew();
            line->Serial(false, *work);
            work->SetValue(QStringLiteral("BillCode"), mOrder->Code);
            // With the first size in column 6 and SizeEx in column 10, last is 9 and columns 6 to
            // 9 fill the fields 1M to 4M.
            for (int c = first, n = 1; first >= 0 && c <= last; ++c, ++n) {
                // Caught per size, so one missing column costs that size alone; any other error
                // leaves the loop and ends the whole print data.
                try {
                    work->SetValue(QStringLiteral("%1M").arg(n), LeadingNumber(grdPage->TextMatrix(r, c)));
                } catch (const MissingColumnError& e) {
                    // A size position without its column is not printed.
                    mdlFile::WriteErrLog(QStringLiteral("mdlJXC"), QStringLiteral("GetSubRsEx"), {}, e);
                }
            }
            work->SetValue(QStringLiteral("PerJS"), line->PerJS().ToDouble());
            work->SetValue(QStringLiteral("UserID"), gUserID);
            // A row that cannot be stored stops the copy, so that no report comes out with lines
            // missing.
            if (!work->Update()) throw RecordsetError(work->LastError().toStdString());
        }
        // mine starts with a blank, which trimmed() removes so that the alias joins on: "
        // UserID=5" becomes "J.UserID=5".
        QString sql = QStringLiteral("SELECT J.*,J.OriginPrice*J.Amount As SumHK, G.Name As GroupName FROM JXC_IOCKCJBEx AS J") +
                      mdlJxc::GoodsGroupJoin(QStringLiteral("J")) + QStringLiteral(" Where J.BillCode =") +
                      Sql::Text(mOrder->Code) + QStringLiteral(" And J.") + mine.trimmed();
        // Type 58 leaves out the rows with IsZZCX set, the mark by which SerailMtl finds the
        // assembled goods; type 57 keeps only the rows with a negative IOType.
        if (mlngOrderType == 58) sql += QStringLiteral(" And J.IsZZCX=0");
        if (mlngOrderType == 57) sql += QStringLiteral(" And J.IOType<0 ");
        return gDbAdo->OpenRecordset(sql + QStringLiteral("  Order By J.OrderNo"));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("mdlJXC"), QStringLiteral("GetSubRsEx"), {}, e);
    }
    return nullptr;
}
