#pragma once
// What a list window hands to the window that opened it, by the list's
// configuration number: technicians and rooms go one at a time to the
// caller's InsertMtlEx once their state allows it; every other list hands
// each chosen row to the caller's SetControlText. The hand-over itself calls
// the caller's operation by name, and says whether the caller took it.
#include <QString>
#include <QStringList>

class QObject;

namespace ListPick {

constexpr int kTechnicians = 262;
constexpr int kRooms = 264;

// The columns of a list row a pick reads.
struct RowTexts {
    QString id, code, name, orderNo, jsState, state;
};

struct Handover {
    QString refusal;     // the warning that stops the pick; empty when the row goes
    QString method;      // the caller's operation
    QStringList texts;   // its text arguments
    int id = 0;          // SetControlText's id
};

// Technicians and rooms are taken one at a time and stay in the list.
bool OneAtATime(int softId);
Handover ForRow(int softId, const RowTexts& row);
// False when the caller has no such operation (nothing was handed).
bool Deliver(QObject* caller, const Handover& handover);
// The group of the tree: the caller's SetSelGroup(id, text, group table).
bool DeliverGroup(QObject* caller, int groupId, const QString& text, const QString& groupTable);

// The rows whose code or name holds the typed text, taken literally;
// alias is the listed table's alias in the list statement (may be empty).
QString TypedCondition(const QString& text, const QString& alias);

// The warning when the caller takes nothing.
QString NoReceiverText();

}  // namespace ListPick
