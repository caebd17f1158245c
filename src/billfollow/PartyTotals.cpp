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

// One of a party's sums: the rows of a table, an expression, a condition.
struct PartySum {
    QString table, expression, condition;
    // Inside the statement that stores it, rounded to an amount's four
    // places as the totals are kept.
    QString Inline() const {
        return QStringLiteral("(Select Round(Nz(Sum(") + expression + QStringLiteral(")), 4) From ") + table +
               QStringLiteral(" Where ") + condition + u')';
    }
    std::optional<Money> Read() const { return TrySumValue(table, expression, condition); }
};

QString partyName(const PartySide& side, const clsOrder& order) {
    return side.table == QLatin1String("Pub_Vender") ? order.Vender : order.Customer;
}

QString rowOf(const PartySide& side, const clsOrder& order) {
    return QStringLiteral(" Where Code=") + Sql::Text(order.CustomerCode) + QStringLiteral(" And Name=") +
           Sql::Text(partyName(side, order));
}

// On a server: the party's row, locked until the commit by a write that changes nothing.
void lockPartyRow(const PartySide& side, const clsOrder& order) {
    BillStore::Exec(QStringLiteral("Update ") + side.table + QStringLiteral(" Set TotalJE=TotalJE") + rowOf(side, order));
}

}  // namespace

void LockParty(const clsOrder& order) {
    const std::optional<PartySide> side = sideOf(order.OrderType());
    if (side && BillStore::Ado().DbType == DbEngine::PostgreSQL) lockPartyRow(*side, order);
}

bool UpdateCrmInfoByOrder(clsOrder& order, QString* error) {
    const std::optional<PartySide> side = sideOf(order.OrderType());
    if (!side) return true;
    const QString party = QStringLiteral(" And CustomerCode=") + Sql::Text(order.CustomerCode) + QStringLiteral(" And ") +
                          side->nameColumn + u'=' + Sql::Text(partyName(*side, order));
    const QString partyRow = rowOf(*side, order);
    // From version 11 on a voided bill (FlagE -1) no longer counts.
    const QString notVoided = gDBVer > 10 ? QStringLiteral(" And FlagE>-1 ") : QString();
    const PartySum goods{QStringLiteral("JXC_IOCK"),
                         side->sign < 0 ? QStringLiteral("-1*TotalPrice*InOutType") : QStringLiteral("TotalPrice*InOutType"),
                         side->goodsTypes + party + notVoided};
    const PartySum money{QStringLiteral("JXC_SFB"), QStringLiteral("TotalPrice"),
                         QStringLiteral("OrderType=") + Sql::Num(side->moneyType) + party + notVoided};
    return BillStore::InOneTransaction("UpdateCrmInfoByOrder", order.Code, [&] {
        DbLink& db = BillStore::Ado();
        const bool server = db.DbType == DbEngine::PostgreSQL;
        const auto unreadable = [&] {
            QString why = QStringLiteral("往来单位合计无法读取");
            // A lost connection says so, and that the save was undone.
            if (db.ConnectionLost()) why += QStringLiteral("：") + db.LastErrorText();
            mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateCrmInfoByOrder"), order.Code, why + u' ' + db.LastErrorText());
            return BillStore::StoreError(why);
        };
        // The party's row is locked before its bills are summed: a sale and a
        // receipt of the same party saved at once take turns here, and the
        // second one's sums count the first one's bill. SQLite's write takes
        // the file before it reads, so there the sums are part of the write
        // (one kept statement); a server plans a statement with a subquery
        // at every call, so there they are read by kept selects after the lock.
        BillStore::Step(QStringLiteral("party lock"));
        QString totals;
        if (server) {
            lockPartyRow(*side, order);
            const std::optional<Money> g = goods.Read(), m = money.Read();
            if (!g || !m) throw unreadable();
            totals = QStringLiteral("TotalJE=") + number(*g) + QStringLiteral(",TotalYSFMoney=") + number(*m) +
                     QStringLiteral(",TotalWSFMoney=") + number(*g - *m);
        } else {
            totals = QStringLiteral("TotalJE=") + goods.Inline() + QStringLiteral(",TotalYSFMoney=") + money.Inline();
        }
        BillStore::Step(QStringLiteral("party totals"));
        if (!db.ExecuteSql(QStringLiteral("Update ") + side->table + QStringLiteral(" Set ") + totals + partyRow)) {
            // On SQLite the sums are read by the write itself: a sum that cannot be read says so.
            const QString reason = db.LastErrorText();
            if (!server && (!goods.Read() || !money.Read())) throw unreadable();
            // The write was refused (a full disk, a lost connection): named as the write, with the reason.
            const QString why = QStringLiteral("往来单位合计无法写入：") + reason;
            mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateCrmInfoByOrder"), order.Code, why);
            throw BillStore::StoreError(why);
        }
        if (!server)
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
    // A sale held at the till (its lines kept out of stock) is not paid yet.
    const QString notHeld = QStringLiteral(" And Not (OrderType=44 And CheckFlag=0 And Exists (Select 1 From JXC_IOCKCJB L "
                                           "Where L.BillCode=jxc_iock.Code And L.EditFlag=-1))");
    // The member's row is locked before the bills are summed (inside the
    // caller's save): two tills paying for one member take turns here, and
    // the second one's sums count the first one's sale.
    if (gDbAdo && gDbAdo->InTransaction() &&
        !gDbAdo->ExecuteSql(QStringLiteral("Update Member Set TotalJE=TotalJE Where ID=") + Sql::Num(memberId))) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateMemberTotals"), QStringLiteral("cOrder"), gDbAdo->LastErrorText());
        return false;
    }
    const std::optional<Money> paidIn = ofMember("mem_pay", "JFValue");
    const std::optional<Money> spentFromCard = ofMember("jxc_iock", "-1*TotalPrice*InOutType", fromStoredValue + notHeld);
    const std::optional<Money> spent = ofMember("jxc_iock", "-1*TotalPrice*InOutType", notHeld);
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
