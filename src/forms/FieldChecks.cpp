/*
 * Checks and fills the fields of a form, finding them by name through ControlItems. IsValidData
 * walks the fields and stops at the first one that is empty or raises an error. CalcNextDate and
 * FillEmployeeDept write values derived from other fields or from the employee table, and simply
 * pass over a target field the form does not have.
 */
#include "forms/FieldChecks.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QLabel>

namespace mdlControl {

namespace {

// Only text boxes and drop-downs can be reported, and a disabled one passes because the user could
// not fill it. A drop-down needs both a blank text and no selected entry to count as empty.
bool IsEmptyRequired(const ControlItem& f) {
    if (f.NotNull != 1) return false;
    if (f.ControlType == CtrlKind::TextBox) return f.Enabled() && f.Text().trimmed().isEmpty();
    if (f.ControlType == CtrlKind::ComboBox)
        return f.Enabled() && f.Text().trimmed().isEmpty() && f.cmbBox->currentIndex() < 0;
    return false;
}

// The caption sits on the label that shares the field's name. A missing label raises an error,
// which IsValidData catches and turns into False.
QString LabelCaption(const ControlItems& fields, const QString& fieldName) {
    const ControlItem* label = fields.GetLableItem(fieldName);
    const auto* text = label ? qobject_cast<const QLabel*>(label->mCtrl) : nullptr;
    if (!text) throw VbError::ObjectRequired();
    return text->text();
}

}  // namespace

QString FieldTitle(const QString& caption) {
    QString title = caption.trimmed();
    // Takes off one star, the number PlanForm appends to a required title.
    if (title.endsWith(u'*')) title.chop(1);
    return title;
}

bool IsValidData(ControlItems& fields) {
    for (ControlItem* f : fields.Fields()) {
        try {
            if (!IsEmptyRequired(*f)) continue;
            Ui::MsgBox(FieldTitle(LabelCaption(fields, f->FieldName)) + QStringLiteral("不能为空"), Ui::Buttons::Ok, Ui::Icon::Warning);
            f->SetFocus();
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog("mdlControl", QStringLiteral("IsValidData"), f->FieldName, e);
        }
        // Reached after the message and after a caught error alike; a field that passes has
        // already gone on to the next.
        return false;
    }
    return true;
}

void CalcNextDate(ControlItems& fields) {
    ControlItem* last = fields.GetItem(QStringLiteral("DateL"));
    ControlItem* period = fields.GetItem(QStringLiteral("Period"));
    ControlItem* unitField = fields.GetItem(QStringLiteral("PeriodUnit"));
    ControlItem* next = fields.GetItem(QStringLiteral("DateN"));
    const QString unit = unitField ? mdlJxc::GetDateUnitFormat(unitField->Text()) : QString();
    const double count = period ? Vb::Val(period->Text()) : 0;
    // An unknown unit word arrives here as an empty text, and DateN then keeps its value.
    if (unit.isEmpty() || !next || count <= 0 || !last) return;
    const std::optional<QDateTime> from = FormCtrl::ParseDate(last->Text());
    if (!from) return;
    // A fractional period adds the nearest whole number of units.
    const int n = Vb::RoundToLong(count);
    QDateTime to = *from;
    // Qt moves a day the target month lacks to that month's end: 2024-01-31 plus 1 month is
    // 2024-02-29. Hours are what remains for the last branch, 6 of them being 21600 seconds.
    if (unit == QStringLiteral("yyyy")) to = from->addYears(n);
    else if (unit == QStringLiteral("m")) to = from->addMonths(n);
    else if (unit == QStringLiteral("d")) to = from->addDays(n);
    else to = from->addSecs(qint64(n) * 3600);
    next->SetText(FormCtrl::DateText(to));
}

// True means the row was found, even if the form has neither target field. An error may come after
// EmpMan was written, so False does not promise an untouched form.
bool FillEmployeeDept(ControlItems& fields, const QString& empCode) {
    if (!gDbAdo) return false;
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From RS_Employee Where Code=") + Sql::Text(empCode));
    if (!rs || rs->IsEOF()) return false;
    try {
        if (ControlItem* name = fields.GetItem(QStringLiteral("EmpMan")))
            name->SetText(rs->ValueOr(QStringLiteral("Name")).toString());
        if (ControlItem* dept = fields.GetItem(QStringLiteral("DepartMent")); dept && rs->HasField(QStringLiteral("NewDepartMent")))
            dept->SetText(rs->Value(QStringLiteral("NewDepartMent")).toString());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace mdlControl
