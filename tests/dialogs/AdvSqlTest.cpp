/*
 * Tests the advanced search dialog by running it modally with a scripted user and then using its
 * result. Run hands the script to TestModals, opens the dialog and returns once it has closed; the
 * tests then read mRet and mstrSqlCont. Most conditions are not compared as text but appended to a
 * real query on Sys_Log, so that what counts is which of the three seeded users come back.
 */
#include "DialogsFixture.h"

#include "dialogs/dlgAdvSql.h"
#include "support/TestModals.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QToolBar>

namespace {

class AdvSqlTest : public DemoShopTest {
protected:
    void SetUp() override {
        DemoShopTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this return the
        // inserts would run on a shop that was not set up.
        if (HasFatalFailure()) return;
        // The rows are chosen to tell results apart: 张三 is the beginning of 张三丰, O'Neil carries a
        // quote, and the dates lie in three different months.
        Exec(shop, "Insert Into Sys_Log (LoginUserName, Operation, Action, OccurTime) Values ('张三', '新增商品', '新增', #2026-03-01 09:00:00#)");
        Exec(shop, "Insert Into Sys_Log (LoginUserName, Operation, Action, OccurTime) Values ('张三丰', '删除单据', '删除', #2026-04-01 09:00:00#)");
        Exec(shop, "Insert Into Sys_Log (LoginUserName, Operation, Action, OccurTime) Values ('O''Neil', '删除单据', '删除', #2026-05-01 09:00:00#)");
    }
    static void Focus(QWidget* field) {
        // The event is sent directly, so the field's focus handling runs on every call, whether or
        // not the window is active.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(field, &in);
    }
    static void Press(dlgAdvSql& d, const char* key) { d.tbrTop->findChild<QAction*>(key)->trigger(); }
    template <class W>
    static W* Field(dlgAdvSql& d, const char* name) {
        W* field = qobject_cast<W*>(d.Field(QString::fromLatin1(name)));
        EXPECT_TRUE(field) << name;
        return field;
    }
    QStringList Users(const QString& condition) {
        // The condition follows "Where 1=1", so it must be empty or start with its own And. The
        // order by ID keeps the users in the order inserted.
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select LoginUserName From Sys_Log Where 1=1" + condition + " Order By ID");
        // The error text takes the place of the users, so a failed query shows its reason in the
        // comparison.
        if (!rs) return {"failed: " + gDbAdo->LastErrorText()};
        QStringList users;
        for (; !rs->IsEOF(); rs->MoveNext()) users << rs->Value("LoginUserName").toString();
        return users;
    }
    // Opens the dialog on the system log's grid type and lets act fill it.
    dlgAdvSql& Run(dlgAdvSql& dlg, std::function<void(dlgAdvSql&)> act, int gridType = 110) {
        TestModals modals;
        // Registered before ExecModal, which blocks until the dialog closes; act must therefore
        // end by pressing OK or Cancel.
        modals.On<dlgAdvSql>(act);
        dlg.Init(gridType, 1100, nullptr, QStringLiteral("Pub_CusGroup"));
        Ui::ExecModal(dlg);
        return dlg;
    }
};

TEST_P(AdvSqlTest, OpensOnTheSearchColumnsAndNothingFilledGivesNoCondition) {
    dlgAdvSql dlg;
    Run(dlg, [](dlgAdvSql& d) {
        EXPECT_EQ(d.windowTitle(), "高级查询");
        EXPECT_EQ(d.GetMsgID(), 1100);
        for (const char* name : {"OccurTime", "OccurTimestart", "OccurTimeend", "LoginUserName", "Operation", "Action", "BillCode"})
            EXPECT_TRUE(d.Field(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(d.Field("ComputerName"));  // not a search column
        ExpectDrawn(d);
        Press(d, "OK");
    });
    EXPECT_EQ(dlg.mRet, 1);
    EXPECT_EQ(dlg.mstrSqlCont, "");
    Run(dlg, [](dlgAdvSql& d) { Press(d, "Cancel"); });
    EXPECT_EQ(dlg.mRet, 2);
}

TEST_P(AdvSqlTest, FuzzyOrEqualTextsAndTheSwitchIsRemembered) {
    dlgAdvSql dlg;
    Run(dlg, [](dlgAdvSql& d) {
        EXPECT_FALSE(d.chkSelType->isChecked());
        Field<QComboBox>(d, "LoginUserName")->setEditText("张三");
        Press(d, "OK");
    });
    EXPECT_EQ(Users(dlg.mstrSqlCont), QStringList({"张三"}));
    Run(dlg, [](dlgAdvSql& d) {
        d.chkSelType->setChecked(true);
        Field<QComboBox>(d, "LoginUserName")->setEditText("张三");
        Press(d, "OK");
    });
    // With the switch on, the same text also finds 张三丰, whereas the equal search above found one
    // user.
    EXPECT_EQ(Users(dlg.mstrSqlCont), QStringList({"张三", "张三丰"}));
    Run(dlg, [](dlgAdvSql& d) {
        EXPECT_TRUE(d.chkSelType->isChecked());
        // The quote has to survive inside the condition. 删除 alone would match two rows, so a
        // single result shows that both fields apply together.
        Field<QComboBox>(d, "LoginUserName")->setEditText("'Nei");
        Field<QComboBox>(d, "Action")->setEditText("删除");
        Press(d, "OK");
    });
    EXPECT_EQ(Users(dlg.mstrSqlCont), QStringList({"O'Neil"}));
}

TEST_P(AdvSqlTest, DateFieldsOpenThePickerAndPresetsFillTheRangeOnce) {
    dlgAdvSql dlg;
    Run(dlg, [](dlgAdvSql& d) {
        auto* from = Field<QLineEdit>(d, "OccurTimestart");
        from->setText("不是日期");
        Focus(from);
        EXPECT_TRUE(d.dtPickMain->isVisible());
        // Text that is no date makes the picker start at yesterday; a readable date, as in the
        // second field, is taken over.
        EXPECT_EQ(d.dtPickMain->date(), QDate::currentDate().addDays(-1));
        d.dtPickMain->setDate(QDate(2026, 3, 15));
        EXPECT_EQ(from->text(), "2026-03-15");
        auto* to = Field<QLineEdit>(d, "OccurTimeend");
        to->setText("2026-04-15");
        Focus(to);
        EXPECT_EQ(d.dtPickMain->date(), QDate(2026, 4, 15));
        Press(d, "OK");
    });
    // From 2026-03-15 to 2026-04-15 only the row of 1 April remains; those of 1 March and 1 May
    // fall outside.
    EXPECT_EQ(Users(dlg.mstrSqlCont), QStringList({"张三丰"}));

    Run(dlg, [](dlgAdvSql& d) {
        auto* preset = Field<QComboBox>(d, "OccurTime");
        Focus(preset);
        ASSERT_EQ(preset->itemText(0), "所有");
        const int count = preset->count();
        // The extra entry is a marker: a second filling would change the count or remove it.
        preset->addItem("外加");
        Focus(preset);
        EXPECT_EQ(preset->count(), count + 1);  // filled at the first focus only
        const int year = preset->findText("本年至今");
        preset->setCurrentIndex(year);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted by hand.
        emit preset->activated(year);
        EXPECT_EQ(Field<QLineEdit>(d, "OccurTimestart")->text(), QString::number(QDate::currentDate().year()) + "-01-01");
        Press(d, "Cancel");
    });
}

TEST_P(AdvSqlTest, EachGridTypeKeepsItsOwnPlacement) {
    dlgAdvSql dlg;
    Run(dlg, [](dlgAdvSql& d) {
        d.resize(500, 330);
        Press(d, "Cancel");
    });
    dlgAdvSql other;
    Run(other, [](dlgAdvSql& d) {
        EXPECT_NE(d.size(), QSize(500, 330));
        d.resize(640, 360);
        Press(d, "Cancel");
    }, 529);
    // Type 110 gets its own 500 by 330 back although type 529 was closed later at 640 by 360. Both
    // were left with Cancel, so the size is kept without OK.
    Run(dlg, [](dlgAdvSql& d) {
        EXPECT_EQ(d.size(), QSize(500, 330));
        Press(d, "Cancel");
    });
}

OSTREL_ON_EVERY_ENGINE(AdvSqlTest);

}  // namespace
