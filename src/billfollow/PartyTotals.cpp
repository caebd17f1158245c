#include "billfollow/PartyTotals.h"

#include "billfollow/FollowSupport.h"
#include "billstore/BillSteps.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "lookups/RecordLookups.h"
#include "lookups/SysParms.h"
#include "platform/db/DbLink.h"

#include <optional>

namespace mdlJxc {
namespace {

struct PartySide {
    QString table;       // the party's master table
    QString nameColumn;  // the bill column naming the party
    QString goodsTypes;  // the goods bills that count, as a condition
    int moneyType;       // the payment or receipt bill type
    int sign;            // turns TotalPrice*InOutType into a positive amount
};

std::optional<PartySide> sideOf(int orderType) {
    switch (orderType) {
    case 31: case 33: case 71:
        return PartySide{QStringLiteral("Pub_Vender"), QStringLiteral("Vender"),
                         QStringLiteral("(OrderType = 31 Or OrderType=33)"), 71, 1};
    case 41: case 42: case 48: case 81:
        return PartySide{QStringLiteral("Pub_Customer"), QStringLiteral("Customer"),
                         QStringLiteral("(OrderType = 41 Or OrderType = 48 Or OrderType=42 )"), 81, -1};
    default: return std::nullopt;
    }
}

QString number(Money value) { return Sql::Num(value.ToDouble()); }

// A sum of the party's rows inside the statement that stores it, rounded to
// an amount's four places as the totals are kept.
QString summed(const QString& table, const QString& expression, const QString& condition) {
    return QStringLiteral("(Select Round(Nz(Sum(") + expression + QStringLiteral(")), 4) From ") + table +
           QStringLiteral(" Where ") + condition + u')';
}

}  // namespace

bool UpdateCrmInfoByOrder(clsOrder& order, QString* error) {
    const std::optional<PartySide> side = sideOf(order.OrderType());
    if (!side) return true;
    const QString partyName = side->table == QLatin1String("Pub_Vender") ? order.Vender : order.Customer;
    const QString party = QStringLiteral(" And CustomerCode=") + Sql::Text(order.CustomerCode) + QStringLiteral(" And ") +
                          side->nameColumn + u'=' + Sql::Text(partyName);
    const QString partyRow = QStringLiteral(" Where Code=") + Sql::Text(order.CustomerCode) + QStringLiteral(" And Name=") +
                             Sql::Text(partyName);
    // From version 11 on a voided bill (FlagE -1) no longer counts.
    const QString notVoided = gDBVer > 10 ? QStringLiteral(" And FlagE>-1 ") : QString();
    const QString goods = summed(QStringLiteral("JXC_IOCK"),
                                 side->sign < 0 ? QStringLiteral("-1*TotalPrice*InOutType") : QStringLiteral("TotalPrice*InOutType"),
                                 side->goodsTypes + party + notVoided);
    const QString money = summed(QStringLiteral("JXC_SFB"), QStringLiteral("TotalPrice"),
                                 QStringLiteral("OrderType=") + Sql::Num(side->moneyType) + party + notVoided);
    return BillStore::InOneTransaction("UpdateCrmInfoByOrder", order.Code, [&] {
        DbLink& db = BillStore::Ado();
        // The party's row is locked before its bills are summed: a sale and a
        // receipt of the same party saved at once take turns here, and the
        // second one's sums count the first one's bill. A server's statement
        // reads the bills as they were when it began, so the lock comes
        // first; SQLite's write takes the file before it reads.
        BillStore::Step(QStringLiteral("party lock"));
        if (db.DbType == DbEngine::PostgreSQL)
            BillStore::Exec(QStringLiteral("Update ") + side->table + QStringLiteral(" Set TotalJE=TotalJE") + partyRow);
        BillStore::Step(QStringLiteral("party totals"));
        if (!db.ExecuteSql(QStringLiteral("Update ") + side->table + QStringLiteral(" Set TotalJE=") + goods +
                           QStringLiteral(",TotalYSFMoney=") + money + partyRow)) {
            QString why = QStringLiteral("往来单位合计无法读取");
            // A lost connection says so, and that the save was undone.
            if (db.ConnectionLost()) why += QStringLiteral("：") + db.LastErrorText();
            mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateCrmInfoByOrder"), order.Code, why + u' ' + db.LastErrorText());
            throw BillStore::StoreError(why);
        }
        BillStore::Exec(QStringLiteral("Update ") + side->table +
                        QStringLiteral(" Set TotalWSFMoney=Round(TotalJE-TotalYSFMoney, 4)") + partyRow);
        return true;
    }, error);
}

bool UpdateMemberTotals(const QString& table, int memberId, const QString& memberCode) {
    const QString kind = table.toLower();
    if (kind != QLatin1String("mem_pay") && kind != QLatin1String("jxc_iock") && kind != QLatin1String("hotel_sfb"))
        return false;
    const auto ofMember = [memberId](const char* source, const char* expression, const QString& extra = {}) {
        QString condition = extra;
        return TrySumByObjID(QString::fromLatin1(source), memberId, QString::fromLatin1(expression), condition);
    };
    const QString fromStoredValue = QStringLiteral(" And SKMode='储值卡扣除'");
    const std::optional<Money> paidIn = ofMember("mem_pay", "JFValue");
    const std::optional<Money> spentFromCard = ofMember("jxc_iock", "-1*TotalPrice*InOutType", fromStoredValue);
    const std::optional<Money> spent = ofMember("jxc_iock", "-1*TotalPrice*InOutType");
    const std::optional<Money> hotelSpent =
        TrySumValue(QStringLiteral("hotel_sfb"), QStringLiteral("TotalPrice"),
                    QStringLiteral("CustomerCode=") + Sql::Text(memberCode) + fromStoredValue);
    const std::optional<Money> pointsPaid = ofMember("mem_pay", "JF");
    const std::optional<Money> pointsUsed = ofMember("jxc_iock", "-1*TotalJF", QStringLiteral(" And OrderType=47"));
    const std::optional<Money> pointsGiven = ofMember("jxc_iock", "TotalJF", QStringLiteral(" And OrderType=46"));
    BillFollow::HideProgress();
    if (!paidIn || !spentFromCard || !spent || !hotelSpent || !pointsPaid || !pointsUsed || !pointsGiven || !gDbAdo) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateMemberTotals"), QStringLiteral("cOrder"),
                             QStringLiteral("合计无法读取"));
        return false;
    }
    const Money storedValue = *paidIn - *spentFromCard;
    const Money consumption = *spent + *hotelSpent;
    const Money points = *pointsPaid + *pointsUsed + *pointsGiven;
    const QString where = QStringLiteral(" Where ID=") + Sql::Num(memberId);
    return BillStore::InOneTransaction("UpdateMemberTotals", QStringLiteral("cOrder"), [&] {
        BillStore::Exec(QStringLiteral("Update Member Set TotalJE =") + number(storedValue) + QStringLiteral(" ,TotalJF=") +
                        number(points) + QStringLiteral(",TotalXF=") + number(consumption) + where);
        BillStore::Exec(QStringLiteral("Update Member Set TotalXFCZK =") + number(*spentFromCard) + u' ' + where);
        // A refused grade statement dooms the transaction, so the commit reports it.
        mdlSystem::UpdateMemberGrade(memberId, points.ToDouble());
        return true;
    });
}

}  // namespace mdlJxc
