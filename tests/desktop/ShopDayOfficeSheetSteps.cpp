// Lists an office suite saved, imported from their list window's 导入: the
// workbooks (tests/dataimport/fixtures/shop_customers.xlsx and
// shop_goods.xlsx, which scripts/shop-day puts beside the day's files) have
// a merged title row above their headings, #,##0.00 figures and formula
// columns. The window finds the headings below the title, and the list then
// shows each figure as the sheet shows it: the same suite's CSV of the
// sheet (cells as shown) is what the shop saw.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/Money.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

namespace ShopDay {
namespace {

using namespace UserHands;

using ShownRow = QMap<QString, QString>;

// The sheet's rows as the office suite shows them, by heading: a plain CSV
// reader, the fields quoted where they hold a comma.
QList<ShownRow> shownRows(const QString& csvFile) {
    QFile file(csvFile);
    Require(file.open(QIODevice::ReadOnly), QStringLiteral("%1 cannot be read").arg(csvFile));
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells{QString()};
        bool quoted = false;
        for (const QChar c : line.trimmed()) {
            if (c == u'"') quoted = !quoted;
            else if (c == u',' && !quoted) cells << QString();
            else cells.last() += c;
        }
        rows << cells;
    }
    // The title row, then the headings.
    Require(rows.size() > 2, QStringLiteral("%1 holds no rows below its headings").arg(csvFile));
    QList<ShownRow> shown;
    for (int r = 2; r < rows.size(); ++r) {
        ShownRow row;
        for (int c = 0; c < rows[1].size(); ++c) row[rows[1][c]] = rows[r].value(c);
        shown << row;
    }
    return shown;
}

// A figure as a reader of the sheet takes it: 1,234.56 is 1234.56.
Money figureOf(QString text, const QString& what) {
    const auto value = Money::FromText(text.remove(u',').trimmed());
    Require(value.has_value(), QStringLiteral("%1 shows no figure (\"%2\")").arg(what, text));
    return *value;
}

// The workbook of the day's folder imported with the list window's 导入
// button: the headings found below the title, the columns matched to the
// keys; the sheet's rows as shown are returned.
QList<ShownRow> importWorkbook(Day& day, QAction* importButton, const QString& sheet, const QStringList& keys) {
    const QString workbook = QDir(day.folder).filePath(sheet + QStringLiteral(".xlsx"));
    Require(QFile::exists(workbook), QStringLiteral("the day's folder holds no %1").arg(workbook));
    const QList<ShownRow> shown = shownRows(QDir(day.folder).filePath(sheet + QStringLiteral("_utf8.csv")));
    ClickButton(importButton);
    // The window deletes itself when it closes.
    const QPointer<QWidget> imp = AwaitWindow(QStringLiteral("dlgImpData"), QStringLiteral("导入"));
    AwaitShown(imp);
    LoadIntoImport(imp, QStringLiteral("optDbType0"), workbook);
    auto* heading = Find<QSpinBox>(imp, QStringLiteral("spnHeading"));
    Require(heading->value() == 2, QStringLiteral("the import window takes row %1 of %2 for the headings, not the row below the title")
                                       .arg(heading->value())
                                       .arg(sheet));
    auto* grid = Find<Flex::FlexGrid>(imp, QStringLiteral("grdTbl"));
    for (const QString& key : keys)
        Require(grid->ColIndex(key) >= 0, QStringLiteral("no column of %1 was matched to %2").arg(sheet, key));
    Picture(QDir(day.folder).filePath(QStringLiteral("import-%1.png").arg(sheet)));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(imp, QStringLiteral("Import")));
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已成功导入%1记录！").arg(shown.size())},
                QStringLiteral("the import of %1 rows of %2 said [%3]").arg(shown.size()).arg(sheet, prompts.AskedTexts().join(u'|')));
    }
    ClickButton(Action(imp, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !imp || !imp->isVisible(); }), QStringLiteral("the import window stayed open after 退出"));
    return shown;
}

// The row of the list with the code, brought into sight and clicked where
// the shop looks; the cells of the keys must be the sheet's (the captions
// the sheet heads them with), figures as figures.
void requireListed(Flex::FlexGrid& list, const ShownRow& shown, const QString& codeCaption,
                   const QList<std::pair<QString, QString>>& texts, const QList<std::pair<QString, QString>>& figures) {
    const QString code = shown[codeCaption];
    const int row = RowOf(list, QStringLiteral("Code"), code);
    Require(row >= 0, QStringLiteral("the list does not show the imported %1").arg(code));
    ClickCell(&list, row, list.ColIndex(figures.first().first));
    const auto cell = [&](const QString& key) { return list.TextMatrix(row, list.ColIndex(key)); };
    for (const auto& [key, caption] : texts)
        Require(cell(key) == shown[caption],
                QStringLiteral("%1's %2 is listed as %3, the sheet shows %4").arg(code, caption, cell(key), shown[caption]));
    for (const auto& [key, caption] : figures) {
        const Money listed = figureOf(cell(key), QStringLiteral("%1's %2 in the list").arg(code, caption));
        Require(listed == figureOf(shown[caption], QStringLiteral("%1's %2 in the sheet").arg(code, caption)),
                QStringLiteral("%1's %2 is listed as %3, the sheet shows %4").arg(code, caption, cell(key), shown[caption]));
    }
}

int countOnPageLine(QWidget* list) {
    const QString line = TextOf(Find(list, QStringLiteral("lblPageInfo")));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("共\\[(\\d+)\\]条记录$")).match(line);
    Require(m.hasMatch(), QStringLiteral("the page line reads \"%1\"").arg(line));
    return m.captured(1).toInt();
}

// The customers: the list counts them on its page line, and K0012 and K0013
// carry the #,##0.00 amounts and the formulas' results.
void officeCustomers(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    const int before = countOnPageLine(list);
    const QList<ShownRow> sheet = importWorkbook(day, Action(Find(list, QStringLiteral("tbrTop1")), QStringLiteral("Import")),
                                                 QStringLiteral("shop_customers"),
                                                 {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("TotalJE"),
                                                  QStringLiteral("Area"), QStringLiteral("LinkMan")});
    Require(countOnPageLine(list) == before + sheet.size(),
            QStringLiteral("the page line counts %1 records after %2 were added to %3").arg(countOnPageLine(list)).arg(sheet.size()).arg(before));
    auto* page = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    for (const QString& stray : {QStringLiteral("客户名称"), QStringLiteral("晓风书屋会员名单")})
        Require(RowOf(*page, QStringLiteral("Name"), stray) < 0, QStringLiteral("客户资料 lists a customer named %1").arg(stray));
    for (int i = 0; i < 2; ++i)
        requireListed(*page, sheet[i], QStringLiteral("客户编号"),
                      {{QStringLiteral("Name"), QStringLiteral("客户名称")}, {QStringLiteral("LinkMan"), QStringLiteral("联系人")}},
                      {{QStringLiteral("TotalJE"), QStringLiteral("累计金额")}, {QStringLiteral("Area"), QStringLiteral("地区")}});
    Picture(QDir(day.folder).filePath(QStringLiteral("customers-from-office-workbook.png")));
    CloseWindow(list);
}

// The goods into 社科: every book of the sheet with its #,##0.00 price of
// thousands and the prices its formulas worked out.
void officeGoods(Day& day) {
    QWidget* goods = OpenFromWorkbench(QStringLiteral("商品资料"), QStringLiteral("frmGoods"));
    ClickGroup(goods, QStringLiteral("社科"));
    const QList<ShownRow> sheet = importWorkbook(day, Action(Find(goods, QStringLiteral("tbrTop0")), QStringLiteral("Import")),
                                                 QStringLiteral("shop_goods"),
                                                 {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("SalePrice"),
                                                  QStringLiteral("Price1"), QStringLiteral("BuyPrice")});
    auto* list = Find<Flex::FlexGrid>(goods, QStringLiteral("grdPage"));
    Require(RowOf(*list, QStringLiteral("Name"), QStringLiteral("商品名称")) < 0, QStringLiteral("商品资料 lists the headings as a book"));
    for (const ShownRow& book : sheet)
        requireListed(*list, book, QStringLiteral("商品编码"),
                      {{QStringLiteral("Name"), QStringLiteral("商品名称")}, {QStringLiteral("ProductArea"), QStringLiteral("出版社")}},
                      {{QStringLiteral("SalePrice"), QStringLiteral("定价")}, {QStringLiteral("Price1"), QStringLiteral("会员价")},
                       {QStringLiteral("BuyPrice"), QStringLiteral("进价")}});
    Picture(QDir(day.folder).filePath(QStringLiteral("goods-from-office-workbook.png")));
    CloseWindow(goods);
}

}  // namespace

std::vector<Step> OfficeSheetSteps() {
    return {{QStringLiteral("import-office-customers"), officeCustomers}, {QStringLiteral("import-office-goods"), officeGoods}};
}

}  // namespace ShopDay
