// A list's tables between the open account set and a database file: the
// export of the list window's tables, and the import back, appended under
// new ids or replacing the set's own, each in one transaction.
#include "core/AppInfo.h"
#include "grid/dlgExport.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/DemoShop.h"
#include "support/TestModals.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Table names split by "|", as the list window gives them for its tabs. Pub_Customer appears twice
// and JXC_IOCK holds bills, so an import has to take the first once and leave the second out.
const QString kList = QStringLiteral("JXC_IOCK|Pub_Customer|Pub_CustomerFJ|Pub_CustomerPhoto|Pub_Customer");
// The customers' contacts, pointing to them by PID.
const QString kChild = QStringLiteral("Pub_CustomerEx");

// A window of the list's name answering for its tables as the list window does.
class FakeList : public QWidget {
    Q_OBJECT
public:
    // The export is handed a plain QWidget, so the answers below are Q_INVOKABLE and can be called
    // by name through the meta-object. That needs Q_OBJECT, and with the class in a .cpp file, the
    // .moc include at the end.
    FakeList() { setObjectName(QStringLiteral("dlgCustomer")); }
    Q_INVOKABLE QString GetTableGroup() const { return QStringLiteral("Pub_CusGroup"); }
    Q_INVOKABLE QString GetTableName() const { return QStringLiteral("Pub_Customer"); }
    Q_INVOKABLE QString GetTablePropList() const { return kList; }
    Q_INVOKABLE QString GetTableChild() const { return kChild; }
};

QStringList Rows(DbLink& db, const QString& sql) {
    QStringList out;
    const RecordsetPtr rs = db.OpenRecordset(sql);
    // A query that fails gives a line with the error text, so it cannot pass for a table without
    // rows. Null fields turn into empty text: a contact without a phone ends in "|".
    if (!rs) return {"failed: " + db.LastErrorText()};
    for (; !rs->IsEOF(); rs->MoveNext()) {
        QStringList cells;
        for (int f = 0; f < rs->FieldCount(); ++f) cells << rs->Value(f).toString();
        out << cells.join(u'|');
    }
    return out;
}

// These queries sort by ID, so the rows of two databases can be compared as plain lists, ids
// included.
const QString kCustomers = QStringLiteral("Select ID, GroupID, Code, Name, MobileTel From Pub_Customer Order By ID");
const QString kGroups = QStringLiteral("Select ID, ParentID, Code, Name From Pub_CusGroup Order By ID");
const QString kPictures = QStringLiteral("Select ID, ObjID, FileName From Pub_CustomerFJ Order By ID");
const QString kContacts = QStringLiteral("Select ID, PID, OrderNo, Name, MobileTel From Pub_CustomerEx Order By ID");

class CopyTableTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        // The blank account set the export copies, in a program folder of the test's own.
        ASSERT_TRUE(QDir().mkpath(bin.filePath("Data")));
        ASSERT_TRUE(QFile::copy(TestFolders::Shipped("Data/tmpqz.sys"), bin.filePath("Data/tmpqz.sys")));
        App::SetPath(bin.path());
        // The output folder is a global that outlasts the test, so it is kept here and put back in
        // TearDown.
        savedOutput = gDftPathOutput;
        gDftPathOutput = bin.filePath("out");
        QDir().mkpath(gDftPathOutput);
    }
    void TearDown() override {
        App::SetPath({});
        gDftPathOutput = savedOutput;
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The file the user picks in the open dialog, then the import of the
    // list's tabs and contacts, as the list window asks it.
    bool Import(const QString& group, const QString& file, std::initializer_list<Ui::Answer> answers) {
        // Replies are used in the order queued: the file name first, then the buttons. Appending
        // needs one Ok for the closing message; replacing needs one more before it, for the
        // warning that the set's data will be deleted.
        prompts.ThenText(file);
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        return mdlIO::ProcImportTable(group, "Pub_Customer", kList + u'|' + kChild);
    }
    // A database file of the blank set with two customers, a picture of the
    // second and two contacts of the first.
    QString SourceFile() {
        // Uses engine 0 whatever engine the test runs on, as the import reads from a database
        // file. The member keeps that database alive and its link open, so tests can alter the
        // file before an import and look at it afterwards.
        source = std::make_unique<TestDb::FreshDb>(0, TestDb::BlankSetData());
        DbLink& db = source->Link();
        EXPECT_TRUE(db.ExecuteSql("Delete From Pub_Customer"));
        EXPECT_TRUE(db.ExecuteSql("Insert Into Pub_Customer (ID, GroupID, Code, Name) Values (1, 1, 'S1', '甲书店')"));
        EXPECT_TRUE(db.ExecuteSql("Insert Into Pub_Customer (ID, GroupID, Code, Name) Values (2, 1, 'S2', '乙书店')"));
        EXPECT_TRUE(db.ExecuteSql("Insert Into Pub_CustomerFJ (ID, ObjID, FileName) Values (1, 2, 'b.jpg')"));
        EXPECT_TRUE(db.ExecuteSql("Delete From Pub_CustomerEx"));
        EXPECT_TRUE(db.ExecuteSql("Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name) Values (1, 1, 1, '王')"));
        EXPECT_TRUE(db.ExecuteSql("Insert Into Pub_CustomerEx (ID, PID, OrderNo, Name) Values (2, 1, 2, '陈')"));
        return db.DataSource;
    }
    int Count(const QString& sql) { return gDbAdo->Scalar(sql).toInt(); }
    int Max(const QString& table) { return gDbAdo->Scalar("Select Max(ID) From " + table).toInt(); }

    QTemporaryDir bin;
    QString savedOutput;
    std::unique_ptr<TestDb::FreshDb> source;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

}  // namespace

TEST_P(CopyTableTest, AppendingTwiceGivesNewIdsThePicturesAndContactsFollowAndTheFileStays) {
    const QString file = SourceFile();
    const int customers = Max("Pub_Customer"), pictures = Max("Pub_CustomerFJ"), contacts = Max("Pub_CustomerEx");
    // The set needs contacts of its own; otherwise the new ids would start at 1 like those in the
    // file, and a missing renumbering would go unseen.
    ASSERT_GT(contacts, 0);
    const int bills = Count("Select Count(*) From JXC_IOCK");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Import({}, file, {Ui::Answer::Ok}));
        // Two customers, one picture and two contacts make 5. Reading Pub_Customer once for each
        // time it is listed would give 7.
        EXPECT_EQ(prompts.Asked().back().text, "导入完成，共导入 5 行。");
        // Each round adds two customers: if the highest id was 40, the first round gives 41 and
        // 42, the second 43 and 44. The picture belongs to the file's customer 2 and must point to
        // first + 1; both contacts belong to customer 1 and must point to first.
        const int first = customers + 2 * round + 1;
        EXPECT_EQ(Rows(*gDbAdo, "Select ID, Name From Pub_Customer Where ID>=" + QString::number(first) + " Order By ID"),
                  QStringList({QString::number(first) + "|甲书店", QString::number(first + 1) + "|乙书店"}));
        EXPECT_EQ(Rows(*gDbAdo, "Select ID, ObjID From Pub_CustomerFJ Where ID>" + QString::number(pictures + round)),
                  QStringList{QString::number(pictures + round + 1) + "|" + QString::number(first + 1)});
        const int contact = contacts + 2 * round + 1;
        EXPECT_EQ(Rows(*gDbAdo, "Select ID, PID, Name From Pub_CustomerEx Where ID>=" + QString::number(contact) +
                                    " Order By ID"),
                  QStringList({QString("%1|%2|王").arg(contact).arg(first), QString("%1|%2|陈").arg(contact + 1).arg(first)}));
    }
    // The file keeps its ids; bills on a tab are not the list's rows.
    EXPECT_EQ(Rows(source->Link(), "Select ID From Pub_Customer Order By ID"), QStringList({"1", "2"}));
    EXPECT_EQ(Rows(source->Link(), "Select ID, ObjID From Pub_CustomerFJ"), QStringList{"1|2"});
    EXPECT_EQ(Rows(source->Link(), "Select ID, PID From Pub_CustomerEx Order By ID"), QStringList({"1|1", "2|1"}));
    EXPECT_EQ(Count("Select Count(*) From JXC_IOCK"), bills);
}

TEST_P(CopyTableTest, ReplacingAsksFirstAndLeavesATableTheFileLacks) {
    const QString file = SourceFile();
    // With the table gone from the file, the set's own photo rows must survive a replacement. The
    // row inserted below makes sure there is at least one to lose.
    ASSERT_TRUE(source->Link().ExecuteSql("Drop Table Pub_CustomerPhoto"));
    const QStringList customers = Rows(*gDbAdo, kCustomers), groups = Rows(*gDbAdo, kGroups);
    Exec("Insert Into Pub_CustomerPhoto (ID, ObjID) Values (900, 1)");
    const int photos = Count("Select Count(*) From Pub_CustomerPhoto");
    // Cancel at the warning must return false before anything is deleted, which the unchanged
    // customers and groups confirm.
    EXPECT_FALSE(Import("Pub_CusGroup", file, {Ui::Answer::Cancel}));
    EXPECT_EQ(prompts.Asked().back().text,
              "此次导入操作将删除现有的左边分组信息和主表信息,操作是不可逆的，建议先备份数据库之后再执行此操作,单击确定开始导入！");
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), customers);
    EXPECT_EQ(Rows(*gDbAdo, kGroups), groups);

    ASSERT_TRUE(Import("Pub_CusGroup", file, {Ui::Answer::Ok, Ui::Answer::Ok}));
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), Rows(source->Link(), kCustomers));
    EXPECT_EQ(Rows(*gDbAdo, kGroups), Rows(source->Link(), kGroups));
    // Replacing keeps the ids of the file, unlike appending, so the picture still has id 1 and
    // points to customer 2.
    EXPECT_EQ(Rows(*gDbAdo, kPictures), QStringList{"1|2|b.jpg"});
    EXPECT_EQ(Rows(*gDbAdo, kContacts), QStringList({"1|1|1|王|", "2|1|2|陈|"}));
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerPhoto"), photos);
}

TEST_P(CopyTableTest, AFailedImportLeavesTheSetAsItWasAndSaysSo) {
    const QString file = SourceFile();
    // A row the set refuses: its code is taken and the set keeps codes unique.
    const QString taken = gDbAdo->Scalar("Select Code From Pub_Customer Where ID=" + QString::number(Max("Pub_Customer"))).toString();
    // Customer 1 of the file is still acceptable and customer 2 is not, so a row that went in
    // before the failure has to be rolled back too.
    ASSERT_TRUE(source->Link().ExecuteSql("Update Pub_Customer Set Code='" + taken + "' Where ID=2"));
    Exec("Create Unique Index ux_customer_code On Pub_Customer (Code)");
    const QStringList customers = Rows(*gDbAdo, kCustomers), pictures = Rows(*gDbAdo, kPictures),
                      contacts = Rows(*gDbAdo, kContacts);
    EXPECT_FALSE(Import({}, file, {Ui::Answer::Ok}));
    EXPECT_TRUE(prompts.Asked().back().text.startsWith("导入失败，帐套中的数据没有改变：Pub_Customer："));
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), customers);
    EXPECT_EQ(Rows(*gDbAdo, kPictures), pictures);
    EXPECT_EQ(Rows(*gDbAdo, kContacts), contacts);
    // Replacing fails the same way, after the groups were already replaced.
    const QStringList groups = Rows(*gDbAdo, kGroups);
    // Changes a group name in the file, so that groups left behind by the failed replacement would
    // differ from the set's own.
    ASSERT_TRUE(source->Link().ExecuteSql("Update Pub_CusGroup Set Name='改' Where ID=1"));
    // Replacing clears the set's customers, so the code taken above would no longer clash. Giving
    // both customers of the file the code S1 makes the unique index refuse the second one.
    ASSERT_TRUE(source->Link().ExecuteSql("Update Pub_Customer Set Code='S1' Where ID=2"));
    EXPECT_FALSE(Import("Pub_CusGroup", file, {Ui::Answer::Ok, Ui::Answer::Ok}));
    EXPECT_EQ(Rows(*gDbAdo, kGroups), groups);
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), customers);
    EXPECT_EQ(Rows(*gDbAdo, kContacts), contacts);
}

TEST_P(CopyTableTest, AFileWithoutTheListsTableIsRefused) {
    QFile text(bin.filePath("名单.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    TestDb::FreshDb empty(0);
    const QStringList customers = Rows(*gDbAdo, kCustomers);
    // One file is no database at all, the other is a real one created without the blank set's
    // tables; both must get the same message.
    for (const QString& file : {text.fileName(), empty->DataSource}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(Import({}, file, {Ui::Answer::Ok}));
        EXPECT_EQ(prompts.Asked().back().text, "不是有效的数据库文件，无法导入！");
    }
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), customers);
    // Closing the open dialog is no error: the import returns false, and no button is queued
    // because no message should follow.
    prompts.Then(Ui::Reply::Cancel());
    EXPECT_FALSE(mdlIO::ProcImportTable({}, "Pub_Customer", kList));
}

TEST_P(CopyTableTest, TheDemoCustomersExportedIntoANewSetComeBackEqual) {
    FakeList list;
    Flex::FlexGrid grid;
    TestModals modals;
    // The handler is registered before ProcExport because the dialog is modal. The typed name
    // "客户资料.2024" becomes "客户资料.sys": what follows the dot gives way to the suffix of the chosen
    // type.
    modals.On<dlgExport>([](dlgExport& d) {
        d.lstType->setCurrentRow(1);
        d.txtFileName->setText("客户资料.2024");
        d.cmdOk->click();
    });
    prompts.ThenButton(Ui::Answer::No);
    ASSERT_TRUE(mdlIO::ProcExport(&list, grid, "客户资料"));
    EXPECT_EQ(prompts.Asked().back().text, "已成功导出,是否打开相应的目录? 单击是打开相应的文件夹目录！");
    const QString file = QDir(gDftPathOutput).filePath("客户资料.sys");
    ASSERT_TRUE(QFile::exists(file));

    // Read while gDbAdo is still the demo shop; after the switch below the same queries go to the
    // blank set. The size checks keep the comparison from passing on empty tables.
    const QStringList customers = Rows(*gDbAdo, kCustomers), groups = Rows(*gDbAdo, kGroups),
                      pictures = Rows(*gDbAdo, kPictures), contacts = Rows(*gDbAdo, kContacts);
    ASSERT_GT(customers.size(), 10);
    ASSERT_FALSE(pictures.isEmpty());
    ASSERT_FALSE(contacts.isEmpty());
    TestDb::FreshDb blank(GetParam(), TestDb::BlankSetData());
    gDbAdo = blank.Connect();
    ASSERT_TRUE(Import("Pub_CusGroup", file, {Ui::Answer::Ok, Ui::Answer::Ok}));
    EXPECT_EQ(Rows(*gDbAdo, kCustomers), customers);
    EXPECT_EQ(Rows(*gDbAdo, kGroups), groups);
    EXPECT_EQ(Rows(*gDbAdo, kPictures), pictures);
    EXPECT_EQ(Rows(*gDbAdo, kContacts), contacts);
    // The blank database is a local and goes away at the end of this body, before TearDown runs,
    // so the link to it has to be dropped here.
    gDbAdo.reset();
}

// The engine name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Engines, CopyTableTest, testing::ValuesIn(TestDb::Engines()),
                         [](const auto& info) { return TestDb::EngineName(info.param).toStdString(); });

#include "CopyTableTest.moc"
