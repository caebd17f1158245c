// A customer list as an office suite saved it, imported from 客户资料's 导入:
// the workbook (tests/dataimport/fixtures/shop_customers.xlsx, which
// scripts/shop-day puts beside the day's files) has a merged title row above
// its headings, a #,##0.00 amount (累计金额) and a formula column (地区 as a
// figure, 联系人 as a text). The window finds the headings below the title,
// and the list then shows each figure as the sheet shows it: the same
// suite's CSV of the sheet (cells as shown) is what the shop saw.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/Money.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QSpinBox>

namespace ShopDay {
namespace {

using namespace UserHands;

// The sheet's rows as the office suite shows them, by heading: a plain CSV
// reader, the fields quoted where they hold a comma.
QList<QMap<QString, QString>> shownRows(const QString& csvFile) {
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
    Require(rows.size() > 2, QStringLiteral("%1 holds no customers below its headings").arg(csvFile));
    QList<QMap<QString, QString>> shown;
    for (int r = 2; r < rows.size(); ++r) {
        QMap<QString, QString> row;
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

void officeWorkbook(Day& day) {
    const QString workbook = QDir(day.folder).filePath(QStringLiteral("shop_customers.xlsx"));
    Require(QFile::exists(workbook), QStringLiteral("the day's folder holds no %1").arg(workbook));
    const QList<QMap<QString, QString>> sheet = shownRows(QDir(day.folder).filePath(QStringLiteral("shop_customers_utf8.csv")));

    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    ClickButton(Action(Find(list, QStringLiteral("tbrTop1")), QStringLiteral("Import")));
    QWidget* imp = AwaitWindow(QStringLiteral("dlgImpData"), QStringLiteral("导入"));
    AwaitShown(imp);
    LoadIntoImport(imp, QStringLiteral("optDbType0"), workbook);
    auto* heading = Find<QSpinBox>(imp, QStringLiteral("spnHeading"));
    Require(heading->value() == 2, QStringLiteral("the import window takes row %1 for the headings, not the row below the title")
                                       .arg(heading->value()));
    auto* grid = Find<Flex::FlexGrid>(imp, QStringLiteral("grdTbl"));
    for (const char* key : {"Code", "Name", "TotalJE", "Area", "LinkMan"})
        Require(grid->ColIndex(QLatin1String(key)) >= 0, QStringLiteral("no column of the workbook was matched to %1").arg(key));
    Picture(QDir(day.folder).filePath(QStringLiteral("import-office-workbook.png")));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(imp, QStringLiteral("Import")));
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已成功导入%1记录！").arg(sheet.size())},
                QStringLiteral("the import of %1 customers said [%2]").arg(sheet.size()).arg(prompts.AskedTexts().join(u'|')));
    }
    ClickButton(Action(imp, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !imp->isVisible(); }, 3000), QStringLiteral("the import window stayed open after 退出"));

    // The list shows every imported customer with the sheet's figures; the
    // headings and the title are no customers.
    auto* page = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    for (const QString& stray : {QStringLiteral("客户名称"), QStringLiteral("晓风书屋会员名单")})
        Require(RowOf(*page, QStringLiteral("Name"), stray) < 0, QStringLiteral("客户资料 lists a customer named %1").arg(stray));
    // K0012 and K0013 carry the #,##0.00 amounts and the formulas' results.
    for (int i = 0; i < 2; ++i) {
        const QMap<QString, QString>& shown = sheet[i];
        const QString code = shown[QStringLiteral("客户编号")];
        const int row = RowOf(*page, QStringLiteral("Code"), code);
        Require(row >= 0, QStringLiteral("客户资料 does not list the imported %1").arg(code));
        ClickCell(page, row, page->ColIndex(QStringLiteral("TotalJE")));  // where the shop looks
        const auto cell = [&](const char* key) { return page->TextMatrix(row, page->ColIndex(QLatin1String(key))); };
        Require(cell("Name") == shown[QStringLiteral("客户名称")] && cell("LinkMan") == shown[QStringLiteral("联系人")],
                QStringLiteral("%1 is listed as %2 (%3), the sheet shows %4 (%5)")
                    .arg(code, cell("Name"), cell("LinkMan"), shown[QStringLiteral("客户名称")], shown[QStringLiteral("联系人")]));
        for (const auto& [key, caption] : {std::pair{"TotalJE", QStringLiteral("累计金额")}, std::pair{"Area", QStringLiteral("地区")}}) {
            const Money listed = figureOf(cell(key), QStringLiteral("%1's %2 in 客户资料").arg(code, caption));
            Require(listed == figureOf(shown[caption], QStringLiteral("%1's %2 in the sheet").arg(code, caption)),
                    QStringLiteral("%1's %2 is listed as %3, the sheet shows %4").arg(code, caption, cell(key), shown[caption]));
        }
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("customers-from-office-workbook.png")));
    CloseWindow(list);
}

}  // namespace

std::vector<Step> OfficeSheetSteps() { return {{QStringLiteral("import-office-workbook"), officeWorkbook}}; }

}  // namespace ShopDay
