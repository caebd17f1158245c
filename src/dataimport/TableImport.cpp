// Rows into a configured table or group table: new or merged by code, groups
// by name, each cell converted by its field's type; checked first, then
// written in one transaction.
#include "dataimport/ImportRows.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"
#include "users/DataScope.h"

#include <QSet>
#include <optional>

namespace DataImport {
namespace {

const QString kStockCache = QStringLiteral("jxc_ckcjb");

// The key columns a run cannot go without, told as the window tells them;
// false when one is missing.
bool haveKeyColumns(const ImportRun& run, bool stockCache) {
    const auto missing = [](const QString& text, Ui::Icon icon) {
        Ui::MsgBox(text, Ui::Buttons::Ok, icon);
        return false;
    };
    const auto keyed = [&run](const char* key) { return run.grdTbl->ColIndex(QLatin1String(key)) > 0; };
    if (run.options.autoGroup && !keyed("GroupName"))
        return missing(QStringLiteral("还未设置分组列，请设置对应的分组，请使用GroupName对应的中文字段！") + u'\r' +
                           QStringLiteral("当勾选了【自动匹配分组】选项时候，必须设置分组列,如果没有勾选，请取消【自动匹配分组】的勾选！"),
                       Ui::Icon::Information);
    if (run.treeMode && !keyed("Name"))
        return missing(QStringLiteral("还未选定主标识列Name列，请在第一行下拉地方选择哪一列作为主标志列！"), Ui::Icon::Warning);
    if (stockCache) {
        if (!keyed("CLCode"))
            return missing(QStringLiteral("还未选定主标识列 CLCode列，请在第一行下拉地方选择哪一列作为商品编码列！"),
                           Ui::Icon::Warning);
        if (!keyed("CKName"))
            return missing(QStringLiteral("还未选定主标识列 CKName列，请在第一行下拉地方选择哪一列作为仓库类别！"),
                           Ui::Icon::Warning);
    } else if (run.options.mergeByCode && !keyed("Code")) {
        return missing(QStringLiteral("还未选定主标识列 Code列，请在第一行下拉地方选择哪一列作为主标志列！"), Ui::Icon::Warning);
    }
    return true;
}

// The key of a stock-cache row: goods code and warehouse as they stand.
QString stockKey(const QString& goods, const QString& warehouse) {
    return (goods + QStringLiteral("，") + warehouse).toLower();
}

class TableRun {
public:
    TableRun(const ImportRun& run, TargetTable target)
        : run_(run), target_(std::move(target)), stockCache_(target_.name.compare(kStockCache, Qt::CaseInsensitive) == 0),
          problems_(run.grdTbl) {
        rules_.todayForBadDate = run.options.defaultDateToday;
    }

    bool Run() {
        const QVector<int> rows = SourceRows(run_);
        if (rows.isEmpty()) return true;
        if (!haveKeyColumns(run_, stockCache_) || !readExisting()) return false;
        if (run_.options.autoGroup) mdlSystem::LoadTableToDictionary(run_.tableGroup, groups_);
        if (run_.options.autoGroup || (run_.options.mergeByCode && !stockCache_)) {
            readVisibleGroups();
            readHiddenCodes();
        }
        QVector<PlannedRow> plans = plan(rows);
        if (!problems_.Accepted(run_.window, ValidRows(plans, problems_))) return false;
        const QVector<PlannedRow> chosen = ConfirmedRows(run_, target_, std::move(plans), problems_, existing_, true);
        if (chosen.isEmpty()) return true;
        WriteResult result;
        QString error;
        if (!WriteRows(target_, chosen, [this] { return readMergeKeys() && readCodesNow(); },
                       [this](const PlannedRow& row) { return merging() ? mergedId(row) : newRowId(row); }, result,
                       error)) {
            TellRolledBack(run_.window, error);
            return false;
        }
        ShowWrittenRows(run_, target_, result, run_.options.insertAfterCurrentRow, run_.tableGroup);
        QString done = QStringLiteral("已成功导入") + QString::number(result.written) + QStringLiteral("记录！");
        if (result.skipped > 0)
            done += QStringLiteral("另有") + QString::number(result.skipped) + QStringLiteral("个编码已被其他用户导入，未再导入");
        if (run_.treeMode) done += QStringLiteral("请退出后重新加载窗体！");
        Ui::MsgBox(done, Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    }

private:
    bool merging() const { return stockCache_ || run_.options.mergeByCode; }
    int codeColumn() const { return run_.grdTbl->ColIndex(QStringLiteral("Code")); }

    bool readExisting() {
        std::optional<ExistingRecords> existing = ReadExisting(target_, run_.options.checkName);
        if (existing) existing_ = std::move(*existing);
        return existing.has_value();
    }

    // Inside the transaction: the rows a merged row updates, by its key.
    bool readMergeKeys() {
        mergeIds_.clear();
        if (!merging()) return true;
        if (!stockCache_) {
            const auto codes = ExistingValues(*gDbAdo, target_.name, QStringLiteral("Code"));
            if (codes) mergeIds_ = *codes;
            return codes.has_value();
        }
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select ID, CLCode, CKName From ") + target_.name);
        for (int r = 0; rs && r < rs->RecordCount(); ++r) {
            const QString key = stockKey(rs->At(r, 1).toString(), rs->At(r, 2).toString());
            if (!mergeIds_.contains(key)) mergeIds_.insert(key, rs->At(r, 0).toInt());
        }
        return rs != nullptr;
    }

    // The groups of the group table the user may see; all of them when his
    // rights do not limit it, none when the rights cannot be read.
    void readVisibleGroups() {
        visibleGroups_.reset();
        const QString table = Sql::Name(run_.tableGroup);
        QString filter;
        try {
            filter = table.isEmpty() ? QString() : mdlSystem::GetGroupFilterSql(table, QStringLiteral("ID"));
        } catch (const std::exception&) {
            visibleGroups_.emplace();
            return;
        }
        if (filter.isEmpty()) return;
        visibleGroups_.emplace();
        visibleGroups_->insert(0);  // a row without a group stays without one
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ID From ") + table + QStringLiteral(" Where ") + filter);
        for (; rs && !rs->IsEOF(); rs->MoveNext()) visibleGroups_->insert(rs->Value(0).toInt());
    }

    bool groupVisible(int group) const { return !visibleGroups_ || visibleGroups_->contains(group); }

    // The codes of the table's records in groups the user may not see: a
    // row merged into one of them would write into that group.
    void readHiddenCodes() {
        hiddenCodes_.clear();
        if (!visibleGroups_ || !run_.options.mergeByCode || target_.Field(QStringLiteral("GroupID")) < 0) return;
        QStringList ids;
        for (int id : *visibleGroups_) ids << QString::number(id);
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Code From ") + target_.name +
                                                      QStringLiteral(" Where GroupID Not In (") + ids.join(u',') + u')');
        for (; rs && !rs->IsEOF(); rs->MoveNext()) hiddenCodes_.insert(CleanCode(rs->Value(0).toString()).toLower());
    }

    int mergedId(const PlannedRow& row) const { return row.existingKey.isEmpty() ? 0 : mergeIds_.value(row.existingKey); }

    // Inside the transaction, under the table's lock: the codes stored now,
    // which another import may have added since the rows were checked.
    bool readCodesNow() {
        codesNow_.clear();
        if (merging() || target_.ColumnOf(QStringLiteral("Code")) <= 0) return true;
        const auto codes = ExistingValues(*gDbAdo, target_.name, QStringLiteral("Code"));
        if (codes) codesNow_ = *codes;
        return codes.has_value();
    }

    // A new row whose code was stored since the rows were checked (by
    // another workstation) is left out: a code names one record.
    int newRowId(const PlannedRow& row) {
        const QString code = CellText(run_, row.gridRow, target_.ColumnOf(QStringLiteral("Code"))).toLower();
        return !code.isEmpty() && codesNow_.contains(code) ? -1 : 0;
    }

    // A record of a list with groups (goods, customers …) is found by its
    // code and shown by its name: a row without either is refused.
    bool needsCodeAndName() const {
        return !run_.tableGroup.isEmpty() && !run_.treeMode && !stockCache_ &&
               target_.Field(QStringLiteral("Code")) >= 0 && target_.Field(QStringLiteral("Name")) >= 0;
    }
    void requireCodeAndName(int r) {
        const std::pair<const char*, const char*> needed[] = {{"Code", "编码"}, {"Name", "名称"}};
        for (const auto& [field, word] : needed) {
            const int c = target_.ColumnOf(QLatin1String(field));
            if (!CellText(run_, r, c).trimmed().isEmpty()) continue;
            const QString column = c > 0 ? ColumnCaption(run_, c) : u'[' + QString::fromUtf8(word) + u']';
            problems_.Add(r, column + QStringLiteral("为空，每条记录都要有") + QString::fromUtf8(word));
        }
    }

    int groupOfName(const QString& name) const {
        return int(Vb::Val(mdlSystem::GetCalcParmKeyByName(groups_, name)));  // "12K" reads as 12, "" as 0
    }

    QVector<PlannedRow> plan(const QVector<int>& rows) {
        QVector<PlannedRow> plans;
        plans.reserve(rows.size());
        QVector<QPair<int, QString>> keys;
        const int groupNameCol = run_.grdTbl->ColIndex(QStringLiteral("GroupName"));
        for (int r : rows) {
            PlannedRow plan = NewPlan(target_, r);
            const QString code = CellText(run_, r, codeColumn());
            const QString cleaned = CleanCode(code);
            if (stockCache_) {
                const QString goods = CellText(run_, r, run_.grdTbl->ColIndex(QStringLiteral("CLCode")));
                const QString warehouse = CellText(run_, r, run_.grdTbl->ColIndex(QStringLiteral("CKName")));
                plan.existingKey = stockKey(goods, warehouse);
                keys << qMakePair(r, goods + QStringLiteral("，") + warehouse);
            } else {
                if (run_.options.mergeByCode) plan.existingKey = cleaned.toLower();
                if (run_.options.mergeByCode && hiddenCodes_.contains(cleaned.toLower()))
                    problems_.Add(r, QStringLiteral("编码[%1]的记录不在您有权限的分组中，不能导入").arg(cleaned));
                keys << qMakePair(r, cleaned);
            }
            if (needsCodeAndName()) requireCodeAndName(r);
            if (!merging() && !cleaned.isEmpty() && existing_.codes.contains(code.toLower()))
                problems_.Add(r, ColumnCaption(run_, codeColumn()) + QStringLiteral("编码[%1]已经存在，不能重复").arg(cleaned) +
                                     QStringLiteral("（勾选“编码相同时合并导入内容”可更新已有记录）"));
            for (int f = 0; f < target_.fields.size(); ++f) {
                const int c = target_.column[f];
                switch (target_.roles[f]) {
                case FieldRole::Id: plan.idFields << f; break;  // a merged row that finds its record keeps its ID
                case FieldRole::ObjId: plan.Set(f, run_.groupId); break;
                case FieldRole::GroupId:
                    if (run_.options.autoGroup) {
                        const QString name = CellText(run_, r, groupNameCol);
                        const int group = groupOfName(name);
                        if (groupVisible(group)) plan.Set(f, group);
                        else problems_.Add(r, QStringLiteral("分组[%1]不在您有权限的分组中，不能导入").arg(name));
                    } else {
                        plan.Set(f, run_.groupId);
                        plan.newOnlyFields << f;  // a record the row merges into keeps its group
                    }
                    break;
                case FieldRole::GroupName: break;
                case FieldRole::Name:
                case FieldRole::Code:
                    if (c > 0) plan.Set(f, CellText(run_, r, c));
                    break;
                case FieldRole::Other:
                    if (c > 0) {
                        const CellValue v = ConvertCell(target_.fields[f], CellText(run_, r, c), rules_);
                        if (!v.problem.isEmpty()) problems_.Add(r, ColumnCaption(run_, c) + v.problem);
                        else plan.Set(f, v.value);
                    }
                    break;
                }
            }
            plans << plan;
        }
        FlagRepeatedKeys(keys, stockCache_ ? QStringLiteral("商品编码和仓库") : QStringLiteral("编码"), problems_);
        return plans;
    }

    const ImportRun& run_;
    TargetTable target_;
    bool stockCache_;
    CellRules rules_;
    CalcParmDict groups_;
    std::optional<QSet<int>> visibleGroups_;
    QSet<QString> hiddenCodes_;
    ExistingRecords existing_;
    QHash<QString, int> mergeIds_;
    QHash<QString, int> codesNow_;
    RowProblems problems_;
};

}  // namespace

bool ProcInsDataEx(const ImportRun& run) {
    Ui::CursorScope busy(Qt::WaitCursor);
    std::optional<TargetTable> target = OpenTarget(run);
    return target && TableRun(run, std::move(*target)).Run();
}

}  // namespace DataImport
