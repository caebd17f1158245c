// The document model on files a word processor writes: placeholders split
// over runs, replacements that hold their own placeholder, table rows grown
// below a row, and everything else of the package kept.
#include "platform/office/WordDocument.h"
#include "platform/office/ZipPackage.h"
#include "support/DocxFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace DocxFixture;

// Each test writes a small document from the fixture's parts, changes the model, and looks at it
// directly or after a round trip through a second file.
class WordDocumentTest : public testing::Test {
protected:
    Office::WordDocument Open(const QString& body) {
        const QString file = dir.filePath("t.docx");
        EXPECT_TRUE(Write(file, body));
        QString why;
        auto doc = Office::WordDocument::Read(file, &why);
        EXPECT_TRUE(doc) << why.toStdString();
        return std::move(*doc);
    }
    // Writes to another file than the one read, so what is checked comes from the model's own
    // output and not from the source.
    Office::WordDocument Reopened(const Office::WordDocument& doc) {
        const QString file = dir.filePath("out.docx");
        QString why;
        EXPECT_TRUE(doc.Write(file, &why)) << why.toStdString();
        auto back = Office::WordDocument::Read(file, &why);
        EXPECT_TRUE(back) << why.toStdString();
        return std::move(*back);
    }
    QTemporaryDir dir;
};

TEST_F(WordDocumentTest, ReplacesPlaceholdersSplitOverRunsWithoutRegardToCase) {
    Office::WordDocument doc = Open(Runs({"客户：[Cus", "*tomer]，", "编号 [code][CODE]"}) + Para("[Customer]"));
    // One hit is split over two runs, the other stands in the second paragraph. The count is of
    // replacements, not of paragraphs.
    EXPECT_EQ(doc.Replace("[customer]", "育才中学"), 2);
    EXPECT_EQ(doc.Replace("[Code]", "XS-1"), 2);
    EXPECT_EQ(doc.Replace("[Missing]", "x"), 0);
    EXPECT_EQ(Reopened(doc).PlainText(), "客户：育才中学，编号 XS-1XS-1\n育才中学");
}

TEST_F(WordDocumentTest, AReplacementHoldingItsPlaceholderIsReplacedOnce) {
    Office::WordDocument doc = Open(Para("[Code] and [Code]"));
    // The search has to go on behind the inserted text. Starting again from the beginning would
    // find the same placeholder without end.
    EXPECT_EQ(doc.Replace("[Code]", "[Code]!"), 2);
    EXPECT_EQ(doc.PlainText(), "[Code]! and [Code]!");
}

TEST_F(WordDocumentTest, TablesReadWriteAndGrowBelowARow) {
    Office::WordDocument doc = Open(Para("head") + Table({{"序号", "名称"}, {"[PS]", "CLName"}, {"[PTotal]", "Sum"}}));
    ASSERT_EQ(doc.TableCount(), 1);
    Office::WordTable table = doc.Table(0);
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Columns(), 2);
    EXPECT_EQ(table.CellText(1, 0), "[PS]");
    EXPECT_EQ(table.CellText(9, 9), "") << "outside the table";
    // Both new rows go directly below row 1, which moves the [PTotal] row from 2 to 4. The table
    // writes through to doc, so saving doc includes them.
    table.InsertRowBelow(1);
    table.InsertRowBelow(1);
    table.SetCellText(1, 1, "围城");
    table.SetCellText(2, 1, "活着");
    // A cell outside the table is ignored and must not add rows: the count below is 3 + 2 = 5.
    table.SetCellText(9, 9, "nowhere");
    Office::WordDocument back = Reopened(doc);
    Office::WordTable read = back.Table(0);
    ASSERT_EQ(read.Rows(), 5);
    EXPECT_EQ(read.CellText(1, 1), "围城");
    EXPECT_EQ(read.CellText(2, 1), "活着");
    EXPECT_EQ(read.CellText(3, 0), "") << "a new row starts empty";
    EXPECT_EQ(read.CellText(4, 0), "[PTotal]");
}

TEST_F(WordDocumentTest, ThePackagesOtherPartsAreKeptAndBrokenFilesRefused) {
    const QString file = dir.filePath("styled.docx");
    ASSERT_TRUE(Write(file, Para("x")));
    Office::ZipPackage in(file);
    ASSERT_EQ(in.Names().size(), 3);
    QString why;
    auto doc = Office::WordDocument::Read(file, &why);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->Write(dir.filePath("copy.docx")));
    Office::ZipPackage out(dir.filePath("copy.docx"));
    // The lists are compared whole, so names and their order must both survive, and the part next
    // checked must match byte for byte.
    EXPECT_EQ(out.Names(), in.Names());
    EXPECT_EQ(out.Part("_rels/.rels").bytes, in.Part("_rels/.rels").bytes);

    EXPECT_FALSE(Office::WordDocument::Read(dir.filePath("none.docx"), &why));
    EXPECT_FALSE(why.isEmpty());
    // A readable zip that holds no document part must be refused too, not opened as an empty
    // document.
    ASSERT_TRUE(Office::WriteZip(dir.filePath("empty.docx"), {{"a.txt", "x"}}));
    EXPECT_FALSE(Office::WordDocument::Read(dir.filePath("empty.docx"), &why));
}

}  // namespace
