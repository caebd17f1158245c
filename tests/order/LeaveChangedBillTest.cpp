// Every way out of a changed stored bill asks 是 / 否 / 取消: 是 saves and
// goes on only when the save is taken, 否 drops the changes and goes on,
// 取消 stays with them. A refused save never loses the bill.
#include "StoredBillFixture.h"

#include "forms/ControlItem.h"
#include "forms/ControlItems.h"

#include <QTest>
#include <functional>

namespace {

class LeaveChangedBillTest : public StoredBillTest {
protected:
    // A stored sale of one 围城 with a second line not yet saved, shown; a
    // later bill of its type stands behind it, so that every step leaves it.
    std::unique_ptr<dlgOrder> ChangedSale() {
        Exec(QStringLiteral("Update JXC_CKCJB Set DownAmount=0"));  // no stock limit warnings in between
        auto w = Window(41);
        w->show();
        QApplication::processEvents();
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kWeiCheng, "1");
        Ok();
        EXPECT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join(" | ").toStdString();
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, InOutType, BillDate) Values (9990, 'XS-LATER', 41, -1, "
                            "'2026-12-11')"));
        Add(*w, kHuoZhe, "100000");  // beyond the stock
        w->mbChanged = true;
        return w;
    }
};

TEST_P(LeaveChangedBillTest, EveryCommandThatLeavesAChangedBillKeepsItUnlessItIsSavedOrDropped) {
    struct Command {
        const char* name;
        std::function<void(dlgOrder&)> run;
        bool closes;
    };
    const Command commands[] = {
        {"新增", [](dlgOrder& w) { w.ProcOrder(2, true); }, false},
        {"首张", [](dlgOrder& w) { w.FindOrder(0); }, false},
        {"上张", [](dlgOrder& w) { w.FindOrder(1); }, false},
        {"下张", [](dlgOrder& w) { w.FindOrder(2); }, false},
        {"末张", [](dlgOrder& w) { w.FindOrder(3); }, false},
        {"关闭", [](dlgOrder& w) { w.close(); }, true},
        {"Esc", [](dlgOrder& w) { QTest::keyClick(w.txtBarCode, Qt::Key_Escape); }, true},
    };
    enum class Outcome { Refused, Saved, Dropped, Cancelled };
    const Outcome outcomes[] = {Outcome::Refused, Outcome::Saved, Outcome::Dropped, Outcome::Cancelled};
    for (const Command& command : commands)
        for (const Outcome outcome : outcomes) {
            SCOPED_TRACE(std::string(command.name) + " / " + std::to_string(int(outcome)));
            Exec(QStringLiteral("Delete From JXC_IOCK Where Code='XS-LATER'"));
            auto w = ChangedSale();
            const QString code = w->mOrder->Code;
            gAllowZeroKC = outcome == Outcome::Refused ? 0 : 1;
            const Ui::Answer answer = outcome == Outcome::Dropped     ? Ui::Answer::No
                                      : outcome == Outcome::Cancelled ? Ui::Answer::Cancel
                                                                      : Ui::Answer::Yes;
            prompts.ThenButton(answer);
            if (answer == Ui::Answer::Yes) Ok();  // the refusal, or the saved note
            const size_t asked = prompts.Asked().size();
            command.run(*w);
            ASSERT_GT(prompts.Asked().size(), asked);
            EXPECT_EQ(prompts.Asked().at(asked).text, QStringLiteral("单据已经改变，是否保存当前单据?"));
            EXPECT_EQ(prompts.Asked().at(asked).buttons, Ui::Buttons::YesNoCancel);
            EXPECT_EQ(prompts.Pending(), 0u) << prompts.AskedTexts().mid(int(asked)).join(" | ").toStdString();
            const bool stays = outcome == Outcome::Refused || outcome == Outcome::Cancelled;
            if (stays) {
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->mOrder->Code, code);
                EXPECT_EQ(Lines(*w), 2);
                EXPECT_TRUE(w->mbChanged);
            } else if (command.closes) {
                EXPECT_FALSE(w->isVisible());
            } else {
                EXPECT_NE(w->mOrder->Code, code);
            }
            EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + code + "'"), outcome == Outcome::Saved ? 2 : 1);
            w->mbChanged = false;
            w->close();
        }
}

// A new sale and a new purchase looked at, their header fields clicked
// through and left, nothing typed or chosen: closing asks nothing.
TEST_P(LeaveChangedBillTest, ABillLookedAtButNotTouchedIsNoChange) {
    for (const int orderType : {41, 31}) {
        SCOPED_TRACE(orderType);
        auto w = Window(orderType);
        w->show();
        QApplication::processEvents();
        ASSERT_FALSE(w->mbChanged);
        for (ControlItem* item : w->mCtrlItems->Fields()) {
            QWidget* field = item->TypingWidget() ? item->TypingWidget() : item->mCtrl;
            if (!field || !field->isVisible() || !field->isEnabled() || item->ControlType == CtrlKind::CommandButton ||
                item->ControlType == CtrlKind::CheckBox)
                continue;
            QTest::mouseClick(field, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(w->mbChanged) << item->FieldName.toStdString();
            w->mbChanged = false;
        }
        w->close();
        EXPECT_TRUE(prompts.AskedTexts().isEmpty()) << prompts.AskedTexts().join(" | ").toStdString();
    }
}

OSTREL_ON_EVERY_ENGINE(LeaveChangedBillTest);

}  // namespace
