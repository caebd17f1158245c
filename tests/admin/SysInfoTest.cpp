#include "AdminFixture.h"

#include "admin/dlgSysInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

class SysInfoTest : public AdminTest {};

TEST_P(SysInfoTest, AnEditedValueIsSavedAndTheOrderKept) {
    dlgSysInfo w;
    ASSERT_TRUE(w.Load());
    Flex::FlexGrid& g = *w.grdPage;
    ASSERT_GT(g.Rows() - g.FixedRows(), 2);
    EXPECT_GT(DrawnPixels(w), 500);
    const int r = g.FixedRows(), cont = g.ColIndex(QStringLiteral("Cont"));
    ASSERT_GE(cont, 0);
    bool cancel = false;
    emit g.BeforeEdit(r, g.ColIndex(QStringLiteral("Code")), cancel);
    EXPECT_TRUE(cancel);
    g.SetTextMatrix(r, cont, QStringLiteral("O'Brien 书店"));
    emit g.AfterEdit(r, cont);
    const QString id = Sql::Num(g.RowData(r).toLongLong());
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Cont From Sys_Info Where ID=") + id).toString(),
              QStringLiteral("O'Brien 书店"));

    g.SetRow(r);
    w.ButtonClick(QStringLiteral("down"));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select OrderNo From Sys_Info Where ID=") + id).toInt(), 2);
    w.ButtonClick(QStringLiteral("refresh"));
    EXPECT_EQ(Sql::Num(g.RowData(r + 1).toLongLong()), id);
}

OSTREL_ON_EVERY_ENGINE(SysInfoTest);

}  // namespace
