#include "equipment/EquipPrint.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "equipment/EquipAmounts.h"
#include "equipment/EquipSerial.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "users/mdlPermission.h"

#include <QFileInfo>
#include <QStringList>

namespace mdlRpt {
namespace {

const QString kPrintLogProc = QStringLiteral("PrintPreviewGrid");
constexpr int kPrintRightOper = 7, kPrintAskMoreRows = 6, kPrintMostRows = 8;
constexpr int kPrintRegister = 5101, kPrintChange = 5107, kPrintLosses = 6094;

void warnPrint(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

bool printConfirmed(const QString& text) {
    return Ui::MsgBox(text, Ui::Buttons::OkCancel, Ui::Icon::Question) == Ui::Answer::Ok;
}

// The selected rows in the grid's order, read by column key; a column
// counts when its index is above 0.
class PrintSelectedCells {
public:
    explicit PrintSelectedCells(Flex::FlexGrid& grid) : grid_(grid) {
        for (int i = 0, n = grid.SelectedRows(); i < n; ++i) rows_ << grid.SelectedRow(i);
    }
    int Count() const { return int(rows_.size()); }
    bool Has(const QString& key) const { return grid_.ColIndex(key) > 0; }
    // An absent column reads as empty.
    QString Text(int i, const QString& key) const {
        return Has(key) ? grid_.TextMatrix(rows_[i], grid_.ColIndex(key)) : QString();
    }
    // A column the print cannot go without.
    QString Required(int i, const QString& key) const {
        if (!Has(key)) throw MissingColumnError(key);
        return Text(i, key);
    }
    void Write(const QString& key, const QString& text) {
        const int col = grid_.ColIndex(key);
        for (int row : rows_) grid_.SetTextMatrix(row, col, text);
    }

private:
    Flex::FlexGrid& grid_;
    QList<int> rows_;
};

// The values the selected rows must agree in.
struct PrintKept {
    QString type, department, state, subject, accountType, source, code;
};

// The rule for each agreeing column: a row that differs from a kept value
// refuses the print; an empty kept value takes the row's.
bool printAgrees(QString& kept, const QString& value, const QString& refusal) {
    if (value != kept && !kept.isEmpty()) {
        warnPrint(refusal);
        return false;
    }
    kept = value;
    return true;
}

// Approval, and for the register the template that fits the rows' type and
// state; the register's last row gives the type and state the others must have.
bool printFirstPass(int gridTypeC, const PrintSelectedCells& rows, const QString& templateName, PrintKept& kept) {
    const QString state = QStringLiteral("ZCIOType");
    for (int i = 0; i < rows.Count(); ++i) {
        if (gridTypeC != kPrintChange && gridTypeC != kPrintLosses &&
            rows.Required(i, QStringLiteral("AuthStatus")) != QStringLiteral("办理审结")) {
            warnPrint(QStringLiteral("还未通过最后审批，暂时不能打印！"));
            return false;
        }
        if (gridTypeC != kPrintRegister) continue;
        kept.type = rows.Required(i, QStringLiteral("EquipType"));
        kept.state = rows.Text(i, state);
        if (!rows.Has(state)) continue;
        if (templateName == QStringLiteral("库存物资直接领用单")) {
            if (kept.state != QStringLiteral("直接领用")) {
                warnPrint(QStringLiteral("资产明细这里只能打印库存物资直接领用单，出入库状态为【直接领用】才能打印！"));
                return false;
            }
            if (kept.type == QStringLiteral("固定资产")) {
                warnPrint(QStringLiteral("库存物资才能打印库存物资直接领用单，资产类型必须为【固定资产】，请在右上角选择固定资产减少报表！"));
                return false;
            }
        } else if (templateName.contains(QStringLiteral("固定资产")) && kept.type == QStringLiteral("库存物资")) {
            warnPrint(QStringLiteral("库存物资只能选择库存物资直接领用单，资产类型必须为【固定资产】，请在右上角选择固定资产减少报表！"));
            return false;
        }
    }
    return true;
}

// The columns the rows must agree in, in order; the ids of the rows.
bool printSecondPass(int gridTypeC, const PrintSelectedCells& rows, PrintKept& kept, QStringList& ids) {
    const auto check = [&rows](int i, const QString& key, QString& value, const QString& refusal) {
        return !rows.Has(key) || printAgrees(value, rows.Text(i, key), refusal);
    };
    const QString stateKey = QStringLiteral("ZCIOType"), accountKey = QStringLiteral("AccountType"),
                  codeKey = QStringLiteral("CWCode");
    for (int i = 0; i < rows.Count(); ++i) {
        if (!check(i, QStringLiteral("EquipType"), kept.type, QStringLiteral("选定的包含库存物资和固定资产，不能混合在一起打印！")) ||
            !check(i, QStringLiteral("DepartMent"), kept.department,
                   QStringLiteral("必须是同一个部门才能在一起打印，不同部门的不能混合在一起打印！")))
            return false;
        // The state kept from the first pass is never replaced.
        const QString state = rows.Text(i, stateKey);
        if (rows.Has(stateKey) && state != kept.state && !kept.state.isEmpty()) {
            warnPrint(QStringLiteral("选定的库存物资必须是都是直接领用或者都是入库的，不能混合在一起打印！"));
            return false;
        }
        if (!check(i, QStringLiteral("LBSubject"), kept.subject, QStringLiteral("选定的库存物资列报经费科目必须一致才能一起打印！")) ||
            !check(i, accountKey, kept.accountType, QStringLiteral("选定的库存物资经费管理部门必须一致才能一起打印！")))
            return false;
        if (rows.Has(accountKey) && gridTypeC == kPrintRegister && kept.accountType.isEmpty()) {
            warnPrint(QStringLiteral("选定的库存物资经费管理部门不能为空，为空则不能打印！"));
            return false;
        }
        if (!check(i, QStringLiteral("EquipAddType"), kept.source, QStringLiteral("选定的库存物资资产来源必须一致才能一起打印！")))
            return false;
        const QString refusal = QStringLiteral("同一个流水码才能一起打印，不同部门的不能混合在一起打印！流水码[") + kept.code +
                                u',' + rows.Text(i, codeKey) + u']';
        if (!check(i, codeKey, kept.code, refusal)) return false;
        ids << QString::number(Vb::RoundToLong(Vb::Val(rows.Required(i, QStringLiteral("ID")))));
    }
    return true;
}

// The serial code of the rows (made when none of them has one) and their
// assets' quantities, written together or not at all. Empty when refused.
QString bookPrintedRows(int gridTypeC, const AssetPrintSource& source, PrintSelectedCells& rows, const PrintKept& kept,
                        const QStringList& ids) {
    const bool newCode = kept.code.isEmpty();
    if (newCode && !rows.Has(QStringLiteral("CWCode"))) throw MissingColumnError(QStringLiteral("CWCode"));
    bool open = false;
    const auto failed = [&open](const QString& reason) {
        if (open) gDbAdo->RollbackTrans();
        warnPrint(QStringLiteral("打印失败：") + reason);
        return QString();
    };
    if (!(open = gDbAdo->BeginTrans())) return failed(gDbAdo->LastErrorText());
    QString code = kept.code, why;
    if (newCode) code = PrintPreviewGridRows(gridTypeC, source.detail, source.table, ids.join(u','), &why);
    if (code.isEmpty()) return failed(QStringLiteral("无法生成流水码，") + why);
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Has(QStringLiteral("ObjID")) &&
            !mdlDoc::CalcEquipSBAmount(Vb::RoundToLong(Vb::Val(rows.Text(i, QStringLiteral("ObjID")))), gridTypeC, 0))
            return failed(gDbAdo->LastErrorText());
    open = false;  // a failing commit has rolled back itself
    if (!gDbAdo->CommitTrans()) return failed(gDbAdo->LastErrorText());
    if (newCode) rows.Write(QStringLiteral("CWCode"), code);
    return code;
}

// The serial record as head and the rows carrying the code as lines.
void openPrintData(int gridTypeC, const AssetPrintSource& source, const QString& code, RecordsetPtr& head,
                   RecordsetPtr& lines, QString& sql) {
    const QString where = QStringLiteral(" Where CWCode=") + Sql::Text(code) + u' ';
    head = gDbAdo->OpenRecordset(sql = QStringLiteral("Select * From Equip_LSM") + where);
    const QString columns = gridTypeC == kPrintLosses ? QStringLiteral("*,AmountEx*1 As AmountDJ") : QStringLiteral("*");
    lines = gDbAdo->OpenRecordset(sql = QStringLiteral("Select ") + columns + QStringLiteral(" From ") +
                                        Sql::Name(source.detail) + where + QStringLiteral("Order By DepartMent, LBSubject"));
}

bool templateFound(const QString& templatePath) {
    if (QFileInfo::exists(templatePath)) return true;
    warnPrint(QStringLiteral("报表文件[") + templatePath + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"));
    return false;
}

// The prompts, checks, serial code and data of a print; false when it stops.
// Nothing is written before the template is known to be there.
bool preparePrint(int gridTypeC, Flex::FlexGrid& grid, const QString& templatePath, RecordsetPtr& head,
                  RecordsetPtr& lines, QString& sql) {
    PrintSelectedCells rows(grid);
    if (rows.Count() == 0) {
        Ui::MsgBox(QStringLiteral("请先选中要打印的记录！"), Ui::Buttons::Ok, Ui::Icon::Information);
        return false;
    }
    if (!printConfirmed(QStringLiteral("请确认是打印单挑还是打印多条，如果打印多条，可以选中多条,单页每次打印最多8条，确信打印吗？")))
        return false;
    if (rows.Count() > kPrintAskMoreRows &&
        !printConfirmed(QStringLiteral("选中超过6条记录，可能导致一页无法打印，请选中不要超过6条记录,确信要打印吗?")))
        return false;
    if (rows.Count() > kPrintMostRows) {
        Ui::MsgBox(QStringLiteral("选中超过8条记录，请选中不要超过8条记录!"), Ui::Buttons::Ok, Ui::Icon::Information);
        return false;
    }
    PrintKept kept;
    QStringList ids;
    if (!printFirstPass(gridTypeC, rows, QFileInfo(templatePath).completeBaseName(), kept)) return false;
    if (!printSecondPass(gridTypeC, rows, kept, ids)) return false;
    // Rows of no printed table would get an empty code and print no data.
    const std::optional<AssetPrintSource> source = AssetPrintSourceOf(gridTypeC);
    if (!source) {
        warnPrint(QStringLiteral("这里的记录不是资产记录，不能按资产打印！"));
        return false;
    }
    if (!templateFound(templatePath)) return false;
    const QString code = bookPrintedRows(gridTypeC, *source, rows, kept, ids);
    if (code.isEmpty()) return false;
    openPrintData(gridTypeC, *source, code, head, lines, sql);
    return true;
}

}  // namespace

bool IsAssetPrintGrid(int gridTypeC) { return AssetPrintSourceOf(gridTypeC).has_value(); }

void PrintPreviewGrid(int gridTypeC, Flex::FlexGrid& grid, int msgId, const QString& templatePath, int mode,
                      int direct) {
    QString sql;
    try {
        if (mode < 0 || mode > 2 || !gDbAdo) return;
        if (mdlSystem::CheckOperPerm(msgId, kPrintRightOper)) return;
        RecordsetPtr head, lines;
        if (mode == 1 ? !templateFound(templatePath) : !preparePrint(gridTypeC, grid, templatePath, head, lines, sql))
            return;
        frmPreview preview(grid.window());
        // The report gets the rows, never the account set's connection text.
        preview.Init(mode == 1 ? 1 : 0, templatePath, QString(), head, lines);
        if (mode == 0) {
            preview.SetDirectToPrint(direct);
        } else if (mode == 2) {
            const QString file = mdlIO::ShowFileDialogByExt({}, QStringLiteral("xlsx"), {});
            if (file.isEmpty()) return;
            preview.SetExportExcel(1, file);
        }
        preview.Run();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlRpt", kPrintLogProc, sql, e);
    }
}

}  // namespace mdlRpt
