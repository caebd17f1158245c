/*
 * Fills combo boxes from a query or from a field's configured list; the query variant can then
 * restore a remembered choice through SelectIndex.
 */
#include "dialogs/ComboFill.h"

#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "lookups/ListHelpers.h"
#include "lookups/TypeLists.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"

#include <QComboBox>

namespace Dialogs {

void SelectIndex(QComboBox& box, int index) {
    // With 3 entries, -1 to 2 are accepted and 3 is ignored.
    if (index < -1 || index >= box.count()) return;
    box.setCurrentIndex(index);
}

void FillComboBySql(QComboBox& box, DbLink* db, const QString& sql, const QString& rememberedName) {
    if (!db) return;
    const RecordsetPtr rs = db->OpenRecordset(sql);
    if (!rs) return;
    for (; !rs->IsEOF(); rs->MoveNext())
        box.addItem(rs->ValueOr(QStringLiteral("Name")).toString(), rs->ValueOr(QStringLiteral("ID")).toInt());
    // The stored number is a position in the whole box, entries present before the query included;
    // with nothing stored, 0 picks the first.
    if (!rememberedName.isEmpty())
        SelectIndex(box, mdlReg::GetRegSetting(rememberedName, 0).toInt());
}

void FillComboFromFieldList(QComboBox& box, const QString& field) {
    box.clear();
    const QString code = mdlSystem::TypeListCodeOfField(field).toLower();
    const clsCalcParm* list = gTypeListDict.Find(code);
    const QString items = mdlSystem::GetTypeDetailList(code, list ? list->Name : QString());
    // Empty parts are skipped: "a||b" gives two entries, both without item data.
    for (const QString& item : items.split(u'|', Qt::SkipEmptyParts)) box.addItem(item);
}

}  // namespace Dialogs
