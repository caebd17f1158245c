#include "equipment/EquipSerial.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "equipment/EquipSql.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDate>
#include <QStringList>

namespace mdlRpt {
namespace {

const char* const kSerialLogProc = "PrintPreviewGrid";
const QString kSourceFromAbove = QStringLiteral("上级调拨"), kSourceOwnFunds = QStringLiteral("本级自筹"),
              kSupplierSupplyUnit = QStringLiteral("供应部队");

// What a printed table sums: its quantity and value, and the grouping columns.
struct SerialSums {
    QString quantity, value;
    bool withOldDepartments = false;
};

std::optional<SerialSums> serialSumsOf(const QString& table) {
    const QString t = table.toLower();
    if (t == QLatin1String("equipment")) return SerialSums{QStringLiteral("AmountDJ"), QStringLiteral("AmountDJ*Price")};
    if (t == QLatin1String("equip_iod") || t == QLatin1String("equip_fs"))
        return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("AmountEx*Price")};
    if (t == QLatin1String("equip_zccz")) return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("SumP")};
    if (t == QLatin1String("equip_zcbg")) return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("SumP"), true};
    return std::nullopt;
}

QString serialGroupingOf(const SerialSums& sums) {
    return sums.withOldDepartments
               ? QStringLiteral("EquipAddType,LYType, OldDepartMent,OldUseDepartMent, DepartMent,UseDepartMent,AccountType,LBSubject")
               : QStringLiteral("EquipAddType,LYType, DepartMent,UseDepartMent,AccountType,LBSubject");
}

// Only whole numbers reach the statements, whatever the caller joined.
QString serialIdList(const QString& ids) {
    QStringList out;
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) out << Sql::IntFrom(id);
    return out.join(u',');
}

// The serial record's figures: totals over every group of the printed rows,
// the value split by each group's source and supplier, and the texts of the
// first group in the grouping order.
struct SerialTotals {
    Money value, quantity, fromAbove, ownFunds, fromAboveSupply, fromAboveOther, ownSupply, ownOther;
    QString addType, supplier, department, useDepartment, accountType, subject, oldDepartment, oldUseDepartment;
};

void addSerialGroup(SerialTotals& t, const Recordset& rs, bool first) {
    const auto text = [&rs](const char* column) { return rs.ValueOr(QString::fromLatin1(column)).toString(); };
    const auto number = [&rs](const char* column) {
        return Money::FromText(rs.ValueOr(QString::fromLatin1(column)).toString()).value_or(Money());
    };
    const Money value = number("TotalPrice");
    const QString source = text("EquipAddType");
    const bool supply = text("LYType") == kSupplierSupplyUnit;
    t.value += value;
    t.quantity += number("TotalAmount");
    if (source == kSourceFromAbove) {
        t.fromAbove += value;
        (supply ? t.fromAboveSupply : t.fromAboveOther) += value;
    } else if (source == kSourceOwnFunds) {
        t.ownFunds += value;
        (supply ? t.ownSupply : t.ownOther) += value;
    }
    if (!first) return;
    t.addType = source;
    t.supplier = text("LYType");
    t.department = text("DepartMent");
    t.useDepartment = text("UseDepartMent");
    t.accountType = text("AccountType");
    t.subject = text("LBSubject");
    t.oldDepartment = text("OldDepartMent");
    t.oldUseDepartment = text("OldUseDepartMent");
}

QString serialInsertStatement(int id, int gridTypeC, const SerialTotals& t, const QString& caption,
                              const QString& table, const QString& ids) {
    const auto money = [](const Money& m) { return Sql::Num(m.ToDouble()); };
    const QString code = QString::number(id);
    return QStringLiteral("Insert Into Equip_LSM (ID, BillMan, BillDate, CWCode, TotalPrice, TotalPrice1, TotalPrice2, "
                          "TotalPrice11, TotalPrice12, TotalPrice21, TotalPrice22, TotalAmount, DBID, OrderCaption, "
                          "tblName, ObjIDList, LBSubject, AccountType, LYType, EquipAddType, DepartMent, UseDepartMent, "
                          "OldDepartMent, OldUseDepartMent) Values (") +
           QStringList{Sql::Num(id), Sql::Text(gUserName), Sql::Text(mdlPrint::FormatDateYMD(QDate::currentDate())),
                       Sql::Text(code), money(t.value), money(t.fromAbove), money(t.ownFunds), money(t.fromAboveSupply),
                       money(t.fromAboveOther), money(t.ownSupply), money(t.ownOther), money(t.quantity),
                       Sql::Num(gridTypeC), Sql::Text(caption), Sql::Text(table), Sql::Text(ids), Sql::Text(t.subject),
                       Sql::Text(t.accountType), Sql::Text(t.supplier), Sql::Text(t.addType), Sql::Text(t.department),
                       Sql::Text(t.useDepartment), Sql::Text(t.oldDepartment), Sql::Text(t.oldUseDepartment)}
               .join(u',') +
           u')';
}

}  // namespace

std::optional<AssetPrintSource> AssetPrintSourceOf(int gridTypeC) {
    switch (gridTypeC) {
    case 5101:
    case 5106: return AssetPrintSource{QStringLiteral("EquipMent"), QStringLiteral("v_EquipMentEx")};
    case 5102:
    case 5103: return AssetPrintSource{QStringLiteral("Equip_IOD"), QStringLiteral("v_Equip_ZCIO")};
    case 5105: return AssetPrintSource{QStringLiteral("Equip_ZCCZ"), QStringLiteral("v_Equip_ZCCZ")};
    case 5107: return AssetPrintSource{QStringLiteral("Equip_ZCBG"), QStringLiteral("v_Equip_ZCBG")};
    case 6094: return AssetPrintSource{QStringLiteral("Equip_FS"), QStringLiteral("Equip_FS")};
    default: return std::nullopt;
    }
}

QString PrintPreviewGridRows(int gridTypeC, const QString& source, const QString& table, const QString& ids,
                             QString* why) {
    // A refusal of the data is told, not logged.
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return QString();
    };
    const std::optional<SerialSums> sums = serialSumsOf(table);
    const QString idList = serialIdList(ids);
    const QString from = Sql::Name(source), printed = Sql::Name(table);
    if (!gDbAdo) return refuse(QStringLiteral("没有打开的账套"));
    if (!sums || from.isEmpty() || idList.isEmpty()) return refuse(QStringLiteral("没有可以打印的资产记录"));

    // What is printed: the caption and table of the grid type's layout.
    QString caption, layoutTable;
    if (gDbSys)
        if (const RecordsetPtr layout = gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where GridType=") +
                                                                   Sql::Num(gridTypeC));
            layout && !layout->IsEOF()) {
            caption = layout->ValueOr(QStringLiteral("Caption")).toString();
            layoutTable = layout->ValueOr(QStringLiteral("tblName")).toString();
        }

    const QString grouping = serialGroupingOf(*sums);
    const QString sql = QStringLiteral("Select ") + grouping + QStringLiteral(",Sum(") + sums->quantity +
          QStringLiteral(") As TotalAmount,Sum(") + sums->value + QStringLiteral(") As TotalPrice From ") + from +
          QStringLiteral(" Where ID In (") + idList + QStringLiteral(") Group By ") + grouping +
          QStringLiteral(" Order By ") + grouping;
    const RecordsetPtr groups = EquipSql::Open(kSerialLogProc, sql, why);
    if (!groups) return {};
    if (groups->IsEOF()) return refuse(QStringLiteral("选中的记录在[") + source + QStringLiteral("]中不存在"));
    SerialTotals totals;
    for (bool first = true; !groups->IsEOF(); groups->MoveNext(), first = false) addSerialGroup(totals, *groups, first);

    // The id is drawn and stored in one transaction; the unique index on it
    // refuses a second print that drew the same one.
    int id = 0;
    const bool stored = EquipSql::InTransaction(kSerialLogProc, [&] {
        bool ok = false;
        id = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Equip_LSM"), {}, &ok);
        if (!ok) return EquipSql::Fail(kSerialLogProc, {}, gDbAdo->LastErrorText(), why);
        const QString code = QString::number(id);
        return EquipSql::Exec(kSerialLogProc, serialInsertStatement(id, gridTypeC, totals, caption, layoutTable, idList), why) &&
               EquipSql::Exec(kSerialLogProc, QStringLiteral("Update ") + printed + QStringLiteral(" Set  CWCode=") +
                                                  Sql::Text(code) + QStringLiteral(" Where ID In (") + idList + u')',
                              why);
    }, why);
    return stored ? QString::number(id) : QString();
}

}  // namespace mdlRpt
