/*
 * Tests the attachment list of a stored bill: adding, showing, opening, renaming and deleting, and
 * the cases in which these are refused. Button and double-click handlers are called directly, with
 * the answers to their prompts queued beforehand. Results are read from the table JXC_IOCKFJ, from
 * the list widget and from the URLs handed to the opener, which the fixture replaces so that no
 * outside program starts.
 */
#include "StoredBillFixture.h"
#include "platform/os/Shell.h"
#include "support/TestRights.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// The attachments of the demo shop's purchase receipt RK20261202001 (ID 2).
class BillAttachmentsTest : public StoredBillTest {
protected:
    // Writes a real 24 by 16 image into the temporary folder and returns its path; the size later
    // identifies the opened content.
    QString Picture(const char* name) {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = files.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The newest attachment of the bill, after the demo's delivery note.
    QString Attached(const char* column) {
        // ID 1 is the demo's own row, so this reads the added one, provided the test has added
        // exactly one.
        return Text(QStringLiteral("Select %1 From JXC_IOCKFJ Where ObjID=2 And ID>1").arg(QLatin1String(column)));
    }

    // Removed together with its files when the fixture goes.
    QTemporaryDir files;
    QList<QUrl> opened;
    // Records the URL and reports success in place of the desktop. It is declared after the list
    // it fills, so it is destroyed first and the callback never outlives the list.
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url;
        return true;
    }};
};

TEST_P(BillAttachmentsTest, AStoredBillsAttachmentIsAddedShownOpenedRenamedAndDeleted) {
    auto w = Stored(31, QStringLiteral("RK20261202001"));
    // The queries below use this number as ObjID, so a different bill would make them count the
    // wrong rows.
    ASSERT_EQ(w->mOrder->ID, 2);
    EXPECT_FALSE(w->elcPic->isHidden());
    // The demo's scanned delivery note shows from its stored content.
    ASSERT_EQ(w->lstProp->count(), 1);
    EXPECT_EQ(w->lstProp->item(0)->text(), "人民文学出版社送货单.svg");
    EXPECT_FALSE(w->lstProp->item(0)->icon().isNull());

    // The queued text answers the file choice of the Add button.
    prompts.Then(Ui::Reply::Texts({Picture("发票.png")}));
    w->tbrPropEx_ButtonClick(QStringLiteral("Add"));
    ASSERT_EQ(Count("JXC_IOCKFJ Where ObjID=2"), 2);
    // The name is stored without the extension of the chosen file.
    EXPECT_EQ(Attached("FileName"), "发票");
    EXPECT_EQ(w->lstProp->count(), 2);
    w->resize(1000, 640);
    w->show();
    const QImage shot = w->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder_attachments.png"))));
    w->hide();

    // Shown again with the bill; the stored content is what opens, after the question.
    auto again = Stored(31, QStringLiteral("RK20261202001"));
    ASSERT_EQ(again->lstProp->count(), 2);
    again->lstProp->setCurrentRow(1);
    // With the source picture gone, only the content stored in the database can still supply what
    // is opened.
    QFile::remove(files.filePath(QStringLiteral("发票.png")));
    prompts.ThenButton(Ui::Answer::Yes);
    again->tbrPropEx_ButtonClick(QStringLiteral("Find"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QImage(opened[0].toLocalFile()).size() == QSize(24, 16));
    // Answering No must leave the count of opened files at 1.
    prompts.ThenButton(Ui::Answer::No);
    again->lstProp_DblClick();
    EXPECT_EQ(opened.size(), 1);

    // A rename keeps the typed text as it is, extension included, unlike Add.
    prompts.ThenText(QStringLiteral("供货发票.png"));
    again->tbrPropEx_ButtonClick(QStringLiteral("ReName"));
    EXPECT_EQ(Attached("FileName"), "供货发票.png");
    prompts.ThenButton(Ui::Answer::Yes);
    again->tbrPropEx_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(Count("JXC_IOCKFJ Where ObjID=2"), 1);
    EXPECT_EQ(again->lstProp->count(), 1);
}

// Two refusals: a bill that was never saved has no record to own a picture, and a denied right
// stops all three changing buttons with the same message.
TEST_P(BillAttachmentsTest, AnUnsavedBillOrAUserWithoutTheEditRightAddsNothing) {
    auto fresh = Window(31);
    prompts.ThenButton(Ui::Answer::Ok);
    fresh->tbrPropEx_ButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(prompts.AskedTexts().last(), "无主项目或者主属性，无法增加图片");

    auto w = Stored(31, QStringLiteral("RK20261202001"));
    // The right is denied after the bill is opened, so the buttons must check it when clicked.
    TestRights::Deny(mdlSystem::GetMsgIdByOrderType(31), 3);
    for (const char* key : {"Add", "ReName", "Delete"}) {
        prompts.ThenButton(Ui::Answer::Ok);
        w->tbrPropEx_ButtonClick(QString::fromLatin1(key));
        EXPECT_EQ(prompts.AskedTexts().last(), mdlSystem::OperDeniedMessage()) << key;
    }
    EXPECT_EQ(Count("JXC_IOCKFJ"), 2);  // the demo's own
}

// FilePath names a program, yet agreeing to open the row hands nothing to the opener; the message
// says that the attachment is not a document that can be opened directly.
TEST_P(BillAttachmentsTest, AFileTheRowNamesIsNeverOpenedOnlyItsContent) {
    // A row whose stored place names a program of the machine.
    Exec("Insert Into JXC_IOCKFJ (ID, ObjID, FileName, FilePath, ContB) Values (7, 2, 'run.sh', '/bin/sh', '#!/bin/sh')");
    auto w = Stored(31, QStringLiteral("RK20261202001"));
    ASSERT_EQ(w->lstProp->count(), 2);
    w->lstProp->setCurrentRow(1);
    // Yes answers the question before opening, Ok dismisses the refusal that follows.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w->lstProp_DblClick();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("该附件不是可以直接打开的文档"));
}

// A link planted in the shared temporary folder under the name an opened
// attachment once got is never written through.
TEST_P(BillAttachmentsTest, AnAttachmentOpensThroughAPrivateFileNotAPlantedLink) {
    const QString victim = files.filePath(QStringLiteral("victim.txt"));
    QFile original(victim);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    original.write("keep");
    original.close();
    const QString shared = QDir::temp().filePath(QStringLiteral("ostrel-attachments"));
    QDir().mkpath(shared);
    const QString planted = QDir(shared).filePath(QStringLiteral("1_人民文学出版社送货单.svg"));
    // QFile::link fails when the name already exists, so a leftover from an earlier run has to go
    // first.
    QFile::remove(planted);
    ASSERT_TRUE(QFile::link(victim, planted));

    auto w = Stored(31, QStringLiteral("RK20261202001"));
    ASSERT_EQ(w->lstProp->count(), 1);
    w->lstProp->setCurrentRow(0);
    prompts.ThenButton(Ui::Answer::Yes);
    w->lstProp_DblClick();
    // The link is taken out of the shared folder before the checks, so a failed assertion does not
    // leave it behind.
    QFile::remove(planted);
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Had the attachment been written to the old shared name, the link would have led the write
    // here and replaced this text.
    EXPECT_EQ(kept.readAll(), "keep");
    ASSERT_EQ(opened.size(), 1);
    const QFileInfo copy(opened[0].toLocalFile());
    // Only the end of the name is compared, which leaves room for a prefix.
    EXPECT_TRUE(copy.fileName().endsWith(QStringLiteral("人民文学出版社送货单.svg"))) << copy.fileName().toStdString();
    EXPECT_FALSE(copy.isSymLink());
    EXPECT_NE(copy.absolutePath(), QFileInfo(shared).canonicalFilePath());
    // In Qt's permission flags 0x0070 covers the group and 0x0007 everyone else, so the mask
    // leaves the owner's bits out of the test.
    EXPECT_EQ(QFileInfo(copy.absolutePath()).permissions() & 0x0077, 0) << "the folder is the user's alone";
    QFile content(copy.filePath());
    ASSERT_TRUE(content.open(QIODevice::ReadOnly));
    // Proves that the private copy holds the stored drawing and is not just an empty file with the
    // right name.
    EXPECT_TRUE(content.readAll().startsWith("<svg"));
}

OSTREL_ON_EVERY_ENGINE(BillAttachmentsTest);

}  // namespace
