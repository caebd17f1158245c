// The entry dialog between two workstations: a stored record is saved onto
// the row as it stands now, not as the dialog loaded it. The fields the user
// left alone keep what another stored meanwhile; a field both changed is
// asked about before the store, and stored only with the user's Yes.
#include "records/dlgInputEx.h"

#include "formbind/RecordBinding.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FieldChecks.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

namespace {

QHash<QString, QVariant> rowValues(const Recordset& rs) {
    QHash<QString, QVariant> values;
    for (int i = 0; i < rs.FieldCount(); ++i) values.insert(rs.Field(i).Name.toLower(), rs.Value(i));
    return values;
}

}  // namespace

RecordsetPtr dlgInputEx::openStoredRow() const {
    const RecordsetPtr rs = db().OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mLayout.TableName) +
                                               QStringLiteral(" Where ID=") + Sql::Num(mlngID));
    if (rs && !rs->IsEOF()) rs->MoveFirst();
    return rs;
}

void dlgInputEx::rememberLoaded() {
    mLoadedRow.clear();
    mLoadedStates.clear();
    if (mlngID <= 0 || mLayout.TableName.isEmpty()) return;
    const RecordsetPtr stored = openStoredRow();
    if (!stored || stored->IsEOF()) return;
    mLoadedRow = rowValues(*stored);
    for (ControlItem* field : mCtrlItems->Fields()) mLoadedStates.insert(field->FieldName, mdlControl::FieldState(*field));
}

bool dlgInputEx::writeFields(Recordset& rs, QStringList* overtaken, QStringList* captions) {
    const QHash<QString, QVariant> stored = rowValues(rs);
    if (!mdlControl::SerialAdoRs(mCtrlItems.get(), &rs, false)) return false;
    if (mLoadedRow.isEmpty()) return true;
    for (ControlItem* field : mCtrlItems->Fields()) {
        const QString column = field->FieldName.toLower();
        // A field's button carries the field's name but none of its value.
        if (field->ControlType == CtrlKind::CommandButton) continue;
        if (!stored.contains(column) || mdlControl::IsSerialSkipField(field->FieldName, &rs)) continue;
        const auto loaded = mLoadedStates.constFind(field->FieldName);
        if (loaded == mLoadedStates.cend()) continue;
        if (*loaded == mdlControl::FieldState(*field)) {
            rs.SetValue(field->FieldName, stored.value(column));
            continue;
        }
        const bool otherChanged = stored.value(column) != mLoadedRow.value(column);
        if (otherChanged && rs.Value(field->FieldName) != stored.value(column) && !overtaken->contains(column)) {
            overtaken->append(column);
            captions->append(mdlControl::FieldTitle(field->Caption));
        }
    }
    return true;
}

bool dlgInputEx::confirmOverwrites() {
    mOverwrites.clear();
    if (mLoadedRow.isEmpty() || !storedRecordEdited()) return true;
    const RecordsetPtr rs = openStoredRow();
    if (!rs || rs->IsEOF()) return true;  // the store itself tells why
    QStringList overtaken, captions;
    const bool written = writeFields(*rs, &overtaken, &captions);
    rs->CancelUpdate();
    if (!written) return false;
    if (overtaken.isEmpty()) return true;
    if (Ui::MsgBox(QStringLiteral("记录已被其他用户修改：") + captions.join(QStringLiteral("、")) +
                       QStringLiteral("。是否用本次的修改覆盖？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    mOverwrites = overtaken;
    return true;
}
