// Lists of unit codes (serial or card numbers) imported into a bill: one
// goods line per accepted code, the refused ones written to a text file in
// the log folder.
#include "order/dlgOrder.h"

#include "bills/RowValues.h"
#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "grid/mdlGridEx.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "shell/ImportOpeners.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>

namespace {

// Shared title of the progress display, used by both import paths below.
const QString kProgress = QStringLiteral("开始导入卡号");

}  // namespace

// A log folder set in gDftPathLog wins; only an empty setting falls back to the Log folder under
// the application path.
QString dlgOrder::CodeRefusalFolder() {
    return gDftPathLog.isEmpty() ? mdlFile::JoinPath(App::Path(), QStringLiteral("Log")) : gDftPathLog;
}

// Hands the work to mdlIO with the bill's ID, or 0 when no bill is loaded. Exceptions end here in
// the error log, so the caller gets no sign of a failed import.
void dlgOrder::ProcImpBarCodeList() {
    try {
        Ui::ProgressScope progress(kProgress);
        mdlIO::ImportIntoGrid(this, grdPage, mlngGridTypeC, mstrTableProp, mOrder ? mOrder->ID : 0,
                              QStringLiteral("BarCode"), mlngMsgID);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("ProcImpBarCodeList"), {}, e);
    }
}

// A sender that is not a FlexGrid is ignored without a message. If importCodes throws partway, the
// error is logged and the lines already appended to grdPage stay there.
void dlgOrder::GridImpMtlByBarCode(QObject* grdSrc) {
    auto* source = qobject_cast<Flex::FlexGrid*>(grdSrc);
    if (!source) return;
    try {
        importCodes(*source);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("GridImpMtlByBarCode"), {}, e);
    }
}

// For types 0 and 1 every accepted code becomes a copy of the one goods item chosen in txtCLCode.
// For an issue (-1) no model is loaded, and codeRefusal supplies the stored line that belongs to
// the code.
void dlgOrder::importCodes(Flex::FlexGrid& source) {
    const Money price = RowValues::Number(txtPrice->text());
    MtlPtr model;
    if (mlngInOutType == 1 || mlngInOutType == 0) {
        const QString code = txtCLCode->text().trimmed();
        model = code.isEmpty() ? nullptr
                               : mdlGridEx::LoadMtlByField(code, mlngBusinessType, mOrder ? mOrder->Customer : QString(),
                                                           QStringLiteral("Code"));
        if (!model || model->Code.isEmpty()) {
            Ui::MsgBox(QStringLiteral("请先选择商品，再扫描条码！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // Amount and price are put on the model before the loop, so each clone starts with them.
        model->SetAmount(RowValues::Number(txtAmount->text()));
        model->UpdatePrice(price);
        mMtl = model;
    }
    Ui::ProgressScope progress(kProgress);
    GridCells::WaitCursor wait;
    // With no selected row the import ends here, before a refusal file is written or a result is
    // shown.
    const int n = source.SelectedRows();
    if (n <= 0) return;
    const int codeCol = source.ColIndex(QStringLiteral("BarCode"));
    // A source grid without a BarCode column cannot be imported; GridImpMtlByBarCode catches and
    // logs this error.
    if (codeCol < 0) throw VbError::SubscriptOutOfRange();
    QStringList refused;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int r = source.SelectedRow(i);
        const QString code = source.TextMatrix(r, codeCol).trimmed();
        MtlPtr line;
        // The check reads grdPage as it stands now, including lines added earlier in this loop, so
        // a code selected twice is taken once and refused the second time.
        const QString refusal = codeRefusal(code, r, line);
        if (!refusal.isEmpty()) {
            refused << refusal;
            continue;
        }
        // Each line needs its own object, because the bar code set below differs from line to
        // line.
        if (model) line = std::make_shared<clsMtl>(model->Clone());
        // The stored receipt line is only a pattern: the issue is a line of its own.
        else line->ID = -1;
        // A zero price in the window leaves an issue line with the price of its stored receipt.
        if (price != Money()) line->UpdatePrice(price);
        line->BarCode = code;
        line->IsSaved = false;
        // The old row count is the index of the new row: with 5 rows, the grid grows to 6 and the
        // line goes into row 5.
        const int row = grdPage->Rows();
        grdPage->SetRows(row + 1);
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        source.SetTextMatrix(r, 0, QString::number(r));
        ++count;
        progress.Set(count, n);
        // Lets the window repaint while the loop holds the thread.
        QCoreApplication::processEvents();
    }
    // Totals are worked out once for the whole batch, not per line.
    CalcOrderMtlPrice();
    QString text;
    for (const QString& line : refused) text += line + QStringLiteral("\r\n");
    const QString folder = CodeRefusalFolder();
    QDir().mkpath(folder);
    const QString file = mdlFile::JoinPath(folder, QDateTime::currentDateTime().toString(QStringLiteral("yy-MM-dd_hhmmss")) +
                                                       QStringLiteral(".txt"));
    // Drops the final line break, two characters; an empty text has nothing to drop. The file is
    // written even when nothing was refused, but opened only when it has content.
    if (!mdlFile::WriteTextFile(text.chopped(text.isEmpty() ? 0 : 2), file, false))
        mdlFile::WriteErrLog(objectName(), QStringLiteral("GridImpMtlByBarCode"), file, QStringLiteral("文件无法写入"));
    else if (!text.isEmpty())
        Os::Shell::OpenDocument(file, {folder});
    Ui::MsgBox(QStringLiteral("成功导入%1条记录!").arg(count), Ui::Buttons::Ok, Ui::Icon::Information);
}

// An empty result means the code is accepted. Only an issue fills stored, and importCodes relies
// on that for its line.
QString dlgOrder::codeRefusal(const QString& code, int sourceRow, MtlPtr& stored) const {
    if (code.isEmpty()) return QStringLiteral("行号[%1]条码为空！").arg(sourceRow);
    const QString scanned = QStringLiteral("已经扫描过该条码[%1]，请勿重复扫描！").arg(code);
    // This test applies to every bill type and covers lines that are not saved yet, which the
    // database sums below cannot know.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
        if (line && line->BarCode == code) return scanned;
    }
    // On a receipt, a positive stored sum means the code has already come in.
    if (mlngInOutType == 1 && mdlMtl::GetSumAmountByBarCode(code, mstrTableProp, 1) > Money()) return scanned;
    if (mlngInOutType == -1) {
        stored = mdlMtl::GetMtlByBarCode(code, mstrTableProp);
        if (!stored || stored->Code.isEmpty())
            return QStringLiteral("条码%1还未入库，请先做入库操作，再出库!").arg(code);
        // An issue needs at least one whole unit left under the code; a sum of 0 refuses it.
        if (mdlMtl::GetSumAmountByBarCodeEx(code, mstrTableProp) < Money::FromInt(1))
            return QStringLiteral("条码%1已经扫描出库或者还未扫描入库！").arg(code);
    }
    return {};
}
