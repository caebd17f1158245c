// 设备档案's list shows each unit's file (附件) and its pop-up menu opens it
// with 查看附件: on a workstation that lacks the file, the demo scanner's
// manual kept in the database comes back into its picture folder.
#include "ListFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"
#include "recordlist/ListMenus.h"

#include <QFile>
#include <QUrl>

namespace {

// Checks that command 13 opens a unit's file although the workstation's picture folder starts out
// empty, the content coming from the ContB column. SetUp points the three path and storage globals
// at a temporary folder and TearDown puts the saved values back. In between, the test loads layout
// 6001, selects one unit and catches the URL that the command hands to the desktop.
class EquipmentFilesTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        if (HasFatalFailure()) return;
        // The order matches the std::tie in TearDown; two swapped strings would compile unnoticed.
        saved = {gUseServerShare, gDftPathPhoto, gFileSaveToDB};
        gUseServerShare = QStringLiteral("0");
        gDftPathPhoto = pictures.path();  // this workstation's own, without the demo's files
        gFileSaveToDB = 1;
    }
    void TearDown() override {
        std::tie(gUseServerShare, gDftPathPhoto, gFileSaveToDB) = saved;
        ListFixture::TearDown();
    }
    std::tuple<QString, QString, int> saved;
    // Belongs to the fixture object, which googletest creates anew for each test, so no test finds
    // files left by another.
    QTemporaryDir pictures;
};

TEST_P(EquipmentFilesTest, TheListOpensTheUnitsFileFromItsMenu) {
    window = std::make_unique<dlgCustomer>();
    window->InitEx(6001, QStringLiteral("DBTblList"), nullptr);
    window->SetMsgID(1209);
    window->Form_Load();
    const QStringList files = Column(QStringLiteral("FilePath"));
    // Both columns are read from the same rows, so one position serves both lists; the grid row is
    // that position plus the fixed rows.
    const int at = int(Column(QStringLiteral("Code")).indexOf(QStringLiteral("SB0002")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(files[at], "Equip\\SB0002\\扫描枪说明书.txt");
    // Command 13 carries no unit of its own: the selected row tells it which file is meant.
    window->grdPage->Select(window->grdPage->FixedRows() + at, 1);

    const std::unique_ptr<Bars::CommandBar> popup = window->BuildPopupMenu(ListMenus::ListGrid);
    ASSERT_NE(popup, nullptr);
    QStringList captions;
    for (int i = 0; i < popup->Count(); ++i) captions << popup->At(i)->Caption();
    EXPECT_TRUE(captions.contains("查看附件")) << captions.join('|').toStdString();

    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    window->WinCmdMsg(13);
    ASSERT_EQ(opened.size(), 1);
    const QString path = opened[0].toLocalFile();
    // The canonical path resolves symbolic links in the temporary folder's name, which could
    // otherwise make the same folder compare as different.
    EXPECT_TRUE(path.startsWith(QFileInfo(pictures.path()).canonicalFilePath())) << path.toStdString();
    EXPECT_TRUE(path.endsWith("Equip/SB0002/扫描枪说明书.txt")) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), gDbAdo->Scalar("Select ContB From EquipMent Where ID=2").toByteArray());
}

OSTREL_ON_EVERY_ENGINE(EquipmentFilesTest);

}  // namespace
