#pragma once
// The bill window's refusals and reports, and the name it logs its errors under.
#include "platform/ui/Prompt.h"

#include <QString>

namespace OrderPrompts {

inline const QString kReporter = QStringLiteral("dlgOrder");

inline void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }
inline void Inform(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information); }

}  // namespace OrderPrompts
