#pragma once
// The demo shop with a source grid filled as the import window fills it
// (row 0 the captions, row 1 the mapping row, the data from row 2, each
// column keyed with its target field) and the opener's list grid.
#include "dataimport/ImportRun.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoShop.h"
#include "support/TestWindows.h"

#include <QStringList>

class ImportFixture : public DemoShopFixture {
protected:
    // The connections go with the test: one kept past the program's end
    // would close after Qt's SQL state is gone.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The source columns keyed with the fields, then one row per list of texts.
    void Source(const QStringList& keys, const QList<QStringList>& rows) {
        source.SetCols(keys.size() + 1);
        source.SetFixedCols(1);
        source.SetRows(2 + rows.size());
        source.SetFixedRows(1);
        for (int c = 0; c < keys.size(); ++c) {
            source.SetColKey(c + 1, keys[c]);
            source.SetTextMatrix(0, c + 1, keys[c]);
            source.SetTextMatrix(1, c + 1, keys[c]);
        }
        for (int r = 0; r < rows.size(); ++r) {
            source.SetTextMatrix(r + 2, 0, QString::number(r + 2));
            for (int c = 0; c < rows[r].size(); ++c) source.SetTextMatrix(r + 2, c + 1, rows[r][c]);
        }
    }
    // The list grid with one column per field, keyed by it.
    void ListColumns(const QStringList& fields) {
        list.SetCols(fields.size() + 1);
        list.SetFixedCols(1);
        list.SetRows(1);
        list.SetFixedRows(1);
        for (int c = 0; c < fields.size(); ++c) list.SetColKey(c + 1, fields[c]);
    }
    DataImport::ImportRun Run(const QString& table, const QString& tableGroup = {}) {
        DataImport::ImportRun run;
        run.grdTbl = &source;
        run.grdTarget = &list;
        run.table = table;
        run.tableGroup = tableGroup;
        return run;
    }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    int Count(const QString& sql) { return gDbAdo->Scalar(sql).toInt(); }
    // The texts of a column of the list's data rows.
    QStringList ListColumn(const QString& key) const {
        QStringList texts;
        for (int r = list.FixedRows(); r < list.Rows(); ++r) texts << list.TextMatrix(r, list.ColIndex(key));
        return texts;
    }

    Flex::FlexGrid source, list;
    Ui::PromptScript prompts = StrictPrompts();
};
