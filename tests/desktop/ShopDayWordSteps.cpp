// The day's sale as a Word document: found in 业务查找 and opened, then
// 打印Word from the print button's menu, opened by one click on its arrow,
// with the shipped template the file dialog offers, and the
// document read back by a standard document reader (python-docx) against
// the stored bill: its customer, its lines, their sum and the total in
// Chinese capitals.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ShopDay {
namespace {

using namespace UserHands;

// The document's paragraphs, then its first table's rows with "|" between cells.
QString documentText(const QString& file) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, docx\n"
                                                       "d = docx.Document(sys.argv[1])\n"
                                                       "print('\\n'.join(p.text for p in d.paragraphs))\n"
                                                       "for row in d.tables[0].rows: print('|'.join(c.text for c in row.cells))"),
                  file});
    Require(python.waitForFinished(60000) && python.exitCode() == 0,
            QStringLiteral("python-docx could not read %1 (scripts/setup installs python3-docx): %2")
                .arg(file, QString::fromUtf8(python.readAllStandardError())));
    return QString::fromUtf8(python.readAllStandardOutput());
}

QString fixed(double value) { return QString::number(value, 'f', 2); }

// Needs a sale booked earlier in the day: day.saleCode is the key for the search, the file name
// and every query below. Each Require ends the step at the first thing that does not hold, so
// later lines can rely on the earlier ones.
void saleAsWordDocument(Day& day) {
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to write"));
    QWidget* finder = OpenFromWorkbench(QStringLiteral("业务查找"), QStringLiteral("dlgFindOrder"));
    auto* types = Find<QComboBox>(finder, QStringLiteral("cmbType"));
    const QString sale = Sql::Text(day.saleCode);
    // The sale's own OrderType picks the entry by its item data, not by its caption. findData
    // gives -1 when the list has no such type, which the next check catches before itemText is
    // asked for it.
    const int item = types->findData(gDbAdo->Scalar(QStringLiteral("Select OrderType From JXC_IOCK Where Code=") + sale).toInt());
    Require(item >= 0, QStringLiteral("业务查找 offers no type of the sale %1").arg(day.saleCode));
    Choose(types, types->itemText(item));
    ClickButton(Action(finder, QStringLiteral("FindOrder")));
    auto* list = Find<Flex::FlexGrid>(finder, QStringLiteral("grdPage"));
    const int row = RowOf(*list, QStringLiteral("Code"), day.saleCode);
    Require(row >= 0, QStringLiteral("业务查找 does not list %1").arg(day.saleCode));
    DoubleClickCell(list, row, list->ColIndex(QStringLiteral("Code")));
    QWidget* bill = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("a double-click on the sale"));

    const QString shipped = QDir(gDftPathRpt).filePath(QStringLiteral("单据/销售出库单.docx"));
    const QString out = QDir(gDftPathOutput).filePath(day.saleCode + QStringLiteral("_销售出库单.docx"));
    // A document left by an earlier run would satisfy the size check further down even if nothing
    // were written now, so it goes first.
    QFile::remove(out);
    {
        // The answers are queued before the menu is chosen, because the prompts come up while
        // ChooseButtonMenu is still running. The first prompt gets the template's path, the second
        // the answer No. An unexpected prompt is only noted in the callback and is raised by
        // ThrowNoted once the menu call is back.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenText(shipped).ThenButton(Ui::Answer::No);
        ChooseButtonMenu(bill, QStringLiteral("PrintPreview"), QStringLiteral("打印Word"));
        ThrowNoted();
        // Nothing pending means that both queued answers were used, so the list of asked prompts
        // has a front to look at.
        Require(prompts.Pending() == 0, QStringLiteral("打印Word asked [%1]").arg(prompts.AskedTexts().join(u'|')));
        // The file dialog opens on the shipped template, Word documents first.
        const Ui::Question& asked = prompts.Asked().front();
        // Comparing QFileInfo objects compares the files they refer to, so two spellings of one
        // path still match.
        Require(QFileInfo(asked.defaultText) == QFileInfo(shipped) && asked.filter.startsWith(QStringLiteral("Word 文档(*.docx)")),
                QStringLiteral("打印Word's dialog opens on %1 with %2").arg(asked.defaultText, asked.filter));
        // value(1) yields an empty string if there was no second prompt, so the check fails with
        // its message instead of reading past the list.
        Require(prompts.AskedTexts().value(1).startsWith(QStringLiteral("已经成功生成新报表Word文档")),
                QStringLiteral("打印Word said \"%1\"").arg(prompts.AskedTexts().value(1)));
    }
    // size() is 0 for a missing file as well as for an empty one, so one check covers both.
    Require(QFileInfo(out).size() > 0, QStringLiteral("no document at %1").arg(out));
    const QString text = documentText(out);
    // Written before the comparisons, so that the text read is still in the day's folder when one
    // of them fails. It is an aid only: if the file cannot be opened, the step goes on.
    QFile report(QDir(day.folder).filePath(QStringLiteral("sale-word.txt")));
    if (report.open(QIODevice::WriteOnly)) report.write(text.toUtf8());

    QStringList expected{QStringLiteral("单据编号：") + day.saleCode, QStringLiteral("客户：") + kSchool};
    // OrderNo gives the stored order, which the counter n below follows to number the lines from
    // 1.
    const RecordsetPtr lines = gDbAdo->OpenRecordset(QStringLiteral("Select CLName, Amount, SumP From JXC_IOCKCJB Where BillCode=") +
                                                     sale + QStringLiteral(" Order By OrderNo"));
    Require(lines && lines->RecordCount() > 0, QStringLiteral("the sale has no stored lines"));
    double amount = 0, sum = 0;
    for (int n = 1; !lines->IsEOF(); lines->MoveNext(), ++n) {
        // A line is looked for in two pieces. The second line, of a book A with amount 3, gives
        // "2|" and "|A|3.00|"; the cells that lie between or after them are not compared.
        expected << QString::number(n) + u'|';
        expected << u'|' + lines->Value(QStringLiteral("CLName")).toString() + u'|' +
                        fixed(lines->Value(QStringLiteral("Amount")).toDouble()) + u'|';
        amount += lines->Value(QStringLiteral("Amount")).toDouble();
        sum += lines->Value(QStringLiteral("SumP")).toDouble();
    }
    // Amounts and sums are added up unrounded and formatted once here. Lines of 2 and 1 pieces
    // worth 50 and 34.5 give "合计：|||3.00||84.50".
    expected << QStringLiteral("合计：|||") + fixed(amount) + QStringLiteral("||") + fixed(sum);
    // The capitals are checked against the total stored with the bill's head, not against the sum
    // of the lines worked out above.
    const double total = gDbAdo->Scalar(QStringLiteral("Select TotalPrice From JXC_IOCK Where Code=") + sale).toDouble();
    expected << QStringLiteral("合计金额（大写）：") + mdlString::AmountToChineseCapitals(total);
    for (const QString& part : expected)
        Require(text.contains(part), QStringLiteral("the sale's document lacks \"%1\":\n%2").arg(part, text));
    // Any "[" left in the text counts as an unfilled placeholder, so the names in the sale must
    // not hold one themselves.
    Require(!text.contains(u'['), QStringLiteral("the sale's document keeps a placeholder:\n%1").arg(text));
    CloseWindow(bill);
    CloseWindow(finder);
}

}  // namespace

std::vector<Step> WordSteps() { return {{QStringLiteral("sale-word-document"), saleAsWordDocument}}; }

}  // namespace ShopDay
