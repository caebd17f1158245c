// Property and payment rows under their owners (a member's payments, a
// contract's receipts, member consumption), checked first and written in one
// transaction; the owners' totals follow once per owner.
#include "dataimport/ImportLookups.h"
#include "dataimport/ImportRows.h"

#include "billfollow/PartyTotals.h"
#include "core/DbGlobals.h"
#include "lookups/ContractSums.h"
#include "platform/db/DbLink.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"

namespace DataImport {
namespace {

bool sameTable(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// One import of property rows, used for a single Run: plan checks the rows and remembers each
// row's owner, and updateOwners later takes the owners from that memory.
class PropRun {
public:
    PropRun(const ImportRun& run, TargetTable target) : run_(run), target_(std::move(target)), problems_(run.grdTbl) {
        rules_.propertyRows = true;
        // Read from target_, since the parameter was moved from in the initializer list.
        consumption_ = sameTable(target_.name, "JXC_IOCK");
    }

    // False means the run stopped and no rows were kept. Having no rows to take, or none left
    // after the confirmation, counts as done and gives true. The existing records must be read
    // before plan, which compares codes with them.
    bool Run() {
        const QVector<int> rows = SourceRows(run_);
        if (rows.isEmpty()) return true;
        if (!readExisting()) return false;
        QVector<PlannedRow> plans = plan(rows);
        if (!problems_.Accepted(run_.window, ValidRows(plans, problems_))) return false;
        // From here on only the chosen rows count; plans has been moved from.
        const QVector<PlannedRow> chosen = ConfirmedRows(run_, target_, std::move(plans), problems_, existing_, false);
        if (chosen.isEmpty()) return true;
        WriteResult result;
        QString error;
        // The two empty arguments are the places where TableRun passes its re-reading of stored
        // codes and its choice of a record to update. Property rows pass neither.
        if (!WriteRows(target_, chosen, {}, {}, result, error)) {
            TellRolledBack(run_.window, error);
            return false;
        }
        ShowWrittenRows(run_, target_, result, false);
        QString done = QStringLiteral("已成功导入") + QString::number(result.written) + QStringLiteral("记录！");
        // The totals follow the write, so they can take in the new rows. An owner whose totals
        // fail does not undo the import: the rows stay, the message names the owner with a warning
        // icon, and Run still returns true.
        const QStringList notUpdated = updateOwners(chosen);
        if (!notUpdated.isEmpty())
            done += QStringLiteral("\n以下记录的合计未能更新：") + notUpdated.join(QStringLiteral("、"));
        Ui::MsgBox(done, Ui::Buttons::Ok, notUpdated.isEmpty() ? Ui::Icon::Information : Ui::Icon::Warning);
        return true;
    }

private:
    bool readExisting() {
        std::optional<ExistingRecords> existing = ReadExisting(target_, run_.options.checkName);
        if (existing) existing_ = std::move(*existing);
        return existing.has_value();
    }

    // The owner a row names by its code; the record chosen in the list for
    // a row without one. Nothing for a code that no owner has.
    std::optional<Owner> ownerOf(int row) {
        // The cleaned code decides whether the row names an owner at all, so a cell that cleans to
        // nothing falls back to the record chosen in the list.
        const QString code = CleanCode(CellText(run_, row, run_.grdTbl->ColIndex(QStringLiteral("ObjCode"))));
        if (code.isEmpty()) {
            // Looked up at the first row without a code and kept for the others.
            if (!chosenOwner_) {
                chosenOwner_ = OwnerById(run_.tableGroup, run_.parentId);
                chosenOwner_->id = run_.parentId;
            }
            return chosenOwner_;
        }
        // Keyed in lower case, so "A01" and "a01" share one lookup. A code without an owner is
        // remembered too: 300 rows with the same wrong code cost one search, not 300.
        auto known = ownersByCode_.constFind(code.toLower());
        if (known == ownersByCode_.cend()) known = ownersByCode_.insert(code.toLower(), FindOwner(run_.tableGroup, code));
        // An id below 1 marks a remembered miss, which plan reports against the row.
        if (known->id < 1) return std::nullopt;
        return *known;
    }

    // Plans every row, faulty ones included, and gathers the problems instead of stopping at the
    // first, so that Run can put them all before the user at once.
    QVector<PlannedRow> plan(const QVector<int>& rows) {
        QVector<PlannedRow> plans;
        QVector<QPair<int, QString>> codes;
        const int codeCol = target_.ColumnOf(QStringLiteral("Code"));
        const int ownerNameCol = run_.grdTbl->ColIndex(QStringLiteral("ObjName"));
        for (int r : rows) {
            PlannedRow plan = NewPlan(target_, r);
            const std::optional<Owner> owner = ownerOf(r);
            if (!owner) {
                problems_.Add(r, QStringLiteral("没有编码为[%1]的所属记录")
                                     .arg(CleanCode(CellText(run_, r, run_.grdTbl->ColIndex(QStringLiteral("ObjCode"))))));
                // The row keeps its place among the plans but gets no field values, no entry in
                // ownerOfRow_ and no part in the check for repeated codes.
                plans << plan;
                continue;
            }
            ownerOfRow_.insert(r, *owner);
            const QString code = CellText(run_, r, codeCol);
            codes << qMakePair(r, CleanCode(code));
            if (existing_.codeUnique && !CleanCode(code).isEmpty() && existing_.codes.contains(code.toLower()))
                problems_.Add(r, QStringLiteral("编码[%1]已经存在，不能重复").arg(CleanCode(code)));
            // Sets a field by name and passes over one the target table does not have.
            const auto set = [&](const char* field, const QVariant& value) {
                const int f = target_.Field(QLatin1String(field));
                if (f >= 0) plan.Set(f, value);
            };
            if (consumption_) {
                // Column 0 holds the row numbers, so only an index above 0 is a mapped column. A
                // mapped ObjName goes before the name stored with the owner.
                const QString ownerName = ownerNameCol > 0 ? CellText(run_, r, ownerNameCol) : owner->name;
                set("CustomerCode", owner->code);
                set("Customer", ownerName);
                set("InOutType", -1);
                set("OrderCaption", QStringLiteral("会员消费"));
                set("OrderType", 46);
            } else if (const int f = target_.Field(QStringLiteral("OrderNo")); f >= 0) {
                // Without a mapped column, OrderNo is filled the way the Id fields are; the loop
                // below takes it out again when the file brings its own.
                plan.idFields << f;
            }
            // fields, column and roles run in parallel: index f means the same field in all three,
            // and a column above 0 says that the file feeds it.
            for (int f = 0; f < target_.fields.size(); ++f) {
                const int c = target_.column[f];
                switch (target_.roles[f]) {
                case FieldRole::Id: plan.idFields << f; break;
                // The owner's id goes here, where an import into a configured table puts the
                // chosen group.
                case FieldRole::ObjId: plan.Set(f, owner->id); break;
                case FieldRole::GroupId: plan.Set(f, run_.groupId); break;
                case FieldRole::Name:
                case FieldRole::Code:
                    if (c > 0) plan.Set(f, CellText(run_, r, c));
                    break;
                case FieldRole::GroupName:
                // GroupName is converted like an ordinary column here; only TableRun gives it a
                // meaning of its own.
                case FieldRole::Other:
                    if (c > 0) {
                        const CellValue v = ConvertCell(target_.fields[f], CellText(run_, r, c), rules_);
                        if (!v.problem.isEmpty()) problems_.Add(r, ColumnCaption(run_, c) + v.problem);
                        else plan.Set(f, v.value);
                        plan.idFields.removeAll(f);  // a mapped OrderNo stands
                    }
                    break;
                }
            }
            plans << plan;
        }
        // Needs the codes of the whole batch, hence after the loop: two new rows sharing a code
        // would both pass the check against stored records.
        FlagRepeatedKeys(codes, QStringLiteral("编码"), problems_);
        return plans;
    }

    // Once per owner of a written row, in the order they first came: a
    // contract's sums after receipts and invoices, a member's totals after
    // rows under members. The owners whose totals could not be written.
    QStringList updateOwners(const QVector<PlannedRow>& written) const {
        // The target table decides about contracts, the owners' table about members, and contracts
        // go first. When neither applies no totals are written and nothing counts as failed.
        const bool contract = sameTable(target_.name, "HT_SFB") || sameTable(target_.name, "HT_KPGL");
        const bool members = sameTable(run_.tableGroup, "Member");
        QStringList failed;
        QSet<int> done;
        for (const PlannedRow& row : written) {
            const Owner owner = ownerOfRow_.value(row.gridRow);
            if (done.contains(owner.id)) continue;
            // Marked before the update, so an owner that fails is neither tried again nor listed
            // twice. Rows under owners 7, 7 and 9 lead to two updates.
            done.insert(owner.id);
            bool ok = true;
            if (contract) ok = mdlControl::UpdateJDFK(QStringLiteral("HTB"), owner.id);
            else if (members) ok = mdlJxc::UpdateMemberTotals(QStringLiteral("Mem_Pay"), owner.id, owner.code);
            // An owner without a code is listed by its id, as "12".
            if (!ok) failed << (owner.code.isEmpty() ? QString::number(owner.id) : owner.code);
        }
        return failed;
    }

    // Held by reference: the caller's run has to outlive this object.
    const ImportRun& run_;
    TargetTable target_;
    bool consumption_ = false;
    CellRules rules_;
    ExistingRecords existing_;
    QHash<QString, Owner> ownersByCode_;
    std::optional<Owner> chosenOwner_;
    // By grid row; filled in plan and read through each written row's gridRow.
    QHash<int, Owner> ownerOfRow_;
    RowProblems problems_;
};

}  // namespace

bool ProcImpProp(const ImportRun& run) {
    // Stays in scope until the function returns, so the wait cursor covers opening the target as
    // well as the run.
    Ui::CursorScope busy(Qt::WaitCursor);
    std::optional<TargetTable> target = OpenTarget(run);
    return target && PropRun(run, std::move(*target)).Run();
}

}  // namespace DataImport
