/*
 * Gives the approval tests a small world to act in and short ways to act and look. SetUp fills a
 * fresh account set with a record table, flows, their steps and record 1, and TearDown drops the
 * global connection again. A test then calls Act, which hands one action to
 * mdlDoc::RecordAuthAction, and reads the effect back with Record, LastRow and HistoryRows. These
 * go to the database each time, so they show what was stored and not what the action returned.
 */
#include "ApprovalFixture.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"

void ApprovalTest::SetUp() {
    ASSERT_TRUE(set->IsOpen());
    // The global connection is a second one beside the set's own link, which the helpers below
    // use.
    gDbAdo = set.Connect();
    gUserName = QStringLiteral("张三");
    Exec(QStringLiteral("Create Table Doc_Test (ID Long, Code Text(50), Name Text(50), BillMan Text(50), BillDate DateTime, "
                        "FlowID Long, AuthStepNo Long, AuthStepName Text(50), AuthTime DateTime, AuthMan Text(50), "
                        "AuthResult Text(20), AuthNote Text(255), AuthStatus Text(20), NextAuthMan Text(255), "
                        "AuthEdManList Text(255), FlowSDate DateTime, FlowEDate DateTime)"));
    Exec(QStringLiteral("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
                        "(1, '三级审批', 900, 'Doc_Test', '张三,李四', 1)"));
    Exec(QStringLiteral("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
                        "(2, '一级审批', 900, 'Doc_Test', '[所有人]', 2)"));
    Exec(QStringLiteral("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
                        "(3, '无人审批', 900, 'Doc_Test', '[所有人]', 3)"));
    // ObjID holds the ID of the flow a step belongs to, so rows 1 to 3 are the steps of flow 1.
    // Users overlap on purpose: 李四 has steps 1 and 3, 王五 has steps 1 and 2.
    Exec(QStringLiteral("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (1, 1, 1, '主管审核', '李四,王五')"));
    Exec(QStringLiteral("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (2, 1, 2, '经理审核', '王五')"));
    Exec(QStringLiteral("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (3, 1, 3, '财务审核', '李四')"));
    // The comma at the end of this list must not matter: 李四 can still approve in flow 2.
    Exec(QStringLiteral("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (4, 2, 1, '审核', '李四,')"));
    Exec(QStringLiteral("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (5, 3, 1, '审核', '')"));
    AddRecord(1);
}

// Runs before the member set is destroyed, so the global connection does not outlive its database.
void ApprovalTest::TearDown() { gDbAdo.reset(); }

void ApprovalTest::Exec(const QString& sql) {
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(set->ExecuteSql(sql)) << sql.toStdString() << ": " << set->LastErrorText().toStdString();
}

void ApprovalTest::AddRecord(qlonglong id) {
    // A record starts in the open state, with no flow, step or dates.
    Exec(QStringLiteral("Insert Into Doc_Test (ID, Code, Name, BillMan, AuthStatus) Values (") + Sql::Num(id) +
         QStringLiteral(", 'D-") + QString::number(id) + QStringLiteral("', '办公用品申领', '张三', '未提交/未通过')"));
}

mdlDoc::AuthOutcome ApprovalTest::Act(const QString& user, int flow, qlonglong id, const QString& action,
                                      const QString& note, const QString& chosen, int expectedStep) {
    // With expectedStep at its default of -1 the action is taken at whatever step the record has
    // reached; 0 or more names the step the caller believes it is at.
    return mdlDoc::RecordAuthAction(set.Link(), user,
                                    {QStringLiteral("申领单"), flow, kLayout, kTable, id, action, note, chosen, expectedStep});
}

QString ApprovalTest::Record(qlonglong id, const QString& column) {
    return set->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From Doc_Test Where ID=") + Sql::Num(id))
        .toString();
}

QString ApprovalTest::LastRow(qlonglong id, const QString& column) {
    // The newest row is the one with the highest ID. Rows are found by ObjID alone, so tests use a
    // different record id for each independent run.
    return set->Scalar(QStringLiteral("Select Top 1 ") + column + QStringLiteral(" From OA_AuthStep Where ObjID=") +
                       Sql::Num(id) + QStringLiteral(" Order By ID Desc"))
        .toString();
}

int ApprovalTest::HistoryRows(qlonglong id) {
    return set->Scalar(QStringLiteral("Select Count(*) From OA_AuthStep Where ObjID=") + Sql::Num(id), 0).toInt();
}
