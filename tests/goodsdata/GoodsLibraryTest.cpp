/*
 * Sends the goods catalogue, the tables Pub_CJGroup, Pub_CJB and SC_BOM, from the account set into
 * library files and back, and checks that a refused file or a failed copy leaves the account set
 * as it was. Most tests take a snapshot with Of before an operation and compare it with one taken
 * afterwards from the account set or from the file. Files are opened directly in inner scopes, so
 * that the handle is gone before GoodsLibrary works on the same path again. GoodsLibrary reports
 * success as an empty string and failure as a message.
 */
#include "GoodsDataDb.h"
#include "goodsdata/GoodsLibrary.h"

#include <QFileInfo>

namespace {

// Every row of a table in id order, its columns joined, for comparing two databases.
QStringList Rows(DbLink& db, const QString& table, const QString& columns) {
    QStringList out;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select %1 From %2 Order By ID").arg(columns, table));
    // Without a recordset the loop is skipped and the list stays empty, just as for an empty
    // table. Two failed reads would therefore compare equal.
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        QStringList cells;
        for (int f = 0; f < rs->FieldCount(); ++f) cells << rs->Value(f).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The snapshots see just the columns named in these three lists; a new catalogue column has to be
// added here before a lost value in it can fail a test.
const QString kGroupCols = QStringLiteral("ID, ParentID, Code, Name, OrderNo, RelKey");
const QString kGoodsCols = QStringLiteral("ID, Code, Name, BarCode, GroupID, Unit, FZUnit, CostPrice, SalePrice, Price1");
const QString kBomCols = QStringLiteral("ID, ParentCode, Code, Amount, OrderNo");

class GoodsLibraryTest : public GoodsDataTest {
protected:
    void SetUp() override {
        GoodsDataTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base SetUp returns here as
        // usual and its failure has to be asked for.
        if (HasFatalFailure()) return;
        // Gives the parts list a known row, so that a copy which forgot SC_BOM would show up as a
        // difference.
        Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount, OrderNo) Values (7, '9787020024759', '9787506365437', 2, 1)"));
    }
    // The defaulted comparison goes list by list and row by row, in order, which works because
    // Rows sorts by ID.
    struct Catalogue {
        QStringList groups, goods, bom;
        bool operator==(const Catalogue&) const = default;
    };
    static Catalogue Of(DbLink& db) {
        return {Rows(db, QStringLiteral("Pub_CJGroup"), kGroupCols), Rows(db, QStringLiteral("Pub_CJB"), kGoodsCols),
                Rows(db, QStringLiteral("SC_BOM"), kBomCols)};
    }
};

TEST_P(GoodsLibraryTest, TheCatalogueGoesOutToAFileAndComesBackWithItsIds) {
    const Catalogue shipped = Of(*gDbAdo);
    // Guards the comparisons below: two empty catalogues would be equal as well.
    ASSERT_GE(shipped.goods.size(), 40);
    const QString path = File(QStringLiteral("导出商品库.mtl"));
    ASSERT_EQ(GoodsLibrary::ExportCatalogue(*gDbAdo, path), QString());
    {
        auto file = SysDbTest::ProgramFolder::OpenFile(path);
        EXPECT_EQ(Of(*file), shipped);
        // This row exists in the file alone. It is the marker that shows whether the second export
        // rewrites the whole file or just the catalogue tables.
        ASSERT_TRUE(file->ExecuteSql(QStringLiteral("Insert Into Pub_CJPrice (ID, Code) Values (1, 'P1')")));
    }
    // A second export replaces the catalogue and keeps the file's price rows.
    Exec(QStringLiteral("Update Pub_CJB Set SalePrice=41 Where ID=1"));
    // Taken after the price change, so it differs from shipped in the SalePrice of goods 1. Both
    // the second export and the import are measured against it.
    const Catalogue changed = Of(*gDbAdo);
    ASSERT_EQ(GoodsLibrary::ExportCatalogue(*gDbAdo, path), QString());
    {
        auto file = SysDbTest::ProgramFolder::OpenFile(path);
        EXPECT_EQ(Of(*file), changed);
        EXPECT_EQ(file->Scalar(QStringLiteral("Select Code From Pub_CJPrice")).toString(), "P1");
    }
    // The account set drifts; importing the file sets its catalogue back, other tables untouched.
    const int stockRows = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_CKCJB")).toInt();
    // The three statements drift in different ways: goods are missing, a group is extra and the
    // parts list is empty. An import that only added or only updated rows would leave group 99
    // behind.
    Exec(QStringLiteral("Delete From Pub_CJB Where ID>10"));
    Exec(QStringLiteral("Insert Into Pub_CJGroup (ID, ParentID, Code, Name) Values (99, 0, '99', '临时')"));
    Exec(QStringLiteral("Delete From SC_BOM"));
    ASSERT_EQ(GoodsLibrary::ImportCatalogue(path, *gDbAdo), QString());
    EXPECT_EQ(Of(*gDbAdo), changed);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_CKCJB")).toInt(), stockRows);
}

TEST_P(GoodsLibraryTest, AFileThatIsNoCatalogueOrCannotBeCopiedChangesNothing) {
    const Catalogue before = Of(*gDbAdo);
    const QString text = File(QStringLiteral("损坏.mtl"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, only some text that looks nothing like one");
    }
    const QString lacking = File(QStringLiteral("缺表.mtl"));
    // A real database this time, but it gets only the group table, so it opens and then fails for
    // want of the other catalogue tables.
    ASSERT_TRUE(SysDbTest::ProgramFolder::Build(lacking, {}));
    {
        auto file = SysDbTest::ProgramFolder::OpenFile(lacking);
        ASSERT_TRUE(file->ExecuteSql(QStringLiteral("Create Table Pub_CJGroup (ID Long, Code Text(50))")));
    }
    // Goods rows that break the account set's unique code halfway through the copy.
    const QString clashing = File(QStringLiteral("重码.mtl"));
    ASSERT_EQ(GoodsLibrary::ExportCatalogue(*gDbAdo, clashing), QString());
    {
        auto file = SysDbTest::ProgramFolder::OpenFile(clashing);
        // The file itself accepts the double code, so the import meets the clash only while
        // writing to the account set. What it has written by then must be undone, or the snapshot
        // would differ.
        ASSERT_TRUE(file->ExecuteSql(QStringLiteral("Update Pub_CJB Set Code='9787020024759' Where ID=30")));
    }
    for (const QString& path : {text, lacking, clashing, File(QStringLiteral("没有.mtl"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_NE(GoodsLibrary::ImportCatalogue(path, *gDbAdo), QString());
        // Checked after each file and not once at the end, so that the trace names the file that
        // caused a change.
        EXPECT_EQ(Of(*gDbAdo), before);
    }
}

TEST_P(GoodsLibraryTest, AFileOpenedForBrowsingListsItsGoodsWithTheirGroups) {
    const QString path = File(QStringLiteral("浏览.mtl"));
    ASSERT_EQ(GoodsLibrary::ExportCatalogue(*gDbAdo, path), QString());
    {
        auto file = SysDbTest::ProgramFolder::OpenFile(path);
        // With the view gone from the file, the GroupName read below can only work if
        // OpenForBrowsing supplies v_Pub_CJB itself.
        ASSERT_TRUE(file->ExecuteSql(QStringLiteral("Drop View v_Pub_CJB")));
    }
    QString error;
    const auto file = GoodsLibrary::OpenForBrowsing(path, error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->Scalar(QStringLiteral("Select GroupName From v_Pub_CJB Where ID=1")).toString(), QStringLiteral("小说"));
    EXPECT_FALSE(GoodsLibrary::OpenForBrowsing(File(QStringLiteral("没有.mtl")), error));
    EXPECT_FALSE(error.isEmpty());
}

// Crafted libraries: the file's own endless goods view is replaced by the
// program's, its trigger never runs, and a goods "table" that is a view is
// refused; importing from them leaves the account set as it was.
TEST_P(GoodsLibraryTest, ACraftedLibraryIsReadThroughItsTablesOnly) {
    const QString fixtures = TestDb::SourceDir() + QStringLiteral("/tests/core/fixtures/");
    const QString crafted = File(QStringLiteral("crafted.mtl")), viewed = File(QStringLiteral("viewed.mtl"));
    ASSERT_TRUE(QFile::copy(fixtures + QStringLiteral("crafted_library.mtl"), crafted));
    ASSERT_TRUE(QFile::copy(fixtures + QStringLiteral("view_library.mtl"), viewed));
    const Catalogue before = Of(*gDbAdo);
    QString error;
    {
        const auto file = GoodsLibrary::OpenForBrowsing(crafted, error);
        ASSERT_TRUE(file) << error.toStdString();
        // The count also proves that the query ends: reading the file's own view would not come
        // back.
        EXPECT_EQ(file->Scalar(QStringLiteral("Select Count(*) From v_Pub_CJB")).toInt(), 2);
        EXPECT_EQ(file->Scalar(QStringLiteral("Select GroupName From v_Pub_CJB Where ID=2")).toString(), QStringLiteral("文学"));
        // A plain insert into the goods table is what would set off the file's trigger; Trapped
        // staying at 0 shows that it did not run.
        ASSERT_TRUE(file->ExecuteSql(QStringLiteral("Insert Into Pub_CJB (ID, GroupID, Code, Name) Values (3, 1, 'X3', '西游记')")));
        EXPECT_EQ(file->Scalar(QStringLiteral("Select Count(*) From Trapped")).toInt(), 0);
    }
    EXPECT_FALSE(GoodsLibrary::OpenForBrowsing(viewed, error));
    // The name Pub_CJB does exist in this file, but as a view, so it is reported as a missing
    // table. Browsing and importing must refuse it with the same text.
    EXPECT_EQ(error, QStringLiteral("不是商品库文件，缺少表Pub_CJB"));
    EXPECT_EQ(GoodsLibrary::ImportCatalogue(viewed, *gDbAdo), QStringLiteral("不是商品库文件，缺少表Pub_CJB"));
    EXPECT_EQ(Of(*gDbAdo), before);
}

TEST_P(GoodsLibraryTest, AFailedExportLeavesNoNewFile) {
    const QString path = File(QStringLiteral("导出.mtl"));
    // Without SC_BOM the catalogue cannot be read in full. The export has to report this and must
    // not leave a partly filled file at the path.
    Exec(QStringLiteral("Drop Table SC_BOM"));
    EXPECT_NE(GoodsLibrary::ExportCatalogue(*gDbAdo, path), QString());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_P(GoodsLibraryTest, TheCommandsTellHowItWent) {
    // A global that outlives the test, so it is cleared again at the end.
    gDftPathOutput = folder.Bin();
    const QString path = File(QStringLiteral("导出商品库.mtl"));
    EXPECT_EQ(GoodsLibrary::DefaultExportPath(), path);
    // Replies are queued before the command that asks for them: first the path, then OK for the
    // closing message. Export therefore uses questions 0 and 1 and import 2 and 3, which is why
    // the messages are read at 1 and 3.
    prompts.Then(Ui::Reply::Text(path)).ThenButton(Ui::Answer::Ok);
    GoodsLibrary::ProcSaveDBFile(*gDbAdo, 1245);
    EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("保存成功!"));
    prompts.Then(Ui::Reply::Text(path)).ThenButton(Ui::Answer::Ok);
    GoodsLibrary::ProcImpMtlFile(*gDbAdo);
    EXPECT_EQ(prompts.AskedTexts().value(3), QStringLiteral("导入成功，请退出该界面后，再重新开启！"));
    gDftPathOutput.clear();
}

// The template's catalogue tables have the account set's columns, so that a copy loses none.
TEST(GoodsLibraryTemplate, HoldsTheAccountSetsCatalogueColumns) {
    TestDb::FreshDb set{0};
    ASSERT_TRUE(TestDb::LoadData(set.Link(), QStringLiteral("tmpqz")));
    DbLink file;
    file.DataSource = TestFolders::Shipped(QStringLiteral("Data/qzMtl.mtl"));
    ASSERT_TRUE(file.Open());
    // The loop runs over the library's own table list, so a table added to the catalogue is
    // covered here without a change.
    for (const QString& table : GoodsLibrary::CatalogueTables())
        EXPECT_EQ(file.ColumnNames(table), set->ColumnNames(table)) << table.toStdString();
}

OSTREL_ON_EVERY_ENGINE(GoodsLibraryTest);

}  // namespace
