/*
 * Turns a window request into a running list window. Open first offers the request to the approval
 * lists, then replays its set-up calls on a new dlgCustomer through a table from call name to
 * setter, and loads and shows it only after the last call. A placeholder takes the request instead
 * when no database is open or when the calls leave the window without a table. Lists that don't
 * ask for their own instance share one tracked pointer, through which the next one closes its
 * predecessor. Register must run before the dispatcher can reach any of this.
 */
#include "recordlist/RecordListWindows.h"

#include "accounts/AccountHooks.h"
#include "approval/ApprovalWindows.h"
#include "approval/frmAuthList.h"
#include "core/DbGlobals.h"
#include "platform/ui/Modal.h"
#include "recordlist/AuthRowRecord.h"
#include "recordlist/ListPickerWindow.h"
#include "recordlist/dlgCustomer.h"
#include "shell/WindowRequest.h"
#include "shell/frmPlaceholder.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

namespace RecordListWindows {
namespace {

using Setter = std::function<void(dlgCustomer&, const QVariantList&)>;

// A missing argument becomes an invalid QVariant, which converts to 0, false or an empty text, so
// a call named "Init" without arguments runs as Init(0).
QVariant arg(const QVariantList& args, int i) { return i < args.size() ? args.at(i) : QVariant(); }

// Call names must match these keys exactly, including case; a new set-up call has no effect on a
// list until it has an entry here.
const QHash<QString, Setter>& setters() {
    static const QHash<QString, Setter> table{
        {QStringLiteral("Init"), [](dlgCustomer& w, const QVariantList& a) { w.Init(arg(a, 0).toInt(), nullptr); }},
        {QStringLiteral("InitEx"),
         [](dlgCustomer& w, const QVariantList& a) { w.InitEx(arg(a, 0).toInt(), arg(a, 1).toString(), nullptr); }},
        {QStringLiteral("SetMsgID"), [](dlgCustomer& w, const QVariantList& a) { w.SetMsgID(arg(a, 0).toInt()); }},
        {QStringLiteral("SetShowProp"), [](dlgCustomer& w, const QVariantList& a) { w.SetShowProp(arg(a, 0).toBool()); }},
        {QStringLiteral("SetShowNav"), [](dlgCustomer& w, const QVariantList& a) { w.SetShowNav(arg(a, 0).toBool()); }},
        {QStringLiteral("SetShowTree"), [](dlgCustomer& w, const QVariantList& a) { w.SetShowTree(arg(a, 0).toInt()); }},
        {QStringLiteral("SetSqlCont"), [](dlgCustomer& w, const QVariantList& a) { w.SetSqlCont(arg(a, 0).toString()); }},
        {QStringLiteral("SetFindText"), [](dlgCustomer& w, const QVariantList& a) { w.SetFindText(arg(a, 0).toString()); }},
        {QStringLiteral("SetAuthState"), [](dlgCustomer& w, const QVariantList& a) { w.SetAuthState(arg(a, 0).toInt()); }},
        {QStringLiteral("SetAuthStateZH"),
         [](dlgCustomer& w, const QVariantList& a) { w.SetAuthStateZH(arg(a, 0).toInt()); }},
        {QStringLiteral("SetAuthAuthBatch"),
         [](dlgCustomer& w, const QVariantList& a) { w.SetAuthAuthBatch(arg(a, 0).toInt()); }},
        {QStringLiteral("SetBrowState"), [](dlgCustomer& w, const QVariantList& a) { w.SetBrowState(arg(a, 0).toInt()); }},
        {QStringLiteral("SetSelState"), [](dlgCustomer& w, const QVariantList& a) { w.SetSelState(arg(a, 0).toInt()); }},
        {QStringLiteral("SetNeedAuth"), [](dlgCustomer& w, const QVariantList& a) { w.SetNeedAuth(arg(a, 0).toInt()); }},
        {QStringLiteral("SetPropID"), [](dlgCustomer& w, const QVariantList& a) { w.SetPropID(arg(a, 0).toInt()); }},
        {QStringLiteral("SetLoadAll"), [](dlgCustomer& w, const QVariantList& a) { w.SetLoadAll(arg(a, 0).toInt()); }},
        {QStringLiteral("SetMulInsert"), [](dlgCustomer& w, const QVariantList& a) { w.SetMulInsert(arg(a, 0).toInt()); }},
        {QStringLiteral("SetHideToolBar"),
         [](dlgCustomer& w, const QVariantList& a) { w.SetHideToolBar(arg(a, 0).toInt()); }},
        {QStringLiteral("SetHideTreeGroup"),
         [](dlgCustomer& w, const QVariantList& a) { w.SetHideTreeGroup(arg(a, 0).toInt()); }},
        {QStringLiteral("SetShowSelObj"), [](dlgCustomer& w, const QVariantList& a) { w.SetShowSelObj(arg(a, 0).toInt()); }},
        {QStringLiteral("SetParm"), [](dlgCustomer& w, const QVariantList& a) { w.SetParm(arg(a, 0).toString()); }},
        {QStringLiteral("SetCaption"), [](dlgCustomer& w, const QVariantList& a) { w.SetCaption(arg(a, 0).toString()); }},
    };
    return table;
}

// QPointer turns null by itself when the window is destroyed, which matters because the window
// deletes itself on close.
QPointer<dlgCustomer>& shared() {
    static QPointer<dlgCustomer> window;
    return window;
}

}  // namespace

dlgCustomer* Open(const mdlNav::WindowRequest& request) {
    if (ApprovalWindows::OpenIfApprovalList(request)) return nullptr;
    if (!gDbAdo) {
        frmPlaceholder::Open(request);
        return nullptr;
    }
    // The unique_ptr destroys the window on the placeholder return below or if a call throws; it
    // is released only when the window is to delete itself.
    auto window = std::make_unique<dlgCustomer>(mdlSystem::MainWindowOrNull());
    for (const mdlNav::SetupCall& call : request.calls)
        if (const Setter setter = setters().value(call.name)) setter(*window, call.args);
    // A list this edition has no configuration row for says so.
    if (window->GetTableName().isEmpty()) {
        frmPlaceholder::Open(request);
        return nullptr;
    }
    // The old list closes only once the new one is known to have a table, so a placeholder leaves
    // it open. It closes before Form_Load because its closeEvent writes the settings that
    // Form_Load reads.
    if (!request.newInstance && shared()) shared()->close();
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!request.newInstance) shared() = window.get();
    window->Form_Load();
    if (request.modal) {
        // The window may be deleted by the time the modal call returns, so no pointer to it can be
        // handed back.
        Ui::ExecModal(*window.release());
        return nullptr;
    }
    window->show();
    window->raise();
    return window.release();
}

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgCustomer"), [](const mdlNav::WindowRequest& r) { Open(r); });
    // The pickers of the bill window, the entry dialog and the others open a window of their own.
    mdlDoc::SetListPickerFactory(ListPickerWindow::New);
    // The approval list's rows open their records here; the flow's approver list is the right to approve.
    frmAuthList::SetRecordOpener([](int operType, Flex::FlexGrid& grid) { AuthRowRecord::Open(operType, grid, 0); });
}

}  // namespace RecordListWindows
