/*
 * Turns a bill type number into table names by one order of tests in both functions: the two low
 * ranges, then exact numbers, then whatever else lies above 60.
 */
#include "lookups/OrderTables.h"

namespace mdlJxc {

QString GetOrderTableName(int orderType) {
    // Zero and negative numbers take this branch too, as nothing tests a lower bound.
    if (orderType < 20) return QStringLiteral("JXC_Order");
    if (orderType > 20 && orderType < 60) return QStringLiteral("JXC_IOCK");
    switch (orderType) {
    case 101: return QStringLiteral("JXC_SQD");
    case 4701: return QStringLiteral("SC_JHD");
    case 4702: return QStringLiteral("SC_JGD");
    case 4703: return QStringLiteral("SC_FYD");
    case 4704: return QStringLiteral("SC_YSD");
    case 5101: return QStringLiteral("CW_Cert");
    // 20 and 60 pass both range tests and end here with the empty text, while 102 or 4705 gets the
    // shared table.
    default: return orderType > 60 ? QStringLiteral("JXC_SFB") : QString();
    }
}

QString GetOrderDetailTableName(int orderType) {
    if (orderType < 20) return QStringLiteral("JXC_OrderCJB");
    if (orderType > 20 && orderType < 60) return QStringLiteral("JXC_IOCKCJB");
    switch (orderType) {
    case 101: return QStringLiteral("JXC_SQDetail");
    case 4701: return {};
    case 4702: return QStringLiteral("SC_JGDetail");
    case 4703: return QStringLiteral("SC_FYDetail");
    case 4704: return QStringLiteral("SC_YSDetail");
    case 5101: return QStringLiteral("CW_CertDetail");
    default: return orderType > 60 ? QStringLiteral("JXC_SFDetail") : QString();
    }
}

}  // namespace mdlJxc
