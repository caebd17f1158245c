// The record entry dialog on the shipped layouts and the demo shop: its
// frame holds the whole form, typed numbers are numbers, a new record lands
// in the opener's group, and a write that belongs to the save goes with it.
#include "RecordsFixture.h"

#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/ui/Modal.h"
#include "records/RecordOpen.h"
#include "records/dlgInputEx.h"

#include <QPushButton>

namespace {

class dlgInputExTest : public RecordsTest {
protected:
    // Opens a new record of the goods layout in the group and lets act fill the form.
    int AddGoods(int group, std::function<void(dlgInputEx&)> act,
                 const mdlDoc::SaveStep& step = {}) {
        Ui::ModalScript modal;
        modal.Then("dlgInputEx", [&](QDialog& d) { act(dynamic_cast<dlgInputEx&>(d)); });
        return mdlDoc::ObjectAddEdit(2, group, nullptr, 4, "Pub_CJB", {}, nullptr, "Pub_CJGroup", 0, nullptr, 0, 0, 0, 0,
                                     step);
    }
    static void FillBook(dlgInputEx& w, const QString& code, const QString& price) {
        w.Fields().GetItem("Code")->SetText(code);
        w.Fields().GetItem("Name")->SetText(QStringLiteral("边城"));
        w.Fields().GetItem("BarCode")->SetText(QStringLiteral("9787020000005"));
        w.Fields().GetItem("SalePrice")->SetText(price);
    }
    // A new book saved with the save button; the dialog's result.
    int SaveBook(int group, const QString& code, const QString& price) {
        return AddGoods(group, [&](dlgInputEx& w) {
            FillBook(w, code, price);
            w.cmdSave->click();
        });
    }
    int Goods(const QString& where) { return Value("Select Count(*) From Pub_CJB Where " + where).toInt(); }
};

TEST_P(dlgInputExTest, EveryShippedRecordFormFitsItsFrame) {
    auto prompts = StrictPrompts();
    const RecordsetPtr layouts = gDbSys->OpenRecordset("Select ID, tblName From DBTblList Order By ID");
    ASSERT_TRUE(layouts);
    int shown = 0;
    for (; !layouts->IsEOF(); layouts->MoveNext()) {
        const int id = layouts->Value(0).toInt();
        dlgInputEx w;
        w.Init(2, id, 0, nullptr, ado->OpenRecordset("Select * From " + layouts->Value(1).toString() + " Where ID=-1"),
               {}, nullptr, {}, 0);
        w.show();
        QApplication::processEvents();
        for (ControlItem* f : w.Fields().Fields()) {
            ASSERT_TRUE(f->mCtrl);
            EXPECT_TRUE(w.fraMain->rect().contains(f->mCtrl->geometry()))
                << "layout " << id << ": " << f->FieldName.toStdString() << " lies outside the form";
            EXPECT_TRUE(f->mCtrl->isVisible()) << id << " " << f->FieldName.toStdString();
        }
        if (id == 4) EXPECT_TRUE(Screenshot(w, "goods-entry-form"));
        ++shown;
    }
    EXPECT_GE(shown, 5);
}

TEST_P(dlgInputExTest, ANumberFieldRefusesTextAndStoresNothing) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    const int before = Goods("1=1");
    EXPECT_EQ(AddGoods(5, [](dlgInputEx& w) {
                  FillBook(w, "BC-1", QStringLiteral("12元"));
                  EXPECT_FALSE(w.Save());
              }),
              2);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"定价必须是数字！"});
    EXPECT_EQ(Goods("1=1"), before);
    EXPECT_EQ(SaveBook(5, "BC-1", " 26.00 "), 1);
    EXPECT_EQ(Value("Select SalePrice From Pub_CJB Where Code='BC-1'").toDouble(), 26.0);
}

TEST_P(dlgInputExTest, ANewGoodsTakesTheOpenersGroup) {
    auto prompts = StrictPrompts();
    EXPECT_EQ(SaveBook(5, "BC-1", "26"), 1);
    EXPECT_EQ(Value("Select GroupID From Pub_CJB Where Code='BC-1'").toInt(), 5);
    EXPECT_EQ(SaveBook(0, "BC-2", "26"), 1);
    EXPECT_EQ(Value("Select GroupID From Pub_CJB Where Code='BC-2'").toInt(), 0);
}

TEST_P(dlgInputExTest, AFailedSaveStepUndoesTheRecord) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    const auto refuse = [](Recordset& saved, QString* error) {
        EXPECT_EQ(saved.Value("Code").toString(), "BC-1");
        *error = QStringLiteral("明细未能更新");
        return false;
    };
    EXPECT_EQ(AddGoods(5, [](dlgInputEx& w) {
                  FillBook(w, "BC-1", "26");
                  EXPECT_FALSE(w.Save());
              }, refuse),
              2);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"保存失败：明细未能更新"});
    EXPECT_EQ(Goods("Code='BC-1'"), 0);
}

OSTREL_ON_EVERY_ENGINE(dlgInputExTest);

}  // namespace
