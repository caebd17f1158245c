/*
 * Reads the units, their open bills and their child codes into rooms_ and childCodes_, then lays
 * one button per room into a box per group. Buttons and menu entries keep only the room's code and
 * look the record up through RoomOf when used, because LoadMainRs replaces both the cells and the
 * records. A chosen command passes the rights check in start and goes on to OpenRoomCommand; a
 * state set by hand goes through ChangeState, which reloads. The window opener and ReloadOpen
 * share one board through openBoard.
 */
#include "hotel/frmHotel.h"

#include "accounts/AccountHooks.h"
#include "core/DbGlobals.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomStates.h"
#include "hotel/RoomSteps.h"
#include "platform/ui/Prompt.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "shell/WindowRequest.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCellsPerRow = 8;

// The board deletes itself on close and the QPointer then turns null, so the next request builds a
// new one and ReloadOpen does nothing meanwhile.
QPointer<frmHotel>& openBoard() {
    static QPointer<frmHotel> board;
    return board;
}

// The cell's colour for each state (可供 开单 预订 清洁 维修 保留 停用), as
// its palette: a style sheet would be matched again for every cell made.
QPalette statePalette(int state) {
    static const char* const kColours[] = {"#d8f0d8", "#f4b183", "#9dc3e6", "#ffe699", "#c9c9c9", "#d5a6f0", "#8c8c8c"};
    QPalette palette;
    // A state outside 0 to 6 gets white instead of reading past the table.
    palette.setColor(QPalette::Button, QColor(QString::fromLatin1(state >= 0 && state < 7 ? kColours[state] : "#ffffff")));
    return palette;
}

// The board's units: the rooms of the hotel edition, every unit else.
QString unitView() { return gHotelSoftID == 21 ? QStringLiteral("v_Hotel") : QStringLiteral("v_YL_SP"); }

// The room groups the user may see limit the rooms of the hotel edition;
// the other editions' units come from tables of their own groups.
QString visibleRooms() {
    // The neutral 1=1 is needed because the callers put this text straight after Where or And.
    return gHotelSoftID == 21 ? mdlHotel::VisibleRoomRows() : QStringLiteral(" 1=1");
}

}  // namespace

frmHotel::frmHotel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHotel"));
    setWindowTitle(QStringLiteral("房态"));
    resize(900, 600);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrRooms"));
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    // addGroup finds the parent for its boxes through this layout, so the layout has to belong to
    // the scrolled widget.
    groups_ = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(scroll);
}

// Keeps the order of the entries, which matters because a left click runs the first one left.
// IsOperDenied answers true for a missing right.
QList<frmHotel::Entry> frmHotel::allowedOf(const QList<Entry>& all) {
    QList<Entry> allowed;
    for (const Entry& entry : all)
        if (!mdlSystem::IsOperDenied(entry.msgId, 1)) allowed << entry;
    return allowed;
}

// The first entry doubles as the left click's command. On an occupied room that is 消费, but for a
// user without that right the list starts with 押金续住 and a click opens that instead.
QList<frmHotel::Entry> frmHotel::CommandsFor(const clsHotel& room) {
    using namespace mdlHotel;
    QList<Entry> all;
    switch (room.State) {
        case 0: all = {{kOpenBill, QStringLiteral("开单")}, {kBook, QStringLiteral("预订")}}; break;
        case 1:
            all = {{kConsume, QStringLiteral("消费")},   {kDeposit, QStringLiteral("押金续住")},
                   {kCheckout, QStringLiteral("结账")},  {kMerge, QStringLiteral("并单")},
                   {kChangeRoom, QStringLiteral("换房")}, {kEditBill, QStringLiteral("修改开单")}};
            // Index 4 puts 拆分 right after 并单 and before 换房; inserting it anywhere ahead of 消费
            // would change what a left click does.
            if (!room.ParentCode.isEmpty()) all.insert(4, {kSeparate, QStringLiteral("拆分")});
            break;
        case 2: all = {{kOpenBill, QStringLiteral("开单")}}; break;
        // The remaining states offer no room command, so a left click on such a cell does nothing.
        default: break;
    }
    return allowedOf(all);
}

QList<frmHotel::Entry> frmHotel::DeskCommands() {
    return allowedOf({{mdlHotel::kWalkIn, QStringLiteral("散客结账")}, {mdlHotel::kExpense, QStringLiteral("费用开支")}});
}

// Without the edit right on the board the list is empty, so the menu shows no state entries.
// ChangeState tests the same right again when an entry is used.
QList<frmHotel::StateChange> frmHotel::StateChangesFor(const clsHotel& room) {
    using namespace mdlHotel;
    if (mdlSystem::IsOperDenied(kRoomBoard, 3)) return {};
    switch (room.State) {
        case kFree: return {{kRepair, QStringLiteral("设为维修")}};
        case kCleaning:
        case kRepair: return {{kFree, QStringLiteral("设为可供")}};
        default: return {};
    }
}

void frmHotel::ChangeState(const QString& code, int state) {
    const clsHotel* room = RoomOf(code);
    // CheckOperPerm answers true when the right is missing, so true means stop here.
    if (!room || mdlSystem::CheckOperPerm(mdlHotel::kRoomBoard, 3)) return;
    QString why;
    // Anything but kFree is taken as a request for repair, so a further state in StateChangesFor
    // needs its own branch here.
    const bool done = state == mdlHotel::kFree ? mdlHotel::SetRoomFree(*room, &why) : mdlHotel::SetRoomUnderRepair(*room, &why);
    if (!done) Ui::MsgBox(why, Ui::Buttons::Ok, Ui::Icon::Warning);
    // Runs after a failure too, so the cell shows the state now stored. It clears rooms_, and the
    // room pointer above must not be used after it.
    LoadMainRs();
}

void frmHotel::LoadMainRs() {
    // takeAt only detaches the item from the layout, so the box has to be deleted as well, and its
    // cells go with it. The trailing stretch has no widget, and deleting null is harmless.
    while (QLayoutItem* item = groups_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    rooms_.clear();
    if (!gDbAdo) return;
    // Rows come sorted within their group, and that order is kept when the groups' members are
    // collected below.
    if (const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + unitView() + QStringLiteral(" Where ") +
                                                      visibleRooms() + QStringLiteral(" Order By ObjID, OrderNo, Code"))) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            clsHotel room;
            room.Serial(true, *rs);
            rooms_ << room;
        }
    }
    // Bills and child codes must be in place before the first addGroup, which writes them into the
    // cell texts and tips.
    takeOpenBills();
    childCodes_ = clsHotel::ChildCodesByParent(*gDbAdo, unitView());
    QList<int> placed;
    if (const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ID, Name From Hotel_Group Order By OrderNo, ID"))) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int group = rs->Value(QStringLiteral("ID")).toInt();
            QList<int> members;
            for (int i = 0; i < rooms_.size(); ++i)
                if (rooms_[i].ObjID == group) members << i;
            // Remembers the indices already shown; whatever no group claims is gathered below
            // under 其他, so a room whose ObjID matches no Hotel_Group row still gets a cell.
            placed << members;
            if (!members.isEmpty()) addGroup(rs->Value(QStringLiteral("Name")).toString(), members);
        }
    }
    QList<int> rest;
    for (int i = 0; i < rooms_.size(); ++i)
        if (!placed.contains(i)) rest << i;
    if (!rest.isEmpty()) addGroup(QStringLiteral("其他"), rest);
    // Takes the spare height, keeping the boxes together at the top.
    groups_->addStretch();
}

// Joins the bills to the rooms in memory by BillCode, so the cost is one query however many rooms
// are occupied. Needs rooms_ filled first.
void frmHotel::takeOpenBills() {
    QHash<QString, int> occupied;
    for (int i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].State == 1 && !rooms_[i].BillCode.isEmpty()) occupied.insert(rooms_[i].BillCode, i);
    // With no occupied room the query is skipped.
    if (occupied.isEmpty()) return;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_BKKD Where BillCode In (Select BillCode From ") +
                                                  unitView() + QStringLiteral(" Where State=1 And ") + visibleRooms() +
                                                  QStringLiteral(")"));
    // The column is looked up once for all rows; -1 covers both a failed query and a missing
    // field.
    const int code = rs ? rs->FieldIndex(QStringLiteral("BillCode")) : -1;
    if (code < 0) return;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const auto room = occupied.constFind(rs->Value(code).toString());
        // The query runs after the rooms were read, so a bill opened in between may match no
        // loaded room and is passed over.
        if (room != occupied.cend()) mdlHotel::TakeOpenBill(rooms_[*room], *rs);
    }
}

void frmHotel::addGroup(const QString& caption, const QList<int>& rooms) {
    auto* box = new QGroupBox(caption, groups_->parentWidget());
    auto* grid = new QGridLayout(box);
    const QDateTime now = QDateTime::currentDateTime();  // one moment for every room's time used
    for (int n = 0; n < rooms.size(); ++n) {
        clsHotel& room = rooms_[rooms[n]];
        auto* cell = new QToolButton(box);
        // Cell finds the button by this very name, so the two must change together.
        cell->setObjectName(QStringLiteral("room") + room.Code);
        // The record's texts part their lines with carriage returns, while the button and the tip
        // break at line feeds.
        cell->setText(room.GetCellText(1).replace(u'\r', u'\n'));
        cell->setToolTip(room.GetDetailText(gHotelSoftID, childCodes_.value(room.ID), now).replace(u'\r', u'\n'));
        cell->setProperty("State", room.State);
        cell->setPalette(statePalette(room.State));
        cell->setAutoFillBackground(true);
        cell->setMinimumSize(96, 84);
        cell->setContextMenuPolicy(Qt::CustomContextMenu);
        // Copied for the handlers below: a reference into rooms_ would dangle after the next
        // reload.
        const QString code = room.Code;
        connect(cell, &QToolButton::clicked, this, [this, code] {
            const clsHotel* room = RoomOf(code);
            const QList<Entry> entries = room ? CommandsFor(*room) : QList<Entry>{};
            if (!entries.isEmpty()) start(code, entries.first().msgId);
        });
        connect(cell, &QWidget::customContextMenuRequested, this, [this, code, cell](const QPoint& at) {
            QMenu* menu = BuildMenu(code, this);
            // popup returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(cell->mapToGlobal(at));
        });
        // Fills row by row: with eight to a row, the room at n = 10 lands in row 1, column 2.
        grid->addWidget(cell, n / kCellsPerRow, n % kCellsPerRow);
    }
    // Column 8 lies just past the last cell and takes the spare width, so the cells of a short row
    // are not spread out.
    grid->setColumnStretch(kCellsPerRow, 1);
    groups_->addWidget(box);
}

// The caller owns the menu through parent. It is made from the room's state at this moment, and an
// unknown code gives an empty menu, not null.
QMenu* frmHotel::BuildMenu(const QString& code, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuRoom"));
    const clsHotel* room = RoomOf(code);
    if (!room) return menu;
    const auto add = [&](const QList<Entry>& entries) {
        for (const Entry& entry : entries) {
            const int msgId = entry.msgId;
            menu->addAction(entry.caption, this, [this, code, msgId] { start(code, msgId); });
        }
    };
    add(CommandsFor(*room));
    for (const StateChange& change : StateChangesFor(*room)) {
        const int state = change.state;
        menu->addAction(change.caption, this, [this, code, state] { ChangeState(code, state); });
    }
    const QList<Entry> desk = DeskCommands();
    // The line is drawn only between two filled parts, never at the top of the menu.
    if (!desk.isEmpty() && !menu->actions().isEmpty()) menu->addSeparator();
    add(desk);
    // The stored 结账单, to take what one still owes, for a clerk who may check out.
    if (!mdlSystem::IsOperDenied(mdlHotel::kCheckout, 1))
        menu->addAction(QStringLiteral("结账单列表"), this,
                        [] { mdlNav::OpenWindow(mdlNav::WindowRequest{QStringLiteral("frmHotelReceipts"), mdlHotel::kCheckout}); });
    return menu;
}

QToolButton* frmHotel::Cell(const QString& code) const { return findChild<QToolButton*>(QStringLiteral("room") + code); }

// The pointer leads into rooms_ and holds only until the next LoadMainRs.
const clsHotel* frmHotel::RoomOf(const QString& code) const {
    for (const clsHotel& room : rooms_)
        if (room.Code == code) return &room;
    return nullptr;
}

void frmHotel::start(const QString& code, int msgId) {
    const clsHotel* room = RoomOf(code);
    // The right is tested here again, although the entry was offered under it, so this one check
    // covers clicks and menu alike.
    if (!room || mdlSystem::CheckOperPerm(msgId, 1)) return;
    mdlHotel::OpenRoomCommand(*room, msgId);
}

void frmHotel::ReloadOpen() {
    if (frmHotel* board = openBoard()) board->LoadMainRs();
}

namespace mdlHotel {

void RegisterRoomBoard() {
    mdlNav::RegisterWindowOpener(QStringLiteral("frmHotel"), [](const mdlNav::WindowRequest&) {
        QPointer<frmHotel>& board = openBoard();
        if (!board) {
            board = new frmHotel(mdlSystem::MainWindowOrNull());
            board->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Reads the rooms on every request, also when the board was already open.
        board->LoadMainRs();
        board->show();
        board->raise();
        board->activateWindow();
    });
}

}  // namespace mdlHotel
