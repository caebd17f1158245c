// 自动填充 in the layout designer on the demo shop's supplier layout: the
// question, the cells it stores and shows, and the supplier form built
// from them.
#include "designers/LayoutAutoFill.h"
#include "designers/DesignerFixture.h"
#include "forms/ControlItem.h"
#include "platform/commandbars/PopupScript.h"
#include "records/dlgInputEx.h"

#include <QPlainTextEdit>

namespace {

// Fixture that reads the supplier layout's cells back from the database as one line of text, so a
// test can compare the stored state before and after a fill separately from what the grid shows.
class dlgDBStyleAutoFillTest : public DesignerTest {
protected:
    QString Cells() {
        QStringList out;
        const RecordsetPtr rs = gDbSys->OpenRecordset(
            "Select Code, [Row], Col, Style, HasButton From DBTblField Where ObjID=1101 Order By [Row], Col");
        // All five values go into one arg call, so a percent sign inside a value is not taken for
        // a placeholder. A recordset that could not be opened gives an empty text.
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            out << QStringLiteral("%1@%2,%3/%4%5")
                       .arg(rs->Value(0).toString(), rs->Value(1).toString(), rs->Value(2).toString(),
                            rs->Value(3).toString(), rs->Value(4).toInt() ? QStringLiteral("+") : QString());
        return out.join(u' ');
    }
};

TEST_P(dlgDBStyleAutoFillTest, TheCellMenuOffersItAndCancelChangesNothing) {
    auto w = RecordDesigner(kSupplierLayout);
    Bars::PopupScript menus;
    // The menu choice and the answer are queued first, since ShowPopupMenu runs through menu and
    // question before it returns. The 2 chosen here is the same command that the other tests pass
    // to ExecuteCommand.
    menus.Choose(2);
    prompts.ThenButton(Ui::Answer::Cancel);
    const QString before = Cells();
    w->ShowPopupMenu(1);
    ASSERT_EQ(menus.Shown().size(), 1u);
    EXPECT_EQ(menus.Shown()[0].back().caption, "自动填充");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_EQ(prompts.AskedTexts()[0], LayoutAutoFill::kQuestion);
    EXPECT_EQ(Cells(), before);
}

// The supplier's columns: ID and the category name stay out, the hidden
// category comes in as a tree drop-down, the remark spans the width.
TEST_P(dlgDBStyleAutoFillTest, TheSupplierLayoutIsFilledFromItsColumnsAndShownAtOnce) {
    auto w = RecordDesigner(kSupplierLayout);
    prompts.ThenButton(Ui::Answer::Ok);
    w->ExecuteCommand(2);
    const QString cells = Cells();
    // Fields stand in columns 2 and 4 with their titles to the left in 1 and 3, so two fields fill
    // a line before the next one starts.
    EXPECT_TRUE(cells.startsWith("Code@1,2/0 Name@1,4/0 GroupID@2,2/11 LinkMan@2,4/")) << cells.toStdString();
    EXPECT_TRUE(cells.endsWith("TotalJE@5,2/0 TotalYSFMoney@5,4/0 TotalWSFMoney@6,2/0 CorpAddress@6,4/0 Remark@7,2/0"))
        << cells.toStdString();
    EXPECT_FALSE(cells.contains("GroupName"));
    EXPECT_EQ(Sys("Select RowCount From DBTblField Where ObjID=1101 And Code='Remark'"), "3");
    Flex::FlexGrid& grid = *w->grdField;
    // A title is shown plain, a field with a leading @.
    EXPECT_EQ(grid.TextMatrix(1, 1), "供应商编码");
    EXPECT_EQ(grid.TextMatrix(2, 2), "@供应商分类");
    EXPECT_EQ(grid.TextMatrix(7, 2), "@备注");
    EXPECT_TRUE(Picture(*w, "designer-autofill-supplier"));

    // The supplier form now has a field for every cell, the remark as a box of three lines.
    dlgInputEx form;
    // The query for ID -1 finds no supplier, so the form opens on an empty recordset and its
    // fields come from the layout alone.
    form.Init(2, kSupplierLayout, 0, nullptr, gDbAdo->OpenRecordset("Select * From Pub_Vender Where ID=-1"), {},
              nullptr, {}, 1101);
    ASSERT_TRUE(form.Form_Load());
    for (const char* field : {"Code", "Name", "GroupID", "LinkMan", "HeadShip", "CorpTel", "CorpFax", "Area", "TotalJE",
                              "TotalYSFMoney", "TotalWSFMoney", "CorpAddress", "Remark"})
        EXPECT_NE(form.Field(QLatin1String(field)), nullptr) << field;
    // This must stop the test if the field is absent, because the next line dereferences it.
    ASSERT_NE(form.Field("Remark"), nullptr);
    EXPECT_NE(form.Field("Remark")->txtBoxMul, nullptr);
}

TEST_P(dlgDBStyleAutoFillTest, AnOddWidthIsRefusedWithAMessageAndTheGridKeepsItsCells) {
    // Titles and fields come in pairs of columns, so a width of 3 leaves one column without a
    // partner.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set Cols=3 Where ID=1101"));
    auto w = RecordDesigner(kSupplierLayout);
    const QString before = Cells();
    const QString shown = w->grdField->TextMatrix(1, 2);
    // The first answer accepts the question, the second closes the message about the failure.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->ExecuteCommand(2);
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith("自动填充失败，原来的录入样式没有改变"))
        << prompts.AskedTexts()[1].toStdString();
    EXPECT_EQ(Cells(), before);
    // The stored cells and the grid are checked separately, as a refused fill must change neither.
    EXPECT_EQ(w->grdField->TextMatrix(1, 2), shown);
}

OSTREL_ON_EVERY_ENGINE(dlgDBStyleAutoFillTest);

}  // namespace
