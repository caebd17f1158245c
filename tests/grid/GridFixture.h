#pragma once
// Layout tables on a fresh database, the grid toolkit pointed at it, and a
// clean layout cache for every test.
#include "grid/mdlGridEx.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestDb.h"

#include <QString>
#include <QStringList>

namespace GridTest {

// One GridDisp row; fields left at their defaults stay as a row without them.
struct DispRow {
    int gridType;
    QString key;
    QString caption;
    int width = 1000;
    int dataType = 8;
    int alignment = 1;
    QString format;
    QString isHidden = QStringLiteral("0");  // SQL literal: 0, -1 or Null
    int orderNo = 0;
    int sqlNo = 0;
    QString sortMode;
};

// The shipped system database, with its layout tables and rows.
void CreateLayoutTables(DbLink& link);
void AddGridList(DbLink& link, int gridType, int softId, int fixRows, int frozenCols = 0, int wordWrap = 0,
                 int rowHeight = 0, const QString& funcList = {});
void AddGridDisp(DbLink& link, const DispRow& row);

// Points gDbSys at a second connection to the database (none for nullptr),
// with the edition and its layout list, and resets the layout cache, the business parameters and the user's rights. Call it with nullptr before the
// database goes.
void UseSysDb(TestDb::FreshDb* db, int softId = 0, const QString& gridListIndex = {});

// The logged-in user loses the operation of the command (the others stay).
void Deny(int msgId, int oper);

// A grid with a number column and the given keyed columns and data types.
void Shape(Flex::FlexGrid& grid, int fixedRows, const QStringList& keys, const QList<int>& types = {});
// The keys of the grid's columns from 1 on.
QStringList Keys(const Flex::FlexGrid& grid);
// The texts of one column from the first data row on.
QStringList Column(const Flex::FlexGrid& grid, const QString& key);

}  // namespace GridTest
