/*
 * Keeps summary columns of master rows (employees, staff files, customers, service records,
 * vendors) in step with their detail rows after a save. Each branch takes the owner's ID from the
 * saved row and works the values out again from the stored detail rows, so repeating it on
 * unchanged rows on the same day changes nothing more. Most copy from the latest row by a date
 * column; attendance and customer stock are sums over several rows.
 */
#include "editions/RecalcSteps.h"
#include "editions/SummaryBranches.h"
#include "editions/SummaryRows.h"
#include "platform/db/SqlQuote.h"

#include <QDate>

namespace Recalc {
namespace {

// The latest row's date copied into a column of the master row; nothing
// when no row of the owner has a date.
void latestDateInto(const QString& table, int owner, const QString& dateColumn, const QString& master,
                    const QString& column) {
    if (const RecordsetPtr latest = Latest(table, owner, dateColumn))
        UpdateRow(master, owner, column + u'=' + DateOf(*latest, dateColumn));
}

}  // namespace

// The four columns come from the same latest transfer, whichever row was saved. An empty
// NewGroupID reads as 0 and is written as GroupID 0.
void TransferSaved(const Saved& s) {
    const RecordsetPtr t = Latest(QStringLiteral("RS_DDGL"), s.owner, QStringLiteral("ddDate"));
    if (!t) return;
    UpdateRow(QStringLiteral("RS_Employee"), s.owner,
              QStringLiteral("NewDepartMent=") + Sql::Text(Text(*t, QStringLiteral("NewDepartment"))) +
                  QStringLiteral(",HeadShip=") + Sql::Text(Text(*t, QStringLiteral("NewHeadShip"))) +
                  QStringLiteral(",GroupID=") + Sql::Num(qlonglong(Number(*t, QStringLiteral("NewGroupID")))) +
                  QStringLiteral(",GWType=") + Sql::Text(Text(*t, QStringLiteral("NewGWType"))));
}

// Covers the current month by today's date, not the month of the saved row. The upper bound is the
// first of the next month, exclusive, so times on the last day count and December runs up to 1
// January. Rows with 3 and 1 days give 2; without rows 0 is written, so last month's balance does
// not linger.
void AttendanceSaved(const Saved& s) {
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const double balance = SumOf(QStringLiteral("RS_KQB"), s.owner, QStringLiteral("JBDays-TXDays"),
                                 QStringLiteral(" And TXDate>=") + Sql::Date(first) + QStringLiteral(" And TXDate<") +
                                     Sql::Date(first.addMonths(1)));
    UpdateRow(QStringLiteral("RS_Employee"), s.owner, QStringLiteral("HSTxDays=") + Sql::Num(balance));
}

// Type, person and date are written in one update from one move, so they describe the same event.
// Without a move the file row keeps all three.
void StaffFileMoveSaved(const Saved& s) {
    const RecordsetPtr move = Latest(QStringLiteral("RS_DAIO"), s.owner, QStringLiteral("JCDate"));
    if (!move) return;
    UpdateRow(QStringLiteral("RS_DAB"), s.owner,
              QStringLiteral("ZCIOType=") + Sql::Text(Text(*move, QStringLiteral("ZCIOType"))) + QStringLiteral(",JYManL=") +
                  Sql::Text(Text(*move, QStringLiteral("EmpMan"))) + QStringLiteral(",JYDate=") +
                  DateOf(*move, QStringLiteral("JCDate")));
}

void ContactSaved(const Saved& s) {
    latestDateInto(QStringLiteral("Crm_Note"), s.owner, QStringLiteral("RelDate"),
                   QStringLiteral("Pub_Customer"), QStringLiteral("LastRelDate"));
}

void ServiceVisitSaved(const Saved& s) {
    latestDateInto(QStringLiteral("Crm_SaleBY"), s.owner, QStringLiteral("BYDate1"),
                   QStringLiteral("Crm_SaleSvc"), QStringLiteral("BYDate1"));
}

// Goes to the same Crm_SaleSvc row as ServiceVisitSaved but from its own table into its own
// column, so neither visit date overwrites the other.
void SecondVisitSaved(const Saved& s) {
    latestDateInto(QStringLiteral("Crm_SaleBY2"), s.owner, QStringLiteral("BYDate2"),
                   QStringLiteral("Crm_SaleSvc"), QStringLiteral("BYDate2"));
}

void GradingSaved(const Saved& s) {
    const RecordsetPtr grading = Latest(QStringLiteral("Ven_Grade"), s.owner, QStringLiteral("GradeDate"));
    if (!grading) return;
    // A grading table may carry fewer grade columns: those it has count.
    double total = 0;
    // Adds Grade0 to Grade15, an empty grade as 0: 5, 4.5 and nothing else give 9.5.
    for (int i = 0; i <= 15; ++i) total += Number(*grading, QStringLiteral("Grade%1").arg(i));
    UpdateRow(QStringLiteral("Pub_Vender"), s.owner,
              QStringLiteral("SumGrade=") + Sql::Num(total) + QStringLiteral(",LastGradeDate=") +
                  DateOf(*grading, QStringLiteral("GradeDate")));
}

void CustomerStockSaved(const Saved& s) {
    // StockIO is a factor on each value: a row with 1 and SVal1 10 and a row with -1 and SVal1 4
    // give V1 = 6.
    const RecordsetPtr sums = First(
        QStringLiteral("Select Sum(StockIO*SVal1) As V1, Sum(StockIO*SVal2) As V2, Sum(StockIO*SVal3) As V3 From Crm_Stock "
                       "Where ObjID=") +
        Sql::Num(s.owner));
    // No stock rows: the customer keeps its values.
    if (!sums) return;
    // Sum over no rows still answers with one row, holding Nulls, so the test above does not catch
    // that case. A single Null sum leaves all three customer values unchanged.
    for (const char* sum : {"V1", "V2", "V3"})
        if (sums->ValueOr(QLatin1String(sum)).isNull()) return;
    UpdateRow(QStringLiteral("Pub_Customer"), s.owner,
              QStringLiteral("CrmVal1=") + Sql::Num(Number(*sums, QStringLiteral("V1"))) + QStringLiteral(",CrmVal2=") +
                  Sql::Num(Number(*sums, QStringLiteral("V2"))) + QStringLiteral(",CrmVal3=") +
                  Sql::Num(Number(*sums, QStringLiteral("V3"))));
}

}  // namespace Recalc
