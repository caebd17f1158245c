#pragma once
// The front-desk room board: every room of the hotel by its group, each a
// cell with its code, state and guest, coloured by its state, its details
// as the tip; a right click offers the commands the room's state allows and
// the user's rights leave, and starts the bill window of the one chosen,
// and the states a room may be set to by hand (back to 可供 after cleaning
// or repair, a free one into 维修). A click on a free room opens a bill on
// it, on an occupied one its consumption entry; the menu also opens the
// list of the stored 结账单. Reloaded after every saved command.
#include "order/clsHotel.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QMenu;
class QToolButton;
class QVBoxLayout;

class frmHotel : public QWidget {
    Q_OBJECT
public:
    explicit frmHotel(QWidget* parent = nullptr);

    // Reads the groups and rooms again and lays out their cells.
    void LoadMainRs();
    // The commands offered for a room: id and caption, in menu order.
    struct Entry {
        int msgId;
        QString caption;
    };
    static QList<Entry> CommandsFor(const clsHotel& room);
    // The front desk's bills of no room (a walk-in guest, an expense), below
    // the room's own commands in its menu.
    static QList<Entry> DeskCommands();
    // The states the room may be set to by hand from its state, when the
    // user may edit the board (房态's right 修改): 可供 from 清洁 and 维修,
    // 维修 from 可供.
    struct StateChange {
        int state;
        QString caption;
    };
    static QList<StateChange> StateChangesFor(const clsHotel& room);
    // Sets the room to the state, tells why when it cannot, and reloads.
    void ChangeState(const QString& code, int state);
    // The open board, if any, reloads (after a saved command).
    static void ReloadOpen();
    // The cell of the room with the code; nullptr when there is none.
    QToolButton* Cell(const QString& code) const;
    // The room a cell shows.
    const clsHotel* RoomOf(const QString& code) const;
    // Builds the pop-up menu of the room's cell (shown by a right click).
    QMenu* BuildMenu(const QString& code, QWidget* parent);

private:
    static QList<Entry> allowedOf(const QList<Entry>& all);
    void start(const QString& code, int msgId);
    // The guest, stay and money of every occupied room's open bill, read in one statement.
    void takeOpenBills();
    void addGroup(const QString& caption, const QList<int>& rooms);

    QVBoxLayout* groups_ = nullptr;
    QList<clsHotel> rooms_;
    QHash<int, QStringList> childCodes_;
};

namespace mdlHotel {
// Lets the dispatcher open the board ("frmHotel" requests).
void RegisterRoomBoard();
}  // namespace mdlHotel
