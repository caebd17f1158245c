// The printer lists and the program's own default printer, on printers
// that stand in for the print system: the machine's default never moves.
#include "platform/os/Printers.h"
#include "platform/os/clsPrint.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(Printers, ListsKeepNamesAsTheyAreAndEndWithTwoBars) {
    const Os::Printers::PrintersScope installed({"a", "b"}, "b");
    clsPrint print;
    // Each name is followed by a bar and the list by one more, hence two at the end.
    EXPECT_EQ(print.GetCmbListString(), "a|b||");
    // This scope replaces the printers of the one above for as long as it lives.
    const Os::Printers::PrintersScope blanks({"HP 1020 前台", "厨房 打印机"}, "");
    EXPECT_EQ(print.GetCmbListString(), "HP 1020 前台|厨房 打印机||");
    QComboBox box;
    print.LoadCmbPrint(&box);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), "厨房 打印机");
    EXPECT_EQ(box.currentIndex(), -1) << "no default printer, nothing selected";
}

TEST(Printers, TheCurrentPrinterIsSelectedAndBlankPiecesPassedOver) {
    const Os::Printers::PrintersScope installed({"a", "b"}, "b");
    clsPrint print;
    QComboBox box;
    print.LoadCmbPrint(&box);
    EXPECT_EQ(box.currentText(), "b");
    // The pieces are joined with zero characters one by one, since a literal would end at the
    // first. The piece of two blanks is dropped, leaving a, b, a.
    print.ParseComboxEx(&box, QString("a") + QChar(0) + "  " + QChar(0) + "b" + QChar(0) + "a" + QChar(0) + QChar(0));
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentText(), "b");
    print.SetPrinterAsDefault("a");
    print.ParseComboxEx(&box, QString("a") + QChar(0) + "b" + QChar(0) + "a" + QChar(0));
    EXPECT_EQ(box.currentIndex(), 2) << "the last equal entry";
}

TEST(Printers, SwitchingMovesOnlyTheProgramsJobsAndTheEndSwitchesBack) {
    // The inner blocks matter: print must be destroyed before the checks that follow them, because
    // its end is what switches the printer back.
    const Os::Printers::PrintersScope installed({"前台", "厨房"}, "前台");
    {
        clsPrint print;
        EXPECT_EQ(print.GetDftPrintName(), "前台");
        EXPECT_TRUE(print.SetPrinterAsDefault("前台")) << "the same name: true, nothing changed";
        EXPECT_TRUE(print.SetPrinterAsDefault("厨房"));
        EXPECT_EQ(Os::Printers::JobDefaultName(), "厨房");
        EXPECT_EQ(Os::Printers::DefaultName(), "前台") << "the machine's default stays";
        // A refused switch must leave the job printer as it was, which the next check confirms.
        EXPECT_FALSE(print.SetPrinterAsDefault("没有的打印机"));
        EXPECT_FALSE(print.SetPrinterAsDefault(""));
        EXPECT_EQ(Os::Printers::JobDefaultName(), "厨房");
        // Reading the name also records it as the one to return to. This second read replaces 前台
        // with 厨房, so the object's end leaves 厨房.
        EXPECT_EQ(print.GetDftPrintName(), "厨房") << "the printer of the program's next job";
        EXPECT_TRUE(print.SetPrinterAsDefault("前台"));
        EXPECT_TRUE(print.SetPrinterAsDefault("厨房"));
    }
    EXPECT_EQ(Os::Printers::JobDefaultName(), "厨房") << "back to what the object read last";
    {
        clsPrint neverRead;
        neverRead.SetPrinterAsDefault("前台");
    }
    EXPECT_EQ(Os::Printers::JobDefaultName(), "前台") << "an object that never read a default keeps the switch";
}

// The printer a print starts on: the wished one, else the one used last
// here, else the program's and the machine's default; none when nothing is installed.
TEST(Printers, APrintPrefersTheWishThenTheLastUsedThenTheDefault) {
    const Os::Printers::PrintersScope installed({"前台", "仓库", "办公室"}, "");
    EXPECT_EQ(Os::Printers::Preferred(""), "") << "no default, nothing used yet";
    EXPECT_EQ(Os::Printers::Preferred("不在了"), "");
    EXPECT_EQ(Os::Printers::Preferred("仓库"), "仓库");
    Os::Printers::SetLastUsed("办公室");
    // The wished printer is not installed, so the last used one answers; an installed wish, as in
    // the next line, comes before it.
    EXPECT_EQ(Os::Printers::Preferred("不在了"), "办公室");
    EXPECT_EQ(Os::Printers::Preferred("前台"), "前台");
    const Os::Printers::PrintersScope withDefault({"前台", "仓库"}, "仓库");
    EXPECT_EQ(Os::Printers::Preferred(""), "仓库");
    // 办公室 is not among this scope's two printers, so the last used name is passed over and the
    // default answers.
    Os::Printers::SetLastUsed("办公室");
    EXPECT_EQ(Os::Printers::Preferred(""), "仓库") << "the last one used is gone";
}

}  // namespace
