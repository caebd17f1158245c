/*
 * Looks up what stands in the way of changing a bill, and fills the grid of its approval steps.
 * The two bill checks build their queries and leave them to firstBill, whose result has three
 * cases they must keep apart: no value for a failed query, empty text for no row, and text for a
 * bill found. Both read the failed case as a yes and pass on the reason already placed in the
 * text.
 */
#include "billfollow/BillChecks.h"

#include "billfollow/FollowSupport.h"
#include "bills/RowValues.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlJxc {
namespace {

// The first row's bill as "caption:number"; empty when there is no row.
// Nothing when the query fails, with the reason logged and in the text.
std::optional<QString> firstBill(const QString& sql, const char* procedure, QString& text) {
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr;
    if (!rs) {
        const QString why = gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("帐套未打开");
        mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), QStringLiteral("cOrder"), why);
        text = QStringLiteral("无法检查相关单据：") + why;
        return std::nullopt;
    }
    // A value that is present but empty, unlike the nullopt above. A found row can't be mistaken
    // for it, as the colon alone makes the text non-empty.
    if (rs->IsEOF()) return QString();
    return rs->ValueOr(QStringLiteral("OrderCaption")).toString() + u':' + rs->ValueOr(QStringLiteral("Code")).toString();
}

}  // namespace

bool IsHasYY(clsOrder& order, QString& text) {
    text.clear();
    const QString code = Sql::Text(order.Code);
    // Its destructor hides the progress display on each of the returns below.
    struct Finish {
        ~Finish() { BillFollow::HideProgress(); }
    } finish;
    if (order.OrderType() == 31 || order.OrderType() == 41) {
        const std::optional<QString> payment =
            firstBill(QStringLiteral("SELECT S.OrderCaption, S.Code FROM JXC_SFB AS S INNER JOIN JXC_SFDetail AS D ON "
                                     "S.Code = D.BillCode Where D.RelBillCode=") + code,
                      "IsHasYY", text);
        if (!payment) return true;
        if (!payment->isEmpty()) {
            text = *payment;
            return true;
        }
    }
    // The stock lines with their headers, voided ones included.
    const std::optional<QString> stock =
        firstBill(QStringLiteral("Select H.OrderCaption, H.Code From JXC_IOCKCJB AS L INNER JOIN JXC_IOCK AS H ON "
                                 "L.BillCode = H.Code Where L.RelBillCode=") + code,
                  "IsHasYY", text);
    if (!stock) return true;
    // The one way to answer false: each query that ran succeeded and found nothing.
    if (stock->isEmpty()) return false;
    text = *stock + u'\r' + QStringLiteral("请先删除引用该单据的单据号，然后再试着修改或者删除本单据！");
    return true;
}

bool IsHasNextOrder(clsOrder& order, QString& text) {
    text.clear();
    // These tests need no database, so bills they rule out are answered without a query.
    if (order.InOutType != 1 || order.OrderType() == 1 || gGoodsPriceCalcType <= 0) return false;
    // Later means a higher ID, not a later date: for ID 40 the query takes the lowest ID from 41
    // up.
    const std::optional<QString> later = firstBill(
        QStringLiteral("Select OrderCaption, Code From JXC_IOCK Where ID>") + Sql::Num(order.ID) + QStringLiteral(" Order By ID"),
        "IsHasNextOrder", text);
    BillFollow::HideProgress();
    // Only a successful look-up without a row ends here; after a failure the text keeps
    // firstBill's reason and the warning is added behind it.
    if (later && later->isEmpty()) return false;
    if (later) text = *later;
    text += u'\r' + QStringLiteral("采用加权平均价计算方法，后面有相关的出入库单号，将会重新计算成本价！");
    return true;
}

bool LoadOrderAuth(Flex::FlexGrid& grid, int layout, clsOrder& order) {
    grid.SetRows(grid.FixedRows());
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("select * from OA_AuthStep Where  DBID=") +
                                                     Sql::Num(layout) + QStringLiteral(" And FlowID=") +
                                                     Sql::Num(order.FlowID) + QStringLiteral(" and ObjID=") +
                                                     Sql::Num(order.ID) + QStringLiteral(" order by ID"))
                             : nullptr;
    // Null stands for both a missing connection and a failed query; the log text tells them apart.
    if (!rs) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("LoadOrderAuth"), QStringLiteral("cOrder"),
                             gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("帐套未打开"));
        BillFollow::HideProgress();
        return false;
    }
    const char* const columns[] = {"AuthMan", "AuthTime", "AuthCont", "AuthResult"};
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        // The number comes from the bill passed in, not from the row read, as the steps are found
        // by ObjID.
        BillFollow::SetCellByKey(grid, r, QStringLiteral("BillCode"), order.Code);
        for (const char* key : columns)
            BillFollow::SetCellByKey(grid, r, QString::fromLatin1(key), RowValues::Text(rs->ValueOr(QString::fromLatin1(key))));
    }
    BillFollow::HideProgress();
    return true;
}

int GetOrderKind(int orderType) {
    switch (orderType) {
    case 1: return 5;
    case 4: case 7: case 51: case 2451: return 7;
    default: return 0;
    }
}

}  // namespace mdlJxc
