#pragma once
// The operation-log row of a bill action: the object's number and caption
// (a bill header or a hotel room both have them) with the action text.
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"

#include <QString>

namespace mdlJxc {

template <class T>
void AddLogInfo(const T& object, const QString& action) {
    AddLogInfoEx(object.Code, object.OrderCaption, action, 0);
}

}  // namespace mdlJxc

namespace BillStore {

// Inside an action: a log row the database refuses fails the action, since
// the log belongs to the same transaction as the bill.
void LogAction(const QString& code, const QString& caption, const QString& action);

}  // namespace BillStore
