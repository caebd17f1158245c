// The shop's payroll from the 工资管理 tab: 帐套设置 opens its schemes;
// 工资表 adds 2026年12月, whose eight salary rows start from 2026年10月's
// 基本工资; 月度处理 closes it, and 工资表 then refuses to delete it; a
// month's 缺勤天数 typed into 工资表's grid is kept, the closed month's refused.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

namespace ShopDay {
namespace {

using namespace UserHands;

// The name the wizard's grid and the prompts give the month. monthId() and addMonth spell the same
// month as the numbers 2026 and 12, so a change here has to be made there too.
const QString kMonth = QStringLiteral("2026年12月");

// A missing or null value reads as 0, which is why monthId() can use 0 for "no such month".
int number(const QString& sql) { return gDbAdo->Scalar(sql).toInt(); }

// The month's id, 0 while the scheme does not have it.
int monthId() { return number(QStringLiteral("Select ID From GZ_GZZT Where ZTID=1 And GZYear=2026 And GZMonth=12")); }

// 工资表 or 月度处理 from the 工资管理 tab of the workbench.
QWidget* openFromPayrollTab(const QString& icon) {
    QWidget* bench = Find(nullptr, QStringLiteral("frmDocument"));
    auto* tabs = Find<QTabBar>(bench, QStringLiteral("qt_tabwidget_tabbar"));
    int payroll = -1;
    // The tab is found by its caption, so its place in the bar does not matter; payroll stays -1
    // when no caption matches, and the check below stops the step before a click on a tab that is
    // not there.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("工资管理")) payroll = i;
    Require(payroll >= 0, QStringLiteral("the workbench shows no 工资管理 tab"));
    ClickTab(tabs, payroll);
    // Both icons open a window of this same object name, so the name cannot tell them apart;
    // closeMonth checks the title for that.
    return OpenFromWorkbench(icon, QStringLiteral("dlgWzdGZ"));
}

// 取消 closes 工资表; 月度处理 has no button for it and closes with Esc.
void closeWizard(QWidget* wizard) {
    // The pointer turns null if closing deletes the window, so the wait below never asks a dead
    // widget whether it is visible. Hidden and deleted both count as closed.
    const QPointer<QWidget> open(wizard);
    if (Action(wizard, QStringLiteral("Cancel"))->isVisible()) ClickButton(Action(wizard, QStringLiteral("Cancel")));
    else Press(Qt::Key_Escape);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the month wizard stayed open"));
}

// Clicks the month's row of the wizard's grid.
Flex::FlexGrid* clickMonth(QWidget* wizard, const QString& month) {
    auto* grid = Find<Flex::FlexGrid>(wizard, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), month);
    Require(row >= 0, QStringLiteral("the wizard does not list ") + month);
    // The click makes the month the current row, and the button pressed next acts on it: the
    // prompts checked in closeMonth name the month clicked here.
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    return grid;
}

// Leaves 2026年12月 stored and open, as closeMonth needs it. The month is checked twice: in the
// wizard's list and in the tables behind it.
void addMonth(Day& day) {
    QWidget* wizard = openFromPayrollTab(QStringLiteral("工资表"));
    clickMonth(wizard, QStringLiteral("2026年11月"));
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    // The answer is laid ready before 新建 is clicked, because the dialog is modal and runs while
    // that click is still under way.
    modals.Then(QStringLiteral("dlgInputDate"), Guarded([](QDialog& d) {
                    Fill(Find(&d, QStringLiteral("txtYear")), QStringLiteral("2026"));
                    Choose(Find<QComboBox>(&d, QStringLiteral("cmbPeriod")), QStringLiteral("12"));
                    Click(Find<QPushButton>(&d, QStringLiteral("cmdOK")));
                }));
    ClickButton(Action(wizard, QStringLiteral("Add")));
    // An answer still pending here means the dialog never came up; without this check the step
    // would fail later, with a less telling message.
    Require(modals.Pending() == 0, QStringLiteral("新建 asked for no month"));
    // Trouble inside a dialog is only noted there, since an exception must not travel through Qt's
    // event loop; here, back in the step's own code, it is thrown.
    ThrowNoted();
    clickMonth(wizard, kMonth);
    Picture(QDir(day.folder).filePath(QStringLiteral("payroll-new-month.png")));
    const int month = monthId();
    Require(month > 0, QStringLiteral("2026年12月 is not stored"));
    const int rows = number(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(month));
    Require(rows == 8, QStringLiteral("2026年12月 has %1 salary rows, not one for each of the eight employees").arg(rows));
    // Each employee's 基本工资 as his row of 2026年10月 holds it.
    const int carried = number(QStringLiteral("Select Count(*) From GZ_GZDetail AS N INNER JOIN GZ_GZDetail AS O ON "
                                              "N.EmpID = O.EmpID Where N.ObjID=%1 And O.ObjID=1 And N.JBGZ = O.JBGZ")
                                   .arg(month));
    // The join pairs each new row with the same employee's row under ObjID 1 and counts the pairs
    // whose JBGZ agree. An employee with a different or null value, or without a row in the older
    // month, drops out, so one such employee gives 7 and fails.
    Require(carried == 8, QStringLiteral("%1 of the eight rows carry 2026年10月's 基本工资").arg(carried));
    closeWizard(wizard);
}

// Needs the month addMonth stored and leaves it closed, which absentDaysTyped relies on for its
// refusal.
void closeMonth(Day& day) {
    QWidget* wizard = openFromPayrollTab(QStringLiteral("月度处理"));
    Require(wizard->windowTitle() == QStringLiteral("月末处理"), QStringLiteral("月度处理 opened ") + wizard->windowTitle());
    clickMonth(wizard, kMonth);
    {
        // The script lives only in this block. The refusal further down gets a script of its own,
        // so value(0) there is the first text of that click and not this question again.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Yes);
        ClickButton(Action(wizard, QStringLiteral("Audit")));
        ThrowNoted();
        // value(0) of an empty list is an empty string, so a question that was never asked fails
        // this comparison instead of reading past the end.
        Require(prompts.AskedTexts().value(0) == QStringLiteral("确定要结账帐套2026年12月吗？"),
                QStringLiteral("结账 asked ") + prompts.AskedTexts().value(0));
    }
    Require(number(QStringLiteral("Select IsJZ From GZ_GZZT Where ID=%1").arg(monthId())) == 1,
            QStringLiteral("结账 left 2026年12月 open"));
    Picture(QDir(day.folder).filePath(QStringLiteral("payroll-month-closed.png")));
    closeWizard(wizard);

    wizard = openFromPayrollTab(QStringLiteral("工资表"));
    clickMonth(wizard, kMonth);
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(wizard, QStringLiteral("Delete")));
        ThrowNoted();
        Require(prompts.AskedTexts().value(0) == QStringLiteral("帐套2026年12月已经结账，不能删除！请先反结账。"),
                QStringLiteral("删除 of the closed month said ") + prompts.AskedTexts().value(0));
    }
    // The refusal's text alone does not prove that nothing was deleted, so the eight rows are
    // counted again.
    Require(number(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1").arg(monthId())) == 8,
            QStringLiteral("the closed month lost salary rows"));
    closeWizard(wizard);
}

void schemeSettings(Day& day) {
    QWidget* bench = Find(nullptr, QStringLiteral("frmDocument"));
    auto* tabs = Find<QTabBar>(bench, QStringLiteral("qt_tabwidget_tabbar"));
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("工资管理")) ClickTab(tabs, i);
    // The schemes' window is modal: it is answered inside its own turn.
    Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
    // The handler has to close the window itself, here with Esc, because nothing else in the step
    // does.
    modals.Then(QStringLiteral("dlgTypeSetEx"), Guarded([&day](QDialog& window) {
                    AwaitShown(&window);
                    Require(window.windowTitle().contains(QStringLiteral("帐套")),
                            QStringLiteral("帐套设置 opened ") + window.windowTitle());
                    Picture(QDir(day.folder).filePath(QStringLiteral("payroll-scheme-settings.png")));
                    Press(Qt::Key_Escape);
                }));
    ClickWorkbench(QStringLiteral("帐套设置"));
    // Unlike addMonth, which looks at once, this allows up to five seconds for the window to come
    // and be answered.
    Require(WaitUntil([&] { return modals.Pending() == 0; }, 5000), QStringLiteral("帐套设置 opened no window"));
    ThrowNoted();
}

// Types the days into the month's 缺勤天数 cell and presses Enter.
void typeAbsentDays(Flex::FlexGrid* grid, const QString& month, const QString& days) {
    // The row is looked up at each call, so the caller need not know where the month stands in the
    // list.
    const int row = RowOf(*grid, QStringLiteral("Name"), month);
    Require(row >= 0, QStringLiteral("the wizard does not list ") + month);
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("QQDays")));
    Type(days);
    // Enter ends the typing in the cell; for a closed month the refusal is expected from here on,
    // so the caller must have its prompt answer ready before calling.
    Press(Qt::Key_Return);
    Settle(100);
}

// Looks the month up by its Name, where monthId() goes by year and month. A null value reads as 0,
// the same as no days.
double absentDays(const QString& month) {
    return gDbAdo->Scalar(QStringLiteral("Select QQDays From GZ_GZZT Where ZTID=1 And Name='%1'").arg(month)).toDouble();
}

// Tries an open month first and the closed one second, so a refusal of the second cannot be put
// down to a cell that takes no typing at all.
void absentDaysTyped(Day& day) {
    QWidget* wizard = openFromPayrollTab(QStringLiteral("工资表"));
    auto* grid = Find<Flex::FlexGrid>(wizard, QStringLiteral("grdPage"));
    typeAbsentDays(grid, QStringLiteral("2026年10月"), QStringLiteral("1.5"));
    // 1.5 has an exact binary form, so comparing with == is sound here; a value such as 0.1 would
    // need a tolerance.
    Require(absentDays(QStringLiteral("2026年10月")) == 1.5,
            QStringLiteral("2026年10月 keeps %1 缺勤天数, not 1.5").arg(absentDays(QStringLiteral("2026年10月"))));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        typeAbsentDays(grid, kMonth, QStringLiteral("2"));
        ThrowNoted();
        Require(prompts.AskedTexts().value(0) == QStringLiteral("帐套2026年12月已经结账，不能修改！请先反结账。"),
                QStringLiteral("the closed month's 缺勤天数 said ") + prompts.AskedTexts().value(0));
    }
    Require(absentDays(kMonth) == 0, QStringLiteral("the closed 2026年12月 took 缺勤天数"));
    Picture(QDir(day.folder).filePath(QStringLiteral("payroll-absent-days.png")));
    closeWizard(wizard);
    // Opened again, the grid shows what was kept.
    wizard = openFromPayrollTab(QStringLiteral("工资表"));
    // The earlier grid belonged to the window just closed, so it is fetched again from the new
    // one.
    grid = Find<Flex::FlexGrid>(wizard, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), QStringLiteral("2026年10月"));
    // The row is tested first, so the cell is not read with a negative row when the month is
    // missing.
    Require(row >= 0 && grid->TextMatrix(row, grid->ColIndex(QStringLiteral("QQDays"))) == QStringLiteral("1.5"),
            QStringLiteral("工资表 opened again does not show 2026年10月's 1.5 缺勤天数"));
    closeWizard(wizard);
}

}  // namespace

std::vector<Step> PayrollSteps() {
    // The order matters: the month is added, then closed, and only then is its closed state tried
    // with 缺勤天数.
    return {{QStringLiteral("payroll-scheme-settings"), schemeSettings},
            {QStringLiteral("payroll-new-month"), addMonth},
            {QStringLiteral("payroll-close-month"), closeMonth},
            {QStringLiteral("payroll-absent-days"), absentDaysTyped}};
}

}  // namespace ShopDay
