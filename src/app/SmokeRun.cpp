#include "SmokeRun.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace SmokeRun {
namespace {

QString shotPath() { return qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT"); }
bool cancelling() { return qEnvironmentVariable("OSTREL_SMOKE_CANCEL") == QLatin1String("1"); }

bool& failed() {
    static bool value = false;
    return value;
}

void chooseFirstSet(QDialog& chooser) {
    auto* grid = chooser.findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
    if (!grid || grid->Rows() <= grid->FixedRows()) {
        std::fprintf(stderr, "smoke run: the chooser lists no account set\n");
        failed() = true;
        return;
    }
    grid->SetRow(grid->FixedRows());
    chooser.findChild<QAction*>(QStringLiteral("OK"))->trigger();
}

void logInAsAdministrator(QDialog& login) {
    auto* user = login.findChild<QComboBox*>(QStringLiteral("cmbUserID"));
    auto* pwd = login.findChild<QLineEdit*>(QStringLiteral("txtPwd"));
    auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    if (!user || !pwd || !ok) return;
    user->setCurrentText(QStringLiteral("Admin"));
    pwd->setText(qEnvironmentVariable("OSTREL_SMOKE_PASSWORD"));
    ok->click();
}

}  // namespace

bool Active() { return !shotPath().isEmpty(); }

void Start() {
    if (!Active()) return;
    // Lives for the whole run: every modal window goes through it.
    auto* script = new Ui::ModalScript([](const QString& what) {
        std::fprintf(stderr, "smoke run: %s\n", qPrintable(what));
        failed() = true;
    });
    if (cancelling()) {
        script->Then(QStringLiteral("dlgWzdFile"),
                     [](QDialog& chooser) { chooser.findChild<QAction*>(QStringLiteral("Cancel"))->trigger(); });
        return;
    }
    script->Then(QStringLiteral("dlgWzdFile"), chooseFirstSet);
    script->Then(QStringLiteral("frmLogin"), logInAsAdministrator);
}

void AfterChooser() {
    if (!Active() || cancelling()) return;
    QTimer::singleShot(0, qApp, [] {
        frmMain* main = frmMain::Instance();
        if (failed() || !main || !main->FileOpened()) {
            std::fprintf(stderr, "smoke run: no account set was opened\n");
            QApplication::exit(3);
            return;
        }
        main->grab().save(shotPath());
        std::printf("smoke run: %s\n", qPrintable(main->windowTitle()));
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

}  // namespace SmokeRun
