// The report window's pop-up menus and their commands: the entries per
// report, the bill behind a result row, hiding a report, and the executed
// quantities of an order recomputed from its deliveries.
#include "ReportFixture.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/db/SqlQuote.h"
#include "shell/WindowRequest.h"

namespace {

class ReportPopupTest : public ReportFixture {
protected:
    QList<int> Ids(frmReport& w, int kind) {
        QList<int> ids;
        for (const auto& e : w.PopupEntries(kind)) ids << e.id;
        return ids;
    }
    // A result grid of the keys with one data row of the texts.
    void Grid(frmReport& w, const QStringList& keys, const QStringList& texts) {
        Flex::FlexGrid& g = *w.grdPage;
        g.SetFixedRows(1);
        g.SetRows(2);
        g.SetCols(int(keys.size()));
        for (int c = 0; c < keys.size(); ++c) {
            g.SetColKey(c, keys[c]);
            g.SetTextMatrix(1, c, texts.value(c));
        }
        g.SetRow(1);
    }
    void AddLine(const char* table, int id, const char* bill, double amount, const char* source, int sourceType) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(
            QStringLiteral("Insert Into %1 (ID, BillCode, CLCode, Amount, RelBillCode, RelOrderType, IOType, EditFlag) "
                           "Values (%2, '%3', 'T1', %4, '%5', %6, 1, 0)")
                .arg(QLatin1String(table)).arg(id).arg(QLatin1String(bill)).arg(amount).arg(QLatin1String(source)).arg(sourceType)))
            << gDbAdo->LastErrorText().toStdString();
    }
};

TEST_P(ReportPopupTest, TheGridMenuFollowsTheReportAndItsColumns) {
    frmReport& w = Opened(21);
    const struct {
        int report;
        int extra;
    } cases[] = {{202, 2}, {310, 2}, {519, 19}, {2417, 9}, {6041, 15}, {6055, 16}, {6065, 18}, {21, 0}, {201, 0}};
    for (const auto& c : cases) {
        w.mAnlyType = c.report;
        QList<int> expected = {1};
        if (c.extra) expected << c.extra;
        expected << 12 << 11 << 1155;
        EXPECT_EQ(Ids(w, 0), expected) << c.report;
    }
    w.mAnlyType = 21;
    Grid(w, {"FilePath", "Name"}, {});
    EXPECT_FALSE(Ids(w, 0).contains(17));
    Grid(w, {"Name", "FilePath"}, {});
    EXPECT_TRUE(Ids(w, 0).contains(17));
    w.mShowDebug = 0;
    EXPECT_EQ(Ids(w, 1), QList<int>({1038, 1041, 1042, 8, 7, 13, 14}));
    w.mShowDebug = 1;
    EXPECT_EQ(Ids(w, 1).mid(0, 3), QList<int>({1035, 1036, 1037}));
}

TEST_P(ReportPopupTest, ADoubleClickOpensTheBillOfTheRowToBeLookedAt) {
    QList<mdlNav::WindowRequest> opened;
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgOrder"),
                                 [&opened](const mdlNav::WindowRequest& r) { opened << r; });
    frmReport& w = Opened(21);
    Grid(w, {"Name", "Code", "BillCode", "OrderType"}, {"x", "XS1", "XS2", "41"});
    w.ProcSeeOrder();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].Arg(QStringLiteral("Init"), 0).toString(), "XS1");
    EXPECT_EQ(opened[0].Arg(QStringLiteral("Init"), 1).toInt(), 41);
    EXPECT_EQ(opened[0].Arg(QStringLiteral("SetSeeMode")).toInt(), 1);
    // "Code" in the first column is no bill number; "BillCode" is.
    Grid(w, {"Code", "BillCode", "OrderType"}, {"A", "XS2", "41"});
    w.ProcSeeOrder();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].Arg(QStringLiteral("Init"), 0).toString(), "XS2");
    // No bill type, or no number: nothing opens.
    Grid(w, {"Name", "BillCode"}, {"x", "XS2"});
    w.ProcSeeOrder();
    Grid(w, {"Name", "BillCode", "OrderType"}, {"x", "", "41"});
    w.ProcSeeOrder();
    EXPECT_EQ(opened.size(), 2);
    // Cells outside the number and name columns are not edited.
    bool cancel = false;
    w.grdPage_BeforeEdit(1, 1, cancel);
    EXPECT_FALSE(cancel);
    w.grdPage_BeforeEdit(1, 2, cancel);
    EXPECT_TRUE(cancel);
}

TEST_P(ReportPopupTest, TheUsageReportBecomesAPickingBillThatOpens) {
    QList<mdlNav::WindowRequest> opened;
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgOrder"),
                                 [&opened](const mdlNav::WindowRequest& r) { opened << r; });
    frmReport& w = Opened(21);
    w.mAnlyType = 2417;
    Grid(w, {"Code", "Name", "SumAmount", "AvgPrice"}, {"B1", "数学", "3", "12.5"});
    w.ExecuteCommand(9);
    ASSERT_EQ(opened.size(), 1);
    const QString code = opened[0].Arg(QStringLiteral("Init"), 0).toString();
    EXPECT_EQ(opened[0].Arg(QStringLiteral("Init"), 1).toInt(), 51);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Remark From JXC_IOCK Where Code=") + Sql::Text(code)).toString(),
              "由货品领用产生");
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Sum(Amount) From JXC_IOCKCJB Where BillCode=") + Sql::Text(code))
                  .toDouble(),
              3.0);
}

TEST_P(ReportPopupTest, HidingWithoutCheckBoxesHidesTheSelectedReportOnly) {
    ExecSys(QStringLiteral("Update AnlyList Set IsHide=1 Where ID=23"));
    frmReport& w = Opened(21);
    w.treeGroup->SetSelectedItem(Node(21));
    w.ExecuteCommand(7);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From AnlyList Where ID=21")).toInt(), 1);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From AnlyList Where ID=23")).toInt(), 1);
    EXPECT_FALSE(Node(21));
}

TEST_P(ReportPopupTest, ExecutedQuantitiesComeFromTheDeliveries) {
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_Order (Code, OrderType) Values ('DD9', 2)")));
    AddLine("JXC_OrderCJB", 9901, "DD9", 10, "", 0);
    AddLine("JXC_IOCKCJB", 9901, "XS91", 6, "DD9", 2);
    AddLine("JXC_IOCKCJB", 9902, "XS92", 4, "DD9", 2);
    // A purchase order in the same result, partly received: left open.
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_Order (Code, OrderType, FlagF) Values ('CG9', 1, 1)")));
    AddLine("JXC_OrderCJB", 9902, "CG9", 10, "", 0);
    AddLine("JXC_IOCKCJB", 9903, "RK91", 3, "CG9", 1);
    AllowReports(QStringLiteral("|310|"));
    frmReport& w = Opened(310, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    w.mAnlyType = 310;
    w.ReClacAmountExec(nullptr);  // no result: nothing
    RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Code As BillCode From JXC_Order Where Code In ('DD9', 'CG9')"));
    ASSERT_TRUE(rs);
    w.ReClacAmountExec(rs);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select AmountExec From JXC_OrderCJB Where ID=9901")).toDouble(), 10.0);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select FlagF From JXC_Order Where Code='DD9'")).toInt(), 1);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select AmountExec From JXC_OrderCJB Where ID=9902")).toDouble(), 3.0);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select FlagF From JXC_Order Where Code='CG9'")).toInt(), 0);
}

OSTREL_ON_EVERY_ENGINE(ReportPopupTest);

}  // namespace
