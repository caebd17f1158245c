// A record form of the demo book shop built offscreen from its layout rows,
// its drop-downs filled as they are on first focus, and its picture taken.
#include "support/TestWindows.h"
#include "FormHost.h"
#include "core/SysDbFixture.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/Controls.h"
#include "forms/FormBuilder.h"

#include <QComboBox>
#include <QImage>

using namespace SysDbTest;

namespace {

// Uses two databases, unlike the other fixtures: sys supplies the layout rows and shop the entries
// of the drop-downs. Both run on the engine given by the test parameter.
class DemoFormTest : public testing::TestWithParam<int> {
protected:
    ProgramFolder folder;
    TestDb::FreshDb sys{GetParam()};
    TestDb::FreshDb shop{GetParam()};
};

// Goes the whole way from layout rows to a picture: the rows are stored, read back through a join,
// turned into controls, the drop-downs filled, and the window rendered. Each stage needs the one
// before, so the early checks are ASSERTs that stop the test.
TEST_P(DemoFormTest, StockChangeFormShowsItsFields) {
    ASSERT_TRUE(TestDb::LoadData(sys.Link(), "qzcfg"));
    ASSERT_TRUE(TestDb::LoadData(shop.Link(), "tmpqz"));
    ASSERT_TRUE(TestDb::LoadData(shop.Link(), "demo"));
    gDbSys = sys.Connect();
    gDbAdo = shop.Connect();
    // Layout 901 puts its inputs in columns 2 and 4; each label stands to the left of its input.
    // The remark spans two rows and two columns.
    ASSERT_TRUE(gDbSys->ExecuteScript(
        "Insert Into DBTblList (ID, tblName, Caption, RowHeight, ColWidth, lblWidth, SpaceColWidth, SpaceRowHeight) "
        "Values (901, 'JXC_Change', '出入库登记', 300, 2000, 1000, 100, 100);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(1, 901, 1, 2, 1, 1, '单号', 'Code', 0, 0, 0, 1, 0, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(2, 901, 1, 4, 1, 1, '日期', 'DateL', 2, 0, 0, 0, 1, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(3, 901, 2, 2, 1, 1, '仓库', 'CKName', 1, 0, 1, 0, 1, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(4, 901, 2, 4, 1, 1, '类别', 'ChangeType', 1, 0, 1, 0, 0, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(5, 901, 3, 2, 1, 1, '经办人', 'EmpMan', 1, 1, 0, 0, 0, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(6, 901, 3, 4, 1, 1, '已审核', 'CheckFlag', 3, 0, 0, 0, 0, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(7, 901, 4, 2, 1, 2, '以下为备注', 'Line', 8, 0, 0, 0, 0, 0, 0);\n"
        "Insert Into DBTblField (ID, ObjID, [Row], Col, RowCount, ColCount, Title, Code, Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values "
        "(8, 901, 5, 2, 2, 2, '备注', 'Remark', 0, 0, 0, 0, 0, 0, 0)"))
        << gDbSys->LastErrorText().toStdString();
    // Each record carries the layout's measures beside one field. The order matters, because the
    // builder opens a new line whenever Row changes from one record to the next.
    const RecordsetPtr rs = gDbSys->OpenRecordset(
        "SELECT DBTblList.*, DBTblField.* FROM DBTblList INNER JOIN DBTblField ON DBTblList.ID = DBTblField.ObjID "
        " Where DBTblField.ObjID=901 Order By Row,Col");
    ASSERT_TRUE(rs) << gDbSys->LastErrorText().toStdString();
    FormHost host;
    // Two fields side by side end near 120 + 2 * 3100 = 6320 twips, about 421 pixels, so the form
    // fits this width.
    host.window.resize(520, 260);
    mdlControl::InitControls(host.items, *rs);
    for (ControlItem* f : host.items.Fields()) {
        // Fields without a drop-down are skipped, and IsLoadList marks a filled one so that it is
        // not loaded a second time.
        if (!f->cmbBox || f->IsLoadList) continue;
        // The type of -1 matters to ChangeType alone among the checks below: it limits the list to
        // outgoing kinds, so 销售出库 comes first.
        mdlSystem::LoadCmbList(f->cmbBox, f->FieldName, true, -1);
        f->IsLoadList = true;
    }
    EXPECT_EQ(host.items.rows, 6);
    EXPECT_EQ(host.items.GetItem("CKName")->cmbBox->count(), 3);
    EXPECT_EQ(host.items.GetItem("ChangeType")->cmbBox->itemText(0), "销售出库");
    // Compared with a count from the table, so the check holds whatever number of users the demo
    // data has.
    EXPECT_EQ(host.items.GetItem("EmpMan")->cmbBox->count(), gDbAdo->Scalar("Select Count(*) From Sys_Users").toInt());
    host.items.GetItem("Remark")->SetText("春季教辅到货，点验无误。");
    host.window.show();
    const QImage shot = host.window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder.Bin() + "/Log/demo-form.png"));
    // An empty window would also save without error, so the number of drawn pixels is what shows
    // that the fields were painted.
    EXPECT_GT(DrawnPixels(shot), 3000);
    // The variable holds the path for a copy that outlasts the test's own folder; a failure to
    // write it does not fail the test.
    if (qEnvironmentVariableIsSet("OSTREL_KEEP_SHOT")) shot.save(qEnvironmentVariable("OSTREL_KEEP_SHOT"));
}

// Every side button of the demo bill headers (the bill window's and the
// bill list's filter panel, both built from these rows) stays clear of the
// other fields' labels and boxes; the sales issue's header is pictured.
TEST_P(DemoFormTest, BillHeaderButtonsStayInsideTheirOwnFields) {
    ASSERT_TRUE(TestDb::LoadData(sys.Link(), "qzcfg"));
    gDbSys = sys.Connect();
    // Picks each layout that has a side button on at least one field, so layouts added to the data
    // later are covered without a change here.
    const RecordsetPtr layouts =
        gDbSys->OpenRecordset("Select Distinct ObjID From OrderListField Where HasButton > 0 Order By ObjID");
    ASSERT_TRUE(layouts) << gDbSys->LastErrorText().toStdString();
    QList<int> ids;
    for (; !layouts->IsEOF(); layouts->MoveNext()) ids << layouts->ValueOr("ObjID").toInt();
    // The picture is taken for layout 41 alone, so its absence must fail here instead of passing
    // without a picture.
    ASSERT_TRUE(ids.contains(41));
    for (const int id : ids) {
        const RecordsetPtr rs =
            gDbSys->OpenRecordset(QStringLiteral("Select * From OrderListField  Where ObjID=%1 Order By Row,Col").arg(id));
        ASSERT_TRUE(rs);
        // A fresh host for each layout: codes recur between layouts, and a code already present in
        // the collection would be refused as a duplicate.
        FormHost host;
        host.window.resize(900, 200);
        mdlControl::InitControls(host.items, *rs);
        std::vector<ControlItem*> all = host.items.Fields();
        // Labels are kept apart from the fields, and a button over a caption is as wrong as one
        // over a box, so both go into one list.
        for (ControlItem* l : host.items.Labels()) all.push_back(l);
        int buttons = 0;
        for (ControlItem* b : all) {
            // Side buttons come in two kinds, the plain button and the up-down. Entries without a
            // widget have no geometry to compare.
            if (!b->mCtrl || (b->ControlType != CtrlKind::CommandButton && b->ControlType != CtrlKind::UpDown)) continue;
            ++buttons;
            // Controls sharing the button's field name are left out, since a button belongs beside
            // its own input. Rectangles that merely touch do not intersect, so neighbours edge to
            // edge pass.
            for (ControlItem* other : all)
                if (other->mCtrl && other->FieldName != b->FieldName)
                    EXPECT_FALSE(b->mCtrl->geometry().intersects(other->mCtrl->geometry()))
                        << "layout " << id << ": button of " << b->FieldName.toStdString() << " over "
                        << other->mCtrl->objectName().toStdString();
        }
        // Without this a layout that produced no buttons would pass with nothing compared.
        EXPECT_GT(buttons, 0) << id;
        if (id != 41) continue;
        host.window.show();
        const QImage shot = host.window.grab().toImage();
        EXPECT_GT(DrawnPixels(shot), 3000);
        EXPECT_TRUE(shot.save(folder.Bin() + "/Log/demo-bill-header.png"));
    }
}

OSTREL_ON_EVERY_ENGINE(DemoFormTest);

}  // namespace
