#pragma once
// A blank account set (gDbAdo) on one engine with a small record table of
// its own, Doc_Test, and three flows of layout 900: flow 1 of three steps,
// flow 2 of one step, flow 3 of one step with an empty approver list. The
// users 张三 (maker), 李四 and 王五 (approvers) and 王 (a name inside 王五).
#include "support/TestDb.h"

#include "approval/mdlDocAuthAction.h"

#include <QString>

class ApprovalTest : public testing::TestWithParam<int> {
protected:
    static constexpr int kLayout = 900;
    static inline const QString kTable = QStringLiteral("Doc_Test");

    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    // A record of Doc_Test made by 张三.
    void AddRecord(qlonglong id);
    mdlDoc::AuthOutcome Act(const QString& user, int flow, qlonglong id, const QString& action,
                            const QString& note = {}, const QString& chosen = {}, int expectedStep = -1);
    // A column of the record, and of its newest history row, as text.
    QString Record(qlonglong id, const QString& column);
    QString LastRow(qlonglong id, const QString& column);
    int HistoryRows(qlonglong id);

    TestDb::FreshDb set{GetParam(), TestDb::BlankSetData()};
};
