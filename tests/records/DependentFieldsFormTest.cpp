// Dependent fields in the shipped forms of the demo shop, as a clerk fills
// them: a customer's province and city give the post code, a member's card
// kind lists its discount kinds; each form photographed offscreen.
#include "RecordsFixture.h"

#include "forms/ControlItems.h"
#include "support/TestWindows.h"

#include <QComboBox>

namespace {

class DependentFieldsFormTest : public EntryDialogTest {
protected:
    // The list loads when the field gets the focus; a clerk then picks the entry.
    static void Pick(dlgInputEx& w, const QString& field, const QString& entry) {
        ControlItem* f = w.Field(field);
        ASSERT_TRUE(f && f->cmbBox) << field.toStdString();
        f->SetFocus();
        QApplication::processEvents();
        Q_EMIT w.Fields().GotFocus(f);
        const int at = f->cmbBox->findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        f->cmbBox->setCurrentIndex(at);
    }
    static QStringList Entries(dlgInputEx& w, const QString& field) {
        QStringList out;
        const QComboBox* box = w.Field(field)->cmbBox;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
};

TEST_P(DependentFieldsFormTest, ACustomersProvinceAndCityGiveItsPostCode) {
    auto prompts = StrictPrompts();
    auto w = Open(3, 2101, "Pub_Customer", 1);
    Pick(*w, "CorpProvince", "浙江");
    EXPECT_EQ(Entries(*w, "CorpCity").value(0), "杭州市");
    Pick(*w, "CorpCity", "杭州市");
    EXPECT_EQ(w->Field("CorpPost")->Text(), "310000");
    EXPECT_TRUE(Screenshot(*w, "customer-post-code"));
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Value("Select CorpPost From Pub_Customer Where ID=1").toString(), "310000");
    EXPECT_EQ(Value("Select CorpCity From Pub_Customer Where ID=1").toString(), "杭州市");
}

// A customer stored in 浙江 杭州市 opens with the cities of 浙江 listed and
// 杭州市 shown; entering 省份 and choosing 浙江 again (no change of entry)
// keeps them; a province without cities of its own empties the list.
TEST_P(DependentFieldsFormTest, AStoredCustomersCityListFillsFromItsProvince) {
    Exec("Update Pub_Customer Set CorpProvince='浙江', CorpCity='杭州市', CorpPost='310000' Where ID=1");
    auto prompts = StrictPrompts();
    auto w = Open(3, 2101, "Pub_Customer", 1);
    EXPECT_EQ(w->Field("CorpProvince")->Text(), "浙江");
    EXPECT_EQ(w->Field("CorpCity")->Text(), "杭州市");
    EXPECT_TRUE(Entries(*w, "CorpCity").contains("宁波市"));
    Pick(*w, "CorpProvince", "浙江");
    EXPECT_TRUE(Entries(*w, "CorpCity").contains("宁波市"));
    EXPECT_EQ(w->Field("CorpCity")->Text(), "杭州市");
    Pick(*w, "CorpProvince", "江苏");
    EXPECT_TRUE(Entries(*w, "CorpCity").isEmpty());
}

TEST_P(DependentFieldsFormTest, AStoredValueCardListsOnlyStoredValueKinds) {
    auto prompts = StrictPrompts();
    auto w = Open(3, 3101, "Member", 1);
    Pick(*w, "MemCardType", "计次卡");
    EXPECT_EQ(Entries(*w, "YHType"), QStringList({"读书会计次卡"}));
    Pick(*w, "MemCardType", "折扣卡");
    EXPECT_FALSE(w->Field("YHType")->cmbBox->isEnabled());
    EXPECT_FALSE(w->Field("PwdEx")->Enabled());
    Pick(*w, "MemCardType", "储值卡");
    EXPECT_EQ(Entries(*w, "YHType"), QStringList({"普通折扣卡", "储值卡"}));
    EXPECT_TRUE(w->Field("YHType")->cmbBox->isEnabled());
    EXPECT_TRUE(w->Field("PwdEx")->Enabled());
    // Entering the field to choose keeps the card's kinds, and entering it again the kind chosen.
    Pick(*w, "YHType", "储值卡");
    EXPECT_EQ(Entries(*w, "YHType"), QStringList({"普通折扣卡", "储值卡"}));
    Q_EMIT w->Fields().GotFocus(w->Field("YHType"));
    EXPECT_EQ(w->Field("YHType")->Text(), "储值卡");
    EXPECT_TRUE(Screenshot(*w, "member-stored-value-card"));
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Value("Select MemCardType From Member Where ID=1").toInt(), 2);
    EXPECT_EQ(Value("Select YHType From Member Where ID=1").toInt(), 2);
}

OSTREL_ON_EVERY_ENGINE(DependentFieldsFormTest);

}  // namespace
