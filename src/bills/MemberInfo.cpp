/*
 * Builds the one-line text of customer, grade and balances for bill types 46 and 47, writing the
 * grade into the bill header on the way.
 */
#include "bills/MemberInfo.h"

#include "bills/clsOrder.h"
#include "platform/db/Recordset.h"

namespace mdlSystem {
namespace {

// Up to 15 significant digits without trailing zeros: 12.50 shows as 12.5, Null as 0.
QString plainNumber(const QVariant& value) { return QString::number(value.toDouble(), 'g', 15); }

}  // namespace

QString GetMemberInfoText(clsOrder& order, const Recordset& member) {
    if (order.OrderType() != 46 && order.OrderType() != 47) return {};
    order.MemGrade = member.Value(QStringLiteral("MemGrade")).toString();
    return QStringLiteral("客户：") + order.Customer + QStringLiteral(" 等级:") + order.MemGrade +
           QStringLiteral(" 可用金额:") + plainNumber(member.Value(QStringLiteral("TotalJE"))) +
           QStringLiteral(" 可用积分:") + plainNumber(member.Value(QStringLiteral("TotalJF")));
}

}  // namespace mdlSystem
