// However a party is chosen for a bill, the header it gets is the same: its
// code, contact, sales person and discount, the discount on the lines and
// the header's sums before and after it. A party whose approval has not run
// through is refused with its state named.
#include "HeaderFixture.h"
#include "bills/MoneyLiteral.h"
#include "grid/popBillCode.h"
#include "records/FakeListPicker.h"
#include "support/TestModals.h"

namespace {

struct Header {
    QString customer, code, agio, linkMan, empMan;
    Money lineAgio, beforeDiscount, total;
    bool operator==(const Header&) const = default;
};

void PrintTo(const Header& h, std::ostream* os) {
    *os << h.customer.toStdString() << " " << h.code.toStdString() << " 折扣 " << h.agio.toStdString() << " "
        << h.linkMan.toStdString() << " " << h.empMan.toStdString() << " 行折扣 " << h.lineAgio.ToText().toStdString()
        << " 折前 " << h.beforeDiscount.ToText().toStdString() << " 合计 " << h.total.ToText().toStdString();
}

class PartyChoiceTest : public HeaderTest {
protected:
    // The header after one book (围城, 39) is scanned into the bill.
    static Header HeaderWithABook(dlgOrder& w) {
        Scan(w, kWeiCheng);
        const MtlPtr line = mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows());
        return {Text(w, "Customer"), w.mOrder->CustomerCode, Text(w, "Agio"), Text(w, "LinkMan"), Text(w, "EmpMan"),
                line ? line->Agio() : Money(), w.mOrder->TotalSumHK, w.mOrder->TotalPrice};
    }
    // The list window handing back the school.
    struct ListWindow {
        PickerLog log;
        mdlDoc::ListPickerFactory previous;
        ListWindow() {
            log.chosen.push_back({QStringLiteral("C001"), QStringLiteral("文三路小学"), 1});
            previous = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
        }
        ~ListWindow() { mdlDoc::SetListPickerFactory(previous); }
    };
    static ControlItem* Button(dlgOrder& w, const char* field) {
        for (ControlItem* f : w.mCtrlItems->Fields())
            if (f->cmdButton && f->FieldName.compare(QString::fromLatin1(field), Qt::CaseInsensitive) == 0) return f;
        return nullptr;
    }
};

TEST_P(PartyChoiceTest, EveryWayOfChoosingTheCustomerGivesTheSameHeader) {
    const Header school{QStringLiteral("文三路小学"), QStringLiteral("C001"), QStringLiteral("0.9"), QStringLiteral("王老师"),
                        QStringLiteral("林晓月"), M("0.9"), M("39"), M("35.1")};
    // Typed into the field with Enter, the pick list answered with its first row when it opens.
    const auto typed = [this](const QString& text, bool listed) {
        auto w = Window(41);
        TestModals modals;
        if (listed) PickRow(modals, 0);
        Enter(*w, "Customer", text);
        return w;
    };
    struct Way {
        const char* name;
        std::function<std::unique_ptr<dlgOrder>()> choose;
    } ways[] = {
        {"typed name", [=] { return typed(QStringLiteral("文三路小学"), false); }},
        {"typed code", [=] { return typed(QStringLiteral("C001"), true); }},
        {"pick list of part of the name", [=] { return typed(QStringLiteral("文三路"), true); }},
        {"the list window behind …", [this] {
             auto w = Window(41);
             ListWindow list;
             ControlItem* button = Button(*w, "Customer");
             EXPECT_TRUE(button);
             if (button) button->cmdButton->click();
             return w;
         }},
        {"a follow-up bill for the customer", [] {
             clsOrder given;
             given.Customer = QStringLiteral("文三路小学");
             given.CustomerCode = QStringLiteral("C001");
             given.SetOrderType(41);
             auto w = std::make_unique<dlgOrder>();
             EXPECT_TRUE(w->Init(&given, 41, 0, 0, {}));
             w->Form_Load();
             EXPECT_FALSE(w->mbChanged) << "a bill nobody touched yet";
             return w;
         }},
    };
    for (Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto w = way.choose();
        EXPECT_EQ(w->mOrder->Agio, M("0.9"));
        EXPECT_EQ(HeaderWithABook(*w), school);
        w->mbChanged = false;
    }
}

TEST_P(PartyChoiceTest, APartyAwaitingApprovalIsRefusedWithItsState) {
    const QString refused = QStringLiteral("供应商【人民文学出版社】的审批状态是“%1”，审批通过后才能用在单据上！");
    struct Case {
        const char* state;
        bool taken;
    } cases[] = {{"未提交/未通过", false}, {"等待办理", false}, {"办理审结", true}, {"", true}};
    for (const Case& c : cases) {
        const QString state = QString::fromUtf8(c.state);
        SCOPED_TRACE(c.state);
        Exec("Update Pub_Vender Set AuthStatus=" + Sql::Text(state) + " Where Code='V001'");
        for (bool byList : {false, true}) {
            auto w = Window(31);
            if (!c.taken) prompts.ThenButton(Ui::Answer::Ok);
            if (byList) {
                w->mstrCurField = QStringLiteral("Vender");
                w->SetControlText(QStringLiteral("V001"), QStringLiteral("人民文学出版社"), 1);
            } else {
                TestModals none;
                Enter(*w, "Vender", QStringLiteral("人民文学出版社"));
            }
            EXPECT_EQ(w->mOrder->Vender, c.taken ? QStringLiteral("人民文学出版社") : QString()) << byList;
            EXPECT_EQ(Text(*w, "Vender"), w->mOrder->Vender) << byList;
            if (!c.taken) EXPECT_EQ(prompts.Asked().back().text, refused.arg(state));
            EXPECT_EQ(prompts.Pending(), 0u);
            w->mbChanged = false;
        }
    }
}

// A clerk kept to the customer group 零售客户 cannot sell to 文三路小学 (a
// school's group) by typing its name: with Enter, or typed and saved at
// once, it is refused as a picked one is, and nothing is stored. A name no
// party has is told too.
TEST_P(PartyChoiceTest, ATypedPartyOutsideTheClerksGroupsIsRefused) {
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|1|')").arg(gPermUserID));
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 110059, '|1|')").arg(gPermUserID));
    const QString refused = QStringLiteral("客户【文三路小学】不在您有权限使用的分组中，不能用在单据上！");
    const int billsBefore = gDbAdo->Scalar("Select Count(*) From JXC_IOCK").toInt();
    {
        auto w = Window(41);
        const QString before = Text(*w, "Customer");
        prompts.ThenButton(Ui::Answer::Ok);
        Enter(*w, "Customer", QStringLiteral("文三路小学"));
        EXPECT_EQ(prompts.AskedTexts().last(), refused);
        EXPECT_EQ(Text(*w, "Customer"), before);
        EXPECT_NE(w->mOrder->CustomerCode, "C001");
        w->mbChanged = false;
    }
    {
        auto w = Window(41);
        Scan(*w, kWeiCheng);
        Field(*w, "Customer")->SetText(QStringLiteral("文三路小学"));
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(w->ProcSaveOrder(false));
        EXPECT_EQ(prompts.AskedTexts().last(), refused);
        EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCK").toInt(), billsBefore);
        w->mbChanged = false;
    }
    {
        auto w = Window(31);
        TestModals none;
        prompts.ThenButton(Ui::Answer::Ok);
        Enter(*w, "Vender", QStringLiteral("西山"));
        EXPECT_EQ(prompts.AskedTexts().last(), "没有找到供应商【西山】，请输入名称或编码中的几个字后按回车，从列表中选择！");
        w->mbChanged = false;
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(PartyChoiceTest);

}  // namespace
