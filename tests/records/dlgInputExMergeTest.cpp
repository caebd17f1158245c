// Two workstations on one demo customer: the second saves onto the row as
// the first left it, asks about a field both changed, and the record's
// child rows go with the record on its own connection.
#include "RecordsFixture.h"

#include "forms/ControlItem.h"
#include "records/dlgInputEx.h"

namespace {

constexpr int kSharedCustomerForm = 2101;
constexpr int kXuejunSchool = 4;  // 学军中学: 王老师, 0571-87624039, no fax
constexpr int kWensanSchool = 1;  // 文三路小学 with its two contacts

class dlgInputExMergeTest : public EntryDialogTest {
protected:
    // The customer in an edit dialog on the connection (the open set without one).
    std::unique_ptr<dlgInputEx> Edit(int id, DbLink* link = nullptr) {
        auto w = std::make_unique<dlgInputEx>();
        DbLink& on = link ? *link : *gDbAdo;
        if (link) w->SetDbAdo(link);
        w->Init(3, kSharedCustomerForm, 0, nullptr, on.OpenRecordset("Select * From Pub_Customer Where ID=" + QString::number(id)),
                {}, nullptr, "Pub_CusGroup", 0);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return w;
    }
    QString Stored(const QString& column, int id = kXuejunSchool) {
        return Value(QString("Select %1 From Pub_Customer Where ID=%2").arg(column).arg(id)).toString();
    }
    std::unique_ptr<DbLink> second = shop.Connect();
};

TEST_P(dlgInputExMergeTest, ASaveKeepsWhatAnotherStoredInTheFieldsTheUserLeftAlone) {
    auto prompts = StrictPrompts();
    auto a = Edit(kXuejunSchool);
    {
        auto b = Edit(kXuejunSchool, second.get());
        Set(*b, "LinkMan", "赵主任");
        Set(*b, "CorpFax", "0571-87624000");
        ASSERT_TRUE(b->SaveData(true));
    }
    Set(*a, "Phone", "0571-88880000");
    ASSERT_TRUE(a->SaveData(false));
    EXPECT_EQ(Stored("LinkMan"), "赵主任");
    EXPECT_EQ(Stored("CorpFax"), "0571-87624000");
    EXPECT_EQ(Stored("Phone"), "0571-88880000");
    EXPECT_EQ(Stored("Name"), "学军中学");

    // Saved again, the dialog compares with what it stored itself, not with its first load.
    Set(*a, "Phone", "0571-88881111");
    ASSERT_TRUE(a->SaveData(true));
    EXPECT_EQ(Stored("Phone"), "0571-88881111");
    EXPECT_EQ(Stored("LinkMan"), "赵主任");
}

TEST_P(dlgInputExMergeTest, AFieldBothChangedIsStoredOnlyWithAYes) {
    auto a = Edit(kXuejunSchool);
    {
        auto b = Edit(kXuejunSchool, second.get());
        Set(*b, "LinkMan", "赵主任");
        Set(*b, "CorpFax", "0571-87624000");
        auto quiet = StrictPrompts();
        ASSERT_TRUE(b->SaveData(true));
    }
    Set(*a, "LinkMan", "钱老师");
    Set(*a, "CorpFax", "0571-87624000");  // the same as the other stored: no conflict
    Set(*a, "Phone", "0571-88880000");
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::No);
    EXPECT_FALSE(a->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"记录已被其他用户修改：联系人。是否用本次的修改覆盖？"});
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Stored("LinkMan"), "赵主任");
    EXPECT_EQ(Stored("Phone"), "0571-87624039");  // nothing of the refused save
    EXPECT_EQ(a->Field("LinkMan")->Text(), "钱老师");

    prompts.ThenButton(Ui::Answer::Yes);
    ASSERT_TRUE(a->SaveData(true));
    EXPECT_EQ(Stored("LinkMan"), "钱老师");
    EXPECT_EQ(Stored("Phone"), "0571-88880000");
    EXPECT_EQ(Stored("CorpFax"), "0571-87624000");
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(dlgInputExMergeTest, ARecordDeletedMeanwhileStaysRefused) {
    auto a = Edit(kXuejunSchool);
    ASSERT_TRUE(second->ExecuteSql("Delete From Pub_Customer Where ID=4"));
    Set(*a, "Phone", "0571-88880000");
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(a->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"保存失败：记录已被删除"});
    EXPECT_EQ(Value("Select Count(*) From Pub_Customer Where ID=4").toInt(), 0);
}

TEST_P(dlgInputExMergeTest, ChildRowsAreWrittenOnTheRecordsOwnConnection) {
    // A second copy of the shop, open beside the logged-in one.
    TestDb::FreshDb copy{GetParam(), TestDb::DemoShopData()};
    ASSERT_TRUE(copy->IsOpen());
    const auto contacts = [](DbLink& link) {
        QStringList names;
        const RecordsetPtr rs = link.OpenRecordset("Select Name From Pub_CustomerEx Where PID=1 Order By ID");
        for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->Value("Name").toString();
        return names;
    };
    auto prompts = StrictPrompts();
    auto w = Edit(kWensanSchool, &copy.Link());
    ASSERT_GT(w->grdPage->Rows(), w->grdPage->FixedRows());
    w->grdPage->SetTextMatrix(w->grdPage->FixedRows(), w->grdPage->ColIndex("Name"), "改过的");
    // A failed later step takes the child rows back with the record.
    w->SetSaveStep([](Recordset&, QString* why) {
        *why = "后续写入失败";
        return false;
    });
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(false));
    EXPECT_EQ(contacts(copy.Link()), QStringList({"王老师", "陈会计"}));
    w->SetSaveStep({});
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(contacts(copy.Link()), QStringList({"改过的", "陈会计"}));
    EXPECT_EQ(contacts(*gDbAdo), QStringList({"王老师", "陈会计"}));
}

OSTREL_ON_EVERY_ENGINE(dlgInputExMergeTest);

}  // namespace
