/*
 * Gives the recalculation tests a fresh account set, with short ways to write, recalculate and
 * read. SetUp has to run first: it points the global gDbAdo at the set and registers the
 * recalculation that both Saved forms reach through mdlControl::UpdateAfterSave.
 */
#include "RecalcDb.h"

#include "core/DbGlobals.h"
#include "editions/AfterSaveRows.h"
#include "forms/ControlItem.h"
#include "records/EditionActions.h"

ControlItem* FormFields::Add(const QString& name, const QString& text, int kind) {
    items.AddCtrl(kind, name, name, 0, 300 * items.Count(), 1500, 300);
    ControlItem* field = items.GetItem(name);
    if (field) field->SetText(text);
    return field;
}

void RecalcDb::SetUp() {
    ASSERT_TRUE(set->IsOpen());
    gDbAdo = set.Connect();
    gDBVer = 15;
    Recalc::RegisterAfterSave();
}

void RecalcDb::TearDown() { gDbAdo.reset(); }

// A failed ASSERT leaves only this helper; the calling test goes on with its next line.
void RecalcDb::Exec(const QString& sql) {
    ASSERT_TRUE(set->ExecuteSql(sql)) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
}

QString RecalcDb::Text(const QString& sql) {
    RecordsetPtr rs = set->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
    return !rs || rs->IsEOF() ? QString() : rs->Value(0).toString();
}

double RecalcDb::Number(const QString& sql) { return Text(sql).toDouble(); }

bool RecalcDb::Saved(const QString& table, int owner, int record, QString* why) {
    ControlItems none;
    return Saved(none, table, owner, record, why);
}

bool RecalcDb::Saved(ControlItems& fields, const QString& table, int owner, int record, QString* why) {
    return mdlControl::UpdateAfterSave(fields, table, owner, record, nullptr, why);
}

QString RecalcDb::Row(const QString& table, int id, const QString& columns) {
    RecordsetPtr rs = set->OpenRecordset("Select " + columns + " From " + table + " Where ID=" + QString::number(id));
    EXPECT_TRUE(rs) << table.toStdString() << ": " << set->LastErrorText().toStdString();
    // Kept apart from a row whose columns are all empty, which gives only slashes.
    if (!rs || rs->IsEOF()) return QStringLiteral("no row");
    QStringList values;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const QVariant v = rs->Value(i);
        bool number = false;
        // Numeric values are rewritten in one form, so 380 and 380.0 compare equal; a text such as
        // '007' would likewise read as 7. Null and empty text stay empty.
        const double d = v.toString().toDouble(&number);
        values << (number ? QString::number(d, 'g', 15) : v.toString());
    }
    return values.join(u'/');
}
