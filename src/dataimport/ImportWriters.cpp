#include "dataimport/ImportRun.h"

#include "platform/ui/Prompt.h"

// The row writers come with the import of configured tables; until then an
// import into a table says so and writes nothing.
namespace DataImport {

namespace {
bool notYet() {
    Ui::MsgBox(QStringLiteral("导入到数据表将在以后的版本中提供。"), Ui::Buttons::Ok, Ui::Icon::Information);
    return false;
}
}  // namespace

bool ProcInsDataEx(const ImportRun&) { return notYet(); }
bool ProcImpProp(const ImportRun&) { return notYet(); }

}  // namespace DataImport
