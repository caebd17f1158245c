/*
 * Appends database rows to a drop-down and then selects its saved position. The table loader only
 * builds a statement for the statement loader, which opens it and passes the rows to
 * LoadComboListByRs, where entries, item data and selection are set.
 */
#include "forms/ComboLoaders.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "forms/Controls.h"
#include "platform/db/DbLink.h"

#include <QComboBox>

namespace mdlControl {

void LoadComboListBySql(QComboBox* box, DbLink& db, const QString& sql, const QString& displayField,
                        QString& regName, bool restorePos) {
    const RecordsetPtr rs = db.OpenRecordset(sql, 2, 3, 3, 300);
    if (!rs) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("LoadComboListBySql"), displayField + u'|' + sql,
                             db.LastErrorText());
        return;
    }
    // Returning here also skips the restore, so the current selection stays.
    if (rs->RecordCount() == 0) return;
    LoadComboListByRs(box, *rs, displayField, regName, restorePos);
}

void LoadComboListByTable(QComboBox* box, DbLink& db, const QString& table, const QString& displayField,
                          QString& regName, bool restorePos) {
    LoadComboListBySql(box, db, QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Order By OrderNo"),
                       displayField, regName, restorePos);
}

void LoadComboListByRs(QComboBox* box, Recordset& rs, const QString& displayField, QString& regName,
                       bool restorePos) {
    if (!box) return;
    const int shown = rs.FieldIndex(displayField);
    const int id = rs.FieldIndex(QStringLiteral("ID"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Without the display column no entry is added, but the recordset is still read to its
        // end.
        if (shown < 0) continue;
        const int at = FormCtrl::AddItem(*box, rs.Value(shown).toString());
        if (id >= 0) FormCtrl::SetItemData(*box, at, Vb::RoundToLong(Vb::Val(rs.Value(id).toString())));
    }
    if (!restorePos) return;
    // The built name is also handed back to the caller through the reference.
    if (regName.isEmpty()) regName = box->window()->objectName() + box->objectName();
    const int saved = std::max(0, Vb::RoundToLong(Vb::Val(mdlReg::GetRegSetting(regName, 0).toString())));
    // The saved position is limited to the entries present, including those from before this load:
    // a saved 7 in a box of 5 selects index 4, and a negative one index 0.
    if (box->count() > 0) FormCtrl::SetListIndex(*box, std::min(saved, box->count() - 1));
}

}  // namespace mdlControl
