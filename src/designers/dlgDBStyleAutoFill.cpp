// The designer's 自动填充: the current layout laid out anew from its grid
// type's columns, after the user confirms; a refusal or a failure leaves
// the former cells and says why.
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "designers/LayoutAutoFill.h"
#include "lookups/TypeLists.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

void dlgDBStyle::AutoFillLayout() {
    if (Ui::MsgBox(LayoutAutoFill::kQuestion, Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok) return;
    const LayoutStore::Stored outcome = LayoutAutoFill::Replace(
        *gDbSys, mMode, mlngObjID, mlngCurGridType, [](const QString& base) { return gTypeListDict.Exists(base); });
    if (!outcome.ok) {
        mdlFile::WriteErrLog(QStringLiteral("dlgDBStyle"), QStringLiteral("AutoFillLayout"), {}, outcome.error);
        Ui::MsgBox(QStringLiteral("自动填充失败，原来的录入样式没有改变：") + outcome.error, Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
    LoadTableField(mlngObjID);
}
