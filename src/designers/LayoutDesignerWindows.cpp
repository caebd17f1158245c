#include "designers/LayoutDesignerWindows.h"

#include "designers/dlgDBStyle.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

namespace LayoutDesignerWindows {
namespace {

void open(const mdlNav::WindowRequest& r) {
    dlgDBStyle designer(frmMain::Instance());
    for (const mdlNav::SetupCall& call : r.calls) {
        const auto arg = [&call](int i) { return call.args.value(i); };
        if (call.name == QLatin1String("Init")) designer.Init(arg(0).toInt(), arg(1).toInt(), arg(2).toString());
        else if (call.name == QLatin1String("InitEx")) designer.InitEx(arg(0).toInt(), arg(1).toInt(), arg(2).toString());
        else if (call.name == QLatin1String("SetGroupType"))
            designer.SetGroupType(arg(0).toInt(), arg(1).toInt(), arg(2).toString());
    }
    if (designer.Form_Load()) Ui::ExecModal(designer);
    if (r.closed) r.closed(designer.mRet);
}

}  // namespace

void Register() { mdlNav::RegisterWindowOpener(QStringLiteral("dlgDBStyle"), open); }

}  // namespace LayoutDesignerWindows
