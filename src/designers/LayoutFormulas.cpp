#include "designers/LayoutFormulas.h"

#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "records/EditionActions.h"

#include <QLineEdit>
#include <QWidget>

namespace LayoutFormulas {
namespace {

const QString kFuncList = QStringLiteral("FuncList");
const QString kFieldListCalc = QStringLiteral("FieldListCalc");

bool hasFormulaColumns(DbLink& db, LayoutStore::Mode mode) {
    const QString table = LayoutStore::ListTable(mode);
    return db.ColumnExists(table, kFuncList) && db.ColumnExists(table, kFieldListCalc);
}

// The layout's field codes, as the record form makes a field for each.
QStringList fieldCodes(DbLink& sys, LayoutStore::Mode mode, int layoutId) {
    QStringList codes;
    const RecordsetPtr rs =
        sys.OpenRecordset(QStringLiteral("Select Code From ") + LayoutStore::FieldTable(mode) +
                          QStringLiteral(" Where ObjID=") + Sql::Num(layoutId) + QStringLiteral(" Order By [Row],Col"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        const QString code = rs->ValueOr(QStringLiteral("Code")).toString().trimmed();
        if (!code.isEmpty() && !codes.contains(code, Qt::CaseInsensitive)) codes << code;
    }
    return codes;
}

}  // namespace

Loaded Load(DbLink& db, LayoutStore::Mode mode, int layoutId) {
    Loaded loaded;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + LayoutStore::ListTable(mode) +
                                             QStringLiteral(" Where ID= ") + Sql::Num(layoutId));
    if (!rs) {
        loaded.error = db.LastErrorText();
        return loaded;
    }
    if (rs->IsEOF()) {
        loaded.status = Status::NoLayout;
        return loaded;
    }
    if (!rs->HasField(kFuncList) || !rs->HasField(kFieldListCalc)) {
        loaded.status = Status::OldConfig;
        return loaded;
    }
    loaded.status = Status::Done;
    loaded.texts = {rs->ValueOr(kFuncList).toString(), rs->ValueOr(kFieldListCalc).toString()};
    return loaded;
}

Saved Save(DbLink& db, LayoutStore::Mode mode, int layoutId, const Texts& texts) {
    if (!hasFormulaColumns(db, mode)) return {Status::OldConfig, {}};
    const QString update = QStringLiteral("Update ") + LayoutStore::ListTable(mode) + QStringLiteral("  Set ");
    const QString where = QStringLiteral(" Where ID= ") + Sql::Num(layoutId);
    const LayoutStore::Stored outcome = LayoutStore::InTransaction(db, [&]() -> LayoutStore::Stored {
        for (const auto& [column, text] :
             {std::pair{kFuncList, texts.funcList}, std::pair{kFieldListCalc, texts.fieldListCalc}})
            if (!db.ExecuteSql(update + column + u'=' + Sql::Text(text) + where, 600))
                return {false, 0, db.LastErrorText()};
        return {true, 0, {}};
    });
    return {outcome.ok ? Status::Done : Status::Failed, outcome.error};
}

Check Try(DbLink& sys, DbLink& data, LayoutStore::Mode mode, int layoutId, const QString& dataTable,
          const QString& funcList) {
    Check check;
    const QString table = Sql::Name(dataTable);
    if (table.isEmpty()) {
        check.failing = QStringLiteral("录入界面没有指定资料表");
        return check;
    }
    const RecordsetPtr rs = data.OpenRecordset(
        QStringLiteral("Select Top 1 * From ") + table +
        (data.ColumnExists(table, QStringLiteral("ID")) ? QStringLiteral(" Order By ID") : QString()));
    if (!rs) {
        check.failing = data.LastErrorText();
        return check;
    }
    // The copy: one box per field, holding the record's value.
    QWidget sandbox;
    ControlItems fields;
    for (const QString& code : fieldCodes(sys, mode, layoutId)) {
        auto* box = new QLineEdit(&sandbox);
        box->setObjectName(QStringLiteral("txt") + code);
        if (!rs->IsEOF() && rs->HasField(code)) box->setText(rs->ValueOr(code).toString());
        fields.Add(box, code, code, code, 0, 0, 0, 0, 0);
    }
    std::vector<mdlControl::FormulaStep> steps;
    mdlControl::ParseWhereTokens(fields, *rs, funcList, &steps);
    for (const mdlControl::FormulaStep& step : steps) {
        if (step.applies && !step.value) {
            check.failing = step.formula;
            return check;
        }
    }
    for (const mdlControl::FormulaStep& step : steps) {
        if (!step.wroteField) continue;
        const ControlItem* field = fields.GetItem(step.target);
        const QString line = field->FieldName + QStringLiteral(" = ") + field->Text();
        if (!check.written.contains(line)) check.written << line;
    }
    check.ok = true;
    return check;
}

}  // namespace LayoutFormulas
