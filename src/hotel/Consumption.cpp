/*
 * Writes a bill's consumption lines from the grid to Hotel_XFMX and keeps the technicians' order
 * in YL_JS. SaveXFMX replaces all lines of a bill in one transaction, together with the room
 * updates, rota moves and totals they cause. The IsSaved mark on each line links the functions:
 * ChooseByRota accepts only unsaved lines, SaveXFMX moves the rota only for those, and
 * ProcEditStopJS requires a saved one. The work relies on the global connection gDbAdo.
 */
#include "hotel/Consumption.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "hotel/RoomBill.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsRowData.h"

#include <vector>

namespace mdlHotel {

// ChooseByRota writes this text into a line's CusText1 and SaveXFMX compares with it, so both must
// use this one constant.
const QString kByRota = QStringLiteral("轮单");

namespace {

const QString kSaveModule = QStringLiteral("mdlHotel");

// Ends the transaction by its outcome; the error names the failing step.
class Transaction {
public:
    // open_ is true from a successful begin until Commit is called, so an early return or an
    // exception in between rolls back in the destructor.
    Transaction() : open_(gDbAdo->BeginTrans()) {}
    ~Transaction() {
        if (open_) gDbAdo->RollbackTrans();
    }
    bool Open() const { return open_; }
    bool Commit() {
        // Cleared before the attempt, so the destructor does not roll back after a commit,
        // whatever its result.
        open_ = false;
        return gDbAdo->CommitTrans();
    }
private:
    bool open_;
};

// Writes error only on failure and leaves it alone otherwise, which lets calls be chained with &&.
bool run(const QString& sql, QString& error) {
    if (gDbAdo->ExecuteSql(sql)) return true;
    error = gDbAdo->LastErrorText();
    return false;
}

// Makes two dependent updates, so callers hold a transaction around it.
bool moveInRota(const QString& code, QString& error) {
    bool ok = false;
    const QVariant place = gDbAdo->Scalar(QStringLiteral("Select OrderNo From YL_JS Where Code=") + Sql::Text(code), {}, &ok);
    if (!ok) return error = gDbAdo->LastErrorText(), false;
    if (!place.isValid() || place.isNull()) return true;  // nobody of that code: the rota stays
    const QVariant count = gDbAdo->Scalar(QStringLiteral("Select Count(*) From YL_JS"), 0, &ok);
    if (!ok) return error = gDbAdo->LastErrorText(), false;
    // The gap is closed before he is placed. Of five, the one at 2 leaves: 3, 4 and 5 become 2, 3
    // and 4, and he takes 5, the count. Placed first, he would be shifted to 4 himself. The count
    // is the last place only while the places run from 1 without gaps.
    return run(QStringLiteral("Update YL_JS Set OrderNo=OrderNo-1 Where OrderNo>") + QString::number(place.toInt()), error) &&
           run(QStringLiteral("Update YL_JS Set OrderNo=") + QString::number(count.toInt()) +
                   QStringLiteral(" Where Code=") + Sql::Text(code),
               error);
}

}  // namespace

SaveResult SaveXFMX(Flex::FlexGrid& grid, const clsHotel* room) {
    SaveResult result;
    if (!room || !gDbAdo) return result;
    std::vector<MtlPtr> lines;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        MtlPtr line = mdlMtl::RowMtl(grid, r);
        if (!line) {
            // A row without a line object gets one built from its cells and attached, so that the
            // marks set after the save reach the grid.
            line = std::make_shared<clsMtl>();
            mdlMtl::UpdateGridRowToMtl(grid, r, *line);
            mdlMtl::SetRowMtl(grid, r, line);
        }
        line->OrderNo = r;
        lines.push_back(line);
    }
    // An alias: every step below writes its reason straight into result.error.
    QString& error = result.error;
    try {
        Transaction trans;
        if (!trans.Open()) return result.error = gDbAdo->LastErrorText(), result;
        // Old lines go first and all rows are added anew. Until the commit a rollback brings the
        // old ones back.
        bool ok = run(QStringLiteral("Delete From Hotel_XFMX Where BillCode=") + Sql::Text(room->BillCode), error);
        QList<int> ids;
        // One block of new IDs, given out by position, so a line saved earlier also changes its
        // ID.
        if (ok) ids = mdlIndex::NewIds(*gDbAdo, QStringLiteral("Hotel_XFMX"), int(lines.size()), false, &ok);
        const RecordsetPtr rs = ok ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_XFMX Where 1=-1")) : nullptr;
        if (ok && !rs) ok = false, error = gDbAdo->LastErrorText();
        if (rs) {
            // Only appended: the rows go out together at the end.
            rs->SetAppendOnly(true);
            rs->HoldAppendedRows(true);
        }
        for (size_t i = 0; ok && i < lines.size(); ++i) {
            clsMtl& line = *lines[i];
            // Tells lines saved earlier (1) from new ones (0), which works because IsSaved is not
            // touched until the commit is through.
            line.PrintFlag = line.IsSaved ? 1 : 0;
            line.ID = ids.value(int(i));
            line.BillCode = room->BillCode;
            line.BillMan = gUserName;
            line.CKName = gDftCK;
            rs->AddNew();
            const QStringList refused = line.Serial(false, *rs);
            if (!refused.isEmpty()) {
                error = QStringLiteral("字段[") + refused.join(u',') + QStringLiteral("]无法保存");
                ok = false;
                break;
            }
            ok = rs->Update();
            if (!ok) error = rs->LastError();
            // Only for a new line; otherwise every later save of the bill would send the
            // technician to the end again.
            if (ok && line.MtlType == 1 && !line.IsSaved && line.CusText1 == kByRota) ok = moveInRota(line.CodeEx, error);
            // Runs at each save, but the State=0 condition lets it take only a free room; an
            // occupied one keeps its bill number.
            if (ok && line.MtlType == 2)
                ok = run(QStringLiteral("Update YL_Hotel Set State=1, BillCode=") + Sql::Text(room->BillCode) +
                             QStringLiteral(" Where Code=") + Sql::Text(line.Code) + QStringLiteral(" And State=0"),
                         error);
        }
        // The held rows must be written before CalcHotel works out the totals, and both before the
        // commit.
        if (ok && rs && !rs->WriteHeldRows()) ok = false, error = rs->LastError();
        if (ok && !CalcHotel(room->BillCode, nullptr)) ok = false, error = gDbAdo->LastErrorText();
        if (ok && !trans.Commit()) ok = false, error = gDbAdo->LastErrorText();
        if (!ok) {
            // The right side is built in full before the assignment, so the reason survives
            // although error is result.error itself. Returning here leaves trans uncommitted and
            // its destructor rolls back.
            result.error = QStringLiteral("消费明细保存失败，原有明细保留：") + error;
            return result;
        }
    } catch (const std::exception& e) {
        // By now unwinding has destroyed trans, so the rollback comes before the log entry.
        mdlFile::WriteErrLog(kSaveModule, QStringLiteral("SaveXFMX"), {}, e);
        result.error = QStringLiteral("消费明细保存失败，原有明细保留：") + QString::fromUtf8(e.what());
        return result;
    }
    for (const MtlPtr& line : lines) line->IsSaved = true;
    result.ok = true;
    return result;
}

bool UpdateJSRota(const QString& code, const QString& choice) {
    if (choice != kByRota || !gDbAdo) return false;
    QString error;
    Transaction trans;
    // Any step that fails ends the chain and leaves the rollback to the destructor. A code without
    // a row still commits and gives true.
    return trans.Open() && moveInRota(code, error) && trans.Commit();
}

bool SetJSFree(const QString& code) {
    QString error;
    // The condition on the busy state keeps technicians in any other state as they are.
    return gDbAdo && run(QStringLiteral("Update YL_JS Set JSState='闲' Where Code=") + Sql::Text(code) +
                             QStringLiteral(" And JSState='忙'"),
                         error);
}

void ProcEditStopJS(Flex::FlexGrid& grid, int state) {
    try {
        const int row = grid.Row();
        if (row < grid.FixedRows()) return;
        const MtlPtr line = mdlMtl::RowMtl(grid, row);
        if (!line) return;
        // The update below finds the row by line->ID, which SaveXFMX assigns, so an unsaved line
        // has no row to switch.
        if (!line->IsSaved) {
            Ui::MsgBox(QStringLiteral("还未保存，不能停止计费！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        const QString ask = state == 1 ? QStringLiteral("停止计时后，将不再自动计算消费时间，确定要停止吗？")
                                       : QStringLiteral("重新计时后，30秒后将会计算消费时间，确定要重新计时吗？");
        if (Ui::MsgBox(ask, Ui::Buttons::OkCancel, Ui::Icon::None) != Ui::Answer::Ok) return;
        if (line->MtlType != 1 && line->MtlType != 2 && line->MtlType != 6) return;
        QString error;
        if (!run(QStringLiteral("Update Hotel_XFMX Set StopJS=") + QString::number(state) + QStringLiteral(" Where ID=") +
                     QString::number(line->ID),
                 error))
            return;
        if (line->MtlType == 1) SetJSFree(line->CodeEx);
        // Changed only after the table was updated, so a failed update leaves the line as it was.
        line->StopJS = state;
        Ui::MsgBox(QStringLiteral("信息修改成功!"), Ui::Buttons::Ok, Ui::Icon::Information);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kSaveModule, QStringLiteral("ProcEditStopJS"), {}, e);
    }
}

}  // namespace mdlHotel

namespace mdlHotel {

bool ChooseByRota(Flex::FlexGrid& grid) {
    const int row = grid.Row();
    if (row < grid.FixedRows() || !gDbAdo) return false;
    const MtlPtr line = mdlMtl::RowMtl(grid, row);
    if (!line || line->MtlType != 1 || line->IsSaved) return false;
    // Takes the lowest place among the free, Code deciding ties: with 1 busy and 2 and 3 free, it
    // is 2. The rota is only read here; the move waits for SaveXFMX.
    const QString code =
        gDbAdo->Scalar(QStringLiteral("Select Code From YL_JS Where JSState='闲' Order By OrderNo, Code")).toString();
    if (code.isEmpty()) {
        Ui::MsgBox(QStringLiteral("没有空闲的技师可以轮单！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    line->CodeEx = code;
    line->CusText1 = kByRota;
    return mdlMtl::UpdateMtlToGrid(grid, line, row, false);
}

}  // namespace mdlHotel
