#pragma once
// The ids a list statement gives on the open account set, in its order;
// a statement that does not run fails the test.
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"

#include <QStringList>
#include <gtest/gtest.h>

inline QStringList ListedIds(const QString& sql) {
    QStringList ids;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << "\n" << gDbAdo->LastErrorText().toStdString();
    for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(QStringLiteral("ID")).toString();
    return ids;
}
