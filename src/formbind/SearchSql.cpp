/*
 * Turns each field of a filled search panel into a piece of condition text and joins the pieces in
 * field order. GetSearchSql hands every field to Clause, which picks a builder by the control's
 * kind; a builder returns an empty string when the field should not restrict the search. Range
 * fields take their column from the Tag, list and group fields from FieldName.
 */
#include "formbind/SearchSql.h"
#include "formbind/SearchPanel.h"

#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/ImageCombo.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"

#include <QComboBox>
#include <QDateTimeEdit>

namespace mdlControl {

namespace {

enum ColumnKind { TextColumn = 0, NumericColumn = 1, DateColumn = 2 };

bool IsUpperBound(const ControlItem& f) { return f.FieldName.endsWith(QStringLiteral("end")); }
bool IsLowerBound(const ControlItem& f) { return f.FieldName.endsWith(QStringLiteral("start")); }

// The field code "Pricestart" with the Tag "Price" and the literal 10 gives " and Price>=10". A
// code without the "end" suffix counts as a lower bound.
QString Bound(const ControlItem& f, const QString& literal) {
    return QStringLiteral(" and ") + f.Tag().toString() + (IsUpperBound(f) ? QStringLiteral("<=") : QStringLiteral(">=")) +
           literal;
}

QString DateClause(const ControlItem& f, const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) return {};
    return Bound(f, Sql::Date(date->date()));
}

QString NumberClause(const ControlItem& f) {
    const QString text = f.Text();
    // A text box that is neither end of a range has no comparison to make and is skipped.
    if (text.isEmpty() || (!IsUpperBound(f) && !IsLowerBound(f))) return {};
    return Bound(f, Sql::Num(Vb::Val(text)));
}

QString GroupClause(const ControlItem& f) {
    if (!IsGroupField(f.FieldName) || !f.cmbTree || f.cmbTree->SelectedIndex() < 0) return {};
    // An entry without a key ("所有") stands for every group and for none.
    if (f.cmbTree->ItemKey(f.cmbTree->SelectedIndex()).isEmpty()) return {};
    const QString ids = mdlIndex::IdListSql(mdlIndex::GetChildIndex(*f.cmbTree));
    // An empty id list must give no clause, since "In ()" is not valid SQL.
    return ids.isEmpty() ? QString() : QStringLiteral(" and ") + f.FieldName + QStringLiteral(" In (") + ids + u')';
}

int KindOf(const ControlItem& f, const Recordset* rs) {
    if (!rs) return TextColumn;
    const int i = rs->FieldIndex(f.FieldName);
    // A column missing from the recordset is logged and then compared as text.
    if (i < 0) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("GetSearchSql"), QStringLiteral("字段出错：") + f.FieldName,
                             QStringLiteral("3265 数据集中没有这个字段"));
        return TextColumn;
    }
    const int kind = mdlDoc::GetFieldTypeClass(rs->Field(i).Type);
    return kind == 1 ? NumericColumn : kind == 2 ? DateColumn : TextColumn;
}

QString ListClause(const ControlItem& f, const Recordset* rs, int matchMode) {
    const QString text = f.Text();
    // Tested before KindOf, so an unrestricted field causes no column lookup and no log line.
    if (text == kAllEntry) return {};
    switch (KindOf(f, rs)) {
    // The range of a date column comes from its from and to controls, so the list itself adds
    // nothing.
    case DateColumn: return {};
    case NumericColumn:
        if (!f.cmbBox || f.cmbBox->currentIndex() < 0) return {};
        // The comparison uses the chosen entry's item data, not its text, so text typed without
        // choosing an entry gives no clause.
        return QStringLiteral(" and ") + f.FieldName + u'=' +
               Sql::Num(FormCtrl::ItemData(*f.cmbBox, f.cmbBox->currentIndex()));
    default:
        if (text.isEmpty()) return {};
        return QStringLiteral(" and ") + f.FieldName +
               (matchMode == 1 ? QStringLiteral(" like ") + Sql::LikeText(text) : u'=' + Sql::Text(text));
    }
}

QString Clause(const ControlItem& f, const Recordset* rs, int matchMode) {
    switch (f.ControlType) {
    case CtrlKind::CommandButton: return {};
    case CtrlKind::DTPicker: return DateClause(f, f.dtp->dateTime());
    case CtrlKind::TextBox:
        if (f.ControlTypeEx == 2) return DateClause(f, FormCtrl::ParseDate(f.Text().trimmed()));
        return NumberClause(f);
    case CtrlKind::ImageCombo: return GroupClause(f);
    default: return ListClause(f, rs, matchMode);
    }
}

}  // namespace

QString GetSearchSql(const ControlItems& items, const Recordset* rs, int matchMode) {
    QString condition;
    for (const ControlItem* f : items.Fields()) {
        try {
            // Clause returns before anything is appended, so a throw leaves the text built so far
            // intact.
            condition += Clause(*f, rs, matchMode);
        } catch (const VbError&) {
            // A field without the control its kind needs gives no clause.
        }
    }
    return condition;
}

}  // namespace mdlControl
