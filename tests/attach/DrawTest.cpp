/*
 * Tests how attachments are added, shown, opened, renamed and deleted, and how an owner's photo is
 * replaced. Files live in a temporary folder, rows in a fresh database, and global settings decide
 * whether a file is looked for in the picture folder, on a share or in the database. File choices
 * and answers are queued in the prompt script before the call that asks for them. Opening is
 * caught by a replaced shell opener, so the tests see the path and no program starts. A recurring
 * rule is that neither a stored path nor a name may lead outside the configured folders.
 */
#include "attach/mdlDraw.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
#include "support/OtherSession.h"
#include "support/TestDb.h"
#include "support/TestWindows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTemporaryDir>

namespace {

// The attachment settings of the set, put back after each test.
struct AttachSettings {
    // The old values are copied in the initialiser list, which runs before the body overwrites the
    // globals.
    AttachSettings(const QString& pictures)
        : photo(gDftPathPhoto), share(gUseServerShare), shared(gServerSharePath), toDb(gFileSaveToDB) {
        gDftPathPhoto = pictures;
        gUseServerShare = QStringLiteral("0");
        gServerSharePath.clear();
        // With this at 0, adding a file still stores its content in the row; the first test below
        // compares it. The setting matters when a file is opened.
        gFileSaveToDB = 0;
    }
    ~AttachSettings() {
        gDftPathPhoto = photo;
        gUseServerShare = share;
        gServerSharePath = shared;
        gFileSaveToDB = toDb;
    }
    QString photo, share, shared;
    int toDb;
};

// Creates missing parent folders. The assertion returns from this helper only, so a failed write
// marks the test as failed but the caller runs on.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped goods pictures' table (Pub_CJImg) with the columns the record
// lists' attachment tabs add: a group and a relative folder.
class DrawTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
            "Create Table Pub_CJBFJ (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FileExt Text(20), "
            "FileLength Long Default 0, RelPath Text(250), FilePath Text(250), GroupID Long Default 0, ContB LongBinary)")));
        // The folder exists from the start, so tests can place files in it before anything is
        // added.
        QDir().mkpath(pictures());
    }
    // Writes an 8 by 8 picture of one colour below the temporary folder and returns its path. The
    // format is PNG whatever the suffix, so "chosen/a.jpg" holds PNG data. The name may contain
    // folders, which are created.
    QString Picture(const QString& name, Qt::GlobalColor colour = Qt::red) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString pictures() const { return dir.filePath(QStringLiteral("Image")); }
    int Rows() { return db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ")).toInt(); }
    RecordsetPtr Row(int id) { return db->OpenRecordset("Select * From Pub_CJBFJ Where ID=" + QString::number(id)); }

    TestDb::FreshDb db{GetParam()};
    QTemporaryDir dir;
    // Has to stand after the folder it takes its path from. Members are destroyed in reverse
    // order, so the globals are put back before the folder and the database go.
    AttachSettings settings{dir.filePath(QStringLiteral("Image"))};
    Ui::PromptScript prompts = StrictPrompts();
    QListWidget list;
};

TEST_P(DrawTest, AddedFilesAreCopiedIntoThePictureFolderUnderAFreeName) {
    prompts.ThenButton(Ui::Answer::Ok);
    // An owner ID of 0 means there is no record to attach to: a message appears and nothing is
    // added.
    EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 0), 0);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"无主项目或者主属性，无法增加图片"});
    // The document camera's command (mode 1) asks nothing and adds nothing.
    EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 7, {}, 0, 1), 0);

    // Both a.jpg and a_1.jpg are taken, so the new copy has to become a_2.jpg. Their contents
    // differ from the picture so that overwriting would be noticed.
    writeFile(QDir(pictures()).filePath("a.jpg"), "older");
    writeFile(QDir(pictures()).filePath("a_1.jpg"), "old");
    const QString chosen = Picture("chosen/a.jpg");
    writeFile(dir.filePath("chosen/y.doc"), "word");
    // The view's tag becomes the tail of each item's key: a row with ID 12 would get the key 12K3.
    list.setProperty("Tag", QStringLiteral("3"));
    // One reply stands for the whole file dialog; its texts are the chosen paths, in order.
    prompts.Then(Ui::Reply::Texts({chosen, dir.filePath("chosen/y.doc")}));
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 7, {}, 5), 2);
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
    ASSERT_EQ(rs->RecordCount(), 2);
    const QString copy = QDir(pictures()).filePath("a_2.jpg");
    EXPECT_EQ(rs->Value("FilePath").toString(), copy);
    // The caption keeps the name of the chosen file, although the copy is called a_2.
    EXPECT_EQ(rs->Value("FileName").toString(), "a");
    EXPECT_EQ(rs->Value("FileExt").toString(), "jpg");
    EXPECT_EQ(rs->Value("FileLength").toLongLong(), QFileInfo(chosen).size());
    EXPECT_EQ(rs->Value("ObjID").toInt(), 7);
    EXPECT_EQ(rs->Value("GroupID").toInt(), 5);
    EXPECT_EQ(rs->Value("ContB").toByteArray(), readFile(chosen));
    EXPECT_EQ(readFile(copy), readFile(chosen));
    EXPECT_EQ(readFile(QDir(pictures()).filePath("a.jpg")), "older");
    const int firstId = rs->Value("ID").toInt();
    rs->MoveNext();
    EXPECT_EQ(rs->Value("FilePath").toString(), QDir(pictures()).filePath("y.doc"));
    EXPECT_EQ(rs->Value("FileName").toString(), "y");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->data(Qt::UserRole).toString(), QString::number(firstId) + "K3");
    EXPECT_EQ(list.item(0)->text(), "a");

    // A file chosen from the picture folder itself stays where it is.
    prompts.Then(Ui::Reply::Texts({copy}));
    // The chosen file already lies in the picture folder, so its path is stored as it is. The
    // caption now comes from that file's own name, a_2.
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 8), 1);
    const RecordsetPtr same = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Where ObjID=8"));
    EXPECT_EQ(same->Value("FilePath").toString(), copy);
    EXPECT_EQ(same->Value("FileName").toString(), "a_2");
    EXPECT_EQ(same->Value("ContB").toByteArray(), readFile(copy));
    // A further copy would have taken this name.
    EXPECT_FALSE(QFileInfo::exists(QDir(pictures()).filePath("a_3.jpg")));
}

TEST_P(DrawTest, ASubFolderStaysInsideThePictureFolder) {
    prompts.Then(Ui::Reply::Texts({Picture("b.png")}));
    // The folder text may come with backslashes and a line end. It becomes Cust/C001 below the
    // picture folder.
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 7, "Cust\\C001\r\n"), 1);
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures()).filePath("Cust/C001/b.png")));
    // The three ways out: straight up, down one level and up two, and an absolute path. Each is
    // refused with a message before a row is written.
    for (const char* climbing : {"../outside", "Cust/../../outside", "/tmp"}) {
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 7, climbing), 0) << climbing;
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith("附件目录不能在图片目录之外")) << climbing;
    }
    // Only the row of the accepted folder exists.
    EXPECT_EQ(Rows(), 1);
}

TEST_P(DrawTest, AContractWithPicturesIsArchivedInTheSameTransaction) {
    // The contract tables come with the contract module, which the book shop does not ship.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table HTB (ID Long, GDFlag Long Default 0, GDState Text(20))")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into HTB (ID, GDFlag, GDState) Values (4, 0, '')")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into HTB (ID, GDFlag, GDState) Values (5, 0, '')")));
    for (const char* table : {"HT_IMG", "HT_IMG2"})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table %1 (ID Long, ObjID Long, FileName Text(250), FileExt Text(20), "
                                                  "FileLength Long, FilePath Text(250), ContB LongBinary)").arg(table)));
    // Gives flag and state in one text, "1|已归档" for an archived contract and "0|" for an untouched
    // one.
    const auto archived = [&](int id) {
        const RecordsetPtr rs = db->OpenRecordset("Select GDFlag, GDState From HTB Where ID=" + QString::number(id));
        return rs->Value("GDFlag").toString() + u'|' + rs->Value("GDState").toString();
    };
    prompts.Then(Ui::Reply::Texts({Picture("c.png")}));
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "HT_IMG2", "ContB", "ObjID", 4), 1);
    // Only the contract that owns the picture is marked; contract 5 stays as it was.
    EXPECT_EQ(archived(4), "1|已归档");
    EXPECT_EQ(archived(5), "0|");
    prompts.Then(Ui::Reply::Texts({Picture("d.png")}));
    // The same kind of add into a table that is not one of the contract's leaves the contract
    // alone, even though the owner ID is 5 too.
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 5), 1);
    EXPECT_EQ(archived(5), "0|");

    // A failed add leaves neither the row, nor the copy, nor the mark.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Drop Table HT_IMG")));
    // The table now lacks the columns for the file, so the new row cannot be written.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table HT_IMG (ID Long, ObjID Long, FileName Text(250))")));
    // Two replies in order: the chosen file, then Ok for the error message.
    prompts.Then(Ui::Reply::Texts({Picture("e.png")})).ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "HT_IMG", "ContB", "ObjID", 5), 0);
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("增加附件失败"));
    EXPECT_EQ(archived(5), "0|");
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From HT_IMG")).toInt(), 0);
    // The copy has been taken away again, so a later add finds the name free.
    EXPECT_FALSE(QFileInfo::exists(QDir(pictures()).filePath("e.png")));
}

TEST_P(DrawTest, AttachmentsAreRenamedAndDeletedAfterTheQuestion) {
    for (int id : {1, 2})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (%1, 7, 'p%1', '')").arg(id)));
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
    mdlDraw::LoadListViewPic(list, *rs);
    list.setCurrentRow(0);
    // The quote must arrive in the table as typed and not end the SQL text.
    prompts.ThenText(QStringLiteral("O'Brien 封面"));
    EXPECT_TRUE(mdlDraw::ListViewRenamePic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select FileName From Pub_CJBFJ Where ID=1")).toString(), "O'Brien 封面");
    // An empty answer counts as no new name: the call returns false and the caption stays.
    prompts.ThenText(QString());
    EXPECT_FALSE(mdlDraw::ListViewRenamePic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(list.item(0)->text(), "O'Brien 封面");

    prompts.ThenButton(Ui::Answer::No);
    EXPECT_FALSE(mdlDraw::ListViewDelPic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(Rows(), 2);
    prompts.ThenButton(Ui::Answer::Yes);
    EXPECT_TRUE(mdlDraw::ListViewDelPic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(Rows(), 1);
    // The item leaves the view together with its row, without loading the list again.
    EXPECT_EQ(list.count(), 1);
}

TEST_P(DrawTest, AThumbnailIsDrawnOncePerKeyAndRun) {
    writeFile(QDir(pictures()).filePath("x.png"), readFile(Picture("x.png")));
    // No other test in this class uses ID 901, so a thumbnail kept from one of them cannot be
    // mistaken for this row's.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (901, 7, '', '") + QDir(pictures()).filePath("x.png") + "')"));
    // Fills a view from the row and returns the cache key of its icon's pixmap. Equal keys mean
    // the same pixmap data was used again, different keys that it was drawn anew.
    const auto fill = [&](QListWidget& view, const QString& tag) {
        view.setProperty("Tag", tag);
        const RecordsetPtr rs = Row(901);
        mdlDraw::LoadListViewPic(view, *rs);
        EXPECT_EQ(view.count(), 1);
        return view.item(0)->icon().pixmap(128, 128).cacheKey();
    };
    QListWidget again, goods, tab;
    const qint64 first = fill(list, {});
    EXPECT_EQ(list.item(0)->text(), "x");  // an empty caption: the file's base name
    // The middle of the 128 pixel thumbnail, which the picture covers whatever border it has.
    EXPECT_EQ(list.item(0)->icon().pixmap(128, 128).toImage().pixelColor(64, 64), QColor(Qt::red));
    EXPECT_EQ(fill(list, {}), first);
    EXPECT_EQ(fill(goods, {}), first);  // another view with an empty tag shares the key
    // The tag is part of the key, so the same row under tag 3 has a thumbnail of its own.
    EXPECT_NE(fill(tab, "3"), first);   // a property tab's view keys by its tab
    // A picture changed on disk is drawn anew.
    writeFile(QDir(pictures()).filePath("x.png"), readFile(Picture("blue.png", Qt::blue)) + QByteArray(16, '\0'));
    // The file was rewritten with 16 extra bytes behind the PNG data. Readers ignore them, but
    // they help to make the file differ in length as well as in colour.
    EXPECT_NE(fill(again, {}), first);
    EXPECT_EQ(again.item(0)->icon().pixmap(128, 128).toImage().pixelColor(64, 64), QColor(Qt::blue));
}

TEST_P(DrawTest, APictureKeptOnlyInTheDatabaseIsRestoredIntoThePictureFolder) {
    // Added on another workstation: its place lies outside this one's folders.
    const QByteArray red = readFile(Picture("c.png"));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FileExt, FilePath) Values (3, 3, 'c', 'png', 'D:\\img\\c.png')")));
    const RecordsetPtr stored = Row(3);
    // The content is set through the recordset, as bytes do not fit into the SQL text above.
    stored->SetValue(QStringLiteral("ContB"), red);
    ASSERT_TRUE(stored->Update());
    QList<QUrl> opened;
    // Takes the place of the system's opener while in scope. It records the address and reports
    // success.
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const RecordsetPtr rs = Row(3);
    mdlDraw::LoadListViewPic(list, *rs);
    ASSERT_EQ(list.count(), 1);
    // The stored path cannot be reached here, so the thumbnail must have come from the content in
    // the row.
    EXPECT_EQ(list.item(0)->icon().pixmap(128, 128).toImage().pixelColor(64, 64), QColor(Qt::red));
    list.setCurrentRow(0);
    // Opened twice on purpose: the first call writes the file, the second has to find it and use
    // it again.
    EXPECT_TRUE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB"));
    EXPECT_TRUE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB"));
    ASSERT_EQ(opened.size(), 2);
    const QString restored = QDir(pictures()).filePath("c.png");
    // The canonical path is compared because the temporary folder itself may be reached through a
    // link.
    EXPECT_EQ(opened[0].toLocalFile(), QFileInfo(restored).canonicalFilePath());
    EXPECT_EQ(opened[1], opened[0]);  // found again, not written twice
    EXPECT_EQ(readFile(restored), red);
    // A different file of that name in the folder is kept; the restored one takes a free name.
    writeFile(restored, "someone else's");
    // The file found under the name no longer has the row's content, so c.png is left alone and
    // c_1.png is written.
    EXPECT_TRUE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB"));
    EXPECT_TRUE(opened.last().toLocalFile().endsWith("c_1.png"));
    EXPECT_EQ(readFile(restored), "someone else's");
    // A row without content opens nothing outside the folders.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (4, 3, 'passwd', '/etc/passwd')")));
    QListWidget other;
    const RecordsetPtr foreign = Row(4);
    mdlDraw::LoadListViewPic(other, *foreign);
    other.setCurrentRow(0);
    // The path names a file outside the folders and the row holds no content to restore, so
    // nothing can be opened.
    EXPECT_FALSE(mdlDraw::ListViewOpenPic(other, db.Link(), "Pub_CJBFJ", "ContB"));
    // Still the three openings from before.
    EXPECT_EQ(opened.size(), 3);
}

// How a record's file is found: the grid of a list and the record of the entry dialog.
TEST_P(DrawTest, ARecordsFileOpensByTheSetsRulesAndOnlyInsideItsFolders) {
    QTemporaryDir share;
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    Flex::FlexGrid grid;
    // Column 0 carries no key; the five keys fill columns 1 to 5.
    grid.SetCols(6);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    const char* keys[] = {"ID", "FilePath", "RelPath", "FileName", "FileExt"};
    for (int c = 0; c < 5; ++c) grid.SetColKey(c + 1, QString::fromLatin1(keys[c]));
    // Puts the given texts into row 1 in key order, makes that row the current one and opens it.
    // The default folder counts only where the settings make use of it.
    const auto openGrid = [&](const QStringList& row, const QString& defaultFolder) {
        grid.SetRowTexts(1, 1, row);
        grid.Select(1, 1);
        return mdlDraw::OpenAttachFile(grid, {}, defaultFolder, "Pub_CJBFJ", &db.Link());
    };
    const auto last = [&] { return opened.isEmpty() ? QString() : opened.last().toLocalFile(); };

    // Files kept where they were added.
    const QString plan = QDir(pictures()).filePath("Plan.doc");
    writeFile(plan, "plan");
    EXPECT_TRUE(openGrid({"1", plan, "", "Plan", "doc"}, {}));
    EXPECT_EQ(last(), QFileInfo(plan).canonicalFilePath());
    // A full path outside the picture folder is refused even if such a file exists.
    EXPECT_FALSE(openGrid({"1", "/etc/passwd", "", "passwd", ""}, {}));
    // The heading row is no record, so nothing opens from it.
    grid.Select(0, 1);
    EXPECT_FALSE(mdlDraw::OpenAttachFile(grid, {}, {}, "Pub_CJBFJ", &db.Link()));

    // Files kept on the shared folder: its relative folder, else the default one, made when missing.
    gUseServerShare = QStringLiteral("1");
    // The trailing slash is deliberate: settings may be typed with or without it.
    gServerSharePath = share.path() + u'/';
    writeFile(QDir(share.path()).filePath("Cust/C001/Plan.doc"), "shared");
    // The row has no relative folder, so the default one applies, and its backslash is read as a
    // separator.
    EXPECT_TRUE(openGrid({"1", "Plan.doc", "", "Plan", "doc"}, "Cust\\C001"));
    EXPECT_EQ(last(), QFileInfo(QDir(share.path()).filePath("Cust/C001/Plan.doc")).canonicalFilePath());
    EXPECT_FALSE(openGrid({"1", "Plan.doc", "", "Plan", "doc"}, "Cust\\C002"));
    // The call fails because the file is missing, yet it leaves the default folder created.
    EXPECT_TRUE(QFileInfo(QDir(share.path()).filePath("Cust/C002")).isDir());
    // A relative folder that climbs out of the share is refused.
    EXPECT_FALSE(openGrid({"1", "passwd", "../../etc", "passwd", ""}, {}));
    // Remembered so that the openings below can be counted on their own.
    const int before = int(opened.size());

    // Files kept in the database come back into the picture folder and its relative folder.
    gFileSaveToDB = 1;
    gDftPathPhoto = pictures() + u'/';
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, FileName, FileExt, RelPath, FilePath) Values (6, '合同', 'txt', 'XS001', '合同.txt')")));
    const RecordsetPtr row = Row(6);
    row->SetValue(QStringLiteral("ContB"), QByteArray("contract"));
    ASSERT_TRUE(row->Update());
    EXPECT_TRUE(openGrid({"6", "合同.txt", "XS001", "合同", "txt"}, {}));
    // Picture folder, then the row's relative folder XS001, then caption and extension.
    const QString local = pictures() + QStringLiteral("/XS001/合同.txt");
    EXPECT_EQ(readFile(local), "contract");
    EXPECT_EQ(last(), QFileInfo(local).canonicalFilePath());
    // The entry dialog's record the same way, the restored file reused.
    const RecordsetPtr record = Row(6);
    EXPECT_TRUE(mdlDraw::OpenAttachFileByRs(*record, db.Link(), "Pub_CJBFJ", {}));
    EXPECT_EQ(last(), QFileInfo(local).canonicalFilePath());
    // One opening from the grid and one from the record.
    EXPECT_EQ(int(opened.size()), before + 2);
    // A row's name never places the restored file outside the picture folder.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, FileName, FileExt, RelPath, FilePath) Values (8, '../../escaped', 'txt', '', '')")));
    const RecordsetPtr climbing = Row(8);
    climbing->SetValue(QStringLiteral("ContB"), QByteArray("out"));
    ASSERT_TRUE(climbing->Update());
    // The row's name is ../../escaped. Only its last part is used, so the file lands in the
    // picture folder as escaped.txt.
    EXPECT_TRUE(mdlDraw::OpenAttachFileByRs(*Row(8), db.Link(), "Pub_CJBFJ", {}));
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures()).filePath("escaped.txt")));
    // One level up, next to the picture folder; the line below looks one level higher still.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped.txt")));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath("../escaped.txt")));
    // Not kept in the database: a missing file opens nothing.
    gFileSaveToDB = 0;
    // The restored file is removed. The row still holds the content, but with the setting at 0 it
    // is not used.
    QFile::remove(local);
    EXPECT_FALSE(mdlDraw::OpenAttachFileByRs(*record, db.Link(), "Pub_CJBFJ", {}));
}

// A stored place is a file inside the root of the set, links resolved.
TEST(DrawStoredPaths, AStoredPlaceStaysInsideItsRoot) {
    QTemporaryDir root, elsewhere;
    // Does its own writing, as this test has no fixture; missing parent folders are created.
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    const QDir r(root.path());
    write(r.filePath("a.txt"));
    write(r.filePath("sub/b.txt"));
    write(QDir(elsewhere.path()).filePath("secret.txt"));
    // One link leads out of the root and one stays inside. What counts is where a link ends, not
    // where it lies.
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath("secret.txt"), r.filePath("link-out.txt")));
    ASSERT_TRUE(QFile::link(r.filePath("a.txt"), r.filePath("link-in.txt")));
    // Results are canonical paths, so the root has to be resolved before the expected text is
    // built from it.
    const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
    // A path may go up and down as long as it ends inside: sub/../a.txt gives a.txt. A full path
    // is accepted if it lies in the root. A folder, a missing file and an empty text are refused.
    const struct {
        QString stored;
        QString opened;  // under the root; empty: refused
    } cases[] = {
        {"a.txt", "a.txt"},
        {"sub/b.txt", "sub/b.txt"},
        {"sub\\b.txt", "sub/b.txt"},
        {"sub/../a.txt", "a.txt"},
        {r.filePath("sub/b.txt"), "sub/b.txt"},
        {"link-in.txt", "a.txt"},
        {"link-out.txt", ""},
        {"../" + QFileInfo(elsewhere.path()).fileName() + "/secret.txt", ""},
        {QDir(elsewhere.path()).filePath("secret.txt"), ""},
        {"/etc/passwd", ""},
        {"sub", ""},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mdlDraw::StoredFileInRoot(c.stored, root.path()),
                  c.opened.isEmpty() ? QString() : canonicalRoot + u'/' + c.opened)
            << c.stored.toStdString();
    // Without a root nothing is found, not even the name that worked above.
    EXPECT_EQ(mdlDraw::StoredFileInRoot("a.txt", {}), QString());
}

TEST_P(DrawTest, AnOwnersNewPhotoReplacesItsOldOneOnly) {
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Create Table Pub_CustomerPhoto (ID Long Default 0, ObjID Long Default 0, FileName Text(250), "
        "FilePath Text(250), FileExt Text(20), FileLength Long Default 0, ContB LongBinary)")));
    // Owner 5 has an old photo and owner 6 another one, which must survive the replacement.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (1, 5, 'old.png')")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (2, 6, 'other.png')")));
    QLabel photo;
    const QString folder = dir.filePath(QStringLiteral("Image"));
    prompts.Then(Ui::Reply::Texts({Picture("face.png")}));
    ASSERT_TRUE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    // Sorted by owner, so the new photo of owner 5 comes first and the row of owner 6 second.
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CustomerPhoto Order By ObjID, ID"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Value("FileName").toString(), "face");
    // The highest ID was 2, so the new row gets 3. The count of two above shows that the old row 1
    // is gone.
    EXPECT_EQ(rs->Value("ID").toInt(), 3);
    EXPECT_FALSE(rs->Value("ContB").toByteArray().isEmpty());
    // The label's tag holds the path of the copied file.
    EXPECT_TRUE(QFileInfo::exists(photo.property("Tag").toString()));
    EXPECT_FALSE(photo.pixmap().isNull());
    rs->MoveNext();
    EXPECT_EQ(rs->Value("FileName").toString(), "other.png");
    // A second photo of the same name is kept under a free name, its caption too.
    prompts.Then(Ui::Reply::Texts({Picture("face.png")}));
    // face.png from the first save is still in the folder, so the copy becomes face_1.png. Here
    // the caption follows the copy, unlike in ListViewAddPic, where it keeps the chosen name.
    ASSERT_TRUE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    EXPECT_EQ(QFileInfo(photo.property("Tag").toString()).fileName(), "face_1.png");
    EXPECT_EQ(db->Scalar(QStringLiteral("Select FileName From Pub_CustomerPhoto Where ObjID=5")).toString(), "face_1");
    // A cancelled file choice returns false and leaves both rows in place.
    prompts.Then(Ui::Reply::Cancel());
    EXPECT_FALSE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CustomerPhoto")).toInt(), 2);
}

TEST_P(DrawTest, AFailedPhotoSaveKeepsTheOldPhoto) {
    // A table without a FilePath column refuses the new row.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table Pub_Photo (ID Long Default 0, ObjID Long Default 0, FileName Text(250))")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_Photo (ID, ObjID, FileName) Values (1, 5, 'old.png')")));
    QLabel photo;
    // The file choice succeeds; the Ok is for the error message that follows.
    prompts.Then(Ui::Reply::Texts({Picture("face.png")})).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_Photo", "ContB", "ObjID", 5, dir.filePath("Image")));
    // The old row may go only if the new one is written.
    EXPECT_EQ(db->Scalar(QStringLiteral("Select FileName From Pub_Photo Where ObjID=5")).toString(), "old.png");
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("保存图片失败"));
}

TEST_P(DrawTest, TheThumbnailPageLinksEveryAttachment) {
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FileExt, FilePath) Values (1, 3, 'd', 'png', '')")));
    const RecordsetPtr stored = Row(1);
    stored->SetValue(QStringLiteral("ContB"), readFile(Picture("d.png")));
    ASSERT_TRUE(stored->Update());
    // The file's folder is in FilePath and its name in FileName and FileExt. The blank and the
    // Chinese characters test the encoding of the links further down.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FileExt, FilePath) Values (7, 3, '合同 A', 'pdf', 'img/2020')")));
    // The grid beside the page: one row per attachment, however often the page is written.
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetColKey(1, QStringLiteral("ID"));
    grid.SetColKey(2, QStringLiteral("FileName"));
    // Writes the page, checks browser and grid, and returns the page's text. It runs twice on the
    // same grid, so the row count also proves that rows are not added a second time.
    const auto page = [&](QTextBrowser& browser) {
        const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
        const QString path = mdlDraw::LoadHttpPic(browser, grid, *rs, dir.path());
        // The recordset comes back on a record, not at its end, so the caller can go on using it.
        EXPECT_FALSE(rs->IsEOF());
        EXPECT_EQ(browser.source(), QUrl::fromLocalFile(path));
        // The heading row and the two attachments.
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.TextMatrix(2, 1), "7");
        EXPECT_EQ(grid.TextMatrix(2, 2), "合同 A");
        return QString::fromUtf8(readFile(path));
    };
    // Without a web server: the stored picture written beside the page, privately; the document shows a symbol.
    QTextBrowser browser;
    const QString local = page(browser);
    EXPECT_TRUE(local.contains("<td>合同 A.pdf </td>")) << local.toStdString();
    // The search finds the start of src=", which is five characters long, so adding 5 gives the
    // start of the address.
    const qsizetype at = local.indexOf(QStringLiteral("src=\"")) + 5;
    // Takes the text up to the closing quote and turns the file address into a local path.
    const QString copy = QUrl(local.mid(at, local.indexOf(u'"', at) - at)).toLocalFile();
    // The copy's name ends in the row's ID and the file name.
    EXPECT_TRUE(copy.endsWith(QStringLiteral("_1_d.png"))) << copy.toStdString();
    EXPECT_EQ(QImage(copy).pixelColor(0, 0), QColor(Qt::red));
    // Only the picture has an image tag; the document's symbol is not one.
    EXPECT_EQ(local.count("<img "), 1);

    // On the shop's web server: the files under their folders there, the server's own symbols.
    const QString server = gServerHTTP;
    gServerHTTP = QStringLiteral("files.shop.test:8080/");
    const QString served = page(browser);
    gServerHTTP = server;
    // The link joins server, folder and name. The blank becomes %20, and each Chinese character
    // three encoded UTF-8 bytes.
    EXPECT_TRUE(served.contains(QStringLiteral("<a href=\"http://files.shop.test:8080/img/2020/%E5%90%88%E5%90%8C%20A.pdf\"")))
        << served.toStdString();
    EXPECT_TRUE(served.contains(QStringLiteral("src=\"http://files.shop.test:8080/word.jpg\" border=\"0\" alt=\"点击查看相应文档\"")));
    // The picture's row has an empty folder, so the server's closing slash meets the one before
    // the name: 8080/ and /d.png.
    EXPECT_TRUE(served.contains(QStringLiteral("src=\"http://files.shop.test:8080//d.png\" border=\"0\" alt=\"点击查看大图\"")));
}

TEST_P(DrawTest, APictureBecomesTheRecordsPicture) {
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table Pub_Customer (ID Long, ImgUrl Text(250))")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, ImgUrl) Values (4, '')")));
    // The doubled quote is SQL's way of writing one, so the stored path is /pics/O'Neil.png.
    // Copying it to the customer must keep that quote.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (2, 4, 'x.png', '/pics/O''Neil.png')")));
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ"));
    mdlDraw::LoadListViewPic(list, *rs);
    list.setCurrentRow(0);
    EXPECT_TRUE(mdlDraw::ListViewSetImgUrl(list, db.Link(), "Pub_CJBFJ", 4, "Pub_Customer"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select ImgUrl From Pub_Customer Where ID=4")).toString(), "/pics/O'Neil.png");
    // An item shown without a place takes the row's place of now.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (3, 4, 'y', '')")));
    QListWidget later;
    // The view is filled while the path is still empty; the row gets its path only afterwards.
    mdlDraw::LoadListViewPic(later, *Row(3));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Update Pub_CJBFJ Set FilePath='/pics/y.png' Where ID=3")));
    later.setCurrentRow(0);
    // The item itself has no path to offer, so the row is read again at the time of the call.
    EXPECT_TRUE(mdlDraw::ListViewSetImgUrl(later, db.Link(), "Pub_CJBFJ", 4, "Pub_Customer"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select ImgUrl From Pub_Customer Where ID=4")).toString(), "/pics/y.png");
}

TEST_P(DrawTest, TheGridsChosenAttachmentsAreDeletedAndLogged) {
    for (int id : {1, 2, 3})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CJBFJ (ID, ObjID) Values (%1, 3)").arg(id)));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Create Table Sys_Log (ID Counter, BillCode Text(255), Operation Text(50), Action Text(255), LoginUserName Text(50))")));
    OtherSession shop(db.Connect());
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(4);
    grid.SetFixedRows(1);
    grid.SetColKey(1, QStringLiteral("ID"));
    for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, 1, QString::number(r));
    grid.SetSelectionMode(1);
    // Marks rows 2 and 3, whose cells hold the IDs 2 and 3.
    grid.Select(2, 1, 3, 1);
    // Declined: nothing goes.
    prompts.ThenButton(Ui::Answer::No);
    shop.Run([&] { EXPECT_FALSE(mdlDraw::FtpDelFile(grid, db.Link(), "Pub_CJBFJ")); });
    EXPECT_EQ(Rows(), 3);
    prompts.ThenButton(Ui::Answer::Yes);
    shop.Run([&] { ASSERT_TRUE(mdlDraw::FtpDelFile(grid, db.Link(), "Pub_CJBFJ")); });
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ Where ID=1")).toInt(), 1);
    EXPECT_EQ(Rows(), 1);
    // The deleted rows leave the grid as well: the heading row and ID 1 remain.
    EXPECT_EQ(grid.Rows(), 2);
    const RecordsetPtr log = db->OpenRecordset(QStringLiteral("Select BillCode, Operation, Action From Sys_Log"));
    ASSERT_TRUE(log && !log->IsEOF());
    // Both deletions share a single log entry.
    EXPECT_EQ(log->RecordCount(), 1);
    // The statement logged is that of ID 2, the last one deleted.
    EXPECT_EQ(log->Value("BillCode").toString(), "Delete From Pub_CJBFJ Where ID =2");
    EXPECT_EQ(log->Value("Operation").toString(), "删除");
    // The IDs stand in the order of deletion, from the bottom row upwards.
    EXPECT_EQ(log->Value("Action").toString(), "删除,3,2");
    // The heading row is not a record, so the user is told to choose a row instead of being asked
    // to confirm.
    grid.Select(0, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::FtpDelFile(grid, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(prompts.AskedTexts().last(), "请选定要删除的行！");
}

TEST(DrawPicturePaths, TheFolderTextByMode) {
    const struct {
        int mode;
        // Mode 0 gives the folder alone, 1 puts the name before it, 2 joins name and code with an
        // underscore. A mode without a rule, such as 3, gives an empty text.
        const char* expected;
    } cases[] = {{0, "图片"}, {1, "文三路小学/图片"}, {2, "文三路小学_A"}, {3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(mdlDraw::JoinPicPath("文三路小学", "A", "图片", c.mode), QString::fromUtf8(c.expected)) << c.mode;
}

TEST(DrawFtp, WithoutAServerOnlyDeletingWorks) {
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    // No files are added, and the message tells the user about FTP.
    EXPECT_EQ(mdlDraw::FtpAddFile(), 0);
    EXPECT_TRUE(prompts.AskedTexts().last().contains("FTP"));
    Flex::FlexGrid grid;
    grid.SetCols(2);
    // The grid has only its heading row, so there is no record to edit and the request to choose a
    // row appears.
    grid.SetRows(1);
    grid.SetFixedRows(1);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::FtpEditFile(grid));
    EXPECT_EQ(prompts.AskedTexts().last(), "请选定要修改的行！");
}

OSTREL_ON_EVERY_ENGINE(DrawTest);

}  // namespace
