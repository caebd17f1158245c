/*
 * Runs dialogs through Ui::ExecModal while a ModalScript stands in for the user. Each scripted
 * step names the window it expects and is used up in order, its callback acting on the dialog
 * while it is open. A window that doesn't match, or that comes with no script at all, is rejected
 * and reported as a failure.
 */
#include "platform/ui/Modal.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// The object name is what a script step is matched against; the line edit gives a callback
// something to fill in.
struct NamedDialog : QDialog {
    explicit NamedDialog(const QString& name) {
        setObjectName(name);
        auto* edit = new QLineEdit(this);
        edit->setObjectName("txtName");
    }
};

}  // namespace

TEST(ModalScript, AnswersWindowsInOrderByName) {
    Ui::ModalScript script;
    QString typed;
    script.Then("frmLogin", [&](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        d.findChild<QLineEdit*>("txtName")->setText("Admin");
        typed = d.findChild<QLineEdit*>("txtName")->text();
        d.accept();
    });
    script.ThenCancel("frmLoginDB");
    script.Then("dlgInputDB", [](QDialog&) {});  // left open: rejected

    NamedDialog login("frmLogin"), server("frmLoginDB"), input("dlgInputDB");
    EXPECT_EQ(Ui::ExecModal(login), QDialog::Accepted);
    EXPECT_EQ(Ui::ExecModal(server), QDialog::Rejected);
    EXPECT_EQ(Ui::ExecModal(input), QDialog::Rejected);
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(typed, "Admin");
    EXPECT_EQ(script.Shown(), (QStringList{"frmLogin", "frmLoginDB", "dlgInputDB"}));
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(ModalScript, AnEmptyNameTakesWhicheverWindowComes) {
    Ui::ModalScript script;
    QString seen;
    script.Then({}, [&](QDialog& d) { seen = d.objectName(); });
    NamedDialog any("dlgPwd");
    EXPECT_EQ(Ui::ExecModal(any), QDialog::Rejected);
    EXPECT_EQ(seen, "dlgPwd");
}

TEST(ModalScript, WrongOrUnscriptedWindowIsReportedAndNeverShown) {
    QStringList failures;
    // A handler passed to the script collects the failures, so the mismatch can be inspected here
    // without failing this test.
    Ui::ModalScript script([&](const QString& what) { failures << what; });
    script.ThenCancel("frmLogin");
    NamedDialog other("frmAbout");
    EXPECT_EQ(Ui::ExecModal(other), QDialog::Rejected);
    EXPECT_FALSE(other.isVisible());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains("frmAbout"));
    EXPECT_TRUE(failures.first().contains("frmLogin"));
}

TEST(ModalScript, TestProgramsFailAnUnscriptedWindow) {
    NamedDialog lone("frmLoginDB");
    // Without a script the failure goes to GoogleTest itself. The macro expects exactly one
    // non-fatal failure containing this text and passes only then.
    EXPECT_NONFATAL_FAILURE(Ui::ExecModal(lone), "unscripted modal window: frmLoginDB");
}
