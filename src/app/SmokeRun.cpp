#include "SmokeRun.h"

#include "SmokeCommands.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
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
            // Queued: the login dialog it opens runs its own loop, in which
            // this timer must go on ticking.
            QMetaObject::invokeMethod(chooser, [chooser] { chooser->ButtonClick(QStringLiteral("OK")); },
                                      Qt::QueuedConnection);
        }
        return;
    }
    if (modal && modal->objectName() == QLatin1String("frmLogin")) {
        auto* user = modal->findChild<QComboBox*>(QStringLiteral("cmbUserID"));
        auto* pwd = modal->findChild<QLineEdit*>(QStringLiteral("txtPwd"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (!user || !pwd || !ok) return;
        user->setCurrentText(QStringLiteral("Admin"));
        pwd->setText(qEnvironmentVariable("OSTREL_SMOKE_PASSWORD"));
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
        return;
    }
    frmMain* main = frmMain::Instance();
    if (modal || !main || !main->isVisible() || !main->FileOpened()) return;
    timer->stop();
    QTimer::singleShot(300, main, [main] {
        main->grab().save(shotPath());
        std::printf("smoke run: %s\n", qPrintable(main->windowTitle()));
        SmokeCommands::Run(*main, QFileInfo(shotPath()).absolutePath());
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

}  // namespace

bool Active() { return !shotPath().isEmpty(); }

void Start() {
    if (!Active()) return;
    auto* timer = new QTimer(qApp);
    auto* ticks = new int(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ticks] { step(timer, *ticks); });
    timer->start(200);
}

}  // namespace SmokeRun
