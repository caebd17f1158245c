#pragma once
// The bill window's refusals and reports.
#include "platform/ui/Prompt.h"

#include <QString>

namespace OrderPrompts {

inline void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }
inline void Inform(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information); }

}  // namespace OrderPrompts
