// One customer file imported at two workstations, each on a connection of
// its own: the codes the other stored meanwhile are checked again under the
// table's lock, and a code stored already is not stored again.
#include "dataimport/ImportRun.h"
#include "ImportFixture.h"
#include "support/OtherSession.h"

#include <functional>

using DataImport::ProcInsDataEx;
using Ui::Answer;

namespace {

class TwoImportsTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        if (HasFatalFailure()) return;
        other_ = std::make_unique<OtherSession>(shop.Connect());
        // 文三路小学 (C001) is a customer of the demo shop; the other three are new.
        Source({"Code", "Name"},
               {{"C001", "文三路小学"}, {"C301", "滨江实验小学"}, {"C302", "萧山图书馆"}, {"C303", "余杭新华书店"}});
    }
    void TearDown() override {
        other_.reset();
        ImportFixture::TearDown();
    }
    void AtTheOther(const std::function<void()>& act) { other_->Run(act); }
    int Copies() { return Count("Select Count(*) From Pub_Customer Where Code In ('C301','C302','C303')"); }
    std::unique_ptr<OtherSession> other_;
};

// While this workstation asks about a new row named as 文三路小学 is, the
// other imports the same rows: the three new codes it stored are not stored
// a second time here.
TEST_P(TwoImportsTest, WhileOneAsksTheOtherImportsAndEachNewCodeIsStoredOnce) {
    Source({"Code", "Name"}, {{"C001", "文三路小学"}, {"C301", "城西书屋"}, {"C302", "萧山图书馆"},
                              {"C303", "余杭新华书店"}, {"C305", "文三路小学"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"));
    run.options.checkName = true;
    bool otherRan = false;
    Ui::PromptScript atTheQuestion([&](const QString&) {
        if (otherRan) return ADD_FAILURE() << "asked again";
        otherRan = true;
        AtTheOther([&] {
            Ui::PromptScript theirs = StrictPrompts();
            theirs.ThenButton(Answer::Yes).ThenButton(Answer::No).ThenButton(Answer::Ok);
            EXPECT_TRUE(ProcInsDataEx(run));
            EXPECT_EQ(theirs.AskedTexts().last(), "已成功导入3记录！");
        });
        // The question itself goes unanswered (取消: C305 is left out); the summary follows.
        atTheQuestion.ThenButton(Answer::Ok);
    });
    atTheQuestion.ThenButton(Answer::Yes);  // the rows other than C001
    ASSERT_TRUE(ProcInsDataEx(run));
    ASSERT_TRUE(otherRan);
    EXPECT_TRUE(atTheQuestion.AskedTexts().first().contains("编码[C001]已经存在，不能重复"));
    EXPECT_EQ(atTheQuestion.AskedTexts()[1], "已经存在记录[文三路小学]是否继续导入！");
    EXPECT_EQ(atTheQuestion.AskedTexts().last(), "已成功导入0记录！另有3个编码已被其他用户导入，未再导入");
    EXPECT_EQ(Copies(), 3);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code In ('C001', 'C305')"), 1);
}

// A second import of the file, at the other workstation, finds every code
// stored and writes nothing.
TEST_P(TwoImportsTest, ASecondImportOfTheFileWritesNothing) {
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"));
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入3记录！");
    AtTheOther([&] {
        Ui::PromptScript theirs = StrictPrompts();
        theirs.ThenButton(Answer::Ok);
        EXPECT_FALSE(ProcInsDataEx(run));
        EXPECT_TRUE(theirs.AskedTexts().last().contains("没有可导入的行，未写入任何记录。"));
    });
    EXPECT_EQ(Copies(), 3);
}

OSTREL_ON_EVERY_ENGINE(TwoImportsTest);

}  // namespace
