#include "masterdata/TypeWindows.h"

#include "core/DbGlobals.h"
#include "masterdata/dlgTypeSet.h"
#include "masterdata/dlgTypeSetEx.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QPointer>

namespace mdlTypeWindows {
namespace {

constexpr int kMaintenanceCommand = 1246;

QPointer<dlgTypeSet> gTypeSet;
QPointer<dlgTypeSetEx> gTypeSetEx;

template <class Window>
bool raised(const QPointer<Window>& window) {
    if (!window || !window->isVisible()) return false;
    window->raise();
    window->activateWindow();
    return true;
}

struct ExCommand {
    int commandId, typeListId;
    enum Db { Account, System, Language } db;
    int showType;
    bool modal;
};
constexpr ExCommand kExCommands[] = {
    {1199, 261, ExCommand::Account, 0, true},  {1218, 79, ExCommand::Account, 0, false},
    {1303, 21, ExCommand::Account, 0, false},  {1355, 27, ExCommand::Account, 0, false},
    {1357, 30, ExCommand::System, 1, false},   {1902, 81, ExCommand::Language, 0, false},
};

}  // namespace

dlgTypeSet* OpenTypeSet(TypeSetMode mode, const QString& listKey, int typeListId, QWidget* owner) {
    if (raised(gTypeSet)) return gTypeSet;
    delete gTypeSet.data();
    auto* window = new dlgTypeSet(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    switch (mode) {
    case TypeSetMode::AllLists: window->Init(QString(), gDbAdo.get(), QStringLiteral("Pub_TypeDetail"), true); break;
    case TypeSetMode::OneList: window->Init(listKey, gDbAdo.get(), QStringLiteral("Pub_TypeDetail"), false); break;
    case TypeSetMode::Configured: window->InitEx(typeListId, QString()); break;
    }
    window->SetMsgID(kMaintenanceCommand);
    gTypeSet = window;
    window->show();
    return window;
}

bool OpenTypeSetEx(int commandId, QWidget* owner) {
    const ExCommand* command = nullptr;
    for (const ExCommand& c : kExCommands)
        if (c.commandId == commandId) command = &c;
    if (!command) return false;
    DbLink* db = command->db == ExCommand::System ? gDbSys.get() : command->db == ExCommand::Language ? gDbLan.get() : gDbAdo.get();
    if (!db || !db->IsOpen()) return false;
    if (raised(gTypeSetEx)) return true;
    delete gTypeSetEx.data();
    auto* window = new dlgTypeSetEx(owner);
    window->Init(command->typeListId, db, 0);
    if (command->showType != 0) window->SetParm(command->showType);
    gTypeSetEx = window;
    if (command->modal) {
        Ui::ExecModal(*window);
        delete window;
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return true;
}

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgTypeSet"), [](const mdlNav::WindowRequest& r) {
        // A request names one list by its key; without one every list is shown.
        const QString key = r.Arg(QStringLiteral("Init"), 0).toString();
        OpenTypeSet(key.isEmpty() ? TypeSetMode::AllLists : TypeSetMode::OneList, key, 0, frmMain::Instance());
    });
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgTypeSetEx"), [](const mdlNav::WindowRequest& r) {
        OpenTypeSetEx(r.msgId, frmMain::Instance());
    });
}

}  // namespace mdlTypeWindows
