/*
 * Opens the two category windows and remembers at most one instance of each in a QPointer. A
 * request first tries to bring a visible window forward; otherwise it deletes the remembered one,
 * creates a new window, hands it its list and database, and shows it last, since dlgTypeSet loads
 * its data on its first show. Register connects the dispatcher to the same functions, so commands
 * and direct callers take one path.
 */
#include "masterdata/TypeWindows.h"

#include "core/DbGlobals.h"
#include "lookups/TypeLists.h"
#include "masterdata/dlgTypeSet.h"
#include "masterdata/dlgTypeSetEx.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "trees/GroupTreeLoad.h"

#include <QPointer>

namespace mdlTypeWindows {
namespace {

constexpr int kMaintenanceCommand = 1246;

QPointer<dlgTypeSet> gTypeSet;
QPointer<dlgTypeSetEx> gTypeSetEx;

// False for a null pointer and also for a window that exists but is hidden, as after a choice; the
// callers then delete it and build a new one.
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
    switch (mode) {
    case TypeSetMode::AllLists: return OpenTypeList({QString(), QStringLiteral("Pub_TypeDetail"), true, false}, owner);
    case TypeSetMode::OneList: return OpenTypeList({listKey, QStringLiteral("Pub_TypeDetail"), false, false}, owner);
    case TypeSetMode::Configured: break;
    }
    if (raised(gTypeSet)) return gTypeSet;
    delete gTypeSet.data();
    auto* window = new dlgTypeSet(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->InitEx(typeListId, listKey);
    window->SetMsgID(kMaintenanceCommand);
    gTypeSet = window;
    window->show();
    return window;
}

QString ListKey(const QString& key) {
    // A key with an id above 0, such as 17K, is returned without a query. A code is compared in
    // lower case on both sides, so BANK and bank find the same row.
    if (key.isEmpty() || mdlIndex::GroupIdOf(key) > 0 || !gDbAdo) return key;
    const QVariant id = gDbAdo->Scalar(QStringLiteral("Select ID From Pub_TypeList Where LCase(Code)=") + Sql::Text(key.toLower()));
    return id.isValid() && !id.isNull() ? id.toString() + u'K' : key;
}

dlgTypeSet* OpenTypeList(const TypeListRequest& request, QWidget* owner) {
    const QString key = ListKey(request.key);
    // A window open on another list is set up anew for this one.
    if (!request.modal && !key.isEmpty() && raised(gTypeSet) && gTypeSet->CurrentKey().compare(key, Qt::CaseInsensitive) == 0)
        return gTypeSet;
    delete gTypeSet.data();
    auto* window = new dlgTypeSet(owner);
    window->Init(key, gDbAdo.get(), request.table.isEmpty() ? QStringLiteral("Pub_TypeDetail") : request.table,
                 request.showNav);
    window->SetMsgID(kMaintenanceCommand);
    if (request.modal) {
        Ui::ExecModal(*window);
        // A modal window is deleted here, so it must not also delete itself on close; the
        // attribute is set on the modeless path below.
        delete window;
        return nullptr;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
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
    // Remembered before the modal loop starts, so a second command arriving meanwhile raises this
    // window instead of creating another. The QPointer turns null when the window is deleted.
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
        // The list of a field is the field's drop-down list; without a key
        // the window shows the list shown last.
        QString key = r.Arg(QStringLiteral("Init"), 0).toString();
        if (r.Has(QStringLiteral("KeyOfField"))) {
            const int id = mdlSystem::GetTypeListID(r.Arg(QStringLiteral("KeyOfField")).toString());
            // A field without a list opens nothing; id 82 would become the key 82K.
            if (id == 0) return;
            key = QString::number(id) + u'K';
        }
        // Arguments 0, 2 and 3 match the parameters of dlgTypeSet::Init; position 1 is the
        // database there, which OpenTypeList supplies itself.
        OpenTypeList({key, r.Arg(QStringLiteral("Init"), 2).toString(), r.Arg(QStringLiteral("Init"), 3).toBool(), r.modal},
                     frmMain::Instance());
    });
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgTypeSetEx"), [](const mdlNav::WindowRequest& r) {
        OpenTypeSetEx(r.msgId, frmMain::Instance());
    });
}

}  // namespace mdlTypeWindows
