// Dates in an imported workbook: a cell a spreadsheet shows as a date comes
// in as that date, and a cell its field cannot hold is named by its row.
#include "dataimport/ImportRun.h"
#include "dataimport/SourceReader.h"
#include "ImportFixture.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>

using DataImport::ProcInsDataEx;
using Ui::Answer;

namespace {

class WorkbookDatesTest : public ImportFixture {
protected:
    // The contacts as a spreadsheet program writes them: openpyxl stores each
    // birthday as a day number with a date format, as office suites do. The
    // names are new to the demo shop.
    QString MakeContacts() {
        const QString path = dir.filePath("contacts.xlsx");
        const char* script = R"(
import sys, datetime, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "联系人"
sheet.append(["Name", "Phone", "Birthday"])
sheet.append(["钱晓燕", "13900000001", datetime.date(1990, 5, 17)])
sheet.append(["孙立群", "13900000002", datetime.datetime(1985, 11, 3, 0, 0)])
sheet.append(["周国平", "13900000003", "不详"])
for cell in sheet["C"][1:3]:
    cell.number_format = "yyyy/m/d"
book.save(sys.argv[1])
)";
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return path;
    }
    // The sheet's rows in the source grid, as the import window lays them out.
    void SourceFrom(const QString& path) {
        QString why;
        auto reader = DataImport::OpenSource(DataImport::SourceKind::Workbook, path, &why);
        ASSERT_TRUE(reader) << why.toStdString();
        const auto rows = reader->Rows(reader->Tables().value(0), &why);
        ASSERT_TRUE(rows) << why.toStdString();
        ASSERT_EQ(rows->size(), 4u);
        Source(rows->front(), QList<QStringList>(rows->begin() + 1, rows->end()));
    }
    QTemporaryDir dir;
};

TEST_P(WorkbookDatesTest, ABirthdayComesInAsADateAndAnUnreadableOneIsNamedByItsRow) {
    SourceFrom(MakeContacts());
    EXPECT_EQ(source.TextMatrix(2, 3), "1990-05-17") << "the day number is read as the date it shows";
    DataImport::ImportRun run = Run(QStringLiteral("Pub_CustomerEx"));
    prompts.ThenButton(Answer::No);
    EXPECT_FALSE(ProcInsDataEx(run));
    const QString listed = prompts.AskedTexts().first();
    EXPECT_TRUE(listed.contains(QStringLiteral("行号：4，[Birthday]不是日期"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("行号：2"))) << listed.toStdString();
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerEx Where Name='钱晓燕'"), 0) << "nothing is written unasked";

    // Taking the rest stores the two readable birthdays as dates.
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(Value("Select Birthday From Pub_CustomerEx Where Name='钱晓燕'").toDate(), QDate(1990, 5, 17));
    EXPECT_EQ(Value("Select Birthday From Pub_CustomerEx Where Name='孙立群'").toDate(), QDate(1985, 11, 3));
    EXPECT_EQ(Count("Select Count(*) From Pub_CustomerEx Where Name='周国平'"), 0);
}

OSTREL_ON_EVERY_ENGINE(WorkbookDatesTest);

}  // namespace
