#pragma once
// The line about the member that a member's stored-value or points bill
// shows above its header.
#include <QString>

class clsOrder;
class Recordset;

namespace mdlSystem {

// "" for every bill but the member bills (types 46 and 47); for those the
// member's grade is copied into the header first. A missing column of the
// member's row reaches the caller.
QString GetMemberInfoText(clsOrder& order, const Recordset& member);

}  // namespace mdlSystem
