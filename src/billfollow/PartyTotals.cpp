#include "billfollow/PartyTotals.h"

#include "billfollow/FollowSupport.h"
#include "billstore/BillSteps.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "lookups/RecordLookups.h"
#include "lookups/SysParms.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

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

// The party of a bill: its side, its row and the sums of its bills.
struct PartyOfBill {
    PartySide side;
    QString row;
    PartySum goods, money;
};

std::optional<PartyOfBill> partyOf(const clsOrder& order) {
    const std::optional<PartySide> side = sideOf(order.OrderType());
    if (!side) return std::nullopt;
    const QString party = QStringLiteral(" And CustomerCode=") + Sql::Text(order.CustomerCode) + QStringLiteral(" And ") +
                          side->nameColumn + u'=' + Sql::Text(partyName(*side, order));
    // From version 11 on a voided bill (FlagE -1) no longer counts.
    const QString notVoided = gDBVer > 10 ? QStringLiteral(" And FlagE>-1 ") : QString();
    return PartyOfBill{*side, rowOf(*side, order),
                       PartySum{QStringLiteral("JXC_IOCK"),
                                side->sign < 0 ? QStringLiteral("-1*TotalPrice*InOutType") : QStringLiteral("TotalPrice*InOutType"),
                                side->goodsTypes + party + notVoided},
                       PartySum{QStringLiteral("JXC_SFB"), QStringLiteral("TotalPrice"),
                                QStringLiteral("OrderType=") + Sql::Num(side->moneyType) + party + notVoided}};
}

// A double as the server stores it, to the last bit, bound as a text.
QString exactly(double value) { return QStringLiteral("CDbl(") + Sql::Text(QString::number(value, 'g', 17)) + u')'; }
QString amount(Money value) { return QStringLiteral("CDbl(") + Sql::Text(value.ToText()) + u')'; }

}  // namespace

void LockParty(const clsOrder& order) {
    const std::optional<PartySide> side = sideOf(order.OrderType());
    if (side && BillStore::Ado().DbType == DbEngine::PostgreSQL) lockPartyRow(*side, order);
}

QStringList CrmTotalsInTrip(const clsOrder& order) {
    const std::optional<PartyOfBill> p = partyOf(order);
    if (!p) return {};
    const QString table = p->side.table;
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select Coalesce(TotalJE, 0), Coalesce(TotalYSFMoney, 0), Coalesce(TotalWSFMoney, 0), ") +
                                            p->goods.Inline() + QStringLiteral(", ") + p->money.Inline() + QStringLiteral(" From ") + table +
                                            p->row);
    if (rs->IsEOF()) return {};  // no such party: nothing to store, as UpdateCrmInfoByOrder stores nothing
    const Money goods = Money::FromDouble(rs->Value(3).toDouble()), money = Money::FromDouble(rs->Value(4).toDouble());
    // Each total: its sum as read, and what other saves stored since the read.
    const auto total = [&](const char* column, Money sum, int read) {
        const QString c = QLatin1String(column);
        return c + QStringLiteral("=") + amount(sum) + QStringLiteral("+(Coalesce(") + c + QStringLiteral(", 0)-") +
               exactly(rs->Value(read).toDouble()) + u')';
    };
    return {QStringLiteral("Select 1 As k From ") + table + p->row + QStringLiteral(" For Update Nowait"),
            QStringLiteral("With u As (Update ") + table + QStringLiteral(" Set ") + total("TotalJE", goods, 0) + u',' +
                total("TotalYSFMoney", money, 1) + u',' + total("TotalWSFMoney", goods - money, 2) + p->row +
                QStringLiteral(" Returning 1 As k) Select Count(*) From u")};
}

void PartyTotalsBeforeStock(BillLines& lines, clsOrder& order) {
    lines.BeforeStock = [&order] {
        QString why;
        if (!UpdateCrmInfoByOrder(order, &why)) throw BillStore::StoreError(why);
    };
    lines.BeforeStockInTrip = [&order] { return CrmTotalsInTrip(order); };
}

bool UpdateCrmInfoByOrder(clsOrder& order, QString* error) {
    const std::optional<PartyOfBill> p = partyOf(order);
    if (!p) return true;
    const PartySide* side = &p->side;
    const QString& partyRow = p->row;
    const PartySum& goods = p->goods;
    const PartySum& money = p->money;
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

namespace {

bool isMemberTable(const QString& table) {
    const QString kind = table.toLower();
    return kind == QLatin1String("mem_pay") || kind == QLatin1String("jxc_iock") || kind == QLatin1String("hotel_sfb");
}

// A sale held at the till (its lines kept out of stock) is not paid yet.
const QString& held() {
    static const QString condition = QStringLiteral("(OrderType=44 And CheckFlag=0 And Exists (Select 1 From JXC_IOCKCJB L "
                                                    "Where L.BillCode=jxc_iock.Code And L.EditFlag=-1))");
    return condition;
}

struct MemberAccount {
    Money paidIn, spent, spentFromCard, points;
};

// The member's row with the totals; a refused statement raises StoreError.
void storeMemberAccount(int memberId, const MemberAccount& a) {
    const QString where = QStringLiteral(" Where ID=") + Sql::Num(memberId);
    BillStore::Exec(QStringLiteral("Update Member Set TotalJE =") + number(a.paidIn - a.spentFromCard) +
                    QStringLiteral(" ,TotalJF=") + number(a.points) + QStringLiteral(",TotalXF=") + number(a.spent) + where);
    BillStore::Exec(QStringLiteral("Update Member Set TotalXFCZK =") + number(a.spentFromCard) + u' ' + where);
    // A refused grade statement dooms the transaction, so the commit reports it.
    mdlSystem::UpdateMemberGrade(memberId, a.points.ToDouble());
}

bool refreshMemberAccount(const QString& table, const QString& memberRow, const QString& extra, QString* error) {
    if (!isMemberTable(table)) return true;
    return BillStore::InOneTransaction("RefreshMemberAccount", extra, [&] {
        const RecordsetPtr member = BillStore::Open(QStringLiteral("Select ID, Code From Member Where ") + memberRow);
        if (member->IsEOF()) return true;
        const int id = int(Vb::Val(member->Value(0).toString()));
        const QString code = member->Value(1).toString();
        const QString owner = QStringLiteral(" Where ObjID=") + Sql::Num(id);
        // Locked before the sums: two saves for one member take turns here.
        BillStore::Exec(QStringLiteral("Update Member Set TotalJE=TotalJE Where ID=") + Sql::Num(id));
        // One pass over each source: its sums side by side.
        const auto sums = [](const QString& sql) {
            const RecordsetPtr rs = BillStore::Open(sql);
            std::vector<Money> values(rs->FieldCount());
            for (int i = 0; i < rs->FieldCount() && !rs->IsEOF(); ++i)
                values[i] = Money::FromDouble(Vb::Val(rs->Value(i).toString()));
            return values;
        };
        const QString paid = QStringLiteral("Not ") + held();
        const std::vector<Money> bills = sums(
            QStringLiteral("Select Sum(Case When ") + paid + QStringLiteral(" Then -1*TotalPrice*InOutType Else 0 End), "
                                                            "Sum(Case When SKMode='储值卡扣除' And ") + paid +
            QStringLiteral(" Then -1*TotalPrice*InOutType Else 0 End), Sum(Case When OrderType=47 Then -1*TotalJF Else 0 End), "
                           "Sum(Case When OrderType=46 Then TotalJF Else 0 End) From jxc_iock") + owner);
        const std::vector<Money> payments = sums(QStringLiteral("Select Sum(JFValue), Sum(JF) From Mem_Pay") + owner);
        std::vector<Money> hotel(2);
        if (!code.isEmpty())
            // A receipt's whole stay is spending; the card paid only its CardMoney
            // (what was due after the deposits).
            hotel = sums(QStringLiteral("Select Sum(TotalPrice), Sum(Case When SKMode='储值卡扣除' Then CardMoney Else 0 End) "
                                        "From Hotel_SFB Where CustomerCode=") + Sql::Text(code));
        MemberAccount a;
        a.paidIn = payments[0];
        a.spent = bills[0] + hotel[0];
        a.spentFromCard = bills[1] + hotel[1];
        a.points = payments[1] + bills[2] + bills[3];
        storeMemberAccount(id, a);
        return true;
    }, error);
}

}  // namespace

bool UpdateMemberTotals(const QString& table, int memberId, const QString& /*memberCode*/) {
    if (!isMemberTable(table)) return false;
    // One account for every save that touches a member: the till's, the
    // import's and the hotel's read the same sums.
    QString why;
    const bool ok = refreshMemberAccount(table, QStringLiteral("ID=") + Sql::Num(memberId), QString::number(memberId), &why);
    BillFollow::HideProgress();
    if (!ok) mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateMemberTotals"), QStringLiteral("cOrder"), why);
    return ok;
}

MemberCard LockMemberCard(const QString& memberRow) {
    BillStore::Step(QStringLiteral("card lock"));
    BillStore::Exec(QStringLiteral("Update Member Set TotalJE=TotalJE Where ") + memberRow);
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select UseFlag, TotalJE From Member Where ") + memberRow);
    MemberCard card;
    if (rs->IsEOF()) return card;
    card.found = true;
    card.useFlag = rs->Value(0).toString();
    card.balance = Money::FromDouble(rs->Value(1).toDouble());
    return card;
}

bool RefreshMemberAccount(const QString& table, const QString& memberCode, QString* error) {
    return refreshMemberAccount(table, QStringLiteral("Code=") + Sql::Text(memberCode), memberCode, error);
}

bool RefreshMemberAccountOf(const QString& table, int memberId, QString* error) {
    return refreshMemberAccount(table, QStringLiteral("ID=") + Sql::Num(memberId), QString::number(memberId), error);
}

}  // namespace mdlJxc
