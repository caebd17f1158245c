/*
 * Sums a contract's progress, receipts and invoices into its HTB row, over all time, this year and
 * this month, and then renews its project's totals. The table name given to ContractSums selects
 * the sections; each gets its three sums from sumsOf, with Window supplying the date limits. The
 * invoice section also reads the receipts total from the row, so receipts are written before it.
 * InstallContractHooks makes these sums and ContractProfit callable from other modules, each call
 * inside a transaction.
 */
#include "editions/ContractRecalc.h"

#include "approval/mdlDocFollowUps.h"
#include "billstore/BillSteps.h"
#include "core/DbGlobals.h"
#include "editions/RecalcSteps.h"
#include "lookups/ContractSums.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace Recalc {
namespace {

// The rows of a date column from start up to now (now itself not counted).
struct Window {
    // Of returns a text that starts with And, to be appended to an existing Where. On 15 May at
    // 10:30 the month runs from 1 May 00:00 to 10:30, so an entry dated today without a time still
    // counts.
    QDateTime start, now;
    QString Of(const QString& column) const {
        return QStringLiteral(" And ") + column + QStringLiteral(">=") + Sql::DateTime(start) + QStringLiteral(" And ") +
               column + QStringLiteral("<") + Sql::DateTime(now);
    }
};

// One kind of entry summed over a contract: all of it, this year, this month.
struct Sums {
    double all = 0, year = 0, month = 0;
};

// An entry dated later than now is in the overall sum but in neither window.
Sums sumsOf(const QString& table, int contractId, const QString& amount, const QString& date, const Window& year,
            const Window& month) {
    return {SumOf(table, contractId, amount), SumOf(table, contractId, amount, year.Of(date)),
            SumOf(table, contractId, amount, month.Of(date))};
}

// Whichever table is chosen has to carry KPMoney and KPDate; with HT_SFB, invoices and receipts
// come from the same table.
QString invoiceTable() { return gDBVer == 13 ? QStringLiteral("HT_SFB") : QStringLiteral("HT_FPGL"); }

}  // namespace

// The limit is inclusive: an approved 0.1 is used, while 0.05 still gives the contract amount.
double BaseAmount(double totalPrice, double authMoney) { return authMoney >= 0.1 ? authMoney : totalPrice; }

// Letter case in the table name does not matter. A name that fits no section writes no contract
// sums but still renews the project's totals.
void ContractSums(const QString& table, int contractId) {
    const QString kind = table.toUpper();
    const RecordsetPtr contract = First(QStringLiteral("Select XMID, TotalPrice, AuthMoney From HTB") + ById(contractId));
    if (!contract) return;
    const double total = Number(*contract, QStringLiteral("TotalPrice"));
    const double approved = Number(*contract, QStringLiteral("AuthMoney"));
    const int project = int(Number(*contract, QStringLiteral("XMID")));
    // Read once, so that both windows and the sections below share the same end.
    const QDateTime now = QDateTime::currentDateTime();
    // Both windows start at midnight of their first day.
    const Window year{QDateTime(QDate(now.date().year(), 1, 1), QTime(0, 0)), now};
    const Window month{QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0)), now};
    const auto write = [contractId](const QString& assignments) { UpdateRow(QStringLiteral("HTB"), contractId, assignments); };

    if (kind == QLatin1String("HTB") || kind == QLatin1String("HT_JDGL")) {
        const Sums done = sumsOf(QStringLiteral("HT_JDGL"), contractId, QStringLiteral("CurExec"), QStringLiteral("JDDate"),
                                 year, month);
        write(QStringLiteral("SumExec=") + Sql::Num(done.all) + QStringLiteral(",CurMonExec=") + Sql::Num(done.month) +
              QStringLiteral(",CurYearExec=") + Sql::Num(done.year));
    }
    if (kind == QLatin1String("HTB") || kind == QLatin1String("HT_SFB")) {
        const Sums got = sumsOf(QStringLiteral("HT_SFB"), contractId, QStringLiteral("SSMoney"), QStringLiteral("SSDate"),
                                year, month);
        const bool byApproved = approved >= 0.1;
        const double base = byApproved ? approved : total;
        // The condition keeps a zero base out of the division. With a total of 1000, nothing
        // approved and 250 received, 750 stays open and the share is 25; with neither amount the
        // share is 0.
        const double share = byApproved || total > 0 ? 100 * got.all / base : 0;
        write(QStringLiteral("SumYSFMoney=") + Sql::Num(got.all) + QStringLiteral(",SumWSFMoney=") + Sql::Num(base - got.all));
        write(QStringLiteral("CurMonYSF=") + Sql::Num(got.month) + QStringLiteral(",CurYearYSF=") + Sql::Num(got.year));
        write(QStringLiteral("PerYSF=") + Sql::Num(share));
    }
    // A changed receipt has to pass here too, because SumKPWSFMoney below depends on SumYSFMoney.
    if (kind == QLatin1String("HTB") || kind == QLatin1String("HT_SFB") || kind == QLatin1String("HT_FPGL")) {
        const Sums invoiced = sumsOf(invoiceTable(), contractId, QStringLiteral("KPMoney"), QStringLiteral("KPDate"),
                                     year, month);
        const QString where = ById(contractId);
        // Stored first, since the following statements read SumKPMoney from the row.
        write(QStringLiteral("SumKPMoney=") + Sql::Num(invoiced.all));
        // Any positive approved amount takes the contract amount's place here.
        Exec(QStringLiteral("Update HTB Set PerKP=100*SumKPMoney/TotalPrice") + where + QStringLiteral(" And TotalPrice>0"));
        // Replaces the percentage just written: 400 invoiced is 40 of a TotalPrice of 1000, but 50
        // of an AuthMoney of 800.
        Exec(QStringLiteral("Update HTB Set PerKP=100*SumKPMoney/AuthMoney") + where + QStringLiteral(" And AuthMoney>0"));
        Exec(QStringLiteral("Update HTB Set SumKPWSFMoney=SumKPMoney-SumYSFMoney,SumWKPMoney=TotalPrice-SumKPMoney") + where);
        write(QStringLiteral("CurMonKP=") + Sql::Num(invoiced.month) + QStringLiteral(",CurYearKP=") + Sql::Num(invoiced.year));
    }
    // Comes last because the project's totals are taken over its contracts, this one included.
    ProjectTotals(project);
}

void InstallContractHooks() {
    mdlControl::SetContractSums([](const QString& table, int id) {
        return BillStore::InOneTransaction("UpdateJDFK", table, [&] {
            ContractSums(table, id);
            return true;
        });
    });
    // Of the hook's arguments only the contract and the source are used, and the transaction's
    // result is not passed on.
    mdlDoc::UpdateHTLRHook() = [](const QString&, qlonglong contract, const QString& source, qlonglong) {
        BillStore::InOneTransaction("UpdateHTLR", source, [&] {
            ContractProfit(int(contract));
            return true;
        });
    };
}

}  // namespace Recalc
