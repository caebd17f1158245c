// One customer file imported at two workstations, each on a connection of
// its own: the codes the other stored meanwhile are checked again under the
// table's lock, and the summary says how many codes were there already.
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

// While this workstation asks about 文三路小学, the other imports the whole
// file: the three new codes it stored are not stored a second time here.
TEST_P(TwoImportsTest, TheQuestionAskedTwoImportsStoreEachNewCodeOnce) {
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"));
    run.options.checkCode = true;
    bool otherRan = false;
    Ui::PromptScript atTheQuestion([&](const QString&) {
        if (otherRan) return ADD_FAILURE() << "asked again";
        otherRan = true;
        AtTheOther([&] {
            Ui::PromptScript theirs = StrictPrompts();
            theirs.ThenButton(Answer::No).ThenButton(Answer::Ok);
            EXPECT_TRUE(ProcInsDataEx(run));
            EXPECT_EQ(theirs.AskedTexts().last(), "已成功导入3记录！");
        });
        // The question itself goes unanswered (取消: 文三路小学 is left out); the summary follows.
        atTheQuestion.ThenButton(Answer::Ok);
    });
    ASSERT_TRUE(ProcInsDataEx(run));
    ASSERT_TRUE(otherRan);
    EXPECT_EQ(atTheQuestion.AskedTexts().first(), "已经存在记录[C001]是否继续导入！");
    EXPECT_EQ(atTheQuestion.AskedTexts().last(), "已成功导入0记录！另有3个编码已被其他用户导入，未再导入");
    EXPECT_EQ(Copies(), 3);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C001'"), 1);
}

// Without the question a second import of the file writes its rows again,
// and says how many of their codes were there.
TEST_P(TwoImportsTest, WithoutTheQuestionTheSummaryCountsTheCodesThatWereThere) {
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"));
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入4记录！其中1个编码已存在");
    AtTheOther([&] {
        Ui::PromptScript theirs = StrictPrompts();
        theirs.ThenButton(Answer::Ok);
        ASSERT_TRUE(ProcInsDataEx(run));
        EXPECT_EQ(theirs.AskedTexts().last(), "已成功导入4记录！其中4个编码已存在");
    });
    EXPECT_EQ(Copies(), 6);
}

OSTREL_ON_EVERY_ENGINE(TwoImportsTest);

}  // namespace
