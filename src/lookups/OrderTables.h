#pragma once
// The tables a bill type lives in: one header table and one line table,
// shared by the bill types of a range.
#include <QString>

namespace mdlJxc {

// Below 20 "JXC_Order", 21 to 59 "JXC_IOCK", 101 "JXC_SQD", 4701 to 4704 the
// production tables, 5101 "CW_Cert", any other number above 60 "JXC_SFB";
// the empty text for 20, 60 and the numbers that are no bill type.
QString GetOrderTableName(int orderType);

// The line table of the same ranges: "JXC_OrderCJB", "JXC_IOCKCJB",
// "JXC_SQDetail", "SC_JGDetail", "SC_FYDetail", "SC_YSDetail",
// "CW_CertDetail", "JXC_SFDetail"; empty for 20, 60 and 4701 (a plan has no lines).
QString GetOrderDetailTableName(int orderType);

}  // namespace mdlJxc
