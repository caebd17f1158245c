// Form layout from layout rows: the geometry, the controls of every style,
// and what ends a build.
#include "FormHost.h"
#include "forms/Controls.h"
#include "forms/FormBuilder.h"
#include "platform/treeview/ImageCombo.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace mdlControl;

namespace {

// Label width, input width, row height, then the gaps between columns and rows, in twips. One
// label, one input and one gap make a pitch of 1000 + 2000 + 100 = 3100.
const FormLayout kLayout{1000, 2000, 300, 100, 100};

// Uses the code as title too, so a star or another caption in the plan stands out at once.
LayoutField Field(const char* code, int style, int row, int col, int rowCount = 1, int colCount = 1) {
    LayoutField f;
    f.Code = QString::fromLatin1(code);
    f.Title = f.Code;
    f.Style = style;
    f.Row = row;
    f.Col = col;
    f.RowCount = rowCount;
    f.ColCount = colCount;
    return f;
}

struct Box {
    int type, left, top, width, height;
    QString code, caption;
};

// Flattens the plan in its own order. As long as no field has side buttons or lacks a label, field
// i has its label at 2i and its input at 2i + 1.
std::vector<Box> Boxes(const FormPlan& plan) {
    std::vector<Box> out;
    for (const auto& c : plan.Controls) out.push_back({c.Type, c.Left, c.Top, c.Width, c.Height, c.Code, c.Caption});
    return out;
}

TEST(PlanForm, PlacesLabelsAndInputsOnTheLayoutGrid) {
    const FormPlan plan = PlanForm(kLayout, {Field("a", 0, 1, 2), Field("b", 0, 1, 4), Field("c", 0, 2, 2)});
    const auto b = Boxes(plan);
    ASSERT_EQ(b.size(), 6u);
    // The label starts at the left margin of 120 and sits 50 lower than its input. The input
    // begins at 1020 and is 2100 wide, so it ends at 3120, one gap short of the next label at 120
    // + 3100 = 3220.
    EXPECT_EQ(std::tie(b[0].type, b[0].left, b[0].top, b[0].width, b[0].height), std::make_tuple(-1, 120, 270, 1000, 300));
    EXPECT_EQ(std::tie(b[1].type, b[1].left, b[1].top, b[1].width, b[1].height), std::make_tuple(0, 1020, 220, 2100, 300));
    EXPECT_EQ(b[2].left, 3220);
    EXPECT_EQ(b[3].left, 4120);
    // The next line lies one row height and one gap lower: 220 + 300 + 100 = 620 for the input,
    // and 50 more for the label.
    EXPECT_EQ(b[4].top, 670);
    EXPECT_EQ(b[5].top, 620);
    EXPECT_EQ(plan.Rows, 2);
}

TEST(PlanForm, LinesColumnsAndSpans) {
    // A first line numbered 0 starts at 120 and is not counted; a picture
    // moves the next line one row down only; every change of Row is a new line.
    const FormPlan plan = PlanForm(kLayout, {Field("z", 0, 0, 3), Field("pic", 5, 1, 2, 3), Field("m", 0, 2, 2, 2, 2),
                                             Field("back", 0, 1, 2)});
    const auto b = Boxes(plan);
    // Columns advance by half a pitch, with column 2 at the margin. Column 3 is therefore at 120 +
    // 1550 = 1670.
    EXPECT_EQ(b[0].left, 1670);
    EXPECT_EQ(b[1].top, 120);
    EXPECT_EQ(b[3].top, 520);     // the picture's line: 120 + 100 + 300
    EXPECT_EQ(b[3].height, 900);
    EXPECT_EQ(b[5].top, 920);     // one RowHeight below the picture, not three
    EXPECT_EQ(b[5].width, 5200);  // two pitches less a label
    EXPECT_EQ(b[5].height, 600);
    // A RowCount above 1 makes the input multi-line.
    EXPECT_EQ(plan.Controls[5].IsMul, 1);
    EXPECT_EQ(plan.Controls[1].IsMul, 0);
    EXPECT_EQ(b[7].top, 920 + 100 + 600);
    // The picture counts its full three rows here although the line after it moved down by one;
    // the line numbered 0 adds nothing.
    EXPECT_EQ(plan.Rows, 3 + 2 + 1);
}

// Writes each planned control as type, code, caption and width, so that one list covers the order,
// the stars and the way the input area of 2100 is shared out.
TEST(PlanForm, SideButtonsCaptionsAndLabelOnlyStyles) {
    LayoutField optionalDate = Field("DateL", 2, 1, 2);
    optionalDate.HasButton = 1;
    LayoutField requiredDate = Field("DateN", 2, 1, 4);
    requiredDate.NotNull = 1;
    LayoutField file = Field("FilePath", 0, 2, 2);
    file.HasButton = 1;
    LayoutField number = Field("Qty", 0, 2, 4);
    number.HasButton = 2;
    LayoutField check = Field("IsHide", 3, 3, 2);
    check.NotNull = 1;
    const FormPlan plan = PlanForm(kLayout, {optionalDate, requiredDate, file, number, check, Field("btn", 4, 3, 4),
                                             Field("ud", 6, 3, 6), Field("x", 8, 4, 2)});
    QStringList got;
    for (const auto& c : plan.Controls) got << QStringLiteral("%1:%2:%3:%4").arg(c.Type).arg(c.Code, c.Caption).arg(c.Width);
    // The buttons take the right end of the input area, the input the rest.
    EXPECT_EQ(got, QStringList({"-1:DateL:DateL:1000", "2:DateL:DateL:1850", "4:DateL:X:250",
                                "-1:DateN:DateN*:1000", "2:DateN:DateN*:2100",
                                "-1:FilePath:FilePath:1000", "0:FilePath:FilePath:1050", "4:FilePath:...:350",
                                "4:FilePathopen:查看:700", "-1:Qty:Qty:1000", "0:Qty:Qty:1750", "6:Qty:...:350",
                                "3:IsHide:IsHide*:2100", "-1:btn:btn:1000", "-1:ud:ud:1000",
                                "-1:rem_ark42:x:3100"}));
    EXPECT_EQ(plan.Controls[2].Left, 1020 + 1850);
    EXPECT_EQ(plan.Controls[7].Left, 1020 + 1050);
    EXPECT_EQ(plan.Controls[8].Left, 1020 + 1050 + 350);
    EXPECT_EQ(plan.Controls[11].Left, 4120 + 1750);
    EXPECT_TRUE(plan.Controls.back().Blue);
}

// Layout rows in a table, read as the record windows read them.
class InitControlsTest : public testing::TestWithParam<int> {
protected:
    // Row is a text column on purpose: it lets a test store a row number that is empty.
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteScript(
            "Create Table DBTblList (ID Long, lblWidth Long, ColWidth Long, RowHeight Long, SpaceColWidth Long, SpaceRowHeight Long);\n"
            "Insert Into DBTblList Values (7, 1000, 2000, 300, 100, 100);\n"
            "Create Table DBTblField (ID Long, ObjID Long, [Row] Text(10), Col Long, RowCount Long, ColCount Long, Title Text(50), "
            "Code Text(50), Style Long, HasButton Long, CmbStyle Long, IsLocked Long, [NotNull] Long, DataFormat Long, DataType Long)"))
            << db->LastErrorText().toStdString();
    }
    // The values follow the column order of the table made in SetUp, with 7 as the layout id and 1
    // as ColCount. An ASSERT in a helper ends the helper alone, so the calling test goes on after
    // a failed insert.
    void Row(int id, const char* row, int col, int rowCount, const char* title, const char* code, int style,
             int hasButton = 0, int locked = 0, int notNull = 0) {
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into DBTblField Values (%1, 7, %2, %3, %4, 1, %5, %6, %7, %8, 0, %9, %10, 0, 0)")
                                       .arg(id).arg(Sql::Text(QString::fromLatin1(row))).arg(col).arg(rowCount)
                                       .arg(Sql::Text(QString::fromUtf8(title)), Sql::Text(QString::fromLatin1(code)))
                                       .arg(style).arg(hasButton).arg(locked).arg(notNull)))
            << db->LastErrorText().toStdString();
    }
    // Records arrive in order of ID, not of Row, so tests must number their rows in the order the
    // form should take.
    void Build() {
        const RecordsetPtr rs = db->OpenRecordset(
            "SELECT DBTblList.*, DBTblField.* FROM DBTblList INNER JOIN DBTblField ON DBTblList.ID = DBTblField.ObjID "
            " Where DBTblField.ObjID=7 Order By DBTblField.ID");
        ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
        InitControls(host.items, *rs);
    }
    TestDb::FreshDb db{GetParam()};
    FormHost host;
};

TEST_P(InitControlsTest, EveryStyleBecomesItsWidgetInTheFrame) {
    Row(1, "1", 2, 1, "书名", "Name", 0, 0, 0, 1);
    Row(2, "1", 4, 1, "单位", "Unit", 1, 0, 1);
    // HasButton is 0 here, yet the field gets a button: an optional date is a text box with an X
    // to empty it.
    Row(3, "1", 6, 1, "日期", "DateL", 2);
    Row(4, "2", 2, 1, "停用", "IsHide", 3);
    Row(5, "2", 4, 1, "密码", "Pwd", 0, 0, 1);
    Row(6, "2", 6, 1, "分类", "GroupID", 11);
    Row(7, "3", 2, 2, "备注", "Remark", 0);
    Row(8, "3", 4, 2, "封面", "Photo", 5);
    Row(9, "3", 6, 2, "明细", "Lines", 10);
    Row(10, "5", 2, 1, "数量", "Qty", 0, 2);
    Build();
    ControlItems& items = host.items;
    EXPECT_EQ(items.RowHeight, 300);
    // Row 3 holds three fields of two rows each but counts once, so the sum is 5.
    EXPECT_EQ(items.rows, 1 + 1 + 2 + 1);
    auto* name = host.window.findChild<QLineEdit*>("FrameParentName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->parentWidget(), host.frame);
    // The same figures as in the PlanForm tests, converted to pixels.
    EXPECT_EQ(name->geometry(), Twips::ToPixels(1020, 220, 2100, 300));
    auto* label = host.window.findChild<QLabel*>("lblFrameParentName");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "书名*");
    EXPECT_EQ(label->pos(), Twips::ToPixels(120, 270, 1000, 300).topLeft());
    // A locked drop-down stays in place with a Locked property, whereas the locked text box
    // further down is disabled.
    EXPECT_TRUE(host.window.findChild<QComboBox*>("FrameParentUnit")->property("Locked").toBool());
    EXPECT_TRUE(host.window.findChild<QLineEdit*>("FrameParentDateL"));
    EXPECT_TRUE(host.window.findChild<QPushButton*>("cmdFrameParentDateL"));
    EXPECT_TRUE(host.window.findChild<QCheckBox*>("FrameParentIsHide"));
    EXPECT_FALSE(host.window.findChild<QLabel*>("lblFrameParentIsHide"));
    EXPECT_EQ(host.window.findChild<QLineEdit*>("FrameParentPwd")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(host.window.findChild<QLineEdit*>("FrameParentPwd")->isEnabled());
    EXPECT_TRUE(host.window.findChild<ImageCombo*>("cmbFrameParentFrameParentGroupID"));
    EXPECT_TRUE(host.window.findChild<PictureBox*>("picFrameParentPhoto"));
    EXPECT_TRUE(host.window.findChild<UpDown*>("updFrameParentQty"));
    ASSERT_TRUE(items.GetItem("remark"));
    // The remark has no frame prefix because it is the window's own box 0, taken over and made
    // visible, and not a new widget.
    EXPECT_EQ(items.GetItem("remark")->Key, "Remark");
    EXPECT_EQ(items.GetItem("remark")->txtBoxMul, items.txtRemark(0));
    EXPECT_TRUE(items.txtRemark(0)->isVisibleTo(&host.window));
    EXPECT_EQ(items.GetItem("Lines")->ControlType, CtrlKind::Grid);
    const QList<int> kinds = [&] {
        QList<int> k;
        for (ControlItem* f : items.Fields()) k << f->ControlType;
        return k;
    }();
    // Fields in the order they were made. Ten rows give twelve entries, because the date adds its
    // X button (4) and the quantity its up-down (6), each right after its input.
    EXPECT_EQ(kinds, QList<int>({0, 1, 0, 4, 3, 0, 11, 0, 5, 10, 0, 6}));
    EXPECT_EQ(items.GetItem("DateL")->ControlTypeEx, 2);
}

// The empty Row of the second record cannot be placed. The build stops there without an error
// reaching the caller, so the third record is not made either, although it is valid.
TEST_P(InitControlsTest, ABadRowEndsTheBuildKeepingWhatWasMade) {
    Row(1, "1", 2, 1, "书名", "Name", 0);
    Row(2, "", 4, 1, "作者", "Author", 0);
    Row(3, "2", 2, 1, "定价", "Price", 0);
    Build();
    EXPECT_TRUE(host.items.GetItem("Name"));
    EXPECT_FALSE(host.items.GetItem("Author"));
    EXPECT_FALSE(host.items.GetItem("Price"));
}

OSTREL_ON_EVERY_ENGINE(InitControlsTest);

}  // namespace
