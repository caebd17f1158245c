/*
 * Prepares and later saves the order window's room commands, the command id choosing the branch in
 * both setUp and save. LoadRoomStep completes the window's room record, keeps a copy of it as a
 * window property, lets setUp put in defaults and fill the grids, and then writes the record to
 * the controls. SaveRoomStep reads the controls back into the same record and runs save, which
 * turns to the kept copy where the former room or bill number matters. Loading must therefore come
 * before saving.
 */
#include "hotel/RoomSteps.h"

#include "billstore/FeeLines.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "forms/ControlItems.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
#include "hotel/Bookings.h"
#include "hotel/Expenses.h"
#include "hotel/HotelCommands.h"
#include "hotel/Moves.h"
#include "hotel/Stays.h"
#include "hotel/Units.h"
#include "hotel/frmHotel.h"
#include "hotel/HotelNumbers.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "trees/GroupTreeLoad.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace mdlHotel {

namespace {

constexpr int kWalkInBusiness = 2;  // goods at their sale price
constexpr int kLineGrid = 2603;  // the consumption lines' layout, which carries the expense items too
const char* const kSource = "roomSource";

QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// A fraction of a day after from, as the record keeps a date-time: the
// times a step sets all count from one reading of the clock, so that a
// second passing between two readings does not shift one of them.
QString inDays(const QDateTime& from, double days) { return stamp(from.addSecs(qint64(days * 86400.0 + 0.5))); }

// The room the window was opened for, as the board gave it.
clsHotel source(const dlgOrder& window) {
    // A window that has not been through LoadRoomStep carries no copy, and an empty record comes
    // back in its place.
    const HotelPtr kept = window.property(kSource).value<HotelPtr>();
    return kept ? *kept : clsHotel();
}

// The select buttons are shown and hidden together with the left grid, not with the tree.
void showLeft(dlgOrder& w, bool tree, bool grid) {
    if (w.treeNavigate) w.treeNavigate->setVisible(tree);
    if (w.grdLeft) w.grdLeft->setVisible(grid);
    for (QPushButton* b : w.cmdSelect)
        if (b) b->setVisible(grid);
}

// The condition goes into the statement as it stands, so a caller has to quote its values with
// Sql::Text or Sql::Num.
void fillRooms(Flex::FlexGrid* grid, const QString& where) {
    if (!grid || !gDbAdo) return;
    grid->SetRows(grid->FixedRows());
    LoadHotelInfo(*grid, *gDbAdo, QStringLiteral("Select * From v_Hotel Where ") + where + QStringLiteral(" And ") +
                                      VisibleRoomRows() + QStringLiteral(" Order By ObjID, OrderNo"));
}

// The room groups the user may see, their rooms below them when opened.
void freeRoomsTree(dlgOrder& w) {
    if (!w.treeNavigate || !gDbAdo) return;
    w.treeNavigate->Clear();
    mdlIndex::LoadIndexEx(*w.treeNavigate, *gDbAdo, nullptr, 0, false, VisibleRoomGroupIds());
}

void tipLabel(dlgOrder& w, const QString& text) {
    auto* tip = w.findChild<QLabel*>(QStringLiteral("lblTipMsg"));
    // The label is created once and found by its object name afterwards, so a repeated call
    // changes the text instead of adding a second label.
    if (!tip) {
        tip = new QLabel(&w);
        tip->setObjectName(QStringLiteral("lblTipMsg"));
        tip->setStyleSheet(QStringLiteral("color: #c00000;"));
        // Inserting at the grid's own index puts the tip just before it. If the grid is not
        // directly in this layout, indexOf gives -1 and the tip goes to the end.
        if (auto* main = qobject_cast<QBoxLayout*>(w.layout())) main->insertWidget(main->indexOf(w.grdPage), tip);
    }
    tip->setText(text);
    tip->show();
}

// Runs after the copy for source() has been taken, so the number, price and room that a branch
// overwrites here can still be read when saving.
void setUp(dlgOrder& w, clsHotel& room, int command) {
    const QDateTime now = QDateTime::currentDateTime();
    switch (command) {
        case kBook:
            w.mlngPropType = 3;
            // A record with FlagF 3 keeps the number and dates it came with; otherwise the booking
            // starts with a proposed number and a stay from this time tomorrow to the day after.
            if (room.FlagF != 3) {
                room.BillCode = ProposedNumber(QStringLiteral("Hotel_YDGL"), QStringLiteral("YD"));
                room.BillDate = stamp(now);
                room.BeginDate = inDays(now, 1);
                room.EndDate = inDays(now, 2);
                // 0.02 of a day is 1728 seconds, so at 10:00:00 this gives 10:28:48 the same day;
                // 1.2 days is 28 hours 48 minutes, which falls after BeginDate.
                room.RemainTimes = inDays(now, gHotelSoftID == 21 || gHotelSoftID == 29 ? 1.2 : 0.02);
                room.CusCount = 1;
                room.YJMoney = Money();
            }
            fillRooms(w.grdPage, QStringLiteral("Code=") + Sql::Text(room.Code));
            showLeft(w, true, false);
            freeRoomsTree(w);
            break;
        case kDeposit:
            room.YJMoney = Money();
            room.XZDays = 0;
            room.TotalPrice = Money();
            // From here on BillCode is the deposit's own number. The room's bill, which the
            // deposit is booked against, is taken from the kept copy in save.
            room.BillCode = ProposedNumber(QStringLiteral("Hotel_YJGL"), QStringLiteral("YJ"));
            showLeft(w, false, false);
            break;
        case kMerge:
            fillRooms(w.grdPage, QStringLiteral("Code=") + Sql::Text(room.Code));
            // The rooms offered are those in state 1 that have no parent yet, without the window's
            // own room.
            fillRooms(w.grdLeft, QStringLiteral("State=1 And ParentID=0 And Code<>") + Sql::Text(room.Code));
            showLeft(w, false, true);
            break;
        case kSeparate: {
            // A room without a parent is taken as the head itself: opened from ID 5 with ParentID
            // 0, the list holds the rooms whose ParentID is 5, and opening from one of those gives
            // the same list.
            const int head = room.ParentID != 0 ? room.ParentID : room.ID;
            fillRooms(w.grdPage, QStringLiteral("State=1 And ParentID=") + Sql::Num(head));
            // The left grid starts empty. Save separates the rooms still listed in the page grid,
            // so one moved out of it stays where it was.
            if (w.grdLeft) w.grdLeft->SetRows(w.grdLeft->FixedRows());
            showLeft(w, false, true);  // "<<" keeps a room in the group
            break;
        }
        case kChangeRoom:
            if (w.lblFlag) w.lblFlag->setText(QStringLiteral("原") + UnitWord(room) + QStringLiteral("号：") + room.Code +
                                              QStringLiteral("类型：") + room.GroupName);
            if (w.mlngID == 2110)
                tipLabel(w, QStringLiteral("注意：调换同类型房间时，房价更改无效！\n类型不同时，不输入房价则按新房间的房价！"));
            room.Price = Money();  // a price typed here is the new room's; none keeps the list price
            showLeft(w, false, false);
            break;
        case kEditBill: showLeft(w, false, false); break;
        case kWalkIn: {
            // A new record replaces the loaded one and takes over only IsHotel, so the details of
            // the room the window was opened from do not reach the sale.
            clsHotel guest;
            guest.IsHotel = room.IsHotel;
            room = guest;
            w.mlngPropType = 1;
            w.mlngBusinessType = kWalkInBusiness;
            room.BillCode = ProposedNumber(QStringLiteral("Hotel_BKKD"), QStringLiteral("SK"));
            room.BillDate = room.BeginDate = stamp(now);
            // A tenth of a day is 2 hours 24 minutes, so a sale begun at 10:00 ends at 12:24 by
            // default.
            room.EndDate = inDays(now, 0.1);
            mdlGridEx::InitGrid(w.grdPage, kLineGrid, true, 0);
            w.grdPage->SetEditable(Flex::EditKeyboardMouse);  // the quantities typed in
            if (w.lblFlag) w.lblFlag->clear();
            showLeft(w, true, false);
            LoadGoodsTree(w);
            ShowConsumptionButtons(w, true);
            break;
        }
        case kExpense: {
            clsHotel expense;
            room = expense;
            w.mlngPropType = 2;
            room.BillCode = ProposedNumber(QStringLiteral("Hotel_SFB"), QStringLiteral("TD"));
            room.BillDate = stamp(now);
            mdlGridEx::InitGrid(w.grdPage, kLineGrid, true, 0);
            // One blank row to type the first item into; feeRows passes over it as long as it has
            // no name.
            w.grdPage->SetRows(w.grdPage->FixedRows() + 1);
            if (w.lblFlag) w.lblFlag->clear();
            showLeft(w, false, false);
            break;
        }
        default: break;
    }
}

// Used when a write or a value did not go through, and puts 保存失败 before the reason, while refused
// shows its reason alone. Both return false, so a branch can end in "|| failed(why)".
bool failed(const QString& why) {
    Ui::MsgBox(QStringLiteral("保存失败：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}
bool refused(const QString& why) {
    Ui::MsgBox(why, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}
bool confirmed(const QString& question) {
    return Ui::MsgBox(question, Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes;
}

Money cell(const Flex::FlexGrid& grid, int row, const char* key) {
    // A grid without the column yields an empty Money instead of a read at index -1.
    const int col = grid.ColIndex(QString::fromLatin1(key));
    return col < 0 ? Money() : RowValues::Number(grid.TextMatrix(row, col));
}

QList<mdlJxc::FeeRow> feeRows(const Flex::FlexGrid& grid) {
    QList<mdlJxc::FeeRow> rows;
    const int name = grid.ColIndex(QStringLiteral("CLName"));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // The name decides whether a row counts: a row without one is left out even if it has
        // amounts, and a grid without a CLName column gives an empty list.
        if (name < 0 || grid.TextMatrix(r, name).trimmed().isEmpty()) continue;
        mdlJxc::FeeRow row;
        row.Fee.FeeName = grid.TextMatrix(r, name).trimmed();
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString key = grid.ColKey(c);
            if (key.isEmpty() || key == QStringLiteral("ID")) continue;
            // A sum typed in is kept. Left blank, with an Amount of 3 and a Price of 2.50, it
            // becomes 7.50 in the row handed on; the grid's own text does not change.
            QString text = grid.TextMatrix(r, c);
            // An item given by quantity and price comes to their product.
            if (key == QStringLiteral("SumP") && text.trimmed().isEmpty()) text = cell(grid, r, "Amount").Times(cell(grid, r, "Price"), 2).ToText();
            row.Cells << std::pair(key, text);
        }
        rows << row;
    }
    return rows;
}

Money linesTotal(const Flex::FlexGrid& grid) {
    Money sum;
    const int col = grid.ColIndex(QStringLiteral("SumP"));
    // The test of col stands in the loop condition, so a grid without a SumP column skips the loop
    // and totals nothing.
    for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) sum += RowValues::Number(grid.TextMatrix(r, col));
    return sum;
}

// The command's own checks, questions and writes; false with its message shown.
bool save(dlgOrder& w, clsHotel& room, int command) {
    // The room as it was loaded, before the defaults of setUp and the clerk's input; room holds
    // what the controls say now.
    const clsHotel old = source(w);
    QString why;
    switch (command) {
        case kBook: {
            const QStringList rooms = UnitCodes(*w.grdPage);
            if (rooms.isEmpty()) return refused(QStringLiteral("请选择要预订的") + UnitWord(room) + QStringLiteral("！"));
            QStringList numbers;
            if (!BookRooms(room, rooms, &numbers, &why)) return failed(why);
            // The number proposed at loading gives way to the first one BookRooms reports. It must
            // deliver at least one whenever it returns true, since first() needs a list that is
            // not empty.
            room.BillCode = numbers.first();
            return true;
        }
        case kDeposit: return TakeDeposit(room, old.BillCode, &why) || failed(why);
        case kMerge: {
            if (!confirmed(QStringLiteral("合并账单后，主单将负责支付所有子单的消费款项！"))) return false;
            clsHotel main = old;
            // The clerk may type another code to make that unit the main one; an unchanged code
            // leaves it the room the window was opened for.
            if (room.Code != old.Code) {
                std::unique_ptr<clsHotel> typed = OpenUnitByCode(old, room.Code, &why);
                if (!typed) return refused(why);
                main = *typed;
            }
            QStringList codes = UnitCodes(*w.grdPage);
            // The main room takes part even when the grid does not list it: main 101 with only 102
            // in the grid gives 101, 102. The main room alone leaves one code, which is refused
            // below.
            if (!codes.contains(main.Code)) codes.prepend(main.Code);
            if (codes.size() < 2) return refused(QStringLiteral("请选择要合并的") + UnitWord(room) + QStringLiteral("！"));
            if (!MergeBills(main, codes, &why)) return failed(why);
            room = main;
            return true;
        }
        case kSeparate: {
            const QStringList codes = UnitCodes(*w.grdPage);
            if (codes.isEmpty()) return refused(QStringLiteral("请选择要拆分的") + UnitWord(room) + QStringLiteral("！"));
            return SeparateUnits(room, codes, &why) || failed(why);
        }
        case kChangeRoom: {
            UnitChange change;
            // This has to come first, because it fills in the question, the type flag and the
            // target used below.
            if (!CheckUnitChange(old, room.Code.trimmed(), room.Price, &change, &why)) return refused(why);
            if (!confirmed(change.question)) return false;
            // Asked only when the new room is of another type. Answering no does not call off the
            // change; it goes ahead with drop false.
            const bool drop = change.otherType &&
                              confirmed(QStringLiteral("您已经选择了不同类型的房间，是否删除原房间的开房及消费信息？"));
            if (!ChangeUnit(old, change, drop, &why)) return failed(why);
            room = change.target;
            return true;
        }
        case kEditBill: return RewriteRoomBill(room, &why) || failed(why);
        case kWalkIn: {
            // The total comes from the lines before the payment is checked, so the record carries
            // the amount of the lines as they now stand. A negative GetZLMoney is refused as too
            // little paid.
            room.TotalPrice = linesTotal(*w.grdPage);
            if (room.GetZLMoney() < Money()) return refused(QStringLiteral("付款金额不足!"));
            return SettleWalkIn(room, *w.grdPage, &why) || failed(why);
        }
        case kExpense: return SaveExpense(room, feeRows(*w.grdPage), &why) || failed(why);
        // A command without a branch saves nothing and shows no message.
        default: return false;
    }
}

}  // namespace

void LoadOpenBill(clsHotel& room) {
    // A room without a bill number is left as it is, and so is one whose number finds no row.
    if (room.BillCode.isEmpty() || !gDbAdo) return;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_BKKD Where BillCode=") + Sql::Text(room.BillCode));
    if (rs && !rs->IsEOF()) TakeOpenBill(room, *rs);
}

void TakeOpenBill(clsHotel& room, Recordset& bill) {
    // Reading the bill's row can overwrite fields that bill and unit share by name, such as ID and
    // State. The unit's own values are kept here and put back, because later steps take room.ID
    // for the unit, as the search for the head of a group in setUp does.
    const clsHotel unit = room;
    room.Serial(true, bill);
    room.ID = unit.ID;
    room.ObjID = unit.ObjID;
    room.ParentID = unit.ParentID;
    room.ParentCode = unit.ParentCode;
    room.State = unit.State;
}

bool IsRoomStep(int msgId) {
    // A command has to stand in this list as well as have its branches in setUp and save.
    for (int id : {int(kBook), int(kDeposit), int(kMerge), int(kSeparate), int(kChangeRoom), int(kEditBill), int(kWalkIn), int(kExpense)})
        if (id == msgId) return true;
    return false;
}

QStringList UnitCodes(const Flex::FlexGrid& grid) {
    QStringList codes;
    const int code = grid.ColIndex(QStringLiteral("Code"));
    // Without a Code column the list is empty, which the booking and separation branches of save
    // answer with a message; rows with a blank code are passed over.
    if (code < 0) return codes;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, code).trimmed();
        if (!text.isEmpty() && !codes.contains(text)) codes << text;
    }
    return codes;
}

void LoadGoodsTree(dlgOrder& window) {
    if (!window.treeNavigate || !gDbAdo) return;
    window.treeNavigate->Clear();
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ID, Code, Name From Pub_CJB Order By OrderNo, Code"));
    if (!rs) return;
    // A node's key is the ID with a C after it, so ID 12 becomes 12C, and its text joins code and
    // name with a bar.
    for (; !rs->IsEOF(); rs->MoveNext())
        window.treeNavigate->Add(nullptr, TreeView::Relation::Last, rs->Value(QStringLiteral("ID")).toString() + u'C',
                                 rs->Value(QStringLiteral("Code")).toString() + u'|' + rs->Value(QStringLiteral("Name")).toString());
}

void ShowConsumptionButtons(dlgOrder& window, bool walkIn) {
    static const std::pair<const char*, const char*> kButtons[] = {
        {"Add", "增加消费"}, {"AddLike", "消费退单"}, {"Delete", "删除消费"}, {"PrintNew", "打印"}};
    for (const auto& [key, caption] : kButtons) {
        const QString name = QString::fromLatin1(key);
        QAction* button = window.RelButton(name);
        // Print is the one button a walk-in sale goes without: if it exists it is hidden, and if
        // not it is not created.
        const bool wanted = !walkIn || name != QLatin1String("PrintNew");
        if (!button && !wanted) continue;
        if (!button) {
            button = window.tbrRelOper->addAction(QString::fromUtf8(caption));
            button->setObjectName(name);
            // The name is captured by value because the loop's string is gone by the time of a
            // click. With the window as context object the connection ends when the window does.
            QObject::connect(button, &QAction::triggered, &window, [w = &window, name] { w->tbrRelOper_ButtonClick(name); });
        }
        button->setVisible(wanted);
    }
    if (QAction* rel = window.RelButton(QStringLiteral("relorder"))) rel->setVisible(false);
    window.tbrRelOper->show();
    if (walkIn) {
        // The loop above has just created or found this button, so it is used without a test; the
        // buttons of the top bar may be absent and are tested.
        window.RelButton(QStringLiteral("Delete"))->setText(QStringLiteral("删除"));
        if (QAction* ok = window.TopBarButton(QStringLiteral("OK"))) ok->setText(QStringLiteral("开始结账"));
        if (QAction* save = window.TopBarButton(QStringLiteral("Save"))) save->setVisible(true);
        return;
    }
    window.RelButton(QStringLiteral("PrintNew"))->setToolTip(QStringLiteral("打印新增加的消费(Ctrl+P)"));
    // 结账 saves the consumption and goes on with the room's checkout.
    if (QAction* saveAdd = window.TopBarButton(QStringLiteral("SaveAdd"))) saveAdd->setVisible(false);
    if (QAction* checkout = window.TopBarButton(QStringLiteral("JZ"))) {
        checkout->setText(QStringLiteral("结账"));
        checkout->setVisible(true);
    }
}

void LoadOpeningRooms(dlgOrder& window) {
    if (!window.mHotel || !window.grdPage) return;
    window.mlngPropType = 3;
    LoadBooking(*window.mHotel);
    fillRooms(window.grdPage, QStringLiteral("Code=") + Sql::Text(window.mHotel->Code));
    showLeft(window, true, false);
    freeRoomsTree(window);
}

void LoadRoomStep(dlgOrder& window) {
    if (!window.mHotel || !window.grdPage) return;
    clsHotel& room = *window.mHotel;
    const int command = window.GetMsgID();
    // Booking, walk-in sale and expense begin a bill of their own, so the room's open bill is read
    // only for the other commands.
    if (command != kBook && command != kWalkIn && command != kExpense) LoadOpenBill(room);
    // The leisure editions book hotel rooms only.
    if (command == kBook && (gHotelSoftID == 26 || gHotelSoftID == 27 || gHotelSoftID == 29)) {
        room.IsHotel = 1;
        window.SetKDModal(1);
    }
    // The copy belongs exactly here: after the open bill has been read in, so that it has the
    // bill's number, and before setUp replaces that number.
    window.setProperty(kSource, QVariant::fromValue(std::make_shared<clsHotel>(room)));
    ShowRoomFlag(window, room);
    setUp(window, room, command);
    room.BillMan = gUserName;
    // Comes after setUp and the operator's name, so that the controls show the defaults just set.
    room.SerialControls(true, window.mCtrlItems.get());
    ShowBillHead(window, room.BillCode, room.BillDate);
}

void ShowRoomFlag(dlgOrder& window, const clsHotel& room) {
    window.mstrPlaceWord = UnitWord(room);
    if (window.lblFlag) window.lblFlag->setText(window.mstrPlaceWord + QStringLiteral("号：") + room.Code);
    if (window.lblFlagF) window.lblFlagF->hide();
}

void ShowBillHead(dlgOrder& window, const QString& number, const QString& date) {
    if (window.txtCode) window.txtCode->setText(number);
    if (window.txtBillDate) window.txtBillDate->setText(date);
    if (window.txtBillMan) window.txtBillMan->setText(gUserName);
}

bool SaveRoomStep(dlgOrder& window) {
    if (!window.mHotel || !window.grdPage) return false;
    clsHotel& room = *window.mHotel;
    QString field;
    // A value that cannot be read ends the save before anything is written, and the message names
    // its field.
    if (!room.SerialControls(false, window.mCtrlItems.get(), &field))
        return failed(field + QStringLiteral(" 不是有效的值"));
    // Taken after the controls were read, because save can change the record and still fail, as
    // when a walk-in's total is set and the payment then turns out too small.
    const clsHotel typed = room;
    if (!save(window, room, window.GetMsgID())) {
        room = typed;  // the input stays for the clerk to correct
        return false;
    }
    // The record may differ from the input by now, with the number actually given or the room
    // moved to, so the controls are filled again.
    room.SerialControls(true, window.mCtrlItems.get());
    window.mbChanged = false;
    frmHotel::ReloadOpen();
    return true;
}

}  // namespace mdlHotel
