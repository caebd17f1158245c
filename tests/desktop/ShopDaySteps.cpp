/*
 * Plays one shop day through the program's own windows with clicks and keystrokes, and checks the
 * result against what the windows show, the database and the files written. DaySteps lists the
 * steps in running order; they share a Day, in which earlier steps leave what later ones read,
 * such as the first stock figure and the bill numbers. The sales bill's window also stays open
 * from one step to the next through a file-level pointer. A failed Require throws StepFailure out
 * of a step, but inside a scripted dialog it is noted and the step raises it afterwards with
 * ThrowNoted. The functions after the unnamed namespace lend the same helpers to other steps.
 */
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "users/PasswordHash.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

namespace ShopDay {
namespace {

using namespace UserHands;

// The book added today (beside 围城 and 活着 of the demo shop).
const QString kBianCheng = QStringLiteral("9787020000005");

// A count is reached by scanning the barcode that many times, not by typing an amount.
struct Scan {
    QString barcode;
    int times;
};
// These counts are repeated by hand elsewhere: kSoldListTotal multiplies the prices by the sold
// counts, and stockOfTheDay expects 3 - 2 for 围城. Change them together.
const std::vector<Scan> kReceived = {{kWeiCheng, 3}, {kHuoZhe, 2}, {kBianCheng, 5}};
const std::vector<Scan> kSold = {{kWeiCheng, 2}, {kHuoZhe, 1}, {kBianCheng, 1}};
// 定价 of each, and the discount 文三路小学 brings.
const Money kSoldListTotal = Money::FromInt(2 * 39 + 45 + 26);
// The dereference relies on the literal being a valid figure. With the list total of 78 + 45 + 26
// = 149, the sale should come to 134.10.
const Money kCustomerDiscount = *Money::FromText(QStringLiteral("0.9"));

// The callback handed to the prompt and modal scripts. It notes a problem instead of throwing it,
// so the step has to call ThrowNoted or a check of its own after the click.
auto noteFailure() {
    return [](const QString& what) { NoteFailure(what); };
}

// A scripted window's answer: a failed check inside is told to the step.
Ui::ModalScript::Act guarded(std::function<void(QDialog&)> answer) {
    // The answer is moved into the returned lambda, so it outlives this call and can run when the
    // dialog comes up.
    return [answer = std::move(answer)](QDialog& dialog) {
        try {
            // The dialog has to be on screen before the answer types or clicks in it.
            AwaitShown(&dialog);
            answer(dialog);
        } catch (const StepFailure& failure) {
            // Qt does not support exceptions passing through its event loop, so the failure stops
            // here and the rest of the answer is skipped. The dialog's object name in front tells
            // which window it happened in.
            NoteFailure(dialog.objectName() + QStringLiteral(": ") + failure.what);
        }
    };
}

// Compares the whole list, so an extra, a missing or a reordered message fails as much as a wrong
// text. An empty expected list states that no message may have come.
void requireAsked(const Ui::PromptScript& prompts, const QStringList& expected) {
    Require(prompts.AskedTexts() == expected, QStringLiteral("the messages were [%1], not [%2]")
                                                  .arg(prompts.AskedTexts().join(u'|'), expected.join(u'|')));
}

Money moneyOf(const QString& text) {
    // Grid and header texts may carry thousands separators: "1,234.50" is parsed as 1234.50. Text
    // that does not parse fails the step instead of counting as zero.
    const auto value = Money::FromText(QString(text).remove(u',').trimmed());
    Require(value.has_value(), QStringLiteral("\"%1\" is no figure").arg(text));
    return *value;
}

QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    // Columns are addressed by key, so the checks hold when columns are moved. The row is the
    // grid's own index, with fixed rows counted in.
    const int col = grid.ColIndex(key);
    Require(col >= 0, QStringLiteral("the grid %1 has no column %2").arg(grid.objectName(), key));
    return grid.TextMatrix(row, col);
}

// The data row whose column key shows text; -1 when none does.
int rowOf(const Flex::FlexGrid& grid, const QString& key, const QString& text) {
    // An unknown column fails the step, while an absent text is left to the caller as -1.
    // receiptFromTheList accepts that answer, the other callers here do not.
    const int col = grid.ColIndex(key);
    Require(col >= 0, QStringLiteral("the grid %1 has no column %2").arg(grid.objectName(), key));
    return grid.FindRow(text, -1, col);
}

QString filePath(const Day& day, const QString& name) { return QDir(day.folder).filePath(name); }

// The window with the object name, once the command has opened it.
QWidget* awaitWindow(const QString& objectName, const QString& command) {
    QWidget* window = nullptr;
    // Find throws while the window does not exist yet. The exception is swallowed inside the poll
    // so that waiting goes on, and a failure is reported when the time has run out.
    const bool opened = WaitUntil([&] {
        try {
            window = Find(nullptr, objectName);
        } catch (const StepFailure&) {
        }
        return window != nullptr;
    });
    Require(opened, command + QStringLiteral(" opened no window"));
    return window;
}

// ---- the goods window

QWidget* openGoodsWindow() {
    return OpenFromWorkbench(QStringLiteral("商品资料"), QStringLiteral("frmGoods"));
}

// A group of the window's group tree, clicked as a user does.
void clickGroup(QWidget* window, const QString& group) {
    auto* tree = Find<QTreeWidget>(window, QStringLiteral("treeGroup"));
    // The recursive match finds nested groups too. If several groups share the name, the first one
    // found is clicked.
    const QList<QTreeWidgetItem*> found = tree->findItems(group, Qt::MatchExactly | Qt::MatchRecursive);
    Require(!found.isEmpty(), QStringLiteral("the group tree of %1 has no group %2").arg(window->objectName(), group));
    // The groups above it opened from the top with a click on each one's arrow.
    QList<QTreeWidgetItem*> above;
    // Parents are met from the inside out and prepended, so the outermost comes first: for C
    // inside B inside A the list is A, B. A group inside a closed parent has no row to click,
    // which is why the order matters.
    for (QTreeWidgetItem* up = found.first()->parent(); up; up = up->parent()) above.prepend(up);
    for (QTreeWidgetItem* up : above) {
        if (up->isExpanded()) continue;
        // Scroll first, measure second: visualItemRect depends on the scroll position, so a
        // rectangle taken earlier would point to the wrong place.
        WheelIntoSight(tree, tree->indexFromItem(up));
        const QRect row = tree->visualItemRect(up);
        // The arrow lies in the indentation to the left of the item's rectangle, so the click goes
        // half an indentation left of its edge. A click on the text would select the group
        // instead.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.left() - tree->indentation() / 2, row.center().y()));
        // Each level must be open before the next one is looked at, since its child gets a row by
        // that.
        Require(WaitUntil([up] { return up->isExpanded(); }, 2000),
                QStringLiteral("a click on the arrow of %1 in %2 did not open it").arg(up->text(0), window->objectName()));
    }
    WheelIntoSight(tree, tree->indexFromItem(found.first()));
    Settle();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(found.first()).center());
    // Gives the window time to fill its list for the group. Failures noted meanwhile are then
    // raised here, before a caller reads the list.
    Settle(200);
    ThrowNoted();
}

// Shows the books (the top group) and clicks the goods' row, so that its
// tabs show it.
void clickGoodsRow(QWidget* goods, const QString& barcode) {
    clickGroup(goods, QStringLiteral("图书"));
    auto* grid = Find<Flex::FlexGrid>(goods, QStringLiteral("grdPage"));
    const int row = rowOf(*grid, QStringLiteral("BarCode"), barcode);
    Require(row >= 0, QStringLiteral("the goods list of 图书 shows no %1").arg(barcode));
    // Clicking the row makes it the current one, which the tabs follow; the pause lets them reload
    // before stockOf reads them.
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    Settle(200);
}

// The goods' stock in all warehouses, from the goods window's stock tab.
Money stockOf(QWidget* goods, const QString& barcode) {
    clickGoodsRow(goods, barcode);
    auto* stock = Find<Flex::FlexGrid>(goods, QStringLiteral("grdProp0"));
    // Starts at zero, so goods without stock rows count as 0. Rows with an empty amount are
    // skipped before moneyOf could reject them; amounts of 4 and 6 in two warehouses give 10.
    Money total;
    for (int r = stock->FixedRows(); r < stock->Rows(); ++r)
        if (!cell(*stock, r, QStringLiteral("Amount")).isEmpty()) total += moneyOf(cell(*stock, r, QStringLiteral("Amount")));
    return total;
}

void closeWindow(QWidget* window) {
    // The name is taken now because the window may be gone when the failure message is put
    // together.
    const QString name = window->objectName();
    const QPointer<QWidget> open(window);  // a window may delete itself on closing
    ClickButton(Action(window, QStringLiteral("Exit")));
    // Either end counts as closed: the object deleted, which empties the QPointer, or still there
    // but hidden. Testing the pointer first keeps a deleted window from being touched.
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), name + QStringLiteral(" stayed open after 退出"));
}

// ---- bills

QWidget* openBill(const QString& icon) {
    // Purchase and sales bills share this window name, so the icon decides which kind of bill is
    // opened.
    return OpenFromWorkbench(icon, QStringLiteral("dlgOrder"));
}

// Types a header field as a user does: the text, then Enter.
void enterParty(QWidget* bill, const QString& field, const QString& name) {
    Fill(Find(bill, field), name);
    Press(Qt::Key_Return);
    // The field is looked up again after Enter and has to show exactly the name typed. This
    // catches a name that the program cleared or replaced on leaving the field.
    Require(TextOf(Find(bill, field)) == name,
            QStringLiteral("%1 shows \"%2\" after Enter, not %3").arg(field, TextOf(Find(bill, field)), name));
}

// Scans each barcode into the barcode box as a scanner does: the digits,
// then Enter. F3 goes to the box, as its frame says.
void scan(QWidget* bill, const std::vector<Scan>& scans) {
    for (const Scan& s : scans) {
        for (int i = 0; i < s.times; ++i) {
            // F3 is pressed before each scan, so the digits reach the box wherever the previous
            // Enter left the cursor.
            Press(Qt::Key_F3);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            // The focused widget must be a line edit inside this very bill, and empty: digits
            // typed behind a leftover would make a different barcode.
            Require(box && bill->isAncestorOf(box) && box->text().isEmpty(),
                    QStringLiteral("F3 did not put the cursor into an empty barcode box"));
            Type(s.barcode);
            Press(Qt::Key_Return);
        }
    }
}

// The bill's lines hold each scanned goods with its count.
void requireLines(QWidget* bill, const std::vector<Scan>& scans) {
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    for (const Scan& s : scans) {
        // Summed over the lines, so it makes no difference whether three scans gave one line of 3
        // or three lines of 1. Goods that are missing altogether are reported with a count of 0.
        Money count;
        for (int r = lines->FixedRows(); r < lines->Rows(); ++r)
            if (cell(*lines, r, QStringLiteral("BarCode")) == s.barcode) count += moneyOf(cell(*lines, r, QStringLiteral("Amount")));
        Require(count == Money::FromInt(s.times),
                QStringLiteral("the lines count %1 of %2, not %3").arg(count.ToText(), s.barcode).arg(s.times));
    }
}

// Saves and audits the bill with its buttons; the bill number is returned.
QString saveAndAudit(QWidget* bill) {
    {
        // The answer has to be queued before the click, because the message comes up during it.
        // The block ends this script before the audit starts its own, so each check sees the
        // messages of its own button.
        Ui::PromptScript prompts(noteFailure());
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Save")));
        requireAsked(prompts, {QStringLiteral("已经成功保存到数据库中!")});
    }
    // Read off the window, as the user reads it.
    const QString code = TextOf(Find(bill, QStringLiteral("txtCode")));
    // The number is the key for the database check below and for the later steps, so an empty one
    // stops here.
    Require(!code.isEmpty(), QStringLiteral("the saved bill shows no number"));
    {
        Ui::PromptScript prompts(noteFailure());
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Audit")));
        requireAsked(prompts, {QStringLiteral("单据审核成功！")});
    }
    // The success message is not taken as proof; the flag is read from the bill's own row. Without
    // a database connection the check fails instead of dereferencing null.
    Require(gDbAdo && gDbAdo->Scalar(QStringLiteral("Select CheckFlag From JXC_IOCK Where Code=") + Sql::Text(code)).toInt() == 1,
            QStringLiteral("the bill %1 is not audited").arg(code));
    return code;
}

// Set by salesIssue once its checks have passed, and reset to null by salePdf after closing the
// window. It does not own the window; null means that there is no sale to print.
QWidget* openSale = nullptr;  // the sales bill, left open for its print

// ---- the steps

void setPassword(Day& day) {
    // Both scripts are set up before the menu is chosen, since the password window and the success
    // message appear while that call runs.
    Ui::PromptScript prompts(noteFailure());
    prompts.ThenButton(Ui::Answer::Ok);
    Ui::ModalScript modals(noteFailure());
    modals.Then(QStringLiteral("dlgPwd"), guarded([&day](QDialog& d) {
                    // The old password is empty, the same one LogIn signs Admin in with.
                    Fill(Find(&d, QStringLiteral("txtPwdOld")), {});
                    Fill(Find(&d, QStringLiteral("txtPwdNew")), day.password);
                    Fill(Find(&d, QStringLiteral("txtPwdCheck")), day.password);
                    Click(Find(&d, QStringLiteral("cmdOk")));
                }));
    ChooseMenu({QStringLiteral("文件(&F)"), QStringLiteral("密码修改")});
    // Nothing pending means that the scripted window did appear. Without this check, a menu entry
    // that opens nothing would look like a script without failures.
    Require(modals.Pending() == 0, QStringLiteral("密码修改 opened no password window"));
    // Raised before the messages are compared, so a failure inside the dialog is reported itself
    // and not hidden behind a missing success message.
    ThrowNoted();
    requireAsked(prompts, {QStringLiteral("修改密码成功！")});
    const QString stored =
        gDbAdo ? gDbAdo->Scalar(QStringLiteral("Select Pwd From Sys_Users Where Name='Admin'")).toString() : QString();
    // The table holds a hash, so the password is verified against it and not compared as text.
    Require(PasswordHash::Verify(day.password, stored), QStringLiteral("the new password was not stored"));
}

void addBook(Day& day) {
    QWidget* goods = openGoodsWindow();
    // Taken before the day's purchase and sale; stockOfTheDay measures the change from this
    // figure.
    day.stockBefore = stockOf(goods, kWeiCheng);
    // The form below is given no group. The group chosen here is where the new book is expected to
    // turn up afterwards.
    clickGroup(goods, QStringLiteral("小说"));
    Ui::PromptScript prompts(noteFailure());
    Ui::ModalScript modals(noteFailure());
    modals.Then(QStringLiteral("dlgInputEx"), guarded([&day](QDialog& form) {
                    Fill(Find(&form, QStringLiteral("frameParentCode")), kBianCheng);
                    Fill(Find(&form, QStringLiteral("frameParentName")), QStringLiteral("边城"));
                    Fill(Find(&form, QStringLiteral("frameParentBarCode")), kBianCheng);
                    // The same price as the 26 in kSoldListTotal; the sale's expected total
                    // depends on it.
                    Fill(Find(&form, QStringLiteral("frameParentSalePrice")), QStringLiteral("26.00"));
                    Picture(filePath(day, QStringLiteral("add-book-form.png")));
                    ClickButton(Action(&form, QStringLiteral("OK")));
                    Require(!form.isVisible(), QStringLiteral("the goods form stayed open after 确定"));
                }));
    ClickButton(Action(goods, QStringLiteral("Add")));
    Require(modals.Pending() == 0, QStringLiteral("增加 opened no goods form"));
    ThrowNoted();
    // Adding the book must bring up no message at all.
    requireAsked(prompts, {});
    // In its group: shown when the group is chosen again.
    clickGroup(goods, QStringLiteral("文学"));
    clickGroup(goods, QStringLiteral("小说"));
    auto* list = Find<Flex::FlexGrid>(goods, QStringLiteral("grdPage"));
    const int row = rowOf(*list, QStringLiteral("BarCode"), kBianCheng);
    Require(row >= 0, QStringLiteral("边城 is not listed in 小说"));
    Require(cell(*list, row, QStringLiteral("Name")) == QStringLiteral("边城"), QStringLiteral("the new book's name is wrong"));
    closeWindow(goods);
}

// A new bill of the workbench icon with its header typed in (field, text),
// its goods scanned in.
QWidget* scannedBill(const QString& icon, const std::vector<std::pair<QString, QString>>& header,
                     const std::vector<Scan>& scans) {
    // The bill is returned open and unsaved, with its lines checked; the caller saves and closes
    // it.
    QWidget* bill = openBill(icon);
    for (const auto& [field, text] : header) enterParty(bill, field, text);
    scan(bill, scans);
    requireLines(bill, scans);
    return bill;
}

void purchaseReceipt(Day& day) {
    QWidget* bill = scannedBill(QStringLiteral("采购收货"),
                                 {{QStringLiteral("frameLineVender"), QStringLiteral("人民文学出版社")},
                                  {QStringLiteral("frameLineInCK"), QStringLiteral("总仓")}},
                                 kReceived);
    // Kept for findBills, which looks the receipt up by this number.
    day.receiptCode = saveAndAudit(bill);
    closeWindow(bill);
}

void salesIssue(Day& day) {
    QWidget* bill = scannedBill(QStringLiteral("销售开单"),
                                 {{QStringLiteral("frameLineCustomer"), QStringLiteral("文三路小学")},
                                  {QStringLiteral("frameLineOutCK"), QStringLiteral("门市库")}},
                                 kSold);
    // 149 times 0.9, rounded to two places, is 134.10. The total is read off the window before
    // saving, so a pricing mistake shows up apart from a storage mistake.
    const Money expected = kSoldListTotal.Times(kCustomerDiscount, 2);
    const Money total = moneyOf(TextOf(Find(bill, QStringLiteral("frameLineTotalPrice"))));
    Require(total == expected, QStringLiteral("the sale's total is %1, not %2 (定价 %3 less the customer's discount 0.9)")
                                   .arg(total.ToText(), expected.ToText(), kSoldListTotal.ToText()));
    day.saleCode = saveAndAudit(bill);
    // The column comes back as a floating-point number, so it is rounded to two places before it
    // is compared with the exact amount.
    const Money stored = Money::FromDouble(
        gDbAdo->Scalar(QStringLiteral("Select TotalPrice From JXC_IOCK Where Code=") + Sql::Text(day.saleCode)).toDouble());
    Require(stored.RoundHalfUp(2) == expected, QStringLiteral("the saved sale's total is %1, not %2").arg(stored.ToText(), expected.ToText()));
    // The last statement on purpose: after a failed check the pointer stays null and salePdf stops
    // at its first line.
    openSale = bill;
}

QString pdfText(const QString& pdf) {
    // Looked up on the search path first, so that a missing tool gets a message of its own and is
    // not mistaken for an unreadable PDF.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    Require(!tool.isEmpty(), QStringLiteral("pdftotext is missing (scripts/setup installs it)"));
    QProcess p;
    // The final "-" sends the text to standard output, so no extra file is written; -layout keeps
    // the words placed roughly as on the page.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Both a run of more than 30 seconds and a non-zero exit code fail the step.
    Require(p.waitForFinished(30000) && p.exitCode() == 0, QStringLiteral("pdftotext could not read %1").arg(pdf));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Opens the sale's print preview and lets answer work in it; tells how long
// the window took to show.
void preview(const std::function<void(QDialog&)>& answer, const QString& which) {
    Ui::ModalScript modals(noteFailure());
    QElapsedTimer clock;
    // The lambda holds references to the clock, the name and the answer. That works because it
    // runs during the click below, while this function's locals still exist.
    modals.Then(QStringLiteral("frmPreview"), guarded([&](QDialog& window) {
                    std::printf("shop day: the %s print preview showed after %lld ms\n", qPrintable(which),
                                static_cast<long long>(clock.elapsed()));
                    std::fflush(stdout);
                    answer(window);
                }));
    // Started right before the click, so the time printed covers the opening of the window and not
    // the setting up of the script.
    clock.start();
    ClickButton(Action(openSale, QStringLiteral("PrintPreview")));
    Require(modals.Pending() == 0, QStringLiteral("预览 opened no print preview"));
    ThrowNoted();
}

void salePdf(Day& day) {
    Require(openSale != nullptr, QStringLiteral("no sales bill is open"));
    // A first look, closed again; then the PDF from the second one.
    preview([](QDialog& window) { ClickButton(Action(&window, QStringLiteral("Exit"))); }, "first");
    const QString pdf = filePath(day, QStringLiteral("sale.pdf"));
    Ui::PromptScript prompts(noteFailure());
    // Answers the question for a file name that the PDF button asks in the second preview.
    prompts.ThenText(pdf);
    preview(
        [&](QDialog& window) {
            ClickButton(Action(&window, QStringLiteral("Pdf")));
            const QString said = TextOf(Find(&window, QStringLiteral("lblStatus")));
            // Qt paths use forward slashes while the status line shows the platform's form, so the
            // path is converted before the search.
            Require(said.contains(QDir::toNativeSeparators(pdf)), QStringLiteral("the preview says \"%1\" of the PDF").arg(said));
            Picture(filePath(day, QStringLiteral("sale-preview.png")));
            ClickButton(Action(&window, QStringLiteral("Exit")));
        },
        "second");
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers a missing
    // and an empty PDF.
    Require(QFileInfo(pdf).size() > 0, QStringLiteral("no PDF at %1").arg(pdf));
    const QString text = pdfText(pdf);
    // Missing words are collected instead of stopping at the first, so the message names them
    // together. The bill number among them ties the PDF to today's sale.
    QStringList missing;
    for (const QString& word : {QStringLiteral("日期"), QStringLiteral("金额"), QStringLiteral("文三路小学"), day.saleCode,
                                QStringLiteral("围城"), QStringLiteral("边城")})
        if (!text.contains(word)) missing << word;
    Require(missing.isEmpty(), QStringLiteral("the PDF's text lacks %1").arg(missing.join(u',')));
    closeWindow(openSale);
    // The window may have been deleted on closing, so the pointer must not be kept.
    openSale = nullptr;
}

void stockOfTheDay(Day& day) {
    QWidget* goods = openGoodsWindow();
    const Money now = stockOf(goods, kWeiCheng);
    // The figure sums the warehouses, so the receipt into 总仓 and the sale out of 门市库 both count:
    // 10 before the day should be 11 now.
    const Money expected = day.stockBefore + Money::FromInt(3 - 2);
    Require(now == expected, QStringLiteral("围城 stands at %1, not %2 (%3 +3 −2)")
                                 .arg(now.ToText(), expected.ToText(), day.stockBefore.ToText()));
    closeWindow(goods);
}

void findBills(Day& day) {
    QWidget* finder = OpenFromWorkbench(QStringLiteral("业务查找"), QStringLiteral("dlgFindOrder"));
    auto* types = Find<QComboBox>(finder, QStringLiteral("cmbType"));
    auto* list = Find<Flex::FlexGrid>(finder, QStringLiteral("grdPage"));
    // The finder lists one bill type at a time: the user picks each bill's type, then 查找.
    for (const QString& code : {day.receiptCode, day.saleCode}) {
        // The bill's type number is read from its row, because the combo box keeps that number as
        // its items' data. The matching item is then chosen by its visible text.
        const int type = gDbAdo ? gDbAdo->Scalar(QStringLiteral("Select OrderType From JXC_IOCK Where Code=") + Sql::Text(code)).toInt() : 0;
        const int item = types->findData(type);
        Require(item >= 0, QStringLiteral("业务查找 offers no type %1 for %2").arg(type).arg(code));
        Choose(types, types->itemText(item));
        ClickButton(Action(finder, QStringLiteral("FindOrder")));
        // The same grid is searched after each 查找, so the bill must be in the list of its own
        // type.
        Require(rowOf(*list, QStringLiteral("Code"), code) >= 0, QStringLiteral("业务查找 does not list %1").arg(code));
    }
    closeWindow(finder);
}

// The customer list from the workbench: the primary schools list the shop's first customer.
void customerList(Day&) {
    ClickWorkbench(QStringLiteral("客户资料"));
    QWidget* list = awaitWindow(QStringLiteral("dlgCustomer"), QStringLiteral("客户资料"));
    // clickGroup serves this window too, since its tree has the same object name as the one in the
    // goods window.
    clickGroup(list, QStringLiteral("中小学"));
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    Require(rowOf(*grid, QStringLiteral("Name"), QStringLiteral("文三路小学")) >= 0,
            QStringLiteral("客户资料 does not list 文三路小学 under 中小学"));
    closeWindow(list);
}

// Exports the goods list of 图书 with the button into the file and reads
// the workbook back: 围城 and 边城 are there with their barcodes.
void exportBooks(QAction* button, const QString& file) {
    ExportByWizard(button, 0, file);
    const auto book = Office::ReadXlsx(file);
    // The value is tested before the sheets are touched; an unreadable file and a workbook without
    // sheets fail alike.
    Require(book.has_value() && !book->sheets.empty(), QStringLiteral("%1 cannot be read back").arg(file));
    bool weiCheng = false, bianCheng = false;
    for (const auto& row : book->sheets.front().rows) {
        QStringList cells;
        for (const auto& [col, c] : row.Cells()) cells << c.value.toString();
        // Name and barcode must stand in the same row, whatever their columns. The |= keeps a
        // match from an earlier row when later rows do not have it.
        weiCheng |= cells.contains(QStringLiteral("围城")) && cells.contains(kWeiCheng);
        bianCheng |= cells.contains(QStringLiteral("边城")) && cells.contains(kBianCheng);
    }
    Require(weiCheng && bianCheng, QStringLiteral("the workbook lacks 围城 or 边城 with their barcodes"));
}

void goodsWorkbook(Day& day) {
    QWidget* goods = openGoodsWindow();
    clickGroup(goods, QStringLiteral("图书"));
    exportBooks(Action(goods, QStringLiteral("Export")), filePath(day, QStringLiteral("goods.xlsx")));
    closeWindow(goods);
}

// ---- the main window's entries on the window in use

QWidget* mainWindow() { return Find(nullptr, QStringLiteral("frmMain")); }

// The goods window is a window of its own: the main toolbar's 导出到Excel
// exports its list while the user works in it.
void goodsWorkbookByMainToolbar(Day& day) {
    QWidget* goods = openGoodsWindow();
    clickGroup(goods, QStringLiteral("图书"));
    // The button belongs to the main window, while the goods window is the one in use. The
    // separate file name keeps this export apart from the one goodsWorkbook writes.
    exportBooks(Action(mainWindow(), QStringLiteral("导出到Excel")), filePath(day, QStringLiteral("goods-main-toolbar.xlsx")));
    closeWindow(goods);
}

// 视图 → 显示隐藏列 of the main window opens the column settings of the
// lines of the bill in use, listing every column the lines show.
void billColumnsByMainMenu(Day& day) {
    QWidget* bill = openBill(QStringLiteral("采购收货"));
    // The user clicks into it (its 备注) before he turns to the menu: the
    // window manager may not have made the new window the active one yet.
    Click(Find(bill, QStringLiteral("frameLineRemark")));
    ChooseMenu({QStringLiteral("视图(&V)"), QStringLiteral("显示隐藏列")});
    // This window is awaited like an ordinary one and not answered by a ModalScript, so the step
    // can read it and the bill side by side.
    QWidget* chooser = awaitWindow(QStringLiteral("dlgGridSet"), QStringLiteral("显示隐藏列"));
    AwaitShown(chooser);
    auto* columns = Find<Flex::FlexGrid>(chooser, QStringLiteral("grdCols"));
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    QStringList listed;
    // Texts of all columns are gathered, so the check does not depend on which column of the
    // chooser holds the captions.
    for (int r = columns->FixedRows(); r < columns->Rows(); ++r)
        for (int c = 0; c < columns->Cols(); ++c) listed << columns->TextMatrix(r, c);
    QStringList missing;
    for (int c = lines->FixedCols(); c < lines->Cols(); ++c) {
        const QString caption = lines->TextMatrix(0, c);
        // Hidden columns and columns without a caption are not demanded. A visible column named
        // 数量, for example, must appear among the listed texts.
        if (!lines->ColHidden(c) && !caption.isEmpty() && !listed.contains(caption)) missing << caption;
    }
    // An empty chooser fails by itself, even if the bill had no captions to look for.
    Require(!listed.isEmpty() && missing.isEmpty(),
            QStringLiteral("the column settings do not list the bill's columns %1").arg(missing.join(u',')));
    Picture(filePath(day, QStringLiteral("bill-columns.png")));
    // The chooser may delete itself on closing, so the wait watches it through a QPointer, as
    // closeWindow does.
    const QPointer<QWidget> open(chooser);
    ClickButton(Action(chooser, QStringLiteral("Cancel")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the column settings stayed open"));
    closeWindow(bill);
}

// ---- money

// 应收管理: the open amount of today's sale to 文三路小学 typed into 本次收款,
// then 生成 builds its receipt, and the reloaded list shows nothing open.
void receiptFromTheList(Day& day) {
    // Depends on salesIssue having saved and audited its bill earlier in the day.
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to receive"));
    ClickWorkbench(QStringLiteral("应收管理"));
    QWidget* list = awaitWindow(QStringLiteral("dlgFindOrder"), QStringLiteral("应收管理"));
    // 业务查找 opens a window with the same object name, so the title is what tells the two apart.
    Require(list->windowTitle().contains(QStringLiteral("应收管理")),
            QStringLiteral("应收管理 opened \"%1\"").arg(list->windowTitle()));
    ClickButton(Action(list, QStringLiteral("FindOrder")));
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    int row = rowOf(*grid, QStringLiteral("Code"), day.saleCode);
    Require(row >= 0, QStringLiteral("应收管理 does not list the sale %1").arg(day.saleCode));
    Require(cell(*grid, row, QStringLiteral("Customer")) == QStringLiteral("文三路小学"),
            QStringLiteral("the sale is listed for %1").arg(cell(*grid, row, QStringLiteral("Customer"))));
    const Money open = moneyOf(cell(*grid, row, QStringLiteral("WSFMoney")));
    const Money stored = Money::FromDouble(gDbAdo->Scalar(QStringLiteral("Select TotalPrice - YSFMoney From JXC_IOCK Where Code=") +
                                                          Sql::Text(day.saleCode)).toDouble()).RoundHalfUp(2);
    // The amount must also be above zero: a sale already paid would match the database with 0 = 0
    // and leave nothing to receive.
    Require(open > Money() && open == stored,
            QStringLiteral("the list shows %1 open of the sale, the bill %2").arg(open.ToText(), stored.ToText()));
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("BCSFMoney")));
    Type(open.ToText());
    Press(Qt::Key_Return);
    // Read back after Enter to see that the cell took the amount; 生成 builds the receipt from it.
    Require(moneyOf(cell(*grid, row, QStringLiteral("BCSFMoney"))) == open,
            QStringLiteral("本次收款 shows \"%1\" after typing %2").arg(cell(*grid, row, QStringLiteral("BCSFMoney")), open.ToText()));
    // Counted beforehand, so that the check afterwards can tell exactly one new receipt from none
    // or several.
    const int receiptsBefore = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_SFB Where OrderType=81")).toInt();
    {
        Ui::PromptScript prompts(noteFailure());
        // The answers are used up in the order of the messages: Ok confirms the amount, No
        // declines to view the new receipt.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);  // not opened in a bill window
        QElapsedTimer clock;
        clock.start();
        ClickButton(Action(list, QStringLiteral("Build")));
        std::printf("shop day: 生成收款单 of one sale took %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        ThrowNoted();
        // The first message must quote the amount typed, so a wrong sum is caught here before the
        // database is read.
        requireAsked(prompts, {QStringLiteral("本次收款额为:") + open.ToText() + QStringLiteral("是否确认收款？"),
                               QStringLiteral("已经成功生成收款单，是否查看生成的收款单")});
    }
    Picture(filePath(day, QStringLiteral("receipt-list.png")));
    // Narrows the queries to the receipt that points back to today's sale by its number.
    const QString where = QStringLiteral(" From JXC_SFB Where OrderType=81 And OldCode=") + Sql::Text(day.saleCode);
    Require(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_SFB Where OrderType=81")).toInt() == receiptsBefore + 1,
            QStringLiteral("生成 wrote no single receipt"));
    const Money receipt = Money::FromDouble(gDbAdo->Scalar(QStringLiteral("Select TotalPrice") + where).toDouble()).RoundHalfUp(2);
    Require(receipt == open, QStringLiteral("the receipt is of %1, not %2").arg(receipt.ToText(), open.ToText()));
    day.received = receipt;
    Require(gDbAdo->Scalar(QStringLiteral("Select Customer") + where).toString() == QStringLiteral("文三路小学"),
            QStringLiteral("the receipt is not 文三路小学's"));
    // Looked up again, because the reload may have moved or removed the row. Both outcomes are
    // right: the sale no longer listed, or listed with nothing open.
    row = rowOf(*grid, QStringLiteral("Code"), day.saleCode);
    Require(row < 0 || moneyOf(cell(*grid, row, QStringLiteral("WSFMoney"))) == Money(),
            QStringLiteral("the reloaded list still shows the sale open"));
    // The customer's running totals count the new receipt.
    const Money received = Money::FromDouble(
        gDbAdo->Scalar(QStringLiteral("Select TotalYSFMoney From Pub_Customer Where Name='文三路小学'")).toDouble()).RoundHalfUp(2);
    // The customer may have receipts from earlier days, so the running total is compared with
    // their sum and not with today's receipt alone: 200.00 before and 134.10 today must read
    // 334.10.
    const Money allReceipts = Money::FromDouble(
        gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice) From JXC_SFB Where OrderType=81 And Customer='文三路小学' And FlagE>-1"))
            .toDouble()).RoundHalfUp(2);
    Require(received == allReceipts, QStringLiteral("文三路小学 has %1 received in its totals, its receipts %2")
                                         .arg(received.ToText(), allReceipts.ToText()));
    closeWindow(list);
}

}  // namespace

QWidget* AwaitWindow(const QString& objectName, const QString& command) { return awaitWindow(objectName, command); }
// The helpers further up call this function as well, through its declaration in the header.
// Finding the window is not enough, so it also waits until it is shown before a caller types into
// it.
QWidget* OpenFromWorkbench(const QString& icon, const QString& objectName) {
    ClickWorkbench(icon);
    QWidget* window = awaitWindow(objectName, icon);
    AwaitShown(window);
    return window;
}
void ScanIntoBill(QWidget* bill, const QString& barcode, int times) {
    // Presses F3 anew for each scan as scan does, but leaves checking the bill's lines to the
    // caller.
    for (int i = 0; i < times; ++i) {
        Press(Qt::Key_F3);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        Require(box && bill->isAncestorOf(box), QStringLiteral("F3 did not put the cursor into the barcode box"));
        Type(barcode);
        Press(Qt::Key_Return);
    }
}
QStringList ClickAnswered(QWidget* bill, const QString& button) {
    // Has an Ok ready for one message and returns the texts that came up, so the caller decides
    // whether they were the right ones.
    Ui::PromptScript prompts(noteFailure());
    prompts.ThenButton(Ui::Answer::Ok);
    ClickButton(Action(bill, button));
    ThrowNoted();
    return prompts.AskedTexts();
}
void ClickGroup(QWidget* window, const QString& group) { clickGroup(window, group); }
int RowOf(const Flex::FlexGrid& grid, const QString& key, const QString& text) { return rowOf(grid, key, text); }
void CloseWindow(QWidget* window) { closeWindow(window); }
QString PdfText(const QString& pdf) { return pdfText(pdf); }
// Gives other steps' dialogs the same protection: a failed check in the answer is noted and does
// not escape as an exception.
std::function<void(QDialog&)> Guarded(std::function<void(QDialog&)> answer) { return guarded(std::move(answer)); }

void ChooseDemoSet(QDialog& chooser) {
    auto* sets = Find<Flex::FlexGrid>(&chooser, QStringLiteral("grdPage"));
    // The set's name is looked for in every cell, as its column is not assumed. The demo < 0 in
    // both loop conditions stops at the first hit and keeps its column for the click.
    int demo = -1, nameCol = -1;
    for (int r = sets->FixedRows(); r < sets->Rows() && demo < 0; ++r)
        for (int c = 0; c < sets->Cols() && demo < 0; ++c)
            if (sets->TextMatrix(r, c).contains(QStringLiteral("晨光书店"))) demo = r, nameCol = c;
    Require(demo >= 0, QStringLiteral("the chooser lists no demo set"));
    // The click is left out when the row is already current; the check below holds in either case.
    if (sets->Row() != demo) ClickCell(sets, demo, nameCol);
    Require(sets->Row() == demo, QStringLiteral("a click on the demo set did not choose it"));
    ClickButton(Action(&chooser, QStringLiteral("OK")));
}

void LogIn(QDialog& login) {
    Fill(Find(&login, QStringLiteral("cmbUserID")), QStringLiteral("Admin"));
    // Left empty, which fits until setPassword has stored the day's password.
    Fill(Find(&login, QStringLiteral("txtPwd")), {});
    Click(Find(&login, QStringLiteral("cmdOK")));
    // The window closing is taken as the sign that the login was accepted.
    Require(!login.isVisible(), QStringLiteral("the login window stayed open"));
}

// The order is part of the test. add-book records the stock and creates the book that the purchase
// and the sale scan; sale-pdf, find-bills and receipt need the sale; stock needs both bills.
std::vector<Step> DaySteps() {
    std::vector<Step> day{{QStringLiteral("set-password"), setPassword},
            {QStringLiteral("add-book"), addBook},
            {QStringLiteral("purchase-receipt"), purchaseReceipt},
            {QStringLiteral("sales-issue"), salesIssue},
            {QStringLiteral("sale-pdf"), salePdf},
            {QStringLiteral("stock"), stockOfTheDay},
            {QStringLiteral("find-bills"), findBills},
            {QStringLiteral("receipt"), receiptFromTheList},
            {QStringLiteral("customer-list"), customerList},
            {QStringLiteral("goods-xlsx"), goodsWorkbook},
            {QStringLiteral("goods-xlsx-main-toolbar"), goodsWorkbookByMainToolbar},
            {QStringLiteral("bill-columns-main-menu"), billColumnsByMainMenu}};
    // Each area of the program adds its own steps, in the order of the day.
#define SHOP_DAY_AREA(area) for (const Step& step : area##Steps()) day.push_back(step);
#include "ShopDayAreas.h"
#undef SHOP_DAY_AREA
    // An entry SHOP_DAY_AREA(Foo) in ShopDayAreas.h turns into a loop that appends what FooSteps()
    // returns. Those steps come after the ones listed above and can build on their results.
    return day;
}

}  // namespace ShopDay
