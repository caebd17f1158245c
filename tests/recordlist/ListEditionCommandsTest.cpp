/*
 * Runs the list window's card-loss and asset-scrapping commands, and the employee list's computed
 * columns, against the demo shop on each database engine. A test opens a list with Loaded, sets up
 * the record or filter it needs, and then checks the database, the grid or the prompts asked.
 * Dialogs and message boxes are answered by handlers and queued answers, which have to stand
 * before the command is called. The fixture holds a single list window, so a second Loaded ends
 * the life of the first.
 */
#include "ListFixture.h"

#include "core/mdlParmSet.h"
#include "dialogs/dlgInput.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "records/RecordOpen.h"
#include "support/TestModals.h"
#include "support/TestRights.h"
#include "users/PasswordHash.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class ListEditionCommandsTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The parameters of the account set the test opened, not of the last one.
        mdlSystem::ParmSetCache().clear();
    }
    // The row of the list whose ID cell reads id, made current with its record.
    void Current(dlgCustomer& w, const QString& table, int id) {
        if (w.grdPage->Rows() <= w.grdPage->FixedRows()) w.LoadMainRSToGrid({}, 0);
        const int idCol = w.grdPage->ColIndex("ID");
        // When no row carries id the grid keeps its current row, yet the record is still opened,
        // so the ID has to be one the list shows.
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (w.grdPage->TextMatrix(r, idCol).toInt() == id) w.grdPage->SetRow(r);
        w.mAdoRs = gDbAdo->OpenRecordset("Select * From " + table + " Where ID=" + QString::number(id));
    }
    // The handler holds its own copy of typed and confirms with OK, so an empty string is a
    // confirmed empty entry and not a cancelled dialog.
    static void Password(TestModals& modals, const QString& typed) {
        modals.On<dlgInput>([typed](dlgInput& d) {
            d.txtEdit->setText(typed);
            d.cmdOK->click();
        });
    }
    QString UseFlag(int id) { return gDbAdo->Scalar("Select UseFlag From Member Where ID=" + QString::number(id)).toString(); }
    // Reads the grid's current row, so Current has to run first; UseFlag reads the table, and the
    // two together show that a command updated both.
    QString Cell(dlgCustomer& w, const QString& key) { return w.grdPage->TextMatrix(w.grdPage->Row(), w.grdPage->ColIndex(key)); }
};

TEST_P(ListEditionCommandsTest, ACardIsReportedLostOnlyBehindItsPassword) {
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Member Set Pwd='" + PasswordHash::MakeWithSalt("8866", "salt", 1000) + "' Where ID=1"));
    dlgCustomer& w = Loaded(3);
    Current(w, "Member", 1);
    ASSERT_EQ(Cell(w, "UseFlag"), "可用");
    {
        // A wrong and an empty password are refused alike.
        for (const QString& typed : {QStringLiteral("1234"), QString()}) {
            TestModals modals;
            Password(modals, typed);
            Ui::PromptScript prompts;
            prompts.ThenButton(Ui::Answer::Ok);
            w.ProcMemCardLoss(true);
            EXPECT_EQ(prompts.AskedTexts(), QStringList{"密码错误，请重新输入！"});
        }
        TestModals modals;
        modals.Cancel("dlgInput");
        w.ProcMemCardLoss(true);
    }
    EXPECT_EQ(UseFlag(1), "可用");
    {
        TestModals modals;
            Password(modals, "8866");
        w.ProcMemCardLoss(true);
    }
    EXPECT_EQ(UseFlag(1), "不可用");
    EXPECT_EQ(Cell(w, "UseFlag"), "不可用");
    {
        TestModals modals;
            Password(modals, "8866");
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        w.ProcMemCardLoss(true);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"该卡已经挂失!"});
    }
    {
        TestModals modals;
            Password(modals, "8866");
        w.ProcMemCardLoss(false);
    }
    EXPECT_EQ(UseFlag(1), "可用");
    // The customer list has no cards.
    dlgCustomer& customers = Loaded(2);
    // Loaded has replaced the fixture's window, so w refers to a destroyed object from here on.
    Current(customers, "Pub_Customer", 1);
    EXPECT_FALSE(customers.CheckMemCardPwd());
}

TEST_P(ListEditionCommandsTest, CardPasswordsByTheirStoredFormAndTheEditRight) {
    Exec("Insert Into Sys_Users (ID, Name, Pwd, ParentID, IsGroup) Values (90, '张三', '" +
         PasswordHash::MakeWithSalt("op123", "opsalt", 1000) + "', 1, 0)");
    const QString hash = PasswordHash::MakeWithSalt("8866", "salt", 1000);
    const struct {
        QString stored, typed;
        bool editRight, lost;
    } cases[] = {
        {"", "op123", true, true},  // no card password: the operator's, as the prompt says
        {"", "", true, false},       // not an empty entry
        {"", "8866", true, false},   {"4321", "4321", true, true}, {"4321", "432", true, false},
        {"4321", "43210", true, false}, {hash, "8866", true, true}, {hash, "8867", true, false},
        {"", "op123", false, false}, {"4321", "4321", false, false}, {hash, "8866", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored [" << c.stored.left(6).toStdString() << "] typed ["
                                        << c.typed.toStdString() << "] edit right " << c.editRight);
        // Every command is allowed again for each row, so a right denied in one round does not
        // reach the next.
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        // An earlier row may have marked the card lost or turned its plain password into a hash.
        Exec("Update Member Set UseFlag='可用', Pwd='" + c.stored + "' Where ID=1");
        dlgCustomer& w = Loaded(3);
        if (!c.editRight) TestRights::Deny(w.GetMsgID(), 3);
        Current(w, "Member", 1);
        TestModals modals;  // without the right no password is asked
        if (c.editRight) Password(modals, c.typed);
        Ui::PromptScript prompts = StrictPrompts();
        // A refused row queues one Ok; Pending() of 0 afterwards shows that the message came and
        // used it up.
        if (!c.lost) prompts.ThenButton(Ui::Answer::Ok);
        w.WinCmdMsg(20031);
        EXPECT_EQ(prompts.Pending(), 0u);
        EXPECT_EQ(UseFlag(1), c.lost ? "不可用" : "可用");
        const QString now = gDbAdo->Scalar("Select Pwd From Member Where ID=1").toString();
        // Only the row with 4321 stored and typed and the edit right gets here; without the right
        // the plain text has to stay.
        if (c.stored == "4321" && c.lost) {
            // The plain form is stored as a hash once it was shown.
            EXPECT_TRUE(PasswordHash::IsHash(now));
            EXPECT_TRUE(PasswordHash::Verify("4321", now));
        } else {
            EXPECT_EQ(now, c.stored);
        }
    }
}

// The scrapping form as a stand-in: it edits the asset and runs the caller's
// extra write inside its save, or is cancelled.
class ScrapForm : public mdlDoc::RecordDialog {
public:
    ScrapForm(bool save, int* shown) : save_(save), shown_(shown) {}
    void SetDbAdo(DbLink* db) override { db_ = db; }
    void Init(int, int gridType, int, Flex::FlexGrid*, RecordsetPtr rs, const QString&, Recordset*, const QString&, int) override {
        EXPECT_EQ(gridType, 5010);
        rs_ = rs;
    }
    void SetNeedAuth(int) override {}
    void SetPID(int) override {}
    void SetRelID(int) override {}
    void SetShowSelObj(int) override {}
    void SetSaveStep(mdlDoc::SaveStep step) override { step_ = std::move(step); }
    // Saving uses db_ and rs_ unchecked, so SetDbAdo and Init have to come first. Returns 2 for a
    // cancelled form and 1 after a save attempt.
    int ShowModal(QWidget*) override {
        ++*shown_;
        if (!save_) return 2;
        const QString id = rs_->Value("ID").toString();
        EXPECT_TRUE(db_->BeginTrans());
        // The edit comes before the step and in the same transaction, so the copy has to show the
        // new remark and the null price, and a failed step takes the edit back too.
        db_->ExecuteSql("Update EquipMent Set Remark='屏幕碎裂', Price=Null Where ID=" + id);
        QString error;
        if (step_ && step_(*rs_, &error)) db_->CommitTrans();
        else db_->RollbackTrans(), ADD_FAILURE() << error.toStdString();
        return 1;
    }

private:
    bool save_;
    int* shown_;
    DbLink* db_ = nullptr;
    RecordsetPtr rs_;
    mdlDoc::SaveStep step_;
};

TEST_P(ListEditionCommandsTest, AScrappedAssetIsCopiedOnceWhenItsFormIsSaved) {
    int shown = 0;
    bool save = false;
    // The lambda reads save by reference, so each new form takes its value at that moment.
    const mdlDoc::RecordDialogFactory previous =
        mdlDoc::SetRecordDialogFactory([&] { return std::make_unique<ScrapForm>(save, &shown); });
    // The shop's equipment has no list of its own: a loaded list is pointed at it.
    dlgCustomer& w = Loaded(7);
    w.mstrTableName = "EquipMent";
    w.mstrTableGroup = "Equip_Group";
    w.grdPage->SetRows(w.grdPage->FixedRows());  // the employees it listed are no assets
    w.mAdoRs.reset();
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        w.ProcEquipBF();
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"请选定要报废的资产设备！"});
    }
    // Only the record is set while the grid still has no data rows, so the command has to take the
    // asset from mAdoRs.
    w.mAdoRs = gDbAdo->OpenRecordset("Select * From EquipMent Where ID=1");
    w.ProcEquipBF();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Count("Select Count(*) From Equip_BF"), 0);
    save = true;
    w.ProcEquipBF();
    w.ProcEquipBF();
    EXPECT_EQ(Count("Select Count(*) From Equip_BF Where ID=1"), 1);
    EXPECT_EQ(gDbAdo->Scalar("Select Remark From Equip_BF Where ID=1").toString(), "屏幕碎裂");
    EXPECT_TRUE(gDbAdo->Scalar("Select Price From Equip_BF Where ID=1").isNull());
    EXPECT_EQ(gDbAdo->Scalar("Select Name From Equip_BF Where ID=1"), gDbAdo->Scalar("Select Name From EquipMent Where ID=1"));
    // The installed factory refers to this test's locals, so the previous one has to be back
    // before they go; an ASSERT above would return early and skip this.
    mdlDoc::SetRecordDialogFactory(previous);
}

TEST_P(ListEditionCommandsTest, TheEmployeeListShowsTodaysAgesOnItsFirstOpening) {
    Loaded(7);
    window->LoadMainRSToGrid("1=1", 0);
    window->show();
    QCoreApplication::processEvents();
    const int row = Column("Code").indexOf("E001");
    ASSERT_GE(row, 0);
    // Taken from today's date so the expected values move with the calendar: in 2026 the age is
    // 2026 - 1988 = 38 and the service 2026 - 2016 = 10 years.
    const int year = QDate::currentDate().year();
    EXPECT_EQ(Column("Age").value(row).toInt(), year - 1988);
    EXPECT_EQ(Column("WorkYears").value(row).toInt(), year - 2016);
    EXPECT_TRUE(Column("WorkYears").value(Column("Code").indexOf("E008")).isEmpty());  // no longer in service

    EXPECT_TRUE(Picture("employees"));
}

OSTREL_ON_EVERY_ENGINE(ListEditionCommandsTest);

}  // namespace
