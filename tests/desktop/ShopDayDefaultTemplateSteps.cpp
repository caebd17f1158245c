// The shop day's print templates: the administrator opens a customer's
// form from the customer list, 设计 brings the layout designer, 预览 shows
// the customer form as a new record, and a business card template the shop
// received is added to the layout's 缺省报表. The customer's form then offers
// it, and its PDF shows the customer as the list does.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>

namespace ShopDay {
namespace {

using namespace UserHands;

// This one name ties the step together: it is the received file's base name, the text of the new
// row's cell, the entry in the form's template box and a text looked for in the PDF. The byte
// string in receivedCard spells the same title again, so both must change together.
const QString kCard = QStringLiteral("客户名片");

// The card template the shop received: the customer card under its own title.
QString receivedCard(const QString& folder) {
    // The shipped card is opened for reading and its altered text goes to the day's folder, so the
    // original stays as it is.
    QFile card(gDftPathRpt + QStringLiteral("/往来单位/客户资料卡.tab"));
    Require(card.open(QIODevice::ReadOnly), QStringLiteral("the shipped customer card is missing"));
    // The quotation marks belong to the match, so a longer quoted text that merely contains the
    // old title keeps its wording. Working on raw bytes leaves the rest of the file, line ends
    // included, as shipped.
    const QByteArray text = card.readAll().replace(QByteArray("\"客户资料卡\""), QByteArray("\"客户名片\""));
    const QString path = QDir(folder).filePath(kCard + QStringLiteral(".tab"));
    QFile copy(path);
    // WriteOnly also empties a copy left by an earlier walk in the same folder. Comparing the
    // written bytes with the text's size makes a short write fail here and not later in the
    // designer.
    Require(copy.open(QIODevice::WriteOnly) && copy.write(text) == text.size(),
            QStringLiteral("the received card could not be written"));
    return path;
}

// 预览 in the designer: the customer form as a new record, left with 取消.
void preview(QDialog& designer, Ui::ModalScript& windows, const QString& folder) {
    // The handler is queued before the button is clicked, because the form appears during the
    // click. An entry still pending afterwards means that the form never came.
    windows.Then(QStringLiteral("dlgInputEx"), Guarded([&folder](QDialog& form) {
        // The empty 名称 is what tells a new record from the form the designer was started from,
        // which was opened on an existing customer.
        Require(Find(&form, QStringLiteral("frameParentName"))->isVisible() &&
                    TextOf(Find(&form, QStringLiteral("frameParentName"))).isEmpty(),
                QStringLiteral("the previewed form shows no empty 名称"));
        Picture(QDir(folder).filePath(QStringLiteral("designer-preview.png")));
        ClickButton(Action(&form, QStringLiteral("Cancel")));
    }));
    ClickButton(Action(&designer, QStringLiteral("PrintPreview")));
    Require(windows.Pending() == 0, QStringLiteral("预览 opened no customer form"));
}

// 缺省报表: a new row after the card, its template chosen through the cell's button.
void addTemplate(QDialog& designer, Ui::PromptScript& prompts, const QString& card, const QString& folder) {
    auto* tabs = Find<QTabWidget>(&designer, QStringLiteral("TabPropEx"));
    // Tab indexes count from 0, so this is the second tab.
    ClickTab(tabs->tabBar(), 1);
    auto* list = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdProp"));
    const int before = list->Rows() - list->FixedRows();
    ClickButton(Action(&designer, QStringLiteral("Add")));
    Require(list->Rows() - list->FixedRows() == before + 1, QStringLiteral("增加 added no template row"));
    // The new row is recognised by its empty FileName and not by its position, so the place where
    // the designer inserts it does not matter. The next check turns away both a negative result
    // and a heading row.
    const int row = RowOf(*list, QStringLiteral("FileName"), QString()), col = list->ColIndex(QStringLiteral("FileName"));
    Require(row >= list->FixedRows(), QStringLiteral("the list shows no new row without a template"));
    ClickCell(list, row, col);
    prompts.ThenText(card);
    // The grid measures in twips and the mouse in pixels, so each part is converted before it is
    // added. The click lands 4 pixels inside the cell's right edge at half its height: a cell
    // starting at pixel 100 and 200 wide, in a row at 40 and 20 high, is hit at (296, 50).
    const QPoint button(Flex::TwipsToPixels(list->ColPos(col)) + Flex::TwipsToPixels(list->ColWidth(col)) - 4,
                        Flex::TwipsToPixels(list->RowPos(row)) + Flex::TwipsToPixels(list->RowHeight(row)) / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    Settle();
    // The prompt was answered with a full path ending in 客户名片.tab, but the cell must show the bare
    // name without folder or extension.
    Require(list->TextMatrix(row, col) == kCard, QStringLiteral("the new row shows \"%1\"").arg(list->TextMatrix(row, col)));
    Require(QFile::exists(gDftPathRpt + QStringLiteral("/往来单位/") + kCard + QStringLiteral(".tab")),
            QStringLiteral("the card was not placed in the report folder 往来单位"));
    Picture(QDir(folder).filePath(QStringLiteral("designer-default-templates.png")));
    ClickButton(Action(&designer, QStringLiteral("OK")));
}

// The windows nest: the customer's form opens the designer, the designer opens the previewed form,
// and back in the customer's form the print preview follows. Each handler queues the next window
// just before the click that brings it, all on the same script.
void customerCard(Day& day) {
    const QString card = receivedCard(day.folder);
    QWidget* window = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    auto* grid = Find<Flex::FlexGrid>(window, QStringLiteral("grdPage"));
    const int row = grid->FixedRows();
    Require(grid->Rows() > row, QStringLiteral("客户资料 lists no customer"));
    // The values are read by column key and copied before a form opens, so the PDF is later
    // compared with what the list showed at the start.
    const auto listed = [grid, row](const char* key) {
        const int c = grid->ColIndex(QLatin1String(key));
        Require(c >= 0, QStringLiteral("the customer list has no column %1").arg(QLatin1String(key)));
        return grid->TextMatrix(row, c);
    };
    const QString code = listed("Code"), name = listed("Name"), linkMan = listed("LinkMan"),
                  address = listed("CorpAddress");
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    const QString pdf = QDir(day.folder).filePath(QStringLiteral("customer-card.pdf"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    Ui::ModalScript windows([](const QString& what) { NoteFailure(what); });
    windows.Then(QStringLiteral("dlgInputEx"), Guarded([&](QDialog& form) {
        windows.Then(QStringLiteral("dlgDBStyle"), Guarded([&](QDialog& designer) {
            preview(designer, windows, day.folder);
            addTemplate(designer, prompts, card, day.folder);
        }));
        ClickButton(Action(&form, QStringLiteral("Design")));
        Require(windows.Pending() == 0, QStringLiteral("设计 opened no layout designer"));
        // A failure noted inside the designer is raised here, before the template box is searched.
        // Otherwise it would surface as a missing template and hide its cause.
        ThrowNoted();
        auto* box = Find<QComboBox>(&form, QStringLiteral("cmbFile"));
        // The form has stayed open since before the template was added, so this also checks that
        // its box takes up the new entry without being reopened.
        Require(box->findText(kCard) >= 0, QStringLiteral("the form's templates do not offer %1").arg(kCard));
        Choose(box, kCard);
        windows.Then(QStringLiteral("frmPreview"), Guarded([&](QDialog& preview) {
            prompts.ThenText(pdf);
            ClickButton(Action(&preview, QStringLiteral("Pdf")));
            Picture(QDir(day.folder).filePath(QStringLiteral("customer-card-preview.png")));
            ClickButton(Action(&preview, QStringLiteral("Exit")));
        }));
        ClickButton(Action(&form, QStringLiteral("Print")));
        Require(windows.Pending() == 0, QStringLiteral("打印 opened no print preview"));
        ClickButton(Action(&form, QStringLiteral("Cancel")));
    }));
    ClickButton(Action(window, QStringLiteral("Edit")));
    Require(windows.Pending() == 0, QStringLiteral("修改 opened no customer form"));
    // Noted failures come out before the PDF is read, so that a failed preview is reported as such
    // and not as an unreadable or incomplete file.
    ThrowNoted();
    const QString printed = PdfText(pdf);
    // The card's new title is looked for along with the customer's values, which shows that the
    // received template was printed. A customer without a contact or address leaves an empty
    // value, and that is passed over.
    for (const QString& figure : {kCard, code, name, linkMan, address})
        Require(figure.isEmpty() || printed.contains(figure),
                QStringLiteral("the printed card does not show \"%1\" as the list does").arg(figure));
    CloseWindow(window);
}

}  // namespace

std::vector<Step> DefaultTemplateSteps() { return {{QStringLiteral("customer-card-template"), customerCard}}; }

}  // namespace ShopDay
