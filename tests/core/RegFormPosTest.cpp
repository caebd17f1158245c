// Window placement in the hive and in RegPostion, and saved drop-down lists.
#include "core/StartupTestFolder.h"
#include "support/TestDb.h"
#include "core/StartupGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Saves window placements and drop-down lists through mdlReg and loads them into other widgets. A
// record is found by the widget's objectName plus an optional suffix, so a second widget with the
// same name stands for the same window opened again. Placements go to the hive until SetPosToDB
// switches them to the RegPostion table, which PlacementDbTest does on top of the PlacementTest
// setup. Both stores hold twips while Qt works in pixels, so expected values are multiplied or
// divided by kTw.
const QString kPlaceRoot = QStringLiteral("SOFTWARE\\QzWare\\ostrel");
const QString kPlacePos = kPlaceRoot + QStringLiteral("\\Postion");
constexpr int kTw = mdlReg::kTwipsPerPixel;

class PlacementTest : public StartupTestFolder {
protected:
    void SetUp() override {
        StartupTestFolder::SetUp();
        // kPlacePos has to name the same root and subkey as this call, because the tests also read
        // and write the hive directly.
        mdlReg::InitRegPath(kPlaceRoot, QStringLiteral("Postion"), QStringLiteral("Setting"));
        window.setObjectName(QStringLiteral("dlgTest"));
        // This is the design placement, the one a window has before anything is loaded; later
        // tests compare against it.
        window.setGeometry(10, 20, 300, 200);
    }
    QWidget window;
};

TEST_F(PlacementTest, HiveFormRestoresWhatWasSavedUnderTheSuffixedKey) {
    window.move(40, 50);
    window.resize(320, 240);
    // The suffix is joined to the window name, so this record is dlgTest7 and separate from the
    // plain dlgTest.
    mdlReg::SaveFormPosEx(&window, QStringLiteral("7"));
    EXPECT_EQ(Hive().GetDword(kPlacePos + QStringLiteral("\\dlgTest7"), "Width"), 320 * kTw);

    QWidget other;
    other.setObjectName(QStringLiteral("dlgTest"));
    other.setGeometry(0, 0, 100, 100);
    mdlReg::LoadFormPosEx(&other, QStringLiteral("7"));
    EXPECT_EQ(other.pos(), QPoint(40, 50));
    EXPECT_EQ(other.size(), QSize(320, 240));
    // The plain key was never saved: the window keeps its own placement.
    QWidget plain;
    plain.setObjectName(QStringLiteral("dlgTest"));
    plain.setGeometry(5, 6, 150, 160);
    mdlReg::LoadFormPos(&plain);
    EXPECT_EQ(plain.geometry(), QRect(5, 6, 150, 160));
}

TEST_F(PlacementTest, HiveFormDefaultsMaximisedAndMinimisedStates) {
    // Defaults apply only where nothing is stored.
    mdlReg::LoadFormPos(&window, false, 1005, 1500, 9000, 6000, 2);
    // The defaults are given in twips and turned into pixels by whole-number division. The last
    // argument is the state: 0 is normal, 1 minimised and 2 maximised.
    EXPECT_EQ(window.geometry(), QRect(1005 / kTw, 1500 / kTw, 9000 / kTw, 6000 / kTw));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));

    // Closed maximised: the state is kept, the last normal placement stays.
    Os::Registry hive = Hive();
    // 600 differs from the window's own left edge, so finding it again after the save proves that
    // a maximised window writes its state and leaves the stored position alone.
    hive.SetDword(kPlacePos + QStringLiteral("\\dlgTest"), "Left", 600);
    mdlReg::SaveFormPos(&window);
    EXPECT_EQ(hive.GetDword(kPlacePos + QStringLiteral("\\dlgTest"), "State"), 2);
    EXPECT_EQ(hive.GetDword(kPlacePos + QStringLiteral("\\dlgTest"), "Left"), 600);

    // Closed minimised: loads in the normal state.
    hive.SetDword(kPlacePos + QStringLiteral("\\dlgTest"), "State", 1);
    QWidget next;
    next.setObjectName(QStringLiteral("dlgTest"));
    mdlReg::LoadFormPos(&next);
    // A window that came back minimised would be easy to miss, so state 1 is dropped on loading
    // while the stored position still applies.
    EXPECT_FALSE(next.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_EQ(next.x(), 600 / kTw);
}

// A dialog with nothing stored opens centred on its owner, not at the
// screen's corner over the owner's menu; one stored off the screen, or
// larger than it, comes back inside the screen's free area.
TEST_F(PlacementTest, ANewDialogOpensOnItsOwnerAndAStoredOneInsideTheScreen) {
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    // The owner has to be on screen before the dialog opens, as its real position is what the
    // dialog is centred on.
    owner.show();
    QDialog dialog(&owner);
    dialog.setObjectName(QStringLiteral("dlgNew"));
    dialog.resize(200, 100);
    mdlReg::LoadFormPos(&dialog);
    dialog.show();
    // Measured after show, when the final position is known. The owner covers x 100 to 699, so its
    // centre is 399, and a dialog 200 wide should start near 300. Two pixels are allowed for
    // rounding.
    EXPECT_LE((dialog.geometry().center() - owner.geometry().center()).manhattanLength(), 2)
        << dialog.geometry().x() << "," << dialog.geometry().y();
    dialog.hide();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // Kept on a larger screen, further right and down than this one reaches.
        QWidget kept;
        kept.setObjectName(QStringLiteral("dlgFar"));
        // The left and top edges lie beyond the screen and the height exceeds it by 200, so
        // loading has to both move and shrink the window.
        kept.setGeometry(area.right() + 500, area.bottom() + 300, 300, area.height() + 200);
        mdlReg::SaveFormPos(&kept);
    }
    QDialog far(&owner);
    far.setObjectName(QStringLiteral("dlgFar"));
    mdlReg::LoadFormPos(&far);
    EXPECT_TRUE(area.contains(far.geometry())) << far.x() << "," << far.y() << " " << far.width() << "x" << far.height();
    // A width that fits is kept; only the height had to give way.
    EXPECT_EQ(far.width(), 300);
}

TEST_F(PlacementTest, ComboListsRoundTripEveryItemIncludingEmptyOnes) {
    QComboBox box;
    box.setObjectName(QStringLiteral("cmbPath"));
    box.addItems({QStringLiteral("a"), QString(), QStringLiteral("b")});
    mdlReg::SaveComboList(&window, &box);
    // Every item ends with a carriage return, the last one too: "a", "" and "b" become a\r, \r and
    // b\r. That is how an empty item survives.
    EXPECT_EQ(Hive().Get(kPlacePos + QStringLiteral("\\dlgTest"), "cmbPath"), QVariant(QStringLiteral("a\r\rb\r")));

    QComboBox loaded;
    loaded.setObjectName(QStringLiteral("cmbPath"));
    loaded.addItem(QStringLiteral("kept"));
    mdlReg::LoadComboList(&window, &loaded);
    // Loading appends to what the box already holds: one item kept plus three loaded makes four.
    ASSERT_EQ(loaded.count(), 4);
    EXPECT_EQ(loaded.itemText(0), QStringLiteral("kept"));
    EXPECT_EQ(loaded.itemText(2), QString());
    EXPECT_EQ(loaded.itemText(3), QStringLiteral("b"));

    // Text after the last carriage return is no item; a cleared list adds nothing.
    Os::Registry hive = Hive();
    hive.SetString(kPlacePos + QStringLiteral("\\dlgTest"), "cmbPath", QStringLiteral("a\rb"));
    QComboBox partial;
    partial.setObjectName(QStringLiteral("cmbPath"));
    mdlReg::LoadComboList(&window, &partial);
    // Only "a" is closed by a carriage return, so "b" is ignored.
    EXPECT_EQ(partial.count(), 1);
    mdlReg::ClearComboList(&window, &box);
    QComboBox cleared;
    cleared.setObjectName(QStringLiteral("cmbPath"));
    mdlReg::LoadComboList(&window, &cleared);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(box.count(), 3);  // the box itself is not changed
}

TEST_F(PlacementTest, ComboListsStayInTheHiveWhenSettingsAreInTheIniFile) {
    mdlReg::SetIniFile(Bin() + QStringLiteral("/Config.ini"));
    QComboBox box;
    box.setObjectName(QStringLiteral("cmbUser"));
    box.addItem(QStringLiteral("张三"));
    mdlReg::SaveComboList(&window, &box);
    EXPECT_EQ(Hive().Get(kPlacePos + QStringLiteral("\\dlgTest"), "cmbUser"), QVariant(QStringLiteral("张三\r")));
    // The hive value alone would not rule out a second copy, so the test also checks that saving
    // created no ini file.
    EXPECT_FALSE(QFile::exists(Bin() + QStringLiteral("/Config.ini")));
}

// The parameter interface is mixed in separately because PlacementTest is not a parameterised
// fixture itself.
class PlacementDbTest : public ::testing::WithParamInterface<int>, public PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(TestDb::CreatePlacementTable(db->Link()));
        // Comes last, as loads and saves go to this link from here on and expect the table to be
        // there. The link is passed by address, and db keeps it alive for the whole test.
        mdlReg::SetPosToDB(&db->Link());
    }
    // Queries afresh on every call, so a test sees the row as it is now. The key is quoted, which
    // lets names with an apostrophe through.
    RecordsetPtr Row(const QString& key) {
        return db->Link().OpenRecordset(QStringLiteral("Select * From RegPostion Where Name=") + Sql::Text(key));
    }
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(PlacementDbTest, FirstLoadAddsTheDesignPlacementAndLeavesTheWindow) {
    // With no row stored, the window's own placement is written as the first record and the window
    // stays as it is, here 10, 20, 300, 200 in state 0. The hive store would apply the defaults
    // instead.
    mdlReg::LoadFormPos(&window, false, 1000, 1000, 10000, 7000, 2);  // defaults are not passed on
    EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200));
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
    RecordsetPtr rs = Row(QStringLiteral("dlgTest"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Left").toInt(), 10 * kTw);
    EXPECT_EQ(rs->Value("Width").toInt(), 300 * kTw);
    EXPECT_EQ(rs->Value("State").toInt(), 0);
}

TEST_P(PlacementDbTest, NarrowAndNullFieldsAndAQuoteInTheKey) {
    ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral(
        "Insert Into RegPostion (Name, State, [Left], [Top], Width, Height) Values ('dlgTest', 0, Null, 150, 200, Null)")));
    mdlReg::LoadFormPos(&window);
    // A Null Left counts as 0 and a Top of 150 twips gives y 10. The width of 200 twips and the
    // Null height are both too small and are raised to 3000 twips.
    EXPECT_EQ(window.geometry(), QRect(0, 10, 3000 / kTw, 3000 / kTw));

    // A window name with a quote reaches the SQL only quoted.
    QWidget odd;
    odd.setObjectName(QStringLiteral("dlg'X"));
    odd.setGeometry(1, 2, 100, 100);
    mdlReg::LoadFormPos(&odd);
    ASSERT_TRUE(Row(QStringLiteral("dlg'X")));
    EXPECT_EQ(Row(QStringLiteral("dlg'X"))->RecordCount(), 1);
}

TEST_P(PlacementDbTest, ClosedMaximisedKeepsTheOldNormalPlacement) {
    // This first load adds the row dlgTest3, and both saves below then go into that same row, so
    // the record count stays 1.
    mdlReg::LoadFormPosEx(&window, QStringLiteral("3"));
    window.setGeometry(30, 40, 500, 400);
    mdlReg::SaveFormPosEx(&window, QStringLiteral("3"));
    window.setWindowState(Qt::WindowMaximized);
    // Only State changes to 2 here. Left and Width keep the values of the save before, so the
    // window can later return to its normal size.
    mdlReg::SaveFormPosEx(&window, QStringLiteral("3"));
    RecordsetPtr rs = Row(QStringLiteral("dlgTest3"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("State").toInt(), 2);
    EXPECT_EQ(rs->Value("Left").toInt(), 30 * kTw);
    EXPECT_EQ(rs->Value("Width").toInt(), 500 * kTw);

    QWidget next;
    next.setObjectName(QStringLiteral("dlgTest"));
    mdlReg::LoadFormPosEx(&next, QStringLiteral("3"));
    EXPECT_EQ(next.geometry(), QRect(30, 40, 500, 400));
    EXPECT_TRUE(next.windowState().testFlag(Qt::WindowMaximized));
    // Nothing went to the hive.
    EXPECT_FALSE(Hive().KeyExists(kPlacePos + QStringLiteral("\\dlgTest3")));
}

TEST_P(PlacementDbTest, AMissingTableKeepsTheDesignPlacementWithTheSizeRule) {
    ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral("Drop Table RegPostion")));
    window.resize(20, 300);
    mdlReg::LoadFormPos(&window);
    // The size rule applies without any stored data: a width of 20 pixels is raised to 3000 twips,
    // while the height of 300 is large enough to stay.
    EXPECT_EQ(window.size(), QSize(3000 / kTw, 300));
    // There is no result to check; the test passes if the call returns normally.
    mdlReg::SaveFormPos(&window);  // fails quietly
}

OSTREL_ON_EVERY_ENGINE(PlacementDbTest);

}  // namespace
