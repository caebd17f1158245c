// The shop day in the equipment: from 固定资产 the shopkeeper opens 设备档案
// and finds the shop's register, scanner and air conditioning; a repair of
// the register entered today on its 维修记录 tab brings its next
// maintenance six months on.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

// The test on col sits in the loop's condition, so a missing column gives an empty list, just as a
// grid without data rows does.
QStringList gridColumn(const Flex::FlexGrid& grid, const char* key) {
    QStringList values;
    const int col = grid.ColIndex(QLatin1String(key));
    for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) values << grid.TextMatrix(r, col);
    return values;
}

// The equipment list is found by its class among the visible top-level windows, and null means
// that it is not there yet. That lets the caller ask repeatedly until it appears.
QWidget* shownEquipmentList() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("dlgCustomer")) return top;
    return nullptr;
}

// Closing may delete the window, so it is watched through a QPointer: null and hidden both count
// as closed.
void closeEquipmentWindow(QWidget* window, const QString& what) {
    const QPointer<QWidget> open(window);
    CloseWindow(window);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), what + QStringLiteral(" stayed open"));
}

void equipmentRegister(Day& day) {
    ClickWorkbench(QStringLiteral("设备档案"));
    QWidget* list = nullptr;
    // The condition also fills in list: each try stores what it found, so after the wait the
    // pointer is the window that ended it.
    Require(WaitUntil([&] { return (list = shownEquipmentList()) != nullptr; }), QStringLiteral("设备档案 opened no list"));
    AwaitShown(list);
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // Each group of the register lists its units.
    const struct {
        const char* group;
        QStringList units;
    } groups[] = {{"收银设备", {QStringLiteral("收银机"), QStringLiteral("条码扫描枪")}}, {"店面设备", {QStringLiteral("立式空调")}}};
    for (const auto& g : groups) {
        ClickGroup(list, QString::fromUtf8(g.group));
        // The names must match in number and order, so a unit too many fails as well as a missing
        // one. The check is repeated for a while because the grid may fill some time after the
        // group is clicked.
        Require(WaitUntil([&] { return gridColumn(*grid, "Name") == g.units; }),
                QStringLiteral("设备档案's %1 lists %2").arg(QString::fromUtf8(g.group), gridColumn(*grid, "Name").join(u'|')));
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-register.png")));
    closeEquipmentWindow(list, QStringLiteral("设备档案"));
}

// The register (every six months) repaired today: the repair form from the
// unit's 维修记录 tab, and the list's 下次维修 six months on.
void registerRepair(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("设备档案"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("收银设备"));
    auto* units = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // The unit is found by its code, which does not depend on its place in the list.
    const int row = RowOf(*units, QStringLiteral("Code"), QStringLiteral("SB0001"));
    Require(row >= 0, QStringLiteral("收银设备 does not list the register SB0001"));
    ClickCell(units, row, units->ColIndex(QStringLiteral("Name")));
    // The unit is selected before the tab is opened, so that grdProp shows the repairs of SB0001.
    ClickPropTab(list, QStringLiteral("维修记录"));
    auto* repairs = Find<Flex::FlexGrid>(list, QStringLiteral("grdProp"));
    // This count includes the heading rows, which does no harm since only the growth by one is
    // checked later.
    const int before = repairs->Rows();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    {
        // No answers are queued, so a message during the repair counts as a failure. The block
        // ends both scripts before the list is examined.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
        Ui::ModalScript forms([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
        forms.Then(QStringLiteral("dlgInputEx"), [&](QDialog& shown) {
            // 确定 may close and delete the form, so it is held by a QPointer and tested for null
            // before isVisible is asked.
            QPointer<QDialog> form(&shown);
            try {
                AwaitShown(form);
                // The title is compared by its beginning, which leaves room for more text after
                // 设备维修记录.
                Require(form->windowTitle().startsWith(QStringLiteral("设备维修记录")),
                        QStringLiteral("增加 opened \"%1\"").arg(form->windowTitle()));
                Fill(Find(form, QStringLiteral("frameParentCode")), QStringLiteral("WX0003"));
                Fill(Find(form, QStringLiteral("frameParentName")), QStringLiteral("收银机"));
                Fill(Find(form, QStringLiteral("frameParentWXDate")), today);
                Fill(Find(form, QStringLiteral("frameParentWXMan")), QStringLiteral("王师傅"));
                Fill(Find(form, QStringLiteral("frameParentWXCont")), QStringLiteral("更换钱箱锁"));
                ClickButton(Action(form, QStringLiteral("OK")));
                Require(!form || !form->isVisible(), QStringLiteral("the repair form stayed open after 确定"));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
            }
        });
        // The button is looked up within the tab's own toolbar, so that an Add elsewhere in the
        // window is not taken for it.
        ClickButton(Action(Find(list, QStringLiteral("tbrPropEx")), QStringLiteral("Add")));
        Require(forms.Pending() == 0, QStringLiteral("增加 on 维修记录 opened no repair form"));
        // A failure noted in the form is raised here, before the missing row could be reported in
        // its place.
        ThrowNoted();
    }
    Require(repairs->Rows() == before + 1, QStringLiteral("维修记录 does not show the new repair"));
    // addMonths keeps the day where the month has it and otherwise takes the month's last day: a
    // repair on 31 August is due on the last day of February.
    const QString next = QDate::currentDate().addMonths(6).toString(Qt::ISODate);
    // The row is looked up again because the list may have been refilled after the repair. If the
    // unit is gone, shown stays empty and the check below fails with a message instead of reading
    // row -1.
    const int shownRow = RowOf(*units, QStringLiteral("Code"), QStringLiteral("SB0001"));
    const QString shown = shownRow < 0 ? QString() : units->TextMatrix(shownRow, units->ColIndex(QStringLiteral("WXDateN")));
    Require(shown == next, QStringLiteral("设备档案 shows the register's next maintenance %1, not %2").arg(shown, next));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-register-repaired.png")));
    closeEquipmentWindow(list, QStringLiteral("设备档案"));
}

}  // namespace

std::vector<Step> EquipmentSteps() {
    // Each step opens the list from the workbench and closes it again, so neither depends on a
    // window left by the other.
    return {{QStringLiteral("equipment-register"), equipmentRegister},
            {QStringLiteral("equipment-repair"), registerRepair}};
}

}  // namespace ShopDay
