#pragma once
// Stays of the demo hotel as begun a number of days ago, just after
// midnight, with the charging parameters' times of day and grace cleared:
// a checkout now is then charged exactly that many nights (at least one),
// whatever the time the test runs.
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>
#include <gtest/gtest.h>

// The demo suite: 205's bill and 206's joined to it.
inline const QString kSuiteBills = QStringLiteral("'KF20261217001','KF20261217002'");

inline void StaysBegun(int daysAgo, const QString& bills = kSuiteBills) {
    for (int i = 0; i < 4; ++i) gJFParm[i].clear();
    const QString at = Sql::DateTime(QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0, 1)));
    for (const QString& sql : {QStringLiteral("Update Hotel_XFMX Set XFDate=") + at + QStringLiteral(" Where IsRoom=1 And BillCode In (") + bills + u')',
                               QStringLiteral("Update Hotel_BKKD Set BeginDate=") + at + QStringLiteral(" Where BillCode In (") + bills + u')'})
        ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << gDbAdo->LastErrorText().toStdString();
}
