/*
 * Keeps the actions that modules register per table, runs them for a save, evaluates layout
 * formulas and loads project fields. Registration and lookup both lower the table name, so they
 * meet on the same key. The formulas work on a set of named numbers that starts with the form's
 * decimal fields and grows with each result, so their order in the list matters.
 */
#include "records/EditionActions.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "lookups/clsCalc.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QHash>
#include <QRegularExpression>

namespace mdlControl {
namespace {

template <class Action>
QHash<QString, Action>& registry() {
    // Each action type gets its own map, so after-save and grid actions of one table do not
    // replace each other. The map is created at first use, which lets a module register before
    // main starts.
    static QHash<QString, Action> actions;
    return actions;
}

template <class Action>
void registerAction(const QString& table, Action action) {
    // An empty std::function must not be stored, since calling it would throw; removing the entry
    // makes the table count as having no action.
    if (action) registry<Action>().insert(table.toLower(), std::move(action));
    else registry<Action>().remove(table.toLower());
}

bool isDecimalColumn(int type) {
    return type == AdoType::Single || type == AdoType::Double || type == AdoType::Currency || type == AdoType::Numeric;
}

}  // namespace

void RegisterAfterSave(const QString& table, AfterSaveAction action) { registerAction(table, std::move(action)); }
void RegisterGridFunc(const QString& table, GridFuncAction action) { registerAction(table, std::move(action)); }

bool UpdateAfterSave(ControlItems& fields, const QString& table, int ownerId, int recordId, Flex::FlexGrid* grid,
                     QString* error) {
    // No entry means success, and the error text stays untouched; only a registered action can
    // answer false.
    const auto it = registry<AfterSaveAction>().constFind(table.toLower());
    return it == registry<AfterSaveAction>().constEnd() || (*it)(fields, ownerId, recordId, grid, error);
}

bool CalcGridFuncByID(const QString& table, int recordId, int gridType, const QString& text, int flag, QString* error) {
    const auto it = registry<GridFuncAction>().constFind(table.toLower());
    return it == registry<GridFuncAction>().constEnd() || (*it)(recordId, gridType, text, flag, error);
}

// Formulas run from left to right on shared numbers. With b at 3, "a=b*2;c=a+1" sets a to 6, then
// c to 7, and answers 7. A blank list answers 0 and tells no steps.
double ParseWhereTokens(ControlItems& fields, const Recordset& rs, const QString& formulaList,
                        std::vector<FormulaStep>* steps) {
    if (formulaList.trimmed().isEmpty()) return 0;
    clsCalc numbers;
    for (ControlItem* f : fields.Fields()) {
        const int column = rs.FieldIndex(f->FieldName);
        // Only columns that pass isDecimalColumn are offered, with the number read from the
        // field's current text, not from the recordset. Integer columns are not added here.
        if (column >= 0 && isDecimalColumn(rs.Field(column).Type)) numbers.Add(f->FieldName, Vb::Val(f->Text()));
    }
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    // Captures the field name and the wanted value; the brackets and quotes are optional.
    // "[kind]='a'" gives kind and a.
    static const QRegularExpression condition(QStringLiteral("^\\s*\\[?([^\\]=\\s]+)\\]?\\s*=\\s*'?([^']*)'?\\s*$"));
    const auto told = [steps](FormulaStep step) -> FormulaStep* {
        if (!steps) return nullptr;
        steps->push_back(std::move(step));
        return &steps->back();
    };
    double result = 0;
    // Line breaks are dropped, not turned into blanks, so one formula may run over several lines;
    // only ";" separates formulas.
    const QStringList typed = QString(formulaList).remove(lineBreaks).split(u';');
    for (const QString& written : typed) {
        const QString entry = written.toLower();
        const int equals = entry.indexOf(u'=');
        // Below 1 covers both a missing "=" (-1) and one with nothing before it (0). Such an entry
        // is reported without a value, and blank entries are passed over silently.
        if (equals < 1) {
            if (!entry.trimmed().isEmpty()) told({written.trimmed(), {}, true, std::nullopt, false});
            continue;
        }
        const QString target = entry.left(equals).trimmed();
        QString expression = entry.mid(equals + 1);
        const int where = expression.indexOf(QLatin1String("where"));
        if (where >= 0) {
            const QRegularExpressionMatch m = condition.match(expression.mid(where + 5));
            expression = expression.left(where);
            ControlItem* field = m.hasMatch() ? fields.GetItem(m.captured(1)) : nullptr;
            // A condition whose field cannot be read counts as met.
            if (field && field->Text() != m.captured(2)) {
                // A skipped formula changes neither the numbers nor the last result, so later
                // formulas still see the target's earlier value.
                told({written.trimmed(), target, false, std::nullopt, false});
                continue;
            }
        }
        expression.remove(u' ');
        const std::optional<double> value = numbers.TryValue(expression);
        // An expression that fails counts as 0, and that 0 is also stored under the target and
        // written to its field. Only the step's empty value tells it from a real 0.
        result = value.value_or(0);
        numbers.Add(target, result);
        ControlItem* out = fields.GetItem(target);
        if (out) out->SetText(Vb::NumberText(result));
        told({written.trimmed(), target, true, value, out != nullptr});
    }
    return result;
}

// Takes the first row found, by name when the id is below 1. Fields the form does not have are
// skipped, and so are numbered columns the record lacks.
bool LoadXmbFields(ControlItems& fields, const QString& name, int id) {
    if (!gDbAdo) return false;
    const QString sql = QStringLiteral("Select * From HT_XMB Where ") +
                        (id < 1 ? QStringLiteral("Name=") + Sql::Text(name) : QStringLiteral("ID=") + Sql::Num(id));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs || rs->IsEOF()) return false;
    if (ControlItem* f = fields.GetItem(QStringLiteral("xmname"))) {
        f->SetText(rs->ValueOr(QStringLiteral("Name")).toString());
        f->SetTag(rs->ValueOr(QStringLiteral("ID")).toInt());
    }
    for (int i = 1; i <= 5; ++i) {
        for (const QString& column : {QStringLiteral("HTCust%1").arg(i), QStringLiteral("XMVal%1").arg(i)}) {
            ControlItem* f = fields.GetItem(column);
            if (f && rs->HasField(column)) f->SetText(rs->Value(column).toString());
        }
    }
    return true;
}

}  // namespace mdlControl
