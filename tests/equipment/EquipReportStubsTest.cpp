// The equipment edition's hooks that compute nothing: the four report types
// and the list window's asset accrual leave the data, the result and the
// grid as they were.
#include "equipment/EquipReportStubs.h"

#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoShop.h"

namespace {

class EquipReportStubsTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    // The asset tables' rows, every column, as one text.
    QString AssetData() {
        QString out;
        for (const char* table : {"EquipMent", "Equip_IOM", "Equip_IOD", "Equip_LSM", "Equip_TJD", "Anly_EquipIO"}) {
            const RecordsetPtr rs = gDbAdo->OpenRecordset(QString("Select * From %1 Order By ID").arg(table));
            EXPECT_TRUE(rs) << table;
            for (; rs && !rs->IsEOF(); rs->MoveNext())
                for (int c = 0; c < rs->FieldCount(); ++c) out += rs->Value(c).toString() + u'|';
            out += u'\n';
        }
        return out;
    }
};

TEST_P(EquipReportStubsTest, TheHooksChangeNoRowNorTheResultNorTheGrid) {
    const QString before = AssetData();
    RecordsetPtr result = gDbAdo->OpenRecordset("Select * From EquipMent Order By ID");
    const RecordsetPtr kept = result;
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetTextMatrix(1, 1, "收银机");
    for (int mode : {0, 1, 2}) mdlRpt::AnlyEquipStub1(result, &grid, "2026-01-01", "2026-12-31", "and Name='收银机'", mode, 1);
    mdlRpt::AnlyEquipStub2(result, &grid, "2026-12-18", 30);
    mdlRpt::NoOpCustomerProc("2026-12-18", {});
    EXPECT_EQ(result, kept);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "收银机");
    EXPECT_EQ(AssetData(), before);
}

OSTREL_ON_EVERY_ENGINE(EquipReportStubsTest);

}  // namespace
