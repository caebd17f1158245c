#include "platform/ui/EventGuard.h"
#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// A delivery that throws is caught: the log gets the reason, the user one
// message, and the event counts as not handled. One that returns passes its
// answer through untouched.
TEST(EventGuard, AnExceptionFromADeliveryIsLoggedAndTold) {
    const struct {
        std::function<bool()> deliver;
        const char* logged;
    } cases[] = {{[]() -> bool { throw std::bad_alloc(); }, "内存不足"},
                 {[]() -> bool { throw std::runtime_error("单元格太多"); }, "单元格太多"},
                 {[]() -> bool { throw 42; }, "未知错误"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        QStringList log;
        EXPECT_FALSE(Ui::DeliverGuarded(c.deliver, [&](const QString& what) { log << what; }));
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.logged)});
        ASSERT_EQ(prompts.AskedTexts().size(), 1);
        EXPECT_TRUE(prompts.AskedTexts()[0].contains(QString::fromUtf8(c.logged)));
    }
    Ui::PromptScript none;
    EXPECT_TRUE(Ui::DeliverGuarded([] { return true; }, {}));
    EXPECT_FALSE(Ui::DeliverGuarded([] { return false; }, {}));
    EXPECT_TRUE(none.AskedTexts().isEmpty());
}

}  // namespace
