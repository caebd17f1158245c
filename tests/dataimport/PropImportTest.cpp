/*
 * Runs ProcImpProp against a test database to check how rows that belong to another record
 * (payments, consumption bills, contract receipts, contacts) find their owner and change its
 * totals. A test fills the source grid, describes the import in an ImportRun, queues the button
 * answers the import will ask for, and then reads back the tables, the messages and the list. The
 * answers have to be queued before the call, in the order the questions come. The last test calls
 * the lookup helpers CheckMemPayExists and GetObjIDByCode directly.
 */
#include "dataimport/ImportLookups.h"
#include "dataimport/ImportRun.h"
#include "ImportFixture.h"
#include "lookups/ContractSums.h"

#include <QDate>

using DataImport::ProcImpProp;
using Ui::Answer;

namespace {

class PropImportTest : public ImportFixture {
protected:
    // Returns a run by value, so a test may change it freely; the consumption test keeps the
    // member settings and swaps the table. The parent 3 is a fallback: a row whose ObjCode names a
    // member goes to that member instead.
    DataImport::ImportRun Payments() {
        DataImport::ImportRun run = Run(QStringLiteral("Mem_Pay"), QStringLiteral("Member"));
        run.parentId = 3;  // the member chosen in the list
        run.groupId = 3;
        return run;
    }
    int memberId(const char* code) {
        return Value(QStringLiteral("Select ID From Member Where Code='%1'").arg(QLatin1String(code))).toInt();
    }
};

TEST_P(PropImportTest, PaymentsGoUnderTheirMembersWhoseTotalsFollow) {
    // Rows from the fixture would add to the totals checked below. With them gone, member 1 has
    // 200 + 50.5 = 250.5 in TotalJE and 200 + 50 = 250 in TotalJF, from CZ001 and CZ003 alone.
    Exec("Delete From Mem_Pay");
    Exec("Delete From JXC_IOCK Where ObjID In (1, 2, 3)");
    Source({"ObjCode", "Code", "JFDate", "JFValue", "JF", "Remark"},
           {{"M0001", "CZ001", "2026-12-02", "200", "200", "充值"},
            {"M0002", "CZ002", "2026-12-02", "100", "", ""},
            {"M0001", "CZ003", "不是日期", "50.5", "50", ""},
            {"", "CZ004", "2026-12-03", "", "10", ""}});
    ListColumns({"ID", "ObjID", "Code", "JFValue"});
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcImpProp(Payments()));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入4记录！");
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=1"), 2);
    EXPECT_EQ(Value("Select ObjID From Mem_Pay Where Code='CZ004'").toInt(), 3);  // no member code: the chosen one
    EXPECT_EQ(Value("Select JFValue From Mem_Pay Where Code='CZ004'").toDouble(), 0.0);  // an empty number is 0 here
    // A date text that cannot be read does not refuse the row; the payment is stored under today's
    // date.
    EXPECT_EQ(Value("Select JFDate From Mem_Pay Where Code='CZ003'").toDate(), QDate::currentDate());
    EXPECT_EQ(Value("Select TotalJE From Member Where ID=1").toDouble(), 250.5);
    EXPECT_EQ(Value("Select TotalJF From Member Where ID=1").toDouble(), 250.0);
    EXPECT_EQ(Value("Select TotalJE From Member Where ID=2").toDouble(), 100.0);
    EXPECT_EQ(Value("Select TotalJF From Member Where ID=3").toDouble(), 10.0);
    EXPECT_EQ(ListColumn("Code"), (QStringList{"CZ001", "CZ002", "CZ003", "CZ004"}));
}

TEST_P(PropImportTest, AnUnknownOwnerCodeIsListedAndItsRowLeftOut) {
    // Row numbers in messages count the header as row 1, so the second record, M9999, is reported
    // as row 3.
    Source({"ObjCode", "Code", "JFValue"}, {{"M0001", "CZ101", "10"}, {"M9999", "CZ102", "20"}});
    // Yes accepts the import without the listed rows, Ok closes the success message.
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcImpProp(Payments()));
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("行号：3，没有编码为[M9999]的所属记录")))
        << prompts.AskedTexts().first().toStdString();
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where Code='CZ102'"), 0);
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where Code='CZ101' And ObjID=1"), 1);
}

TEST_P(PropImportTest, ConsumptionRowsBecomeMemberConsumptionBills) {
    Source({"ObjCode", "Code", "BillDate", "TotalPrice"}, {{"M0002", "XF9001", "2026-12-05", "36"}});
    DataImport::ImportRun run = Payments();
    run.table = QStringLiteral("JXC_IOCK");
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcImpProp(run));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCK Where Code='XF9001'"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("OrderType").toInt(), 46);
    EXPECT_EQ(rs->Value("InOutType").toInt(), -1);
    EXPECT_EQ(rs->Value("OrderCaption").toString(), "会员消费");
    EXPECT_EQ(rs->Value("CustomerCode").toString(), "M0002");
    EXPECT_EQ(rs->Value("Customer").toString(), "何志远");
    EXPECT_EQ(rs->Value("ObjID").toInt(), 2);
    // With InOutType -1 the new bill counts as -1 * 36 * -1 = +36. The total is compared with the
    // stored bills' sum, so bills member 2 already had count on both sides.
    EXPECT_EQ(Value("Select TotalXF From Member Where ID=2").toDouble(),
              Value("Select Sum(-1*TotalPrice*InOutType) From JXC_IOCK Where ObjID=2").toDouble());
}

TEST_P(PropImportTest, ContractReceiptsRecomputeEachContractOnce) {
    Exec("Insert Into HTB (ID, Code, Name) Values (1, 'HT001', '教辅供货合同')");
    Exec("Insert Into HTB (ID, Code, Name) Values (2, 'HT002', '馆配合同')");
    QList<std::pair<QString, int>> calls;
    // The replacement records its calls and computes nothing. It refers to the local list, so the
    // previous function must be put back before this test returns.
    const mdlControl::ContractSums before = mdlControl::SetContractSums([&calls](const QString& table, int id) {
        calls << std::pair{table, id};
        return true;
    });
    Source({"ObjCode", "Code", "SSMoney"}, {{"HT001", "SK01", "1000"}, {"HT002", "SK02", "500"}, {"HT001", "SK03", "200"}});
    DataImport::ImportRun run = Run(QStringLiteral("HT_SFB"), QStringLiteral("HTB"));
    prompts.ThenButton(Answer::Ok);
    // EXPECT and not ASSERT: a failure here must still reach the next line, which restores the
    // function.
    EXPECT_TRUE(ProcImpProp(run));
    mdlControl::SetContractSums(before);
    // HT001 has two receipts but is recomputed once, so three rows give two calls.
    EXPECT_EQ(calls, (QList<std::pair<QString, int>>{{"HTB", 1}, {"HTB", 2}}));
    EXPECT_EQ(Count("Select Count(*) From HT_SFB Where ObjID=1"), 2);
}

TEST_P(PropImportTest, ADeclinedNameLeavesItsIdToTheNextRow) {
    Exec("Create Table Imp_Props (ID Long, ObjID Long, Name Text(50), OrderNo Long)");
    // This row makes the first source name a duplicate and sets the highest ID to 1. After No to
    // that name, the second row gets ID 2, not 3.
    Exec("Insert Into Imp_Props (ID, ObjID, Name) Values (1, 1, '联系人甲')");
    Source({"Name"}, {{"联系人甲"}, {"联系人乙"}});
    DataImport::ImportRun run = Run(QStringLiteral("Imp_Props"), QStringLiteral("Pub_Customer"));
    run.parentId = 3;
    run.options.checkName = true;
    // The parent number 3 is also a member's ID. The total is noted before the run to show that a
    // parent table other than Member leaves it unchanged.
    const double memberTotal = Value("Select TotalJE From Member Where ID=3").toDouble();
    prompts.ThenButton(Answer::No).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcImpProp(run));
    EXPECT_EQ(prompts.AskedTexts().first(), "已经存在记录联系人甲是否继续导入！");
    EXPECT_EQ(Value("Select ID From Imp_Props Where Name='联系人乙'").toInt(), 2);
    EXPECT_EQ(Count("Select Count(*) From Imp_Props"), 2);
    EXPECT_EQ(Value("Select ObjID From Imp_Props Where ID=2").toInt(), 3);
    EXPECT_EQ(Value("Select OrderNo From Imp_Props Where ID=2").toInt(), 2);  // a new row's place is its id
    // Rows under a customer leave the member of the same ID alone.
    EXPECT_EQ(Value("Select TotalJE From Member Where ID=3").toDouble(), memberTotal);
}

TEST_P(PropImportTest, APaymentMadeTwiceIsFound) {
    // The stored value has a time of day, yet the check below finds it by the date 2026-12-07
    // alone.
    Exec("Insert Into Mem_Pay (ID, ObjID, Code, JFDate, JFValue) Values (90, 1, 'CZ900', '2026-12-07 15:30:00', 100)");
    Exec("Insert Into Mem_Pay (ID, ObjID, Code, JFDate, JFValue) Values (91, 2, '', '2026-12-07 09:00:00', 100)");
    using DataImport::CheckMemPayExists;
    // Same code on another day, then same day with another code: neither counts as a repeat.
    EXPECT_FALSE(CheckMemPayExists(1, "2026-12-08", "CZ900", "M0001", "郑小雨"));
    EXPECT_FALSE(CheckMemPayExists(1, "2026-12-07", "CZ901", "M0001", "郑小雨"));
    prompts.ThenButton(Answer::Ok);
    EXPECT_TRUE(CheckMemPayExists(1, "2026-12-07", "CZ900", "M0001", "郑小雨"));
    EXPECT_EQ(prompts.AskedTexts().last(), "编码【CZ900】已经存在，不能重新导入");
    // Without a code, member and day are all there is to compare, so the user decides: Ok lets the
    // payment in (false), Cancel treats it as a repeat (true).
    prompts.ThenButton(Answer::Ok).ThenButton(Answer::Cancel);
    EXPECT_FALSE(CheckMemPayExists(2, "2026-12-07", "", "M0002", "何志远"));
    EXPECT_TRUE(CheckMemPayExists(2, "2026-12-07", "", "M0002", "何志远"));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QStringLiteral("会员编码【M0002】,名称【何志远】在【2026-12-07】")));
    EXPECT_EQ(DataImport::GetObjIDByCode(QStringLiteral("Member"), QStringLiteral("M0002")), 2);
    // 0 means no such record. The quote inside the code has to be taken as part of the text and
    // not as the end of an SQL literal.
    EXPECT_EQ(DataImport::GetObjIDByCode(QStringLiteral("Member"), QStringLiteral("M'02")), 0);
}

OSTREL_ON_EVERY_ENGINE(PropImportTest);

}  // namespace
