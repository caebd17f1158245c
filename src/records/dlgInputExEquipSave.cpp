// What a saved record of an equipment layout leaves on its equipment: the
// register's states, places and keepers, the plans it carries out, the
// maintenance marks of the running records, the stock quantities and the
// monthly figures. It all runs inside the record's transaction, so a failed
// step fails the save; the parts issue of a repair opens a bill window and
// runs after the commit.
#include "records/dlgInputEx.h"

#include "billfollow/DerivedBills.h"
#include "billstore/GoodsLines.h"
#include "core/DateValue.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "equipment/EquipAmounts.h"
#include "equipment/EquipMonthStats.h"
#include "equipment/EquipPlans.h"
#include "equipment/EquipStates.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "shell/TypedRequests.h"
#include "shell/mdlNavCommands.h"
#include "stock/GoodsRowData.h"

#include <QComboBox>

namespace {

namespace EquipLayout {
constexpr int Repair = 6003, RepairPlan = 6021, InspectionPlan = 6025, Inspection = 6022, Use = 6026, Issue = 6027,
              DirectUse = 6038, Receipt = 6073, Transfer = 6053, TransferEx = 6082, Running = 6060, Scrapping = 6074;
}
constexpr int kPickingBill = 51;
const char* const kEquipSaveProc = "CalcProp";

// One failed step: logged under the dialog's procedure, the reason for the save's message.
struct StepFailed {
    QString reason;
};
// A field the case reads that the layout lacks: the case cannot run, the save fails.
struct FieldMissing {
    QString field;
};

void stepFail(const QString& extra, const QString& reason) {
    mdlFile::WriteErrLog("dlgInputEx", QLatin1String(kEquipSaveProc), extra, reason);
    throw StepFailed{reason};
}

void stepCheck(bool ok, const QString& reason) {
    if (!ok) throw StepFailed{reason};
}

void stepExec(const QString& sql) {
    if (!gDbAdo->ExecuteSql(sql)) stepFail(sql, gDbAdo->LastErrorText());
}

// The fields a case reads: a required one the form lacks stops the case.
class FormFields {
public:
    explicit FormFields(ControlItems& items) : items_(items) {}
    ControlItem* Optional(const char* name) const { return items_.GetItem(QLatin1String(name)); }
    ControlItem& Required(const char* name) const {
        ControlItem* item = Optional(name);
        if (!item) throw FieldMissing{QLatin1String(name)};
        return *item;
    }
    QString Text(const char* name) const { return Required(name).Text(); }
    QString OptionalText(const char* name) const {
        const ControlItem* item = Optional(name);
        return item ? item->Text() : QString();
    }
    // The field's value as a whole number (a check box's state, a text's leading number).
    static int Number(const ControlItem& item) {
        const QVariant v = item.Value();
        return Vb::RoundToLong(Vb::Val(v.isNull() ? item.Text() : v.toString()));
    }
    // The id of the entry chosen in a drop-down field; -1 when none is.
    static int ChosenId(const ControlItem& item) {
        if (item.ControlType == CtrlKind::ComboBox && item.cmbBox) {
            const int i = item.cmbBox->currentIndex();
            return i < 0 ? -1 : FormCtrl::ItemData(*item.cmbBox, i);
        }
        const QVariant v = item.Value();
        return v.isNull() ? -1 : Vb::RoundToLong(Vb::Val(v.toString()));
    }

private:
    ControlItems& items_;
};

// The date in a field's text, told by the field's caption when it is none.
QDate fieldDate(const FormFields& f, const char* name) {
    const ControlItem& item = f.Required(name);
    const std::optional<QDateTime> d = mdlDoc::ReadDateTime(item.Text());
    if (!d) {
        const QString caption = item.Caption.isEmpty() ? QLatin1String(name) : item.Caption;
        stepFail(QLatin1String(name), QStringLiteral("“") + caption + QStringLiteral("”不是日期：") + item.Text());
    }
    return d->date();
}

void monthFigure(const char* name, int equipId, const QDate& month) {
    QString why;
    stepCheck(mdlRpt::CalcEquipTJByMonth(QLatin1String(name), equipId, month.year(), month.month(), 0, &why).has_value(), why);
}

// The data rows of the child grid, cells by column key; a column the grid
// lacks gives an empty text (0 as a number), so the row changes nothing.
class EquipRows {
public:
    EquipRows(Flex::FlexGrid& grid, Ui::ProgressScope& progress) : grid_(grid), progress_(progress) {}
    template <class Each>
    void ForEach(Each each) {
        for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
            row_ = r;
            each();
            progress_.Set(r, grid_.Rows());
        }
    }
    QString Text(const char* key) const {
        const int col = grid_.ColIndex(QLatin1String(key));
        return col < 0 ? QString() : grid_.TextMatrix(row_, col);
    }
    int Number(const char* key) const { return Vb::RoundToLong(Vb::Val(Text(key))); }
    int Equipment() const { return Number("ObjID"); }

private:
    Flex::FlexGrid& grid_;
    Ui::ProgressScope& progress_;
    int row_ = 0;
};

void stockAmounts(int equipId) {
    stepCheck(mdlDoc::CalcEquipSBAmount(equipId, 0, 0), QStringLiteral("设备数量无法重算：") + gDbAdo->LastErrorText());
}

QString byId(int equipId) { return QStringLiteral(" Where ID=") + Sql::Num(equipId); }

// The repair's own number: the form's BillCode field, or else the one the
// store gave the record, so the marks keep the number the record is read by.
QString repairBillCode(const FormFields& f, const Recordset* record) {
    if (f.Optional("BillCode")) return f.Text("BillCode");
    return record && !record->IsEOF() ? record->ValueOr(QStringLiteral("BillCode")).toString() : QString();
}

}  // namespace

void dlgInputEx::calcRepair(ControlItems& items) {
    const FormFields f(items);
    const QString state = f.Text("WXState"), endText = f.Text("WXEndDate");
    QString code = repairBillCode(f, mAdoRs.get()), kind = f.OptionalText("BYType");
    // A repair entered without its equipment chosen is kept; there is no register row to follow.
    if (mlngObjID <= 0) {
        mdlFile::WriteErrLog("dlgInputEx", QLatin1String(kEquipSaveProc), mLayout.TableName, QStringLiteral("未选择设备"));
        return;
    }
    // Every month the repair covers, across a year's end too; an open repair only its first.
    const QDate first = fieldDate(f, "WXDate");
    const QDate last = endText.trimmed().isEmpty() ? first : std::max(first, fieldDate(f, "WXEndDate"));
    for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) monthFigure("WHDays", mlngObjID, m);
    QString why;
    // The plan counts as done on the end date: not before the repair has one.
    if (mlngRelID != 0 && !endText.trimmed().isEmpty())
        stepCheck(mdlRpt::UpdatJHAllByID(QStringLiteral("Equip_WXJH"), endText, mlngRelID, &why), why);
    stepCheck(mdlRpt::UpdateEquipMentState(state, mlngObjID, &why), why);
    stepExec(QStringLiteral("Update EquipMent Set WXState=") + Sql::Text(state) + byId(mlngObjID));
    stepCheck(mdlRpt::UpdateEquipYXBYMark(0, mlngObjID, code, kind, endText, &why), why);
}

void dlgInputEx::calcInspection(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress) {
    const FormFields f(items);
    const QString date = f.Text("JYDate"), state = f.Text("JYState");
    EquipRows rows(grid, progress);
    rows.ForEach([&] {
        const int equipment = rows.Equipment(), plan = rows.Number("RelID");
        QString why;
        if (plan != 0) stepCheck(mdlRpt::UpdatJHAllByID(QStringLiteral("Equip_JYJH"), date, plan, &why), why);
        stepCheck(mdlRpt::UpdateEquipMentState(state, equipment, &why), why);
        stepExec(QStringLiteral("Update EquipMent Set JYZSCode=") + Sql::Text(rows.Text("ZSCode")) + byId(equipment));
        stepExec(QStringLiteral("Update EquipMent Set JYState=") + Sql::Text(state) + QStringLiteral(", JYResult=") +
             Sql::Text(rows.Text("JYResult")) + byId(equipment));
        stepCheck(mdlRpt::UpdateEquipMentJYDate(equipment, plan, &why), why);
    });
}

void dlgInputEx::calcTransfer(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress) {
    const FormFields f(items);
    const QString keeper = f.OptionalText("NewBGMan"), department = f.OptionalText("NewDepartMent");
    const QString state = f.Text("DBState");
    const ControlItem* groupField = f.Optional("GroupID");
    const int group = groupField ? FormFields::ChosenId(*groupField) : -1;
    EquipRows rows(grid, progress);
    rows.ForEach([&] {
        const int equipment = rows.Equipment();
        if (state == QStringLiteral("已完成")) {
            // The keeper is written even when empty; the department only when one is named.
            stepExec(QStringLiteral("Update EquipMent Set BGMan=") + Sql::Text(keeper) +
                 (department.isEmpty() ? QString() : QStringLiteral(", UseDepartMent=") + Sql::Text(department)) + byId(equipment));
            if (group > 0) stepExec(QStringLiteral("Update EquipMent Set GroupID=") + Sql::Num(group) + byId(equipment));
        }
        stepExec(QStringLiteral("Update EquipMent Set DBState=") + Sql::Text(state) + byId(equipment));
    });
}

void dlgInputEx::calcScrapping(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress) {
    FormFields(items).Required("DelFlag");
    if (mScrapChoice == ScrapChoice::Skip) return;
    const bool remove = mScrapChoice == ScrapChoice::Remove;
    const QString today = Sql::Text(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EquipRows rows(grid, progress);
    rows.ForEach([&] {
        const int equipment = rows.Equipment();
        const QString reason = Sql::Text(rows.Text("DelReason"));
        QString state = rows.Text("UseState");
        if (state == QStringLiteral("完好")) state = QStringLiteral("待报废");
        const QString set = QStringLiteral(" Set DelReason=") + reason + QStringLiteral(", UseState=") + Sql::Text(state) +
                            QStringLiteral(", DelDate=") + today;
        stepExec(QStringLiteral("Update EquipMent") + set + byId(equipment));
        // The scrapped copy of the equipment keeps its ID.
        stepExec(QStringLiteral("Update Equip_BF") + set + byId(equipment));
        if (!remove) return;
        stepExec(QStringLiteral("Delete From EquipMent") + byId(equipment));
        stepCheck(mdlJxc::AddLogInfoEx(rows.Text("Code"), QStringLiteral("报废设备"), QStringLiteral("报废"), 1),
              QStringLiteral("操作日志无法写入：") + gDbAdo->LastErrorText());
    });
}

bool dlgInputEx::CalcProp(Flex::FlexGrid& grid, ControlItems& items, QString* why) {
    Ui::ProgressScope progress(QStringLiteral("开始计算"));
    if (!gDbAdo) return true;
    const FormFields f(items);
    try {
        switch (mlngGridType) {
        case EquipLayout::Repair: calcRepair(items); break;
        case EquipLayout::RepairPlan:
        case EquipLayout::InspectionPlan: {
            QString reason;
            stepCheck(mdlRpt::UndateJHState(mLayout.TableName, mlngID, mAdoRs, &reason), reason);
            break;
        }
        case EquipLayout::Inspection: calcInspection(grid, items, progress); break;
        case EquipLayout::Use: {
            const QDate begin = fieldDate(f, "SYBeginDate");
            EquipRows rows(grid, progress);
            rows.ForEach([&] { monthFigure("SYDays", rows.Equipment(), begin); });
            break;
        }
        case EquipLayout::Issue:
        case EquipLayout::DirectUse: {
            EquipRows rows(grid, progress);
            rows.ForEach([&] { stockAmounts(rows.Equipment()); });
            break;
        }
        case EquipLayout::Receipt: {
            EquipRows rows(grid, progress);
            rows.ForEach([&] {
                stockAmounts(rows.Equipment());
                stepExec(QStringLiteral("Update EquipMent Set ProjName='基地', Address='基地', UseState=") + Sql::Text(rows.Text("IOState")) +
                     byId(rows.Equipment()));
            });
            break;
        }
        case EquipLayout::Transfer:
        case EquipLayout::TransferEx: calcTransfer(grid, items, progress); break;
        case EquipLayout::Running: {
            const QString day = f.Text("DateL");
            const QDate month = fieldDate(f, "DateL");
            monthFigure("yzhours", mlngObjID, month);
            monthFigure("xclydays", mlngObjID, month);
            QString code, kind, reason;
            stepCheck(mdlRpt::UpdateEquipYXBYMark(1, mlngObjID, code, kind, day, &reason), reason);
            break;
        }
        case EquipLayout::Scrapping: calcScrapping(grid, items, progress); break;
        default: break;
        }
    } catch (const StepFailed& failed) {
        if (why) *why = failed.reason;
        return false;
    } catch (const FieldMissing& missing) {
        // A layout made without the field cannot follow its equipment: the record is not kept without it.
        const QString reason = QStringLiteral("表单缺少字段“") + missing.field + QStringLiteral("”");
        mdlFile::WriteErrLog("dlgInputEx", QLatin1String(kEquipSaveProc), missing.field, reason);
        if (why) *why = reason;
        return false;
    }
    return true;
}

void dlgInputEx::askScrapRemoval() {
    mScrapChoice = ScrapChoice::Keep;
    if (mlngGridType != EquipLayout::Scrapping) return;
    const ControlItem* flag = Field(QStringLiteral("DelFlag"));
    if (!flag || FormFields::Number(*flag) != 1) return;
    const Ui::Answer a = Ui::MsgBox(QStringLiteral("以下报废设备将从主设备表中删除，删除后可以在报废查询中查询这些报废的设备,是否从主设备表中移除这些设备？"),
                                    Ui::Buttons::OkCancel, Ui::Icon::Question);
    mScrapChoice = a == Ui::Answer::Ok ? ScrapChoice::Remove : ScrapChoice::Skip;
}

void dlgInputEx::IssueRepairParts() {
    if (mlngGridType != EquipLayout::Repair || !gDbAdo) return;
    const ControlItem* outside = Field(QStringLiteral("WXCorpType"));
    if (outside && FormFields::Number(*outside) != 0) return;
    // The goods lines of the child grid; the first ordinary one decides that a bill is due.
    mdlJxc::GoodsList parts;
    bool ordinary = false;
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r)) {
            parts.Lines << *line;
            ordinary = ordinary || line->EditFlag == 0;
        }
    if (!ordinary) return;
    clsOrder repair;
    repair.SetOrderType(EquipLayout::Repair);
    repair.Code = repairBillCode(FormFields(*mCtrlItems), mAdoRs.get());
    repair.OutCK = QStringLiteral("配件仓库");
    const mdlJxc::DerivedBill made =
        mdlJxc::BuildRelOrder(repair, kPickingBill, parts, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    if (!made.Error.isEmpty()) {
        Ui::MsgBox(QStringLiteral("领料单未能生成：") + made.Error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (!made.Message.isEmpty()) Ui::MsgBox(made.Message, Ui::Buttons::Ok, Ui::Icon::Information);
    if (!made.Made || !made.OpenWindow) return;
    mdlNav::BillWindowRequest bill;
    bill.billType = kPickingBill;
    bill.billCode = made.Bill.Code;
    bill.msgId = mdlNav::BillCommandId(kPickingBill);
    bill.modal = made.Modal;
    mdlNav::OpenWindow(bill.Make());
}
