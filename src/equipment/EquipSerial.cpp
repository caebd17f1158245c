/*
 * Makes one serial record for a set of asset rows and stamps its id on them as their code.
 * PrintPreviewGridRows picks the sum expressions by table, groups the rows in SQL, folds the
 * groups into one SerialTotals and then stores the record and the rows' codes in a transaction.
 * Reading and checking come before that transaction, so a refusal there has nothing to undo.
 * AssetPrintSourceOf supplies the table and view names that a caller passes in as table and
 * source.
 */
#include "equipment/EquipSerial.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlMachine.h"
#include "equipment/EquipSql.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDate>
#include <QStringList>

namespace mdlRpt {
namespace {

const char* const kSerialLogProc = "PrintPreviewGrid";
// Compared as exact text with the EquipAddType and LYType values of the rows, so a different
// spelling in the data falls outside the split.
const QString kSourceFromAbove = QStringLiteral("上级调拨"), kSourceOwnFunds = QStringLiteral("本级自筹"),
              kSupplierSupplyUnit = QStringLiteral("供应部队");

// What a printed table sums: its quantity and value, and the grouping columns.
struct SerialSums {
    // Column expressions, not figures: they are pasted into Sum(...), so AmountDJ*Price becomes
    // Sum(AmountDJ*Price).
    QString quantity, value;
    bool withOldDepartments = false;
};

// Lower-casing lets a name such as EquipMent match. A table added to AssetPrintSourceOf needs a
// branch here as well, otherwise its rows are refused.
std::optional<SerialSums> serialSumsOf(const QString& table) {
    const QString t = table.toLower();
    if (t == QLatin1String("equipment")) return SerialSums{QStringLiteral("AmountDJ"), QStringLiteral("AmountDJ*Price")};
    if (t == QLatin1String("equip_iod") || t == QLatin1String("equip_fs"))
        return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("AmountEx*Price")};
    // SumP is summed as it stands, without multiplying by Price.
    if (t == QLatin1String("equip_zccz")) return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("SumP")};
    if (t == QLatin1String("equip_zcbg")) return SerialSums{QStringLiteral("AmountEx"), QStringLiteral("SumP"), true};
    return std::nullopt;
}

// One text serves as select list, Group By and Order By, which keeps the three in step and makes
// the first group predictable.
QString serialGroupingOf(const SerialSums& sums) {
    return sums.withOldDepartments
               ? QStringLiteral("EquipAddType,LYType, OldDepartMent,OldUseDepartMent, DepartMent,UseDepartMent,AccountType,LBSubject")
               : QStringLiteral("EquipAddType,LYType, DepartMent,UseDepartMent,AccountType,LBSubject");
}

// Only whole numbers reach the statements, whatever the caller joined.
QString serialIdList(const QString& ids) {
    // Empty parts are dropped, so "5,,7" becomes "5,7"; a list with no parts stays empty and is
    // refused before an empty In () could be built.
    QStringList out;
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) out << Sql::IntFrom(id);
    return out.join(u',');
}

// The serial record's figures: totals over every group of the printed rows,
// the value split by each group's source and supplier, and the texts of the
// first group in the grouping order.
struct SerialTotals {
    // fromAbove equals fromAboveSupply plus fromAboveOther, and ownFunds equals ownSupply plus
    // ownOther. The value may exceed fromAbove plus ownFunds, as it also takes groups of other
    // sources.
    Money value, quantity, fromAbove, ownFunds, fromAboveSupply, fromAboveOther, ownSupply, ownOther;
    QString addType, supplier, department, useDepartment, accountType, subject, oldDepartment, oldUseDepartment;
};

void addSerialGroup(SerialTotals& t, const Recordset& rs, bool first) {
    const auto text = [&rs](const char* column) { return rs.ValueOr(QString::fromLatin1(column)).toString(); };
    const auto number = [&rs](const char* column) {
        // Text that does not parse as money counts as zero instead of stopping the print.
        return Money::FromText(rs.ValueOr(QString::fromLatin1(column)).toString()).value_or(Money());
    };
    const Money value = number("TotalPrice");
    const QString source = text("EquipAddType");
    const bool supply = text("LYType") == kSupplierSupplyUnit;
    // Added before the source is looked at. Groups of 100 from above, 50 from own funds and 30
    // from another source give value 180, fromAbove 100 and ownFunds 50.
    t.value += value;
    t.quantity += number("TotalAmount");
    if (source == kSourceFromAbove) {
        t.fromAbove += value;
        (supply ? t.fromAboveSupply : t.fromAboveOther) += value;
    } else if (source == kSourceOwnFunds) {
        t.ownFunds += value;
        (supply ? t.ownSupply : t.ownOther) += value;
    }
    // Later groups add to the figures only; the record's texts describe the first group even when
    // the others differ.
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

// Adds the serial record; its id is the one the insert itself drew, so two
// prints at once never draw the same code. 0 when the insert failed.
int addSerialRecord(int gridTypeC, const SerialTotals& t, const QString& caption, const QString& table,
                    const QString& ids, QString* why) {
    // The condition matches no row, so this fetches just the columns, giving an empty recordset to
    // add to.
    const RecordsetPtr rs = EquipSql::Open(kSerialLogProc, QStringLiteral("Select * From Equip_LSM Where 1=-1"), why);
    if (!rs) return 0;
    const auto failed = [why](const QString& reason) {
        EquipSql::Fail(kSerialLogProc, QStringLiteral("Equip_LSM"), reason, why);
        return 0;
    };
    const auto money = [](const Money& m) { return QVariant(m.ToDouble()); };
    rs->AddNew();
    const std::pair<const char*, QVariant> values[] = {
        {"BillMan", gUserName}, {"BillDate", mdlPrint::FormatDateYMD(QDate::currentDate())},
        {"TotalPrice", money(t.value)}, {"TotalPrice1", money(t.fromAbove)}, {"TotalPrice2", money(t.ownFunds)},
        {"TotalPrice11", money(t.fromAboveSupply)}, {"TotalPrice12", money(t.fromAboveOther)},
        {"TotalPrice21", money(t.ownSupply)}, {"TotalPrice22", money(t.ownOther)}, {"TotalAmount", money(t.quantity)},
        {"DBID", gridTypeC}, {"OrderCaption", caption}, {"tblName", table}, {"ObjIDList", ids},
        {"LBSubject", t.subject}, {"AccountType", t.accountType}, {"LYType", t.supplier}, {"EquipAddType", t.addType},
        {"DepartMent", t.department}, {"UseDepartMent", t.useDepartment}, {"OldDepartMent", t.oldDepartment},
        {"OldUseDepartMent", t.oldUseDepartment}};
    for (const auto& [column, value] : values) rs->SetValue(QString::fromLatin1(column), value);
    // The first Update inserts the row, and only then is there an id to read; the code derived
    // from it needs the second Update.
    if (!rs->Update()) return failed(rs->LastError());
    const int id = rs->ValueOr(QStringLiteral("ID")).toInt();
    // A missing id converts to 0 and is treated as a failure, because 0 is what this function
    // returns for one.
    if (id <= 0) return failed(QStringLiteral("流水记录没有得到编号"));
    // The code is the plain decimal id: record 1234 gets "1234".
    rs->SetValue(QStringLiteral("CWCode"), QString::number(id));
    if (!rs->Update()) return failed(rs->LastError());
    return id;
}

}  // namespace

// Some grid types share a pair. The table is where the code is written, the detail is what gets
// summed; 6094 uses one table for both.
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

// The same ids select rows in source for the sums and in table for the update, so both must carry
// the same ID values.
QString PrintPreviewGridRows(int gridTypeC, const QString& source, const QString& table, const QString& ids,
                             QString* why) {
    // A refusal of the data is told, not logged.
    const auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return QString();
    };
    // Chosen by the table to be stamped, yet evaluated against source, which therefore has to
    // offer these columns.
    const std::optional<SerialSums> sums = serialSumsOf(table);
    const QString idList = serialIdList(ids);
    const QString from = Sql::Name(source), printed = Sql::Name(table);
    if (!gDbAdo) return refuse(QStringLiteral("没有打开的账套"));
    // Stops a table without sum expressions, an unusable source name and an empty id list before a
    // statement is built from them.
    if (!sums || from.isEmpty() || idList.isEmpty()) return refuse(QStringLiteral("没有可以打印的资产记录"));

    // What is printed: the caption and table of the grid type's layout.
    QString caption, layoutTable;
    // The layout only describes the print: without a system database or a matching row both texts
    // stay empty and the code is still made.
    if (gDbSys)
        if (const RecordsetPtr layout = gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where GridType=") +
                                                                   Sql::Num(gridTypeC));
            layout && !layout->IsEOF()) {
            caption = layout->ValueOr(QStringLiteral("Caption")).toString();
            // Goes into the serial record's tblName only; the update of the rows uses the table
            // argument.
            layoutTable = layout->ValueOr(QStringLiteral("tblName")).toString();
        }

    const QString grouping = serialGroupingOf(*sums);
    // Yields a row for each distinct combination of the grouping columns: three assets, two of
    // them alike in all these columns, come back as two groups.
    const QString sql = QStringLiteral("Select ") + grouping + QStringLiteral(",Sum(") + sums->quantity +
          QStringLiteral(") As TotalAmount,Sum(") + sums->value + QStringLiteral(") As TotalPrice From ") + from +
          QStringLiteral(" Where ID In (") + idList + QStringLiteral(") Group By ") + grouping +
          QStringLiteral(" Order By ") + grouping;
    const RecordsetPtr groups = EquipSql::Open(kSerialLogProc, sql, why);
    if (!groups) return {};
    if (groups->IsEOF()) return refuse(QStringLiteral("选中的记录在[") + source + QStringLiteral("]中不存在"));
    SerialTotals totals;
    // The flag is true for the first group alone, which is the one that supplies the record's
    // texts.
    for (bool first = true; !groups->IsEOF(); groups->MoveNext(), first = false) addSerialGroup(totals, *groups, first);

    // The record, its code and the rows' codes together or not at all.
    int id = 0;
    const bool stored = EquipSql::InTransaction(kSerialLogProc, [&] {
        id = addSerialRecord(gridTypeC, totals, caption, layoutTable, idList, why);
        // A failed insert leaves id at 0 and skips the update, so no row is ever stamped with code
        // 0.
        return id > 0 &&
               EquipSql::Exec(kSerialLogProc, QStringLiteral("Update ") + printed + QStringLiteral(" Set  CWCode=") +
                                                  Sql::Text(QString::number(id)) + QStringLiteral(" Where ID In (") +
                                                  idList + u')',
                              why);
    }, why);
    // Tests the outcome of the whole transaction, since id is already set when the update of the
    // rows fails.
    return stored ? QString::number(id) : QString();
}

}  // namespace mdlRpt
