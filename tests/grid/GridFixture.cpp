/*
 * Fills the layout tables of a test database and points the toolkit's global state at it.
 * CreateLayoutTables loads the base data, and AddGridList and AddGridDisp add rows to it. UseSysDb
 * then connects gDbSys and drops cached layouts, parameters and rights; Deny has to come after it,
 * since the rights are emptied there. Shape, Keys and Column work on a bare grid without a
 * database and treat column 0 as the number column.
 */
#include "GridFixture.h"

#include "core/DbGlobals.h"
#include "core/mdlParmSet.h"
#include "users/UserGlobals.h"

namespace GridTest {

void CreateLayoutTables(DbLink& link) { ASSERT_TRUE(TestDb::LoadData(link, QStringLiteral("qzcfg"))); }

void AddGridList(DbLink& link, int gridType, int softId, int fixRows, int frozenCols, int wordWrap, int rowHeight,
                 const QString& funcList) {
    ASSERT_TRUE(link.ExecuteSql(
        QStringLiteral("Insert Into GridList (ID, GridType, SoftID, FixRows, FrozenCols, WordWrap, RowHeight, "
                       "FuncList) Values (%1, %1, %2, %3, %4, %5, %6, %7)")
            .arg(gridType).arg(softId).arg(fixRows).arg(frozenCols).arg(wordWrap).arg(rowHeight)
            .arg(Sql::Text(funcList))))
        << link.LastErrorText().toStdString();
}

void AddGridDisp(DbLink& link, const DispRow& row) {
    ASSERT_TRUE(link.ExecuteSql(
        QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Width, DataType, Alignment, Format, "
                       "IsHidden, OrderNo, SqlNo, SortMode, SQLFlag) Values (%1, %2, %3, %4, %5, %6, %7, %8, %9, "
                       "%10, %11, 0)")
            .arg(row.gridType).arg(Sql::Text(row.key), Sql::Text(row.caption)).arg(row.width).arg(row.dataType)
            .arg(row.alignment).arg(Sql::Text(row.format), row.isHidden).arg(row.orderNo).arg(row.sqlNo)
            .arg(Sql::Text(row.sortMode))))
        << link.LastErrorText().toStdString();
}

void UseSysDb(TestDb::FreshDb* db, int softId, const QString& gridListIndex) {
    gDbSys = db ? db->Connect() : nullptr;
    gSoftID = softId;
    gStrGridListIndex = gridListIndex;
    gSysVer = 6;
    // Layouts cached from an earlier database would otherwise answer for this one.
    gGridDispList.Clear();
    mdlSystem::ParmSetCache().clear();
    gPermDict = PermDictionary{};
}

void Deny(int msgId, int oper) {
    const QString key = clsPerm::KeyOf(gPermUserID, msgId);
    clsPerm perm;
    if (const clsPerm* held = gPermDict.Find(key)) perm = *held;
    perm.UserID = gPermUserID;
    perm.MsgID = msgId;
    // Pads the rights with A up to twelve places so that the index below exists. oper counts from
    // 1: an empty string and oper 3 give AANAAAAAAAAA.
    perm.PermString = perm.PermString.leftJustified(12, QLatin1Char('A'));
    perm.PermString[oper - 1] = QLatin1Char('N');
    gPermDict.Put(perm);
}

void Shape(Flex::FlexGrid& grid, int fixedRows, const QStringList& keys, const QList<int>& types) {
    grid.SetCols(keys.size() + 1);
    grid.SetFixedCols(1);
    grid.SetRows(fixedRows);
    grid.SetFixedRows(fixedRows);
    for (int i = 0; i < keys.size(); ++i) {
        grid.SetColKey(i + 1, keys[i]);
        // Columns beyond the end of types are text columns.
        grid.SetColDataType(i + 1, i < types.size() ? types[i] : Flex::DtString);
    }
}

QStringList Keys(const Flex::FlexGrid& grid) {
    QStringList keys;
    for (int c = 1; c < grid.Cols(); ++c) keys << grid.ColKey(c);
    return keys;
}

QStringList Column(const Flex::FlexGrid& grid, const QString& key) {
    QStringList texts;
    // An empty key means the number column, which Shape leaves without a key.
    const int c = key.isEmpty() ? 0 : grid.ColIndex(key);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, c);
    return texts;
}

}  // namespace GridTest
