#pragma once
// The period of an analysis from the report window's date texts, in whole
// days: bills carry their time of day, so the last day runs to its end.
#include "platform/db/SqlQuote.h"

#include <QDate>
#include <QString>
#include <optional>

namespace mdlRpt {

struct AnalysisPeriod {
    QDate start;
    QDate end;

    // Nothing when either text does not begin with an ISO date.
    static std::optional<AnalysisPeriod> Parse(const QString& startDate, const QString& endDate) {
        const QDate s = QDate::fromString(startDate.left(10), Qt::ISODate);
        const QDate e = QDate::fromString(endDate.left(10), Qt::ISODate);
        if (!s.isValid() || !e.isValid()) return std::nullopt;
        return AnalysisPeriod{s, e};
    }
    QString FromStart() const { return QStringLiteral("BillDate >= ") + Sql::Date(start); }
    QString ToEnd() const { return QStringLiteral("BillDate < ") + Sql::Date(end.addDays(1)); }
    QString Within() const { return FromStart() + QStringLiteral(" And ") + ToEnd(); }
    // A sum of the column over the lines of the period only, for a query
    // that reads the lines up to its end.
    QString SumWithin(const QString& column) const {
        return QStringLiteral("Sum(Case When ") + FromStart() + QStringLiteral(" Then Coalesce(") + column +
               QStringLiteral(",0) Else 0 End)");
    }
};

}  // namespace mdlRpt
