#pragma once
// A blank account set (gDbAdo) on one engine with the recalculation after a
// save registered as the program registers it, and short ways to fill it,
// save "rows" through the recalculation and read figures back.
#include "support/TestDb.h"

#include <QString>
#include <QVariant>

#include "forms/ControlItems.h"

#include <QWidget>

// The fields of an entry form, as the form hands them to the recalculation.
struct FormFields {
    FormFields() { items.SetForm(&window, &window); }
    // A text box (or another kind of field) holding text.
    ControlItem* Add(const QString& name, const QString& text, int kind = 0);
    QWidget window;
    ControlItems items;
};

class RecalcDb : public testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    // The first column of the first row as text ("" for none or null) or number.
    QString Text(const QString& sql);
    double Number(const QString& sql);
    // The recalculation as the list window calls it (no fields), or with the
    // form's fields; the reason of a refusal in why.
    bool Saved(const QString& table, int owner, int record = 0, QString* why = nullptr);
    bool Saved(ControlItems& fields, const QString& table, int owner, int record = 0, QString* why = nullptr);
    // "a/b/c": the columns of the row of table whose ID is id, as numbers or texts.
    QString Row(const QString& table, int id, const QString& columns);

    TestDb::FreshDb set{GetParam(), TestDb::BlankSetData()};
};
