#pragma once
// The bill window's refusals and reports.
#include "billstore/BillVersion.h"
#include "core/Money.h"
#include "platform/ui/Prompt.h"

#include <QString>

namespace OrderPrompts {

inline void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }
inline void Inform(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information); }
// A command that needs the stored bill, asked of one not yet stored.
inline void WarnNotSaved() {
    Warn(QStringLiteral("当前单据还未保存到数据库中，或者还未选择单据！请先保存当前单据或重新选择单据！"));
}

// A write of the stored bill that failed: a stale copy's refusal says what
// happened, who did it and that 刷新 reads the stored bill; anything else
// reads as the general failure.
inline void WarnFailed(const QString& error, const QString& failed = QStringLiteral("无法完成此操作")) {
    Warn(BillStore::IsStaleRefusal(error) ? BillStore::StaleRefusalWithRefresh(error) : failed);
}

// A stored-value card that cannot pay what a checkout takes from it.
inline QString CardShortText(Money balance, Money due) {
    return QStringLiteral("卡内余额为[") + balance.ToText() + QStringLiteral("]<当前消费金额[") + due.ToText() + u']';
}

}  // namespace OrderPrompts
