// The import window as a shop uses it: a workbook of new customers read
// from 客户资料's 导入 with its columns matched to the list's fields, and a
// supplier's delivery note (a .csv file) taken as the lines of a purchase
// receipt with their quantities, prices and amounts.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace ShopDay {

using namespace UserHands;

namespace {

// Lists the column keys in grid order, starting after the fixed columns, so a step can compare the
// whole mapping at once. A column matched to no field stays in the list as an empty string, which
// keeps the later positions right.
QStringList columnKeys(const Flex::FlexGrid& grid) {
    QStringList keys;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) keys << grid.ColKey(c);
    return keys;
}

// Reads a cell as exact Money, dropping thousands commas and outer blanks first, so "1,200" counts
// as 1200. A cell that is no number fails the step instead of passing as zero.
Money figure(const Flex::FlexGrid& grid, int row, const QString& key) {
    const auto value = Money::FromText(grid.TextMatrix(row, grid.ColIndex(key)).remove(u',').trimmed());
    Require(value.has_value(), QStringLiteral("%1 of row %2 shows no figure").arg(key).arg(row));
    return *value;
}

// Writes a workbook of 20 customers, loads it through the list's import window, checks the matched
// columns before importing, then looks the records up in the database. The checks further down
// depend on the codes, names and phones generated here, so change both together.
void customersWorkbook(Day& day) {
    const QString path = QDir(day.folder).filePath(QStringLiteral("新客户.xlsx"));
    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet(QStringLiteral("新客户"));
    // The last header, 说明, gets no cells below it and is the one column expected to stay
    // unmatched.
    const QStringList header = {QStringLiteral("客户编号"), QStringLiteral("客户名称"), QStringLiteral("电话"),
                                QStringLiteral("地区"), QStringLiteral("说明")};
    for (int c = 0; c < header.size(); ++c) sheet.At(0, c).value = header[c];
    for (int r = 1; r <= 20; ++r) {
        // The number is padded to three digits: 7 gives K007 and 20 gives K020. All twenty codes
        // therefore begin with K0, which the count query below relies on.
        sheet.At(r, 0).value = QStringLiteral("K%1").arg(r, 3, 10, QLatin1Char('0'));
        sheet.At(r, 1).value = QStringLiteral("新客户%1书店").arg(r);
        // Four padded digits follow the prefix, so customer 7 gets 0571-88000007, the value looked
        // up after the import.
        sheet.At(r, 2).value = QStringLiteral("0571-8800%1").arg(r, 4, 10, QLatin1Char('0'));
        sheet.At(r, 3).value = r % 2 ? QStringLiteral("西湖区") : QStringLiteral("拱墅区");
    }
    Require(Office::WriteXlsx(path, book), QStringLiteral("the workbook of new customers was not written"));

    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    ClickButton(Action(Find(list, QStringLiteral("tbrTop1")), QStringLiteral("Import")));
    // The window deletes itself when it closes.
    const QPointer<QWidget> imp = AwaitWindow(QStringLiteral("dlgImpData"), QStringLiteral("导入"));
    AwaitShown(imp);
    Require(imp->windowTitle().startsWith(QStringLiteral("导入记录[")),
            QStringLiteral("the import window is captioned \"%1\"").arg(imp->windowTitle()));
    LoadIntoImport(imp, QStringLiteral("optDbType0"), path);
    auto* grid = Find<Flex::FlexGrid>(imp, QStringLiteral("grdTbl"));
    Require(grid->Rows() == 22, QStringLiteral("the import grid shows %1 rows, not the header, the mapping row and 20 customers")
                                    .arg(grid->Rows()));
    Require(TextOf(Find(imp, QStringLiteral("cmbSheet"))) == QStringLiteral("新客户"),
            QStringLiteral("the sheet box shows \"%1\"").arg(TextOf(Find(imp, QStringLiteral("cmbSheet")))));
    const QStringList keys = columnKeys(*grid);
    // The order follows the workbook's header. The closing empty string stands for 说明, so a match
    // found for that column would fail here too.
    Require(keys == QStringList({QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Phone"),
                                 QStringLiteral("Area"), QString()}),
            QStringLiteral("the columns were matched to [%1]").arg(keys.join(u'|')));
    // Customers begin at grid row 2, below the header and mapping rows, so customer 20 is in row
    // 21. Grid columns are one ahead of the sheet's: the code is in column 1 and the name in
    // column 2.
    Require(grid->TextMatrix(2, 2) == QStringLiteral("新客户1书店") && grid->TextMatrix(21, 1) == QStringLiteral("K020"),
            QStringLiteral("the grid does not show the workbook's customers"));
    Require(Action(imp, QStringLiteral("Import"))->isEnabled(), QStringLiteral("导入 stays disabled over a read workbook"));
    Picture(QDir(day.folder).filePath(QStringLiteral("import-customers.png")));
    {
        // The answer is queued before the click because the message comes up while the click is
        // still being handled; the texts asked are read straight afterwards, with no further wait.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(imp, QStringLiteral("Import")));
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已成功导入20记录！")},
                QStringLiteral("the import said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    // Both patterns must hold, so customers already in the set are not counted unless they share
    // the generated name and the K0 code.
    const int stored = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_Customer Where Name Like '新客户%书店' "
                                                     "And Code Like 'K0%'")).toInt();
    Require(stored == 20, QStringLiteral("the account set holds %1 of the 20 imported customers").arg(stored));
    // One phone is read back in full to show that the leading zero and the dash survive as text.
    const QString phone = gDbAdo->Scalar(QStringLiteral("Select Phone From Pub_Customer Where Code='K007'")).toString();
    Require(phone == QStringLiteral("0571-88000007"), QStringLiteral("K007's phone is stored as \"%1\"").arg(phone));
    ClickButton(Action(imp, QStringLiteral("Exit")));
    // The null test has to come first: the guarded pointer turns null once the window has deleted
    // itself, and isVisible must not be called on it then.
    Require(WaitUntil([&] { return !imp || !imp->isVisible(); }), QStringLiteral("the import window stayed open after 退出"));
    CloseWindow(list);
}

// Writes a two-line delivery note, imports it into an open purchase receipt and compares the
// receipt's grid with the expected figures. Nothing is saved, so the grid is the only place
// checked.
void receiptLinesFromFile(Day& day) {
    const QString path = QDir(day.folder).filePath(QStringLiteral("到货单.csv"));
    QFile csv(path);
    Require(csv.open(QIODevice::WriteOnly), QStringLiteral("the delivery note was not written"));
    // The note has no amount column, so the sums checked later must be worked out by the program:
    // 4 × 30 = 120 and 6 × 20.5 = 123.
    csv.write(QStringLiteral("商品编码,商品名称,数量,单价\r\n%1,围城,4,30\r\n%2,活着,6,20.5\r\n").arg(kWeiCheng, kHuoZhe).toUtf8());
    // Closing flushes the text to disk before the import window reads the file.
    csv.close();

    QWidget* bill = OpenFromWorkbench(QStringLiteral("采购收货"), QStringLiteral("dlgOrder"));
    ClickButton(Action(Find(bill, QStringLiteral("tbrProp")), QStringLiteral("Import")));
    QWidget* imp = AwaitWindow(QStringLiteral("dlgImpData"), QStringLiteral("导入"));
    AwaitShown(imp);
    LoadIntoImport(imp, QStringLiteral("optDbType2"), path);
    auto* source = Find<Flex::FlexGrid>(imp, QStringLiteral("grdTbl"));
    const QStringList keys = columnKeys(*source);
    Require(keys == QStringList({QStringLiteral("CLCode"), QStringLiteral("CLName"), QStringLiteral("Amount"),
                                 QStringLiteral("Price")}),
            QStringLiteral("the delivery note's columns were matched to [%1]").arg(keys.join(u'|')));
    auto* byCode = Find<QCheckBox>(imp, QStringLiteral("chkCodeAuto"));
    // A click toggles the box, so it is clicked only when it is off.
    if (!byCode->isChecked()) Click(byCode);
    Require(byCode->isChecked(), QStringLiteral("导入商品资料以编码自动加载 did not take the click"));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(imp, QStringLiteral("Import")));
        ThrowNoted();
        // The comparison is exact, and this wording differs from the customer import's: it has 条
        // and ends in a half-width exclamation mark.
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("成功导入2条记录!")},
                QStringLiteral("the import said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("import-receipt-lines.png")));
    // The window deletes itself on closing and imp is a plain pointer here, so it must not be used
    // after this click.
    ClickButton(Action(imp, QStringLiteral("Exit")));

    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    // One entry for each line of the note, in file order. 20.5 is parsed from text, so the price
    // is an exact Money value and can be compared with ==.
    const struct {
        QString code;
        int amount;
        Money price, sum;
    } expected[] = {{kWeiCheng, 4, Money::FromInt(30), Money::FromInt(120)},
                    {kHuoZhe, 6, *Money::FromText(QStringLiteral("20.5")), Money::FromInt(123)}};
    // Exactly two lines also means that no blank line is left before or after the imported ones.
    Require(lines->Rows() - lines->FixedRows() == 2,
            QStringLiteral("the receipt holds %1 lines, not the delivery note's 2").arg(lines->Rows() - lines->FixedRows()));
    for (int i = 0; i < 2; ++i) {
        const int r = lines->FixedRows() + i;
        const auto& e = expected[i];
        Require(lines->TextMatrix(r, lines->ColIndex(QStringLiteral("CLCode"))) == e.code,
                QStringLiteral("line %1 is not %2").arg(i + 1).arg(e.code));
        Require(figure(*lines, r, QStringLiteral("Amount")) == Money::FromInt(e.amount) &&
                    figure(*lines, r, QStringLiteral("Price")) == e.price && figure(*lines, r, QStringLiteral("SumP")) == e.sum,
                QStringLiteral("line %1 shows %2 × %3 = %4, not %5 × %6 = %7")
                    .arg(i + 1)
                    .arg(figure(*lines, r, QStringLiteral("Amount")).ToText(), figure(*lines, r, QStringLiteral("Price")).ToText(),
                         figure(*lines, r, QStringLiteral("SumP")).ToText())
                    .arg(e.amount)
                    .arg(e.price.ToText(), e.sum.ToText()));
    }
    // Left unsaved: the receipt of the day is the scanned one.
    Ui::PromptScript prompts([](const QString&) {});
    // Closing a receipt with unsaved lines brings up a question, so the answer No is scripted
    // before the window is told to close.
    prompts.ThenButton(Ui::Answer::No);
    CloseWindow(bill);
}

}  // namespace

// Picks the kind of source by the object name of its button, then presses browse and answers the
// file prompt with the path. The kind is clicked first, and the path is queued before browse is
// pressed because the prompt appears during that click.
void LoadIntoImport(QWidget* imp, const QString& kind, const QString& file) {
    Click(Find(imp, kind));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenText(file);
    Click(Find(imp, QStringLiteral("cmdBrow")));
    // Noted failures are thrown first, so an unexpected message is reported as itself and not
    // hidden behind the check that the file prompt came.
    ThrowNoted();
    Require(prompts.Pending() == 0, QStringLiteral("the browse button asked for no file"));
}

std::vector<Step> ImportSteps() {
    return {{QStringLiteral("import-customers-workbook"), customersWorkbook},
            {QStringLiteral("import-receipt-lines"), receiptLinesFromFile}};
}

}  // namespace ShopDay
