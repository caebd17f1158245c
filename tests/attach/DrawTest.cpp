#include "attach/mdlDraw.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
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

class DrawTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
            "Create Table Pub_CJBFJ (ID Long Default 0, ObjID Long Default 0, FileName Text(250), FileExt Text(20), "
            "FileLength Long Default 0, RelPath Text(250), FilePath Text(250), ContB LongBinary)")));
    }
    QString Picture(const QString& name) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    int Rows() { return db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ")).toInt(); }

    TestDb::FreshDb db{GetParam()};
    QTemporaryDir dir;
    Ui::PromptScript prompts = StrictPrompts();
    QListWidget list;
};

TEST_P(DrawTest, PicturesAreAddedRenamedAndDeletedForTheirOwner) {
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 0), 0);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"无主项目或者主属性，无法增加图片"});

    prompts.Then(Ui::Reply::Texts({Picture("a.png"), Picture("b.png")}));
    EXPECT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 7), 2);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ Where ObjID=7 And FileExt='png'")).toInt(), 2);

    list.setCurrentRow(0);
    prompts.ThenText(QStringLiteral("O'Brien 封面"));
    EXPECT_TRUE(mdlDraw::ListViewRenamePic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ Where FileName='O''Brien 封面'")).toInt(), 1);

    prompts.ThenButton(Ui::Answer::No);
    EXPECT_FALSE(mdlDraw::ListViewDelPic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(Rows(), 2);
    prompts.ThenButton(Ui::Answer::Yes);
    EXPECT_TRUE(mdlDraw::ListViewDelPic(list, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(list.count(), 1);

    QListWidget shown;
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ"));
    ASSERT_TRUE(rs);
    mdlDraw::LoadListViewPic(shown, *rs);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.item(0)->data(Qt::UserRole).toString().endsWith(u'K'));
}

TEST_P(DrawTest, APictureWhoseFileIsGoneOpensFromItsStoredContent) {
    const QString path = Picture("c.png");
    prompts.Then(Ui::Reply::Texts({path}));
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 3), 1);
    QFile::remove(path);
    // Its thumbnail comes from the content too, with or without a place.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath, ContB) Select 9, 3, "
                                              "FileName, '', ContB From Pub_CJBFJ")));
    QListWidget shown;
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
    ASSERT_TRUE(rs);
    mdlDraw::LoadListViewPic(shown, *rs);
    ASSERT_EQ(shown.count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(shown.item(i)->icon().isNull()) << i;
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    list.setCurrentRow(0);
    EXPECT_TRUE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QImage(opened[0].toLocalFile()).pixelColor(0, 0), QColor(Qt::red));
}

TEST_P(DrawTest, ARecordsFileOpensFromItsPlaceItsFolderOrItsStoredContent) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("XS001"));
    QFile file(QDir(root.path()).filePath(QStringLiteral("XS001/合同.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    const QString kept = QDir(root.path()).filePath(QStringLiteral("kept.png"));
    ASSERT_TRUE(QFile::rename(Picture("kept.png"), kept));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, FileName, RelPath, FilePath) Values (1, '合同.txt', 'XS001', '/gone/合同.txt')")));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Pub_CJBFJ (ID, FileName, RelPath, FilePath) Values (2, 'kept.png', '', '" +
                               kept + "')"));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, FileName, RelPath, FilePath) Values (3, 'b.png', '', '/gone/b.png')")));
    const QString lost = Picture("lost.png");
    QFile picture(lost);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const RecordsetPtr stored = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Where ID=3"));
    stored->SetValue(QStringLiteral("ContB"), picture.readAll());
    ASSERT_TRUE(stored->Update());
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const auto open = [&](int id, const QString& content) {
        const RecordsetPtr rs = db->OpenRecordset("Select * From Pub_CJBFJ Where ID=" + QString::number(id));
        return mdlDraw::OpenAttachFileByRs(*rs, db.Link(), QStringLiteral("Pub_CJBFJ"), root.path(), content);
    };
    EXPECT_TRUE(open(1, {}));
    EXPECT_TRUE(open(2, {}));
    EXPECT_FALSE(open(3, {}));  // files are not kept in the database
    EXPECT_TRUE(open(3, QStringLiteral("ContB")));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("XS001/合同.txt")));
    EXPECT_EQ(opened[1].toLocalFile(), kept);
    EXPECT_EQ(QImage(opened[2].toLocalFile()).pixelColor(0, 0), QColor(Qt::red));
}

TEST(DrawAttachments, TheCurrentRowsFileOpensInsideTheAttachmentFolder) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("XS001"));
    QFile file(QDir(root.path()).filePath(QStringLiteral("XS001/合同.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    Flex::FlexGrid grid;
    grid.SetCols(5);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    const char* keys[] = {"FilePath", "RelPath", "FileName", "FileExt"};
    for (int c = 0; c < 4; ++c) grid.SetColKey(c + 1, QString::fromLatin1(keys[c]));
    grid.SetRowTexts(1, 1, {QString(), QString(), QStringLiteral("合同"), QStringLiteral("txt")});
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    grid.Select(0, 1);
    EXPECT_FALSE(mdlDraw::OpenAttachFile(grid, root.path(), QStringLiteral("XS001")));
    grid.Select(1, 1);
    EXPECT_TRUE(mdlDraw::OpenAttachFile(grid, root.path(), QStringLiteral("XS001")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("XS001/合同.txt")));
    // A row naming a place outside the folder is refused.
    grid.SetRowTexts(1, 1, {QStringLiteral("/etc"), QString(), QStringLiteral("passwd"), QString()});
    EXPECT_FALSE(mdlDraw::OpenAttachFile(grid, root.path(), QStringLiteral("XS001")));
}

// A stored place is a file inside the root of the set, links resolved.
TEST(DrawStoredPaths, AStoredPlaceStaysInsideItsRoot) {
    QTemporaryDir root, elsewhere;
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
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath("secret.txt"), r.filePath("link-out.txt")));
    ASSERT_TRUE(QFile::link(r.filePath("a.txt"), r.filePath("link-in.txt")));
    const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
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
    EXPECT_EQ(mdlDraw::StoredFileInRoot("a.txt", {}), QString());
}

// A row naming a file outside the root opens its stored content instead, or nothing.
TEST_P(DrawTest, AForeignStoredPathOpensOnlyTheStoredContent) {
    QTemporaryDir root;
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath, ContB) Values (1, 3, 'passwd', '/etc/passwd', 'stored')")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (2, 3, 'hosts', '/etc/hosts')")));
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
    mdlDraw::LoadListViewPic(list, *rs);
    list.setCurrentRow(0);
    EXPECT_TRUE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB", root.path()));
    list.setCurrentRow(1);
    EXPECT_FALSE(mdlDraw::ListViewOpenPic(list, db.Link(), "Pub_CJBFJ", "ContB", root.path()));
    for (int id : {1, 2}) {
        const RecordsetPtr row = db->OpenRecordset("Select * From Pub_CJBFJ Where ID=" + QString::number(id));
        EXPECT_EQ(mdlDraw::OpenAttachFileByRs(*row, db.Link(), QStringLiteral("Pub_CJBFJ"), root.path(), "ContB"), id == 1);
    }
    ASSERT_EQ(opened.size(), 2);
    for (const QUrl& url : opened) {
        EXPECT_NE(url.toLocalFile(), "/etc/passwd");
        QFile file(url.toLocalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "stored");
    }

    // The thumbnail too: a red picture outside the root, its stored content blue.
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray content;
    QBuffer buffer(&content);
    ASSERT_TRUE(blue.save(&buffer, "PNG"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (3, 4, 'x.png', '" +
                               Picture("outside.png") + "')"));
    const RecordsetPtr picture = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Where ID=3"));
    picture->SetValue(QStringLiteral("ContB"), content);
    ASSERT_TRUE(picture->Update());
    QListWidget shown;
    const RecordsetPtr again = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Where ID=3"));
    mdlDraw::LoadListViewPic(shown, *again, root.path());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.item(0)->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
}

TEST_P(DrawTest, AnOwnersNewPhotoReplacesItsOldOneOnly) {
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Create Table Pub_CustomerPhoto (ID Long Default 0, ObjID Long Default 0, FileName Text(250), "
        "FilePath Text(250), FileExt Text(20), FileLength Long Default 0, ContB LongBinary)")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (1, 5, 'old.png')")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CustomerPhoto (ID, ObjID, FileName) Values (2, 6, 'other.png')")));
    QLabel photo;
    const QString folder = dir.filePath(QStringLiteral("Image"));
    prompts.Then(Ui::Reply::Texts({Picture("face.png")}));
    ASSERT_TRUE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CustomerPhoto Order By ObjID, ID"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Value("FileName").toString(), "face.png");
    EXPECT_EQ(rs->Value("ID").toInt(), 3);
    EXPECT_FALSE(rs->Value("ContB").toByteArray().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(photo.property("Tag").toString()));
    EXPECT_FALSE(photo.pixmap().isNull());
    rs->MoveNext();
    EXPECT_EQ(rs->Value("FileName").toString(), "other.png");
    // A second photo of the same name gets a free name in the folder; a cancelled choice changes nothing.
    prompts.Then(Ui::Reply::Texts({Picture("face.png")}));
    ASSERT_TRUE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    EXPECT_EQ(QFileInfo(photo.property("Tag").toString()).fileName(), "face_1.png");
    prompts.Then(Ui::Reply::Cancel());
    EXPECT_FALSE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_CustomerPhoto", "ContB", "ObjID", 5, folder));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CustomerPhoto")).toInt(), 2);
}

TEST_P(DrawTest, AFailedPhotoSaveKeepsTheOldPhoto) {
    // A table without a FilePath column refuses the new row.
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table Pub_Photo (ID Long Default 0, ObjID Long Default 0, FileName Text(250))")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_Photo (ID, ObjID, FileName) Values (1, 5, 'old.png')")));
    QLabel photo;
    prompts.Then(Ui::Reply::Texts({Picture("face.png")})).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::SavePhotoFile(photo, db.Link(), "Pub_Photo", "ContB", "ObjID", 5, dir.filePath("Image")));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select FileName From Pub_Photo Where ObjID=5")).toString(), "old.png");
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("保存图片失败"));
}

TEST_P(DrawTest, TheThumbnailPageLinksEveryAttachment) {
    const QString path = Picture("d.png");
    prompts.Then(Ui::Reply::Texts({path}));
    ASSERT_EQ(mdlDraw::ListViewAddPic(list, db.Link(), "Pub_CJBFJ", "ContB", "ObjID", 3), 1);
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FileExt, FilePath) Values (7, 3, '合同.pdf', 'pdf', '')")));
    QFile::remove(path);
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ Order By ID"));
    ASSERT_TRUE(rs);
    QTextBrowser browser;
    const QString page = mdlDraw::LoadHttpPic(browser, *rs, dir.path());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The stored picture is written beside the page, privately; the document shows a symbol.
    EXPECT_TRUE(html.contains("<img src=")) << html.toStdString();
    EXPECT_TRUE(html.contains("合同.pdf"));
    const qsizetype at = html.indexOf(QStringLiteral("<img src=\"")) + 10;
    const QString copy = QUrl(html.mid(at, html.indexOf(u'"', at) - at)).toLocalFile();
    EXPECT_TRUE(copy.endsWith(QStringLiteral("_1_d.png"))) << copy.toStdString();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(page).absolutePath());
    EXPECT_EQ(QImage(copy).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(page));
    EXPECT_FALSE(rs->IsEOF());
}

TEST_P(DrawTest, APictureBecomesTheRecordsPicture) {
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table Pub_Customer (ID Long, ImgUrl Text(250))")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, ImgUrl) Values (4, '')")));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJBFJ (ID, ObjID, FileName, FilePath) Values (2, 4, 'x.png', '/pics/O''Neil.png')")));
    const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select * From Pub_CJBFJ"));
    mdlDraw::LoadListViewPic(list, *rs);
    list.setCurrentRow(0);
    EXPECT_TRUE(mdlDraw::ListViewSetImgUrl(list, db.Link(), "Pub_CJBFJ", 4, "Pub_Customer"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select ImgUrl From Pub_Customer Where ID=4")).toString(), "/pics/O'Neil.png");
}

TEST_P(DrawTest, TheGridsChosenAttachmentsAreDeleted) {
    for (int id : {1, 2, 3})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Pub_CJBFJ (ID, ObjID) Values (%1, 3)").arg(id)));
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(4);
    grid.SetFixedRows(1);
    grid.SetColKey(1, QStringLiteral("ID"));
    for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, 1, QString::number(r));
    grid.SetSelectionMode(1);
    grid.Select(2, 1, 3, 1);
    ASSERT_TRUE(mdlDraw::FtpDelFile(grid, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(db->Scalar(QStringLiteral("Select Count(*) From Pub_CJBFJ Where ID=1")).toInt(), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(grid.Rows(), 2);
    grid.Select(0, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::FtpDelFile(grid, db.Link(), "Pub_CJBFJ"));
    EXPECT_EQ(prompts.AskedTexts().last(), "请选定要删除的行！");
}

TEST(DrawPicturePaths, TheFolderTextByMode) {
    const struct {
        int mode;
        const char* expected;
    } cases[] = {{0, "图片"}, {1, "文三路小学/图片"}, {2, "文三路小学_A"}, {3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(mdlDraw::JoinPicPath("文三路小学", "A", "图片", c.mode), QString::fromUtf8(c.expected)) << c.mode;
}

TEST(DrawFtp, WithoutAServerOnlyDeletingWorks) {
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(mdlDraw::FtpAddFile(), 0);
    EXPECT_TRUE(prompts.AskedTexts().last().contains("FTP"));
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDraw::FtpEditFile(grid));
    EXPECT_EQ(prompts.AskedTexts().last(), "请选定要修改的行！");
}

OSTREL_ON_EVERY_ENGINE(DrawTest);

}  // namespace
