/*
 * Runs the pick lists: each public function packs layout, SQL and placement into a ListPass and
 * hands it to PickFromList. That repeats RunList with one popBillCode window until the user
 * cancels, nothing matches or a row is picked whose code still exists in the table. Errors inside
 * a pass travel as exceptions to PickFromList, which logs them and answers false. The two Move
 * functions place any window, not just these lists.
 */
#include "grid/GridPopList.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "grid/popBillCode.h"
#include "lookups/OrderCode.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Modal.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <functional>
#include <stdexcept>

namespace mdlGridEx {

namespace {

constexpr int kGoodsListType = 4;
constexpr int kCostListRight = 5;
const QString kGoodsTable = QStringLiteral("Pub_CJB");

// Height in pixels of the widget's screen, or of the primary one. With no screen it gives 0, so
// the callers' tests for room below fail and they try the place above.
int ScreenHeight(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QString GoodsSql(const QString& text) {
    const QString like = Sql::LikeText(text);
    // The brackets around the three Or terms matter: And binds tighter in SQL, so without them the
    // group condition would limit the SName matches alone.
    return QStringLiteral("Select * From Pub_CJB where (Code Like ") + like + QStringLiteral(" Or Name Like ") + like +
           QStringLiteral(" Or SName Like ") + like + QStringLiteral(") And ") +
           mdlSystem::VisibleGroupsCondition(QStringLiteral("Pub_CJGroup")) + QStringLiteral(" order by Code");
}

// One pass of a list: styles and fills grdPage, shows it and says what
// happened. An error leaves through an exception.
enum class Pick { NoRows, Cancelled, CaptionRow, Row };

// What stays the same from pass to pass. The place callback refers to the caller's grid or text
// box, so a ListPass must not outlive the call that built it.
struct ListPass {
    int gridType = 0;
    QString sql;
    bool hideCost = false;
    std::function<void(QWidget&)> place;
};

// Queries afresh on each pass, so a list shown again has the table's present rows. The window
// opens only when there is something to choose from.
Pick RunList(popBillCode& pop, const ListPass& pass) {
    Flex::FlexGrid& grid = *pop.grdPage;
    InitGrid(&grid, pass.gridType, true, 0);
    if (pass.hideCost) {
        const int cost = grid.ColIndex(kCostPriceKey);
        if (cost > 0 && mdlSystem::IsOperDenied(kGoodsCommand, kCostListRight)) grid.SetColHidden(cost, true);
    }
    if (!gDbAdo) throw std::runtime_error("no account set is open");
    RecordsetPtr rs = gDbAdo->OpenRecordset(pass.sql);
    if (!rs) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
    if (rs->RecordCount() == 0) return Pick::NoRows;
    LoadGridByRs(grid, *rs, true, 0, false, 0);
    if (grid.Rows() > grid.FixedRows()) {
        grid.SetRow(grid.FixedRows());
        grid.ShowCell(grid.Row(), grid.Col());
    }
    // The size comes first: the place callbacks use the window's height to decide between below
    // and above.
    pop.FitToGrid();
    pass.place(pop);
    // The window is reused between passes; a 1 left from the pass before would make a closed
    // window count as a pick.
    pop.ModalResult = 0;
    Ui::ExecModal(pop);
    if (pop.ModalResult != 1) return Pick::Cancelled;
    return grid.Row() < grid.FixedRows() ? Pick::CaptionRow : Pick::Row;
}

// Throws on an unknown key instead of answering empty text, which would pass for a code.
QString CurrentCell(const Flex::FlexGrid& grid, const QString& key) {
    const int c = grid.ColIndex(key);
    if (c < 0) throw std::runtime_error(("the list has no column " + key).toStdString());
    return grid.TextMatrix(grid.Row(), c);
}

// Shows the list until the user cancels or picks a data row whose code the
// table still has; name, when given, takes the picked row's Name.
bool PickFromList(QWidget& owner, const ListPass& pass, const QString& table, QString& code,
                  const QString& cancelText, QString* name, const QString& procName) {
    // The default mouse pointer while a list is open, the previous one after.
    const Ui::CursorScope pointer(Qt::ArrowCursor);
    try {
        popBillCode pop(owner.window());
        // A click on a caption row, or on a row whose code has gone meanwhile, opens the list
        // again. Inside the switch, continue goes on with this loop, while the break of Pick::Row
        // leaves just the switch.
        for (;;) {
            switch (RunList(pop, pass)) {
            case Pick::NoRows: return false;
            case Pick::Cancelled: code = cancelText; return false;
            case Pick::CaptionRow: continue;
            case Pick::Row: break;
            }
            const QString picked = CurrentCell(*pop.grdPage, QStringLiteral("Code"));
            if (name) *name = CurrentCell(*pop.grdPage, QStringLiteral("Name"));
            if (!mdlSystem::IsExistRs(table, picked, QStringLiteral("Code"))) continue;
            code = picked;
            return true;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlGridEx", procName, {}, e);
        return false;
    }
}

}  // namespace

void MovePopToGridCell(Flex::FlexGrid& grid, QWidget& window) {
    // RowPos and RowHeight below need a real row, so a grid without a current one is given its
    // first data row.
    if (grid.Row() < 0) grid.SetRow(grid.FixedRows());
    grid.ShowCell(grid.Row(), grid.Col());
    // A cell scrolled out to the left or the top has a negative position; the window then starts
    // at the edge of the viewport.
    const int left = Flex::TwipsToPixels(qMax(0, grid.ColPos(grid.Col())));
    const int cellTop = Flex::TwipsToPixels(qMax(0, grid.RowPos(grid.Row())));
    const int cellBottom = cellTop + Flex::TwipsToPixels(grid.RowHeight(grid.Row()));
    QWidget* area = grid.viewport();
    const QPoint test = area->mapToGlobal(QPoint(left, cellBottom + window.height()));
    int top = cellBottom;
    // With the viewport at screen y 100, a cell from 600 to 620 and a screen 1080 high, a window
    // of 300 ends at 1020 and opens below. One of 400 would end at 1120, so its top becomes 600 -
    // 400 = 200.
    if (test.y() > ScreenHeight(grid)) {
        top = cellTop - window.height();
        // Above the cell the window would start over the viewport's top edge, so it goes below
        // after all.
        if (top < 0) top = cellBottom;
    }
    const QPoint at = area->mapToGlobal(QPoint(left, top));
    window.move(at.x(), at.y() + Flex::TwipsToPixels(70));
}

void MovePopToTextBox(QWidget& textBox, QWidget& window) {
    QPoint anchor = textBox.mapToGlobal(QPoint(0, 0));
    // A box at y 900, 20 high, with a window of 300 on a screen of 1080 needs 1220, so the anchor
    // becomes 900 - 300 - 20 = 580 plus 100 twips. The 300 twips of the move are added in both
    // cases.
    if (ScreenHeight(textBox) < window.height() + anchor.y() + textBox.height())
        anchor.setY(anchor.y() - window.height() - textBox.height() + Flex::TwipsToPixels(100));
    window.move(anchor.x(), anchor.y() + Flex::TwipsToPixels(300));
}

bool ShowPopCodeList(Flex::FlexGrid& grid, QString& code, const QString& oldText) {
    const ListPass pass{kGoodsListType, GoodsSql(code), true, [&grid](QWidget& w) { MovePopToGridCell(grid, w); }};
    return PickFromList(grid, pass, kGoodsTable, code, oldText, nullptr, QStringLiteral("ShowPopCodeList"));
}

bool ShowPopCodeListByTextBox(QWidget& textBox, QString& code, const QString& oldText) {
    const ListPass pass{kGoodsListType, GoodsSql(code), false,
                        [&textBox](QWidget& w) { MovePopToTextBox(textBox, w); }};
    return PickFromList(textBox, pass, kGoodsTable, code, oldText, nullptr,
                        QStringLiteral("ShowPopCodeListByTextBox"));
}

bool ShowPopCodeListByTextBoxEx(QWidget& textBox, QString& code, const QString& table, QString& name,
                                const QString& condition) {
    // A table name cannot be a bound parameter, so a name that Sql::Name turns into empty text
    // ends the call before any SQL is built.
    const QString safeTable = Sql::Name(table);
    if (safeTable.isEmpty()) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("ShowPopCodeListByTextBox"), {},
                             QStringLiteral("not a table name: ") + table);
        return false;
    }
    const QString like = Sql::LikeText(code);
    // The condition is joined as it stands behind "And"; empty text there would break the
    // statement.
    const ListPass pass{GetCodeListGridType(table),
                        QStringLiteral("Select * From ") + safeTable + QStringLiteral(" where (Code Like ") + like +
                            QStringLiteral(" Or Name Like ") + like + QStringLiteral(" ) And ") + condition +
                            QStringLiteral(" order by Code"),
                        false, [&textBox](QWidget& w) { MovePopToTextBox(textBox, w); }};
    // A copy is needed: PickFromList writes name before it checks that the picked code exists. If
    // that check fails and the user then cancels, code must still get the name passed in.
    const QString cancelText = name;
    return PickFromList(textBox, pass, safeTable, code, cancelText, &name,
                        QStringLiteral("ShowPopCodeListByTextBox"));
}

int GetCodeListGridType(const QString& table) {
    // The keys must be in lower case, because the lookup lowers the name first: "Pub_Customer"
    // gives 2013.
    static const QHash<QString, int> types{
        {QStringLiteral("member"), 3001},       {QStringLiteral("pub_customer"), 2013},
        {QStringLiteral("pub_vender"), 1001},   {QStringLiteral("pub_typedetail"), 12},
        {QStringLiteral("equip_type"), 12},     {QStringLiteral("rs_employee"), 7001},
    };
    return types.value(table.toLower(), 0);
}

}  // namespace mdlGridEx
