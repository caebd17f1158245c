// The shared click of drop-down fields and the contract fields by id or name.
#include "forms/FormHost.h"
#include "core/DbGlobals.h"
#include "formbind/FieldActions.h"
#include "forms/Controls.h"
#include "support/TestDb.h"

#include <QComboBox>

namespace {

class FieldActions : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        for (const char* sql :
             {"Create Table Pub_Bank (ID Long, Code Text(20), Name Text(40), OrderNo Long)",
              "Insert Into Pub_Bank Values (2, '02', '工商银行基本户', 2)",
              "Create Table Mem_Grade (ID Long, Name Text(20), Agio Text(20), OrderNo Long)",
              "Insert Into Mem_Grade Values (3, '金卡会员', '0.9', 3)",
              "Create Table RS_Employee (ID Long, Code Text(20), Name Text(20), NewDepartMent Text(20), OrderNo Long)",
              "Insert Into RS_Employee Values (1, 'E01', '林晓月', '门市部', 1)",
              "Insert Into RS_Employee Values (2, 'E02', '周建国', '采购部', 2)",
              "Create Table HTB (ID Long, Code Text(20), Name Text(40), Custom1 Text(20))",
              "Insert Into HTB Values (7, 'HT07', '教材供货合同', '一年')"})
            ASSERT_TRUE(db->ExecuteSql(QString::fromUtf8(sql))) << sql;
        gDbAdo = db.Connect();
    }
    void TearDown() override { gDbAdo.reset(); }
    static ControlItem* Add(FormHost& host, int kind, const char* code) {
        host.items.AddCtrl(kind, QString::fromLatin1(code), QString::fromLatin1(code), 0, 0, 1000, 300);
        return host.items.GetItem(QString::fromLatin1(code));
    }
    static void Choose(ControlItem& item, const QString& text, int data) {
        const int at = FormCtrl::AddItem(*item.cmbBox, text);
        FormCtrl::SetItemData(*item.cmbBox, at, data);
        item.cmbBox->setCurrentIndex(at);
    }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(FieldActions, AChosenEntryFillsTheFieldsThatFollowIt) {
    FormHost host;
    ControlItem* bank = Add(host, CtrlKind::ComboBox, "InAccount");
    ControlItem* code = Add(host, CtrlKind::TextBox, "AccountCode");
    Choose(*bank, QStringLiteral("工商银行基本户"), 2);
    mdlControl::CtrlItems_Click(host.items, *bank);
    EXPECT_EQ(code->Text(), "02");

    ControlItem* grade = Add(host, CtrlKind::ComboBox, "MemGrade");
    ControlItem* agio = Add(host, CtrlKind::TextBox, "YHAgio");
    Choose(*grade, QStringLiteral("金卡会员"), 3);
    mdlControl::CtrlItems_Click(host.items, *grade);
    EXPECT_EQ(agio->Text(), "0.9");

    ControlItem* dept = Add(host, CtrlKind::ComboBox, "DepartMent");
    ControlItem* staff = Add(host, CtrlKind::ComboBox, "EmpMan");
    Choose(*dept, QStringLiteral("采购部"), 0);
    mdlControl::CtrlItems_Click(host.items, *dept);
    ASSERT_EQ(staff->cmbBox->count(), 1);
    EXPECT_EQ(staff->cmbBox->itemText(0), "周建国");
}

TEST_P(FieldActions, AContractByIdOrByName) {
    FormHost host;
    ControlItem* code = Add(host, CtrlKind::TextBox, "htcode");
    ControlItem* custom = Add(host, CtrlKind::TextBox, "Custom1");
    int id = 7;
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, {}, id);
    EXPECT_EQ(code->Text(), "HT07");
    EXPECT_EQ(custom->Text(), "一年");
    id = 0;
    code->SetText({});
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, QStringLiteral("教材供货合同"), id);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(code->Text(), "HT07");
    id = 0;
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, QStringLiteral("x' Or '1'='1"), id);
    EXPECT_EQ(id, 0);
}

OSTREL_ON_EVERY_ENGINE(FieldActions);

}  // namespace
