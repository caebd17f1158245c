// The save checks of the entry dialog that depend on its tables: duplicates
// of a new customer, who may change another user's record, and the amount
// limits of contracts.
#include "RecordsFixture.h"

#include "forms/ControlItem.h"
#include "records/dlgInputEx.h"

namespace {

constexpr int kCheckedCustomers = 2101;

class dlgInputExChecksTest : public EntryDialogTest {
protected:
    // Saves with the given answers; the texts asked.
    QStringList Save(dlgInputEx& w, bool expected, std::initializer_list<Ui::Answer> answers) {
        Ui::PromptScript prompts;
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        EXPECT_EQ(w.SaveData(false), expected);
        EXPECT_EQ(prompts.Pending(), 0u);
        return prompts.AskedTexts();
    }
    void Exec(const QString& sql) { ASSERT_TRUE(ado->ExecuteSql(sql)) << ado->LastErrorText().toStdString(); }
    // A layout of the test's own on a contract table, one field a row.
    static void Layout(int id, const QString& table, const QStringList& fields) { AddLayout(id, table, "合同", fields); }
    void Contracts() {
        Exec("Insert Into HTB (ID, Code, Name, TotalPrice, AuthMoney) Values (1, 'HT01', '教辅采购', 1000, 0)");
        Exec("Insert Into HT_FKB (ID, ObjID, FKMoneySQ) Values (1, 1, 400)");
    }
};

TEST_P(dlgInputExChecksTest, ANewCustomerIsCheckedForDuplicatesFieldByField) {
    auto w = Open(2, kCheckedCustomers, "Pub_Customer", -1, 1);
    Set(*w, "Name", "翠苑中学");
    Set(*w, "MobileTel", " 13805718801\r\n");
    Set(*w, "CorpWebUrl", "www.xjzx.hz.cn");
    // No keeps the form and its input; Yes goes on to the next listed field.
    EXPECT_EQ(Save(*w, false, {Ui::Answer::No}), QStringList{"MobileTel[13805718801]资料已经存在，是否继续录入？"});
    EXPECT_EQ(w->Field("MobileTel")->Text(), "13805718801");
    EXPECT_EQ(Save(*w, true, {Ui::Answer::Yes, Ui::Answer::Yes}),
              QStringList({"MobileTel[13805718801]资料已经存在，是否继续录入？", "CorpWebUrl[www.xjzx.hz.cn]资料已经存在，是否继续录入？"}));
    EXPECT_EQ(Value("Select Count(*) From Pub_Customer Where MobileTel='13805718801'").toInt(), 2);
    // Its own values are no duplicates when the customer is edited; a quote is a value like any other.
    auto edit = Open(3, kCheckedCustomers, "Pub_Customer", 5, 1);
    Set(*edit, "QQ", "o'neil");
    EXPECT_TRUE(Save(*edit, true, {}).isEmpty());
}

TEST_P(dlgInputExChecksTest, ContinuousAddChecksTheNextRecordAgainstTheOneJustStored) {
    auto w = Open(2, kCheckedCustomers, "Pub_Customer", -1, 1);
    w->chkAddType->setChecked(true);
    Set(*w, "Name", "翠苑中学");
    Set(*w, "MobileTel", "13900000001");
    EXPECT_TRUE(Save(*w, true, {}).isEmpty());
    EXPECT_TRUE(w->isVisible());
    // The same name and mobile again: the stored one is their duplicate.
    EXPECT_EQ(Save(*w, false, {Ui::Answer::No}), QStringList{"Name[翠苑中学]资料已经存在，是否继续录入？"});
    EXPECT_EQ(Save(*w, false, {Ui::Answer::Yes, Ui::Answer::No}),
              QStringList({"Name[翠苑中学]资料已经存在，是否继续录入？", "MobileTel[13900000001]资料已经存在，是否继续录入？"}));
    EXPECT_EQ(Value("Select Count(*) From Pub_Customer Where Name='翠苑中学'").toInt(), 1);
}

TEST_P(dlgInputExChecksTest, ContinuousPaymentRequestsCountTheOnesJustStored) {
    Contracts();
    Layout(4101, "HT_FKB", {"FKMoneySQ"});
    const RecordsetPtr contract = ado->OpenRecordset("Select * From HTB Where ID=1");
    auto w = Open(2, 4101, "HT_FKB", -1, 1, nullptr, 0, contract.get());
    w->SetObjID(1);
    w->chkAddType->setChecked(true);
    Set(*w, "FKMoneySQ", "300");
    EXPECT_TRUE(Save(*w, true, {}).isEmpty());
    EXPECT_TRUE(Save(*w, true, {}).isEmpty());  // 400 + 300 + 300: the limit itself
    EXPECT_EQ(Save(*w, false, {Ui::Answer::Ok}), QStringList{"总付款金额[1300]合同总金额(或结算)[1000]"});
    EXPECT_EQ(Value("Select Sum(FKMoneySQ) From HT_FKB Where ObjID=1").toDouble(), 1000.0);
}

TEST_P(dlgInputExChecksTest, AnotherUsersRecordNeedsTheAuditRight) {
    // 学军中学 was made by 林晓月; 张三 edits it.
    Deny(2001, 5);
    {
        auto w = Open(3, kCheckedCustomers, "Pub_Customer", 4, 1, nullptr, 2001);
        EXPECT_EQ(Save(*w, false, {Ui::Answer::Ok}), QStringList{"只有具审核权限能够修改其他人的信息，无审核权限只能修改自己的信息！ "});
    }
    {
        // A copy is a new record: it has no creator yet.
        auto w = Open(8, kCheckedCustomers, "Pub_Customer", 4, 1, nullptr, 2001);
        Set(*w, "Name", "学军中学分校");
        Set(*w, "MobileTel", "");
        Set(*w, "CorpWebUrl", "");
        Set(*w, "Phone", "");
        EXPECT_TRUE(Save(*w, true, {}).isEmpty());
    }
    Exec("Update Pub_Customer Set BillMan='' Where ID=5");
    auto own = Open(3, kCheckedCustomers, "Pub_Customer", 5, 1, nullptr, 2001);
    EXPECT_TRUE(Save(*own, true, {}).isEmpty());
    gPermDict = PermDictionary{};
    auto auditor = Open(3, kCheckedCustomers, "Pub_Customer", 4, 1, nullptr, 2001);
    EXPECT_TRUE(Save(*auditor, true, {}).isEmpty());
}

TEST_P(dlgInputExChecksTest, PaymentRequestsStayWithinTheContractOrItsSettlement) {
    Contracts();
    Layout(4101, "HT_FKB", {"FKMoneySQ"});
    const RecordsetPtr contract = ado->OpenRecordset("Select * From HTB Where ID=1");
    const auto request = [&](const QString& amount, bool expected) {
        auto w = Open(2, 4101, "HT_FKB", -1, 1, nullptr, 0, contract.get());
        w->SetObjID(1);
        Set(*w, "FKMoneySQ", amount);
        return Save(*w, expected, {Ui::Answer::Ok});
    };
    EXPECT_EQ(request("601", false), QStringList{"总付款金额[1001]合同总金额(或结算)[1000]"});
    {
        // Equal to the limit passes.
        auto w = Open(2, 4101, "HT_FKB", -1, 1, nullptr, 0, contract.get());
        w->SetObjID(1);
        Set(*w, "FKMoneySQ", "600");
        EXPECT_TRUE(Save(*w, true, {}).isEmpty());
    }
    // Editing a request does not count its own stored amount twice.
    auto edit = Open(3, 4101, "HT_FKB", 1, 1, nullptr, 0, contract.get());
    edit->SetObjID(1);
    Set(*edit, "FKMoneySQ", "400");
    EXPECT_TRUE(Save(*edit, true, {}).isEmpty());
    // Once settled, the settled amount is the limit, even when smaller.
    Exec("Update HTB Set AuthMoney=900 Where ID=1");
    const RecordsetPtr settled = ado->OpenRecordset("Select * From HTB Where ID=1");
    auto w = Open(2, 4101, "HT_FKB", -1, 1, nullptr, 0, settled.get());
    w->SetObjID(1);
    Set(*w, "FKMoneySQ", "1");
    EXPECT_EQ(Save(*w, false, {Ui::Answer::Ok}), QStringList{"总付款金额[1001]合同总金额(或结算)[900]"});
}

TEST_P(dlgInputExChecksTest, SubContractsNeedACategoryAndStayWithinItsCostControl) {
    Contracts();
    Layout(4007, "HTB", {"Code", "Name", "CBLB", "TotalPrice"});
    Exec("Insert Into HTB (ID, Code, Name, ParentID, CBLB, TotalPrice) Values (2, 'HT01-1', '印刷', 1, '印刷费', 300)");
    Exec("Insert Into HTB (ID, Code, Name, ParentID, CBLB, TotalPrice) Values (3, 'HT01-2', '排版', 1, '', 100)");
    const auto edit = [&](int id, const QString& category, const QString& amount, bool expected) {
        auto w = Open(3, 4007, "HTB", id);
        Set(*w, "CBLB", category);
        Set(*w, "TotalPrice", amount);
        return expected ? Save(*w, true, {}) : Save(*w, false, {Ui::Answer::Ok});
    };
    EXPECT_EQ(edit(3, "", "100", false), QStringList{"出于成本管控需求，子合同必须选择成本类别"});
    EXPECT_EQ(edit(3, "印刷费", "100", false), QStringList{"主合同还未设置成本属性控制，无法增加子合同"});
    Exec("Insert Into HT_COST (ID, ObjID, CBLB, CBMoney) Values (1, 1, '印刷费', 500)");
    EXPECT_EQ(edit(3, "印刷费", "201", false),
              QStringList{"主合同费用类别【印刷费】成本控制金额为： [500],新增合同后，总额将为 [501]超过了成本控制无法保存"});
    EXPECT_TRUE(edit(3, "印刷费", "200", true).isEmpty());
    // A main contract is not held to any category.
    EXPECT_TRUE(edit(1, "", "5000", true).isEmpty());
}

OSTREL_ON_EVERY_ENGINE(dlgInputExChecksTest);

}  // namespace
