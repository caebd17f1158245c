// The save checks that depend on the layout's tables: who may change the
// record, duplicates of the listed fields, and the amount rules of contracts.
#include "records/dlgInputEx.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "lookups/RecordLookups.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/RecordRights.h"
#include "users/mdlPermission.h"

namespace {

// Returns false so that a check can show its reason and refuse the save in one statement.
bool warn(const QString& text) {
    Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// Field texts become Money before they are added or compared, so the limits below are not tested
// on floating-point sums.
Money amountOf(const QString& text) { return Money::FromDouble(Vb::Val(text)); }

// A missing parent or one without a row counts as an amount of zero. For contractLimit this means
// a limit of zero, which any positive payment exceeds.
Money parentAmount(const Recordset* parent, const QString& column) {
    return parent && !parent->IsEOF() ? amountOf(parent->ValueOr(column).toString()) : Money();
}

// The contract's limit of payments and costs: its settled amount once there is one.
Money contractLimit(const Recordset* contract) {
    // With AuthMoney 80 and TotalPrice 100 the limit is 80, although the price is higher. With
    // AuthMoney 0 or empty it is 100.
    const Money settled = parentAmount(contract, QStringLiteral("AuthMoney"));
    return settled > Money() ? settled : parentAmount(contract, QStringLiteral("TotalPrice"));
}

}  // namespace

// Tests the right to the stored record first, then the creator or manager rule, and last whether a
// required child row is there. The first refusal ends the check.
bool dlgInputEx::CheckProjectRights() {
    // For operation 3 the ID is taken from the stored row, because the right to edit is asked for
    // exactly this record.
    if (mlngOperType == 3 && mAdoRs && mAdoRs->RecordCount() > 0) {
        mAdoRs->MoveFirst();
        mlngID = mAdoRs->ValueOr(QStringLiteral("ID")).toInt();
        if (mLayout.NeedAuth == 1 && !mdlDoc::CheckRecordEditRight(mLayout.MsgID, mlngID, mLayout.TableName)) return false;
    }
    // Whoever is not denied operation 5 may also change records of others; both rules below give
    // way to this.
    const bool mayAudit = !mdlSystem::IsOperDenied(mLayout.MsgID, 5);
    const bool adding = mlngOperType == 2 || mlngOperType == 8;
    // Layouts 4 and 5122 may be changed by anyone who may open them.
    const bool creatorTested = mlngGridType != 4 && mlngGridType != 5122;
    // This layout goes by the people named on the form and not by mstrBillMan. One of the three
    // manager fields must hold exactly the user's name; a field that the form lacks is skipped.
    // Operations other than 3 pass here.
    if (creatorTested && mlngGridType == 4048) {
        const auto manages = [this] {
            for (const char* manager : {"PrjManager", "FZMan", "JSMan"})
                if (ControlItem* f = Field(QLatin1String(manager)); f && f->Text() == gUserName) return true;
            return false;
        };
        if (mlngOperType == 3 && !mayAudit && !manages())
            return warn(QStringLiteral("只有具有项目管理审核权限能够修改项目信息，或者自己建立的项目能够修改自己的项目！ "));
    } else if (creatorTested && !adding && !mstrBillMan.isEmpty() && mstrBillMan != gUserName && !mayAudit) {
        // A new record has no creator yet, also when it is copied from another user's.
        return warn(QStringLiteral("只有具审核权限能够修改其他人的信息，无审核权限只能修改自己的信息！ "));
    }
    // For this kind of child layout a record needs at least one row below the headings of the
    // grid.
    if (mLayout.GridTypeC > 0 && mLayout.PropType == 6 && grdPage->Rows() <= grdPage->FixedRows())
        return warn(QStringLiteral("还未引用资产，请先引用再保存！"));
    return true;
}

// Runs the duplicate check chosen by the table group, then the amount rule chosen by the table. A
// table named in neither passes.
bool dlgInputEx::CheckTableRules() {
    if (!mLayout.TableName.isEmpty()) {
        const QString group = mLayout.TableGroup.toLower();
        // For these groups a duplicate raises a question the user may override; for the groups in
        // kRefusing it blocks the save. The names are lower case because the group was lowered for
        // the comparison.
        static const QStringList kAsking = {QStringLiteral("pub_cusgroup"), QStringLiteral("rs_empgroup"),
                                            QStringLiteral("pub_vengroup"), QStringLiteral("equip_group"),
                                            QStringLiteral("pub_cjgroup")};
        static const QStringList kRefusing = {QStringLiteral("sys_ugroup"), QStringLiteral("ht_group")};
        if (kAsking.contains(group) && !IsValidCrm(*mCtrlItems, mLayout.TableName, 0)) return false;
        if (kRefusing.contains(group) && !IsValidCrm(*mCtrlItems, mLayout.TableName, 1)) return false;
    }
    const QString table = mLayout.TableName.toUpper();
    // An actual amount of 120 against a planned 100 asks whether to go on, and any answer but yes
    // stops the save. Equal or smaller amounts pass unasked, as does a form lacking either field.
    if (table == QLatin1String("HT_SFB")) {
        ControlItem* actual = Field(QStringLiteral("SSMoney"));
        ControlItem* planned = Field(QStringLiteral("YSMoney"));
        if (actual && planned && amountOf(planned->Text()) < amountOf(actual->Text()) &&
            Ui::MsgBox(QStringLiteral("实际收款[") + amountOf(actual->Text()).ToText() + QStringLiteral("]大于收付款计划金额[") +
                           amountOf(planned->Text()).ToText() + QStringLiteral("]，是否强制执行本次操作？"),
                       Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
            return false;
    }
    if (table == QLatin1String("HT_FKB") || table == QLatin1String("HTB") || table == QLatin1String("HT_COST"))
        return IsValidHTFK();
    return true;
}

// Payments and costs are measured against the parent contract's limit. A subcontract is measured
// against the cost budget of its category under the main contract.
bool dlgInputEx::IsValidHTFK() {
    const QString table = mLayout.TableName.toUpper();
    // The record's own stored amount is left out only while it is edited; a
    // continuous add's next record is a new one beside the one just stored.
    const QString otherRows = storedRecordEdited() ? QStringLiteral(" And ID<>") + Sql::Num(mlngID) : QString();
    // A sum of the owner's other rows against the contract's limit; equal passes.
    const auto withinContract = [&](const char* column, const QString& overText) {
        ControlItem* f = Field(QLatin1String(column));
        if (!f) return true;
        QString condition = otherRows;
        // Adds the amount on the form to the stored sum of the other rows. With 80 stored and a
        // limit of 100, an entry of 20 makes 100 and passes, while 30 makes 110 and is refused.
        const Money total =
            amountOf(f->Text()) + mdlJxc::GetSumByObjID(mLayout.TableName, mlngObjID, QLatin1String(column), condition);
        const Money limit = contractLimit(mRsParent);
        if (total <= limit) return true;
        return warn(overText.arg(total.ToText(), limit.ToText()));
    };
    if (table == QLatin1String("HT_FKB"))
        return withinContract("FKMoneySQ", QStringLiteral("总付款金额[%1]合同总金额(或结算)[%2]"));
    if (table == QLatin1String("HT_COST"))
        return withinContract("CBMoney", QStringLiteral("成本控制金额[%1]大于合同总金额(或结算)[%2]"));
    if (table != QLatin1String("HTB")) return true;
    // A stored row's own ParentID replaces the member; without a row the value already in mlngPID
    // stands.
    if (mAdoRs && !mAdoRs->IsEOF()) mlngPID = mAdoRs->ValueOr(QStringLiteral("ParentID")).toInt();
    // A contract without a main contract, or one in any other layout, has no category budget to
    // keep.
    if (mlngPID <= 0 || !(mlngGridType == 4007 || mlngGridType == 4058 || mlngGridType == 4247)) return true;
    ControlItem* categoryField = Field(QStringLiteral("CBLB"));
    const QString category = categoryField ? categoryField->Text() : QString();
    if (category.isEmpty()) return warn(QStringLiteral("出于成本管控需求，子合同必须选择成本类别"));
    const QString sameCategory = QStringLiteral(" And CBLB=") + Sql::Text(category);
    // Sums the prices of the subcontracts with the same main contract and category. The leading
    // 1=1 lets every further condition begin with And, including otherRows, which may be empty.
    const Money others = mdlJxc::GetSumValue(QStringLiteral("HTB"), QStringLiteral("TotalPrice"),
                                             QStringLiteral(" 1=1") + sameCategory + QStringLiteral(" And ParentID=") +
                                                 Sql::Num(mlngPID) + otherRows);
    // Without a global connection the result is a null recordset, which is handled like a missing
    // budget: the subcontract is refused, not let through unchecked.
    const RecordsetPtr control =
        gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From HT_COST Where ObjID=") + Sql::Num(mlngPID) + sameCategory)
               : RecordsetPtr();
    if (!control || control->IsEOF()) return warn(QStringLiteral("主合同还未设置成本属性控制，无法增加子合同"));
    const Money limit = amountOf(control->ValueOr(QStringLiteral("CBMoney")).toString());
    ControlItem* amountField = Field(QStringLiteral("TotalPrice"));
    if (!amountField) return true;
    // With other subcontracts at 70 and a budget of 100, a price of 30 still passes and 40 gives
    // 110, which is refused with both figures in the message.
    const Money total = amountOf(amountField->Text()) + others;
    if (total <= limit) return true;
    return warn(QStringLiteral("主合同费用类别【") + category + QStringLiteral("】成本控制金额为： [") + limit.ToText() +
                QStringLiteral("],新增合同后，总额将为 [") + total.ToText() + QStringLiteral("]超过了成本控制无法保存"));
}

// Goes through the fields named in mstrFieldList, parted by bars, and looks for another row of the
// table with the same value. lForce 1 refuses a duplicate, any other value asks. A listed field
// that the form lacks is skipped.
bool dlgInputEx::IsValidCrm(ControlItems& items, const QString& strTableName, int lForce) {
    const bool adding = !storedRecordEdited();
    for (const QString& name : mstrFieldList.split(u'|', Qt::SkipEmptyParts)) {
        // A new record's code is checked by the numbering, which replaces a
        // proposed code another save took and asks about a typed one.
        if (adding && name.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0) continue;
        ControlItem* field = items.GetItem(name);
        if (!field) continue;
        // The cleaned text is written back to the field, so the value compared is also the one on
        // the form. Line breaks inside the text vanish without a blank: "AB", a break and "C"
        // become "ABC".
        QString text = field->Text().trimmed();
        text.remove(u'\r').remove(u'\n');
        if (text != field->Text()) field->SetText(text);
        // Empty values are not compared, so many records may leave a listed field blank.
        if (text.isEmpty()) continue;
        // The record itself, stored and edited, is not its own duplicate.
        const QString sql = QStringLiteral("Select * From ") + Sql::Name(strTableName) + QStringLiteral(" Where ") +
                            Sql::Name(name) + QStringLiteral(" =") + Sql::Text(text) +
                            (adding ? QString() : QStringLiteral(" And ID<>") + Sql::Num(mlngID));
        const RecordsetPtr rs = db().OpenRecordset(sql);
        // A query that fails proves nothing about duplicates, so the save is refused and the
        // statement logged.
        if (!rs) {
            const QString why = db().LastErrorText();
            mdlFile::WriteErrLog(this, QStringLiteral("IsValidCrm"), QStringLiteral("strsql=") + sql, why);
            return warn(QStringLiteral("重复检查失败，记录未保存：") + why);
        }
        if (rs->IsEOF()) continue;
        const QString found = name + u'[' + rs->ValueOr(name).toString() + u']';
        if (lForce == 1) {
            warn(found + QStringLiteral("资料已经存在,不能保存，请修改后再保存!"));
            field->SetFocus();
            return false;
        }
        // A yes covers this field only: the loop goes on, and one save may ask again for the next
        // duplicate. On refusal the focus goes to the field concerned.
        if (Ui::MsgBox(found + QStringLiteral("资料已经存在，是否继续录入？"), Ui::Buttons::YesNo, Ui::Icon::Question) !=
            Ui::Answer::Yes) {
            field->SetFocus();
            return false;
        }
    }
    return true;
}
