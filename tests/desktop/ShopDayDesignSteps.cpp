// The shop puts a line of its own on the sales issue's form: in the report
// window's design tab the empty cell beside 合计's quantity gets the count
// of titles and of copies, the form is saved, and the bill's preview and
// its PDF show the day's sale with those figures. The form is put back as
// shipped afterwards, so that the day can be walked again.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace ShopDay {
namespace {

using namespace UserHands;

// The empty cell of the form's 合计 row right of the quantity: row 8, column 6.
constexpr int kLineRow = 7, kLineCol = 5;
// The parts in brackets are worked out when the form is printed, the rest is plain text.
// saleFormDesigned builds its expected text with the same wording, so a change here needs the same
// change there.
const QString kLine = QStringLiteral("共[Count]种，[Sum(Amount)]册");

// A file that cannot be opened gives empty bytes, the same result as an empty file.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly cuts the file to nothing before writing, so no tail of a longer designed form remains
// behind the shipped bytes.
void restore(const QString& form, const QByteArray& shipped) {
    QFile f(form);
    Require(f.open(QIODevice::WriteOnly) && f.write(shipped) == shipped.size(),
            QStringLiteral("the form %1 could not be put back").arg(form));
}

// In the design tab: the cell typed into and the form saved with 保存.
void designTheLine(QDialog& window, const QString& form, const QString& picture) {
    ClickTab(Find<QTabBar>(&window, QStringLiteral("tabRpt")), 1);
    RequireOffTheBars(&window, QStringLiteral("the form's designer"));
    auto* cells = Find<QTableWidget>(&window, QStringLiteral("designer"));
    // visualRect gives the cell in the viewport's coordinates, which is why both clicks go to the
    // viewport and not to the table itself.
    const QRect cell = cells->visualRect(cells->model()->index(kLineRow, kLineCol));
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Typing goes to whatever has the focus, so the step waits until that is a line edit inside
    // this table. Without the wait the text could land elsewhere.
    Require(WaitUntil([&] {
                QWidget* editor = QApplication::focusWidget();
                return qobject_cast<QLineEdit*>(editor) && cells->isAncestorOf(editor);
            }, 2000),
            QStringLiteral("a double click on the form's cell opened no editor"));
    Type(kLine);
    Press(Qt::Key_Return);
    // A table cell without content may have no item at all, so item() is tested before its text is
    // read. The message needs the same test, since its arguments are built even when the check
    // passes.
    Require(cells->item(kLineRow, kLineCol) && cells->item(kLineRow, kLineCol)->text() == kLine,
            QStringLiteral("the cell shows \"%1\" after typing").arg(cells->item(kLineRow, kLineCol) ? cells->item(kLineRow, kLineCol)->text() : QString()));
    Ui::PromptScript prompts(NoteFailure);
    prompts.ThenButton(Ui::Answer::Ok);
    ClickButton(Action(&window, QStringLiteral("Save")));
    const QString saved = QStringLiteral("保存文件【") + form + QStringLiteral("】成功！");
    // The whole list is compared, so exactly one message is accepted, and it must name the form by
    // the same full path that is built in saleFormDesigned.
    Require(prompts.AskedTexts() == QStringList{saved}, QStringLiteral("保存 said [%1]").arg(prompts.AskedTexts().join(u'|')));
    Picture(picture);
}

void saleFormDesigned(Day& day) {
    // The sale comes from an earlier step of the day, which must have left its code in the Day.
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to print"));
    const QString form = QDir(gDftPathRpt).filePath(QStringLiteral("单据/销售出库单.tab"));
    // The bytes are taken before a window opens, as they serve twice: to put the form back and to
    // prove that 保存 changed it.
    const QByteArray shipped = FileBytes(form);
    const QString where = QStringLiteral(" From JXC_IOCKCJB Where BillCode=") + Sql::Text(day.saleCode);
    // The expected figures come from the sale's stored lines, not from the screen. Three lines of
    // 5, 4 and 3 copies give 共3种，12册; a whole number held as a double is written without decimals.
    const int titles = gDbAdo->Scalar(QStringLiteral("Select Count(*)") + where).toInt();
    const double copies = gDbAdo->Scalar(QStringLiteral("Select Sum(Amount)") + where).toDouble();
    const QString expected = QStringLiteral("共%1种，%2册").arg(titles).arg(copies);
    const QString pdf = QDir(day.folder).filePath(QStringLiteral("sale-form-designed.pdf"));
    QWidget* finder = nullptr;
    QWidget* bill = OpenSaleFromFinder(day.saleCode, finder);
    try {
        Ui::ModalScript modals(NoteFailure);
        modals.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
            // A failure is caught inside the handler because an exception must not travel through
            // Qt's event handling. It is noted, the window is rejected so that the click that
            // opened it can return, and ThrowNoted raises it again outside.
            try {
                designTheLine(window, form, QDir(day.folder).filePath(QStringLiteral("sale-form-designer.png")));
                ClickTab(Find<QTabBar>(&window, QStringLiteral("tabRpt")), 0);
                QStringList shown;
                // The texts of all placed cells on all pages go into one list. The contains below
                // asks for a cell whose entire text is the expected line, while the check on the
                // PDF is content with finding it within the page text.
                for (const Report::Page& page : static_cast<frmPreview&>(window).Pages())
                    for (const Report::PlacedCell& placed : page.cells) shown << placed.text;
                Require(shown.contains(expected), QStringLiteral("the preview does not show \"%1\"").arg(expected));
                Ui::PromptScript prompts(NoteFailure);
                prompts.ThenText(pdf);
                ClickButton(Action(&window, QStringLiteral("Pdf")));
                Picture(QDir(day.folder).filePath(QStringLiteral("sale-form-designed.png")));
                ClickButton(Action(&window, QStringLiteral("Exit")));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("frmPreview: ") + failure.what);
                window.reject();
            }
        });
        ClickButton(Action(bill, QStringLiteral("PrintPreview")));
        Require(modals.Pending() == 0, QStringLiteral("预览 opened no report window"));
        ThrowNoted();
        Require(FileBytes(form) != shipped, QStringLiteral("保存 left the form's file as it was"));
        Require(PdfText(pdf).contains(expected), QStringLiteral("the printed form does not show \"%1\"").arg(expected));
    } catch (...) {
        // The form is put back before the exception goes on, whatever its type, so a failed check
        // does not leave the designed line for the next walk.
        restore(form, shipped);
        throw;
    }
    restore(form, shipped);
    CloseWindow(bill);
    CloseWindow(finder);
}

}  // namespace

std::vector<Step> DesignSteps() { return {{QStringLiteral("sale-form-designed"), saleFormDesigned}}; }

}  // namespace ShopDay
