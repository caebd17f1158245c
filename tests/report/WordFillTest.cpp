// Word documents filled from templates on the demo shop, on both engines:
// placeholders, the blocks of the first table with their reserved rows and
// sums, detail lists named by a block's marker, and the demo sales issue read
// back by a standard document reader.
#include "core/AppInfo.h"
#include "platform/office/WordDocument.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"
#include "report/mdlRptWord.h"
#include "support/DemoShop.h"
#include "support/DocxFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using namespace DocxFixture;

const QString kBill = QStringLiteral("XS20261205001");

// Adds a small list table and two layouts to the demo shop, then offers helpers that write a
// template, fill it and read the result back as text, so the tests compare plain strings.
class WordFillTest : public DemoShopFixture {
protected:
    // A fatal failure in the base SetUp ends just that function, hence the check before the
    // databases are used. Owner 7 gets five lines, 1.5 to 7.5 with sum 22.5, owner 8 two with sum
    // 5. Layout 7010 leads to them; 7011 names a table that does not exist.
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Exec("Create Table T_WordLines (ID Long, ObjID Long, CLName Text(50), Amount Double)");
        for (int i = 1; i <= 5; ++i)
            Exec(QStringLiteral("Insert Into T_WordLines Values (%1, 7, '书%1', %2)").arg(i).arg(i * 1.5));
        Exec("Insert Into T_WordLines Values (6, 8, '围城', 2)");
        Exec("Insert Into T_WordLines Values (7, 8, '活着', 3)");
        ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblList (ID, GridType, tblName, Caption, Name, TableView) "
                                       "Values (7010, 7010, 'T_WordLines', '明细', '明细', '')"));
        ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblList (ID, GridType, tblName, Caption, Name, TableView) "
                                       "Values (7011, 7011, 'T_NoSuchTable', '坏明细', '坏明细', '')"));
    }
    // Both databases are globals and would outlive the fixture object, so they are let go here.
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    RecordsetPtr Lines(int objId) {
        return gDbAdo->OpenRecordset(QStringLiteral("Select CLName, Amount From T_WordLines Where ObjID=%1 Order By ID").arg(objId));
    }
    Office::WordDocument Doc(const QString& body) {
        const QString file = dir.filePath("t.docx");
        EXPECT_TRUE(Write(file, body));
        return std::move(*Office::WordDocument::Read(file));
    }
    // The table's first two columns, a row a line.
    static QString Rows(Office::WordDocument& doc) {
        Office::WordTable table = doc.Table(0);
        QStringList rows;
        for (int r = 0; r < table.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.Columns(); ++c) cells << table.CellText(r, c);
            rows << cells.join(u'|');
        }
        return rows.join(u'\n');
    }
    // Fills template → output from the demo sales issue's head.
    QString Fill(const QString& body, RecordsetPtr detail, const QString& headSql = {}) {
        // Template and output are separate files, and the text returned comes from the output read
        // back from disk. An empty string from FillWordDocument means success.
        const QString tpl = dir.filePath("tpl.docx"), out = dir.filePath("out.docx");
        EXPECT_TRUE(Write(tpl, body));
        RecordsetPtr head = gDbAdo->OpenRecordset(
            headSql.isEmpty() ? QStringLiteral("Select ID, Code, Customer, TotalPrice, YUSFK, Remark From JXC_IOCK Where Code='") + kBill + "'"
                              : headSql);
        EXPECT_TRUE(head && !head->IsEOF());
        const QString failed = mdlRpt::FillWordDocument(tpl, out, *head, detail);
        EXPECT_EQ(failed, "");
        auto doc = Office::WordDocument::Read(out);
        return doc ? doc->PlainText() : QString();
    }
    QTemporaryDir dir;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_P(WordFillTest, PlaceholdersTakeTheRecordsValues) {
    // The remark names its own field. If a value put in were searched again, [Remark] would bring
    // itself back without end.
    Exec(QStringLiteral("Update JXC_IOCK Set Remark='见[Remark]和[code]' Where Code='") + kBill + "'");
    // Square brackets take the value, whatever the letter case of the name; braces write an amount
    // in Chinese capitals, 1180.00 as 壹仟壹佰捌拾元整 and 0 as 零元整. Customer is no number, so its braces
    // stay.
    const QString text = Fill(Para("[ID] [code]/[CUSTOMER] [TotalPrice]") + Para("{TotalPrice} {YUSFK} {Customer} [Remark]"), nullptr);
    EXPECT_EQ(text, "[ID] XS20261205001/文三路小学 1180.00\n壹仟壹佰捌拾元整 零元整 {Customer} 见[Remark]和[code]")
        << "the first field is never offered; a value holding placeholders is put in once";
}

TEST_P(WordFillTest, ReservedRowsTakeTheRecordsAndRowsAreInsertedForMore) {
    // Three rows are reserved between the headings and the total. Two records leave one of them
    // blank, five push in two more rows above the total, and none empties the marker row and gives
    // a sum of 0.00.
    const QString reserved = Table({{"序号", "名称", "数量"}, {"[PS]", "CLName", "Amount"}, {"", "", ""}, {"", "", ""},
                                    {"[PTotal]", "", "Sum"}});
    struct Case {
        int objId;
        QString rows;
    } cases[] = {
        {8, "序号|名称|数量\n1|围城|2.00\n2|活着|3.00\n||\n合计：||5.00"},
        {7, "序号|名称|数量\n1|书1|1.50\n2|书2|3.00\n3|书3|4.50\n4|书4|6.00\n5|书5|7.50\n合计：||22.50"},
        {9, "序号|名称|数量\n||\n||\n||\n合计：||0.00"},
    };
    for (const Case& c : cases) {
        Office::WordDocument doc = Doc(reserved);
        RecordsetPtr lines = Lines(c.objId);
        EXPECT_EQ(mdlRpt::PrintWordFillTable(doc, 1, 0, lines), -1);
        EXPECT_EQ(Rows(doc), c.rows) << c.objId;
    }
    // No total row and one record: nothing inserted; no table at all: 0.
    Office::WordDocument one = Doc(Table({{"[PS]", "CLName"}, {"尾", ""}}));
    RecordsetPtr single = gDbAdo->OpenRecordset("Select CLName From T_WordLines Where ID=6");
    EXPECT_EQ(mdlRpt::PrintWordFillTable(one, 1, 0, single), -1);
    EXPECT_EQ(Rows(one), "1|围城\n尾|");
    Office::WordDocument none = Doc(Para("no table"));
    EXPECT_EQ(mdlRpt::PrintWordFillTable(none, 1, 0, single), 0);
}

TEST_P(WordFillTest, TwoBlocksTheSecondFromTheListItsMarkerNames) {
    RecordsetPtr lines = Lines(8);
    // The first block takes the recordset passed in, owner 8's lines. The second is opened through
    // layout 7010 for the head's ID, which the query sets to 7, and so shows owner 7's five lines,
    // numbered from 1 again. The lines of the plain text are cells, read row by row.
    const QString text = Fill(Table({{"[PS]", "CLName", "Amount"}, {"[PTotal]", "", "Sum"}, {"[PS]7010", "CLName", "Amount"},
                                     {"[ps]", "lower case is no marker", ""}}),
                              lines, "Select Code, 7 As ID From JXC_IOCK Where Code='" + kBill + "'");
    EXPECT_EQ(text, "1\n围城\n2.00\n2\n活着\n3.00\n合计：\n\n5.00\n1\n书1\n1.50\n2\n书2\n3.00\n3\n书3\n4.50\n4\n书4\n6.00\n5\n书5\n"
                    "7.50\n[ps]\nlower case is no marker\n");
}

TEST_P(WordFillTest, BadListsAndFieldsAreToldAndThePassGoesOn) {
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // A list that cannot be read, one that does not exist, then a good one:
    // the failed blocks are told and emptied, the good one still filled.
    const QString text = Fill(Table({{"[PS]7011", "CLName"}, {"[PS]7999", "CLName"}, {"[PS]7010", "CLName"}}) +
                                  Table({{"[PS]", "NoSuchField", "Amount"}}),
                              nullptr, "Select Code, 8 As ID From JXC_IOCK Where Code='" + kBill + "'");
    // The four empty lines are the two failed rows, two cells each. The second table keeps its
    // marker and raises no question about NoSuchField, since the first table is the one filled.
    EXPECT_EQ(text, "\n\n\n\n1\n围城\n2\n活着\n[PS]\nNoSuchField\nAmount");
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.AskedTexts()[0], "报表设计错误重点查看 [PS]7011部分设置！");
    EXPECT_TRUE(prompts.AskedTexts()[1].contains("7999")) << prompts.AskedTexts()[1].toStdString();

    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    Office::WordDocument doc = Doc(Table({{"[PS]", "NoSuchField", "Amount"}, {"[PTotal]", "Sum", "Sum"}}));
    RecordsetPtr lines = Lines(8);
    mdlRpt::PrintWordFillTable(doc, 1, 0, lines);
    // Sum under the unknown field keeps its word, while the Amount column beside it is still
    // summed.
    EXPECT_EQ(Rows(doc), "1||2.00\n2||3.00\n合计：|Sum|5.00") << "told once for the column and once for its sum";
    EXPECT_EQ(prompts.AskedTexts().mid(2), QStringList({"字段NoSuchField不存在，请重新设置一下Word模版", "字段NoSuchField不存在，请重新设置一下Word模版"}));
}

TEST_P(WordFillTest, SumsReadLeadingNumbers) {
    RecordsetPtr rs = gDbAdo->OpenRecordset("Select CLName, Amount From T_WordLines Where ObjID=7");
    // Summing reads the recordset to its end, so a caller that wants the records afterwards has to
    // move back first.
    EXPECT_DOUBLE_EQ(mdlRpt::SumRsField(*rs, "Amount"), 22.5);
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_DOUBLE_EQ(mdlRpt::SumRsField(*rs, "CLName"), 0) << "书1 to 书5 have no leading number";
    EXPECT_THROW(mdlRpt::SumRsField(*rs, "Nothing"), MissingColumnError);
}

// The file name is the bill code, an underscore and the template's base name. A code with
// separators or a leading slash must not choose the folder.
TEST_P(WordFillTest, TheOutputStaysInTheExportFolder) {
    const QString folder = dir.filePath("Output");
    for (const QString& code : {QStringLiteral("../../etc/passwd"), QStringLiteral("..\\x"), QStringLiteral("/abs")}) {
        const QFileInfo out(mdlRpt::WordOutputPath(folder, code, "/t/合同.docx"));
        EXPECT_EQ(out.absolutePath(), QDir(folder).absolutePath()) << code.toStdString();
        EXPECT_TRUE(out.fileName().endsWith("_合同.docx"));
    }
    EXPECT_EQ(QFileInfo(mdlRpt::WordOutputPath(folder, "HT001", "/t/合同.docx")).fileName(), "HT001_合同.docx");
}

// The shipped template of the sales issue, filled from the demo bill and its
// lines as the bill window hands them over, chosen and opened as a user does.
TEST_P(WordFillTest, TheDemoSalesIssueReadsBackInADocumentReader) {
    const QString shipped = TestDb::SourceDir() + QStringLiteral("/Report/单据/销售出库单.docx");
    ASSERT_TRUE(QFileInfo::exists(shipped));
    // The output folder is a global, saved here and put back at the end, so that the bill goes
    // into the temporary folder.
    const QString previous = gDftPathOutput;
    gDftPathOutput = dir.filePath("Output");
    RecordsetPtr head = gDbAdo->OpenRecordset("Select * From JXC_IOCK Where Code='" + kBill + "'");
    RecordsetPtr lines = gDbAdo->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='" + kBill + "' Order By OrderNo");
    QStringList opened;
    // Stands in for the desktop while it is in scope: the address is noted and success reported,
    // and no file manager starts. opened is declared before it because the callback holds a
    // reference.
    Os::Shell::OpenerScope opener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    // Answers are used in the order the questions come: first the template's path, then Yes to
    // opening the folder.
    prompts.ThenText(shipped).ThenButton(Ui::Answer::Yes);
    mdlRpt::PrintWord(head.get(), lines, {});
    const QString out = gDftPathOutput + "/" + kBill + "_销售出库单.docx";
    ASSERT_TRUE(QFileInfo::exists(out));
    EXPECT_EQ(prompts.AskedTexts().value(1), "已经成功生成新报表Word文档" + out + ",是否现在打开文档的文件夹？");
    EXPECT_EQ(opened, QStringList{QFileInfo(out).absolutePath()});

    QProcess python;
    // Reads the file with python-docx, a reader independent of WordDocument, and prints the page
    // size, the paragraphs and the first table with | between cells.
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, docx\n"
                                      "d = docx.Document(sys.argv[1])\n"
                                      "s = d.sections[0]\n"
                                      "print('page %.0fx%.0f mm' % (s.page_width.mm, s.page_height.mm))\n"
                                      "print('\\n'.join(p.text for p in d.paragraphs))\n"
                                      "for row in d.tables[0].rows: print('|'.join(c.text for c in row.cells))",
                                      out});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(python.readAllStandardOutput());
    // The figures hang together: 45 x 20.00 = 900.00 and 10 x 30.45 = 304.50 make 1204.50, and
    // less the discount of 24.50 that is 1180.00, the amount also written in capitals.
    for (const char* expected : {"page 210x297 mm", "单据编号：XS20261205001", "客户：文三路小学", "1|9787533258788|小猪唏哩呼噜|45.00|20.00|900.00",
                                 "2|9787020024759|围城|10.00|30.45|304.50", "合计：|||55.00||1204.50", "优惠：24.50 元", "本单合计：1180.00 元",
                                 "合计金额（大写）：壹仟壹佰捌拾元整"})
        EXPECT_TRUE(read.contains(QString::fromUtf8(expected))) << expected << "\n" << read.toStdString();
    // A bracket left over would be a placeholder that found no value.
    EXPECT_FALSE(read.contains('[')) << read.toStdString();
    // An office suite lays the bill out on A4 with the ISBN and the title on
    // one line each (checked where LibreOffice with its word processor is
    // installed; CI has none). A profile of its own keeps another running
    // office from taking the conversion.
    const QString converted = dir.filePath(kBill + "_销售出库单.pdf");
    if (const QString office = QStandardPaths::findExecutable("soffice"); !office.isEmpty()) {
        QProcess convert;
        convert.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("office")).toString(), "--headless",
                               "--convert-to", "pdf", "--outdir", dir.path(), out});
        ASSERT_TRUE(convert.waitForFinished(300000));
    }
    // The PDF itself decides whether to go on, as a suite without its word processor can end
    // without writing one.
    if (QFileInfo::exists(converted)) {
        QProcess text;
        // -layout keeps the text in the lines it has on the page, so a number wrapped in its cell
        // comes out in two pieces and is not found.
        text.start("pdftotext", {"-layout", converted, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString laid = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* whole : {"9787533258788", "小猪唏哩呼噜", "9787020024759"})
            EXPECT_TRUE(laid.contains(QString::fromUtf8(whole))) << whole << " wrapped in:\n" << laid.toStdString();
    }

    // Cancelling the template choice makes nothing.
    QFile::remove(out);
    // The earlier output was removed first, so a file found now could come from this call alone.
    // The empty text is the cancelled choice, and no second answer is queued.
    prompts.ThenText({});
    mdlRpt::PrintWord(head.get(), lines, {});
    EXPECT_FALSE(QFileInfo::exists(out));
    gDftPathOutput = previous;
}

INSTANTIATE_TEST_SUITE_P(Engines, WordFillTest, ::testing::ValuesIn(TestDb::Engines()), TestDb::EngineNamePrinter());

}  // namespace
