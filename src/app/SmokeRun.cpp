#include "SmokeRun.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace SmokeRun {
namespace {

QString shotPath() { return qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT"); }

// One step of the run, driven by whatever window is in front.
void step(QTimer* timer, int& ticks) {
    if (++ticks > 300) {  // about a minute: something waits for an answer nobody gives
        std::fprintf(stderr, "smoke run: stuck\n");
        QApplication::exit(3);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* chooser = qobject_cast<dlgWzdFile*>(modal)) {
        if (auto* grid = chooser->findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
            grid && grid->Rows() > grid->FixedRows()) {
            grid->SetRow(grid->FixedRows());
            // Queued: opening the set and its login run after this tick.
            QMetaObject::invokeMethod(chooser, [chooser] { chooser->ButtonClick(QStringLiteral("OK")); },
                                      Qt::QueuedConnection);
        }
        return;
    }
    frmMain* main = frmMain::Instance();
    if (modal || !main || !main->isVisible() || !main->FileOpened()) return;
    timer->stop();
    QTimer::singleShot(300, main, [main] {
        main->grab().save(shotPath());
        std::printf("smoke run: %s\n", qPrintable(main->windowTitle()));
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

// The login runs through the modal door: answered as the administrator.
void answerLogin() {
    static Ui::ModalScript script;
    script.Then(QStringLiteral("frmLogin"), [](QDialog& login) {
        auto* user = login.findChild<QComboBox*>(QStringLiteral("cmbUserID"));
        auto* pwd = login.findChild<QLineEdit*>(QStringLiteral("txtPwd"));
        auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (!user || !pwd || !ok) return;
        user->setCurrentText(QStringLiteral("Admin"));
        pwd->setText(qEnvironmentVariable("OSTREL_SMOKE_PASSWORD"));
        ok->click();
    });
}

}  // namespace

bool Active() { return !shotPath().isEmpty(); }

void Start() {
    if (!Active()) return;
    answerLogin();
    auto* timer = new QTimer(qApp);
    auto* ticks = new int(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ticks] { step(timer, *ticks); });
    timer->start(200);
}

}  // namespace SmokeRun
