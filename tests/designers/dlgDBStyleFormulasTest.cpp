// The designer's page 计算公式 on the demo shop: the texts of the current
// layout loaded and stored as typed, the old configuration left alone, and
// 检查公式 trying the formulas over a supplier without changing it.
#include "designers/DesignerFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Fixture for the two formula boxes: txtFuncList holds the formulas, stored in FuncList, and
// txtFieldListCalc the trigger fields, stored in FieldListCalc.
class dlgDBStyleFormulasTest : public DesignerTest {
protected:
    // This fills the boxes only; the database changes when a test saves.
    void Type(dlgDBStyle& w, const QString& formulas, const QString& trigger) {
        w.txtFuncList->setPlainText(formulas);
        w.txtFieldListCalc->setText(trigger);
    }
};

TEST_P(dlgDBStyleFormulasTest, AMultiLineListIsStoredAsTypedAndComesBack) {
    // The text holds a line break and doubled single quotes. It has to come back with both quotes,
    // so saving may neither end the SQL text at them nor fold them into one.
    const QString formulas = QStringLiteral(
        "TotalJE = TotalYSFMoney + TotalWSFMoney;\nTotalWSFMoney = TotalJE * 0.5 where [Area]='O''Brien';");
    {
        // The block destroys the first designer before the second is made, so the text seen later
        // can only have come from the database.
        auto w = RecordDesigner(kSupplierLayout);
        Type(*w, formulas, QStringLiteral("TotalYSFMoney|TotalWSFMoney"));
        prompts.ThenButton(Ui::Answer::Ok);
        w->cmdSave->click();
        EXPECT_EQ(prompts.AskedTexts(), QStringList({"保存成功！"}));
    }
    EXPECT_EQ(Sys("Select FuncList From DBTblList Where ID=1101"), formulas);
    auto w = RecordDesigner(kSupplierLayout);
    EXPECT_EQ(w->txtFuncList->toPlainText(), formulas);
    EXPECT_EQ(w->txtFieldListCalc->text(), "TotalYSFMoney|TotalWSFMoney");
}

TEST_P(dlgDBStyleFormulasTest, ALayoutWithoutFormulasEmptiesTheBoxes) {
    // Layout 2101 gets Null in both columns and 1101 real texts, so loading 2101 after 1101 shows
    // that Null clears what was there.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set FuncList=Null, FieldListCalc=Null Where ID=2101"));
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set FuncList='a=1', FieldListCalc='a' Where ID=1101"));
    auto w = RecordDesigner(kSupplierLayout);
    EXPECT_EQ(w->txtFuncList->toPlainText(), "a=1");
    w->LoadFuncList(2101);
    EXPECT_EQ(w->txtFuncList->toPlainText(), "");
    EXPECT_EQ(w->txtFieldListCalc->text(), "");
    w->LoadFuncList(999999);  // no such layout: the boxes keep what they show
    EXPECT_EQ(w->txtFuncList->toPlainText(), "");
}

// Version 6 has no formulas: the page is hidden, nothing is read or written.
TEST_P(dlgDBStyleFormulasTest, AnOldConfigurationShowsNoPageAndWritesNothing) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set FuncList='a=1' Where ID=1101"));
    // The version is set before the designer is made, because loading decides whether the page is
    // visible and the boxes are filled.
    gSysVer = 6;
    auto w = RecordDesigner(kSupplierLayout);
    EXPECT_FALSE(w->TabPropEx->isTabVisible(w->TabPropEx->indexOf(w->pageFormula)));
    EXPECT_EQ(w->txtFuncList->toPlainText(), "");
    Type(*w, QStringLiteral("b=2"), QStringLiteral("b"));
    // Saving is called directly, past the hidden page. The stored a=1 must survive the typed b=2,
    // without any message.
    w->SaveFuncList(kSupplierLayout);
    EXPECT_TRUE(prompts.AskedTexts().isEmpty());
    EXPECT_EQ(Sys("Select FuncList From DBTblList Where ID=1101"), "a=1");
    // The value is not local to this test, so 7 is put back at the end.
    gSysVer = 7;
}

// The check works on a copy of the first supplier: the fields the list
// writes are told with their values, the supplier stays as it was.
TEST_P(dlgDBStyleFormulasTest, TheCheckTellsTheFieldsWrittenOrTheFirstFailingFormula) {
    int id = 99000;
    for (const char* code : {"TotalJE", "TotalYSFMoney", "TotalWSFMoney"})
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QStringLiteral(
                "Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, "
                "Style) Values (%1, 1101, 1101, %2, 2, 1, 1, '%3', '%3', '@%3', 0)")
                .arg(++id)
                .arg(id - 98990)
                .arg(QLatin1String(code))));
    const int first = gDbAdo->Scalar("Select Min(ID) From Pub_Vender").toInt();
    const QString supplier = QStringLiteral("Select TotalJE From Pub_Vender Where ID=%1").arg(first);
    // Known amounts make the results predictable: 120.5 / 2 + 30 = 90.25. The 7 in TotalJE serves
    // as the mark that the supplier was not written.
    ASSERT_TRUE(gDbAdo->ExecuteSql(
        QStringLiteral("Update Pub_Vender Set TotalJE=7, TotalYSFMoney=120.5, TotalWSFMoney=30 Where ID=%1")
            .arg(first)));
    auto w = RecordDesigner(kSupplierLayout);
    struct Case {
        const char* formulas;
        bool ok;
        const char* told;
    };
    // In the first case half is a name made up by the list and used by its next formula. A
    // condition that matches nobody is still correct and writes nothing. The third case has two
    // bad formulas after a good one, and the message must name the earlier of them. The last has
    // no assignment at all.
    const Case cases[] = {
        {"half = TotalYSFMoney / 2;\r\nTotalJE = half + TotalWSFMoney;", true, "TotalJE = 90.25"},
        {"TotalJE = 1 where [LinkMan]='没有这个人'", true, "没有写入任何字段"},
        {"TotalJE = 2;\r\nTotalJE = TotalYSFMoney * ;TotalJE = nosuch + 1", false, "TotalJE = TotalYSFMoney *"},
        {"TotalJE = nosuch + 1", false, "TotalJE = nosuch + 1"},
        {"TotalJE", false, "TotalJE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas);
        w->txtFuncList->setPlainText(QString::fromUtf8(c.formulas));
        prompts.ThenButton(Ui::Answer::Ok);
        w->cmdCheck->click();
        ASSERT_FALSE(prompts.AskedTexts().isEmpty());
        // The texts pile up over the loop, so the last one belongs to this case.
        const QString told = prompts.AskedTexts().back();
        EXPECT_EQ(told.startsWith(c.ok ? "公式完全正确" : "公式有错误：请仔细检查"), true) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
    }
    // Read after all the cases, including those that assigned TotalJE successfully.
    EXPECT_EQ(gDbAdo->Scalar(supplier).toDouble(), 7);
    // The formula page is brought to the front so that the picture shows it.
    w->TabPropEx->setCurrentWidget(w->pageFormula);
    EXPECT_TRUE(Picture(*w, "designer-formulas"));
}

OSTREL_ON_EVERY_ENGINE(dlgDBStyleFormulasTest);

}  // namespace
