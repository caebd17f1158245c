#pragma once
// What the bill window asks of the bill module about its header fields and
// its command that takes lines from a source bill.
#include <QString>

class ControlItems;
class clsOrder;

namespace mdlJxc {

// Whether the bill window of the type offers the command that takes lines
// from a source bill; the command's caption is set for the types that name
// one and left as it was for the others.
bool GetRelOrderCaption(int orderType, QString& caption);

// Shows the header in its fields; nothing without either.
void SerialOrderControls(ControlItems* items, clsOrder* order);
// Takes the fields into the header: false without either, or when the
// header refused a field (after its warning).
bool SaveOrderControls(ControlItems* items, clsOrder* order);

}  // namespace mdlJxc
