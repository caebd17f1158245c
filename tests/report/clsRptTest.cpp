// The template catalogue tree: adding and replacing entries, finding them,
// the page total, and filling from a folder and from RptList on each engine.
#include "report/clsRpt.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an entry that belongs to no tree yet; passing the pointer to Add or AddNew hands over
// ownership.
std::unique_ptr<clsRpt> Entry(const QString& key, const QString& file, int pages = 0, bool folder = false) {
    auto e = std::make_unique<clsRpt>();
    e->Key = key;
    e->FileName = file;
    e->PageNumber = pages;
    e->IsFolder = folder;
    return e;
}

// Lists direct children only, in tree order, so comparing the result checks positions as well as
// names.
QStringList Files(const clsRpt& tree) {
    QStringList out;
    for (const auto& child : tree) out << child->FileName;
    return out;
}

TEST(clsRptTest, AddReplacesTheSameFileOrKeyAndAddNewKeepsAnExistingKey) {
    clsRpt root;
    root.Add(Entry("a", "出库单.tab"));
    root.Add(Entry("b", "入库单.tab"));
    // Key c is new but its file name matches entry a, so a goes and the newcomer lands at the end,
    // behind b.
    root.Add(Entry("c", "出库单.tab"));
    EXPECT_EQ(Files(root), (QStringList{"入库单.tab", "出库单.tab"})) << "the same file name replaces, whatever the key";
    root.Add(Entry("B", "调拨单.tab"));
    EXPECT_EQ(Files(root), (QStringList{"出库单.tab", "调拨单.tab"})) << "keys differing in case are one key";
    EXPECT_EQ(root.Item(QString("b")).FileName, "调拨单.tab");
    // Numeric positions count from 1: with two children, Item(3) is already out of range.
    EXPECT_EQ(root.Item(1).Parent, &root);
    EXPECT_THROW(root.Item(3), std::out_of_range);
    EXPECT_THROW(root.Remove(QString("x")), std::out_of_range);
    // AddNew: at the end, after the first, and never over a key there.
    ASSERT_TRUE(root.AddNew(Entry("n1", "一.tab"), 0, 0));
    ASSERT_TRUE(root.AddNew(Entry("n2", "二.tab"), 9, 1));
    EXPECT_EQ(Files(root), (QStringList{"出库单.tab", "二.tab", "调拨单.tab", "一.tab"}));
    // The tree holds c, not cK, so the refusal shows that the key is checked as passed in, before
    // the K is added.
    EXPECT_EQ(root.AddNew(Entry("c", "三.tab"), 0, 0), nullptr);
    EXPECT_EQ(root.Item(QString("n1K")).FileName, "一.tab") << "AddNew keys the entry with a K";
}

TEST(clsRptTest, FindItemGoesDownTheFoldersAndTheChildSearchesDoNot) {
    clsRpt root;
    clsRpt& bills = root.Add(Entry("1K", "单据", 0, true));
    clsRpt& sales = bills.Add(Entry("2K", "销售", 0, true));
    sales.Add(Entry("3K", "出库单.tab", 5));
    root.Add(Entry("4K", "标签.tab", 3));
    root.Add(Entry("5K", "清单.tab", 4));
    ASSERT_TRUE(root.FindItem("3K"));
    EXPECT_EQ(root.FindItem("3K")->GetFileName(), "/单据/销售/出库单.tab");
    EXPECT_EQ(root.FindItem("3k"), nullptr) << "the key's letter case counts here";
    // 出库单.tab lies two folders below root, so searches limited to direct children miss it, while
    // FindItem above reaches it.
    EXPECT_FALSE(root.IsExist("出库单.tab"));
    EXPECT_EQ(root.GetRptByFileName("出库单.tab"), nullptr);
    EXPECT_TRUE(root.IsExistEx("4K"));
    int total = 0;
    root.GetTotalPageNumberEx(total);
    // 5 pages from two folders down plus 3 and 4 at the top; the folders themselves carry 0.
    EXPECT_EQ(total, 12);
    root.RemoveByFileName("出库单.tab");
    EXPECT_EQ(sales.Count(), 0) << "a folder met before is searched";
}

TEST(clsRptTest, AFolderGivesEveryTemplateAndSubfolderItsOwnKey) {
    QTemporaryDir dir;
    for (const char* file : {"a.tab", "b.tab", "c.txt", "sub/d.tab", "sub/deeper/e.tab"}) {
        const QString path = dir.filePath(QString::fromUtf8(file));
        // QFile does not create missing directories, so without this the files under sub could not
        // be opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    clsRpt root;
    root.Init(dir.path());
    QStringList files = Files(root);
    // Sorted because the order of a directory listing is not what is tested here.
    files.sort();
    EXPECT_EQ(files, (QStringList{"a.tab", "b.tab", "sub"}));
    clsRpt* sub = root.GetRptByFileName("sub");
    ASSERT_TRUE(sub && sub->IsFolder);
    EXPECT_EQ(Files(*sub).size(), 2);
    clsRpt* deeper = sub->GetRptByFileName("deeper");
    ASSERT_TRUE(deeper);
    // The path starts at the scanned folder's children; the temporary directory's own path is not
    // part of it.
    EXPECT_EQ(deeper->Item(1).GetFileName(), "/sub/deeper/e.tab");
}

class clsRptTableTest : public testing::TestWithParam<int> {};

TEST_P(clsRptTableTest, RptListRowsBecomeATreeByTheirParents) {
    TestDb::FreshDb db{GetParam()};
    ASSERT_TRUE(db->ExecuteSql("Create Table RptList (ID Long, ParentID Long, FileName Text(100), RptType Long, OrderNo Double)"));
    // Row 5 hangs under row 2, itself a template and not a top row, so the tree must nest below
    // that too.
    for (const char* row : {"(1, 0, '单据', 0, 1)", "(2, 1, '出库单.tab', 7, 2.5)", "(3, 1, '入库单.tab', 7, 3.5)",
                            "(4, 0, '标签.tab', 8, 2)", "(5, 2, '明细.tab', 9, 1)"})
        ASSERT_TRUE(db->ExecuteSql(QString("Insert Into RptList Values ") + QString::fromUtf8(row)));
    RecordsetPtr top = db->OpenRecordset("Select * From RptList Where ParentID=0 Order By OrderNo");
    ASSERT_TRUE(top);
    clsRpt root;
    // The recordset holds only rows 1 and 4; the deeper rows have to be read through the link.
    root.InitEx(db.Link(), *top);
    EXPECT_EQ(Files(root), (QStringList{"单据", "标签.tab"}));
    clsRpt& bills = root.Item(QString("1K"));
    EXPECT_TRUE(bills.IsFolder);
    // Both halves are needed: rounding half up would give 3 and 4, cutting off 2 and 3.
    EXPECT_EQ(bills.Item(1).OrderNo, 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(bills.Item(2).OrderNo, 4) << "3.5 rounds to the even 4";
    EXPECT_EQ(bills.Item(1).RptType, 7);
    ASSERT_TRUE(root.FindItem("5K"));
    EXPECT_EQ(root.FindItem("5K")->GetFileName(), "/单据/出库单.tab/明细.tab") << "three levels down";
}

// TEST_P bodies run only for instantiated parameters; the engine number supplied here reaches
// FreshDb through GetParam.
OSTREL_ON_EVERY_ENGINE(clsRptTableTest);

}  // namespace
