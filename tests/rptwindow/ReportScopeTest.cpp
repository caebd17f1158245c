// A report's result as it leaves for the grid, a print or an export: its
// figures at the places the tables keep, on both engines, the withheld
// fields gone.
#include "ReportFixture.h"
#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/ReportScope.h"

namespace {

class ReportScopeTest : public ReportFixture {
protected:
    // Binary fractions added in the database, as the analyses' sums do:
    // 0.1 + 0.2 - 0.3 is a residue near 5.55E-17, not 0.
    RecordsetPtr Sums() {
        const QString real = GetParam() == DbEngine::PostgreSQL ? QStringLiteral("Double Precision") : QStringLiteral("Real");
        const QString value = QStringLiteral("Cast(%1 As ") + real + u')';
        return gDbAdo->OpenReadOnly(QStringLiteral("Select Sum(V) As Residue, Max(W) As Kept, Max(C) As Cost From (Select ") +
                                    value.arg(QStringLiteral("0.1")) + QStringLiteral(" As V, ") + value.arg(QStringLiteral("1567.8")) +
                                    QStringLiteral(" As W, 23.4 As C Union All Select ") + value.arg(QStringLiteral("0.2")) + u',' +
                                    value.arg(QStringLiteral("1/3.0")) + QStringLiteral(", 0 Union All Select ") +
                                    value.arg(QStringLiteral("-0.3")) + QStringLiteral(", 0, 0) T"));
    }
};

TEST_P(ReportScopeTest, FiguresLeaveAtTheTablesPlacesAndWithheldFieldsNotAtAll) {
    const RecordsetPtr sums = Sums();
    ASSERT_TRUE(sums) << gDbAdo->LastErrorText().toStdString();
    ASSERT_NE(sums->Value(0).toDouble(), 0.0) << "the engine adds without residue: the case shows nothing";

    const RecordsetPtr released = ReportScope::Released(sums, {QStringLiteral("cost")});
    ASSERT_TRUE(released);
    ASSERT_EQ(released->FieldCount(), 2);
    EXPECT_EQ(released->Value(QStringLiteral("Residue")).toDouble(), 0.0);
    EXPECT_EQ(released->Value(QStringLiteral("Kept")).toDouble(), 1567.8);

    // The grid's cells and total read the same from the result as it came
    // (column 1 takes the total's label).
    Flex::FlexGrid grid;
    grid.SetCols(4);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetColKey(1, QStringLiteral("Label"));
    grid.SetColKey(2, QStringLiteral("Residue"));
    grid.SetColKey(3, QStringLiteral("Kept"));
    for (int c : {2, 3}) grid.SetColDataType(c, Flex::DtDouble);
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Sums(), false, true, true, 0, 0, 0));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("0"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("1567.8"));
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("0"));
    EXPECT_EQ(GridCells::FigureText(1.0 / 3), QStringLiteral("0.3333"));
}

OSTREL_ON_EVERY_ENGINE(ReportScopeTest);

}  // namespace
