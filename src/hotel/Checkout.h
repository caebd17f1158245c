#pragma once
// The checkout in the bill window: its set-up (the room group beside the
// lines, the group's totals with the minimum-consumption rule, the proposed
// checkout number, the settlement panel) and its checks before the save.
#include "core/Money.h"
#include "order/clsHotel.h"

class dlgOrder;

namespace mdlHotel {

// The setting that remembers whether a command goes on with its next step,
// and the one that remembers whether a bill type prints after its command.
QString RelOperSetting(int msgId);
QString PrintOrderSetting(int billType);

// Opened on a stored 结账单 (settled or on account) the room list holds the
// room bills it settled, 挂账 is no choice, and a settled one keeps its
// number with its total open to correction.
void LoadCheckout(dlgOrder& window);
// The checks of a checkout with the amount put on account: the minimum
// consumption (asked), a reason for 免费 and 退单, a positive amount on
// account for 挂账, a signed part (签单, QDMoney) within what is due,
// enough paid; the payment method follows the settlement kind. False, the user told or having said No, when it may not go on.
bool CheckoutAllowed(clsHotel& room, Money onAccount);
// The group's total as the window's lines now give it, topped up to the
// minimum by the edition's rule, with the amount due and the change.
void CheckoutLinesChanged(dlgOrder& window);
// The window's checkout saved: the header taken, the checks, the card, and
// the group settled in one transaction under the number shown, with the
// lines changed in the window stopped at their new figures.
bool SaveCheckout(dlgOrder& window, QString* error);

}  // namespace mdlHotel
