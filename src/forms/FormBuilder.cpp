/*
 * Builds an input form in two stages. PlanForm turns the layout fields into a flat list of
 * controls with their positions, touching no widget; InitControls then makes them in that order
 * through AddCtrl and lets Finish apply colours and locks. LayoutReader takes the cell sizes from
 * the first row without moving on, so the same row also gives the first field. An error in a row
 * is held back until the fields before it are built, and is then logged.
 */
#include "forms/FormBuilder.h"

#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "forms/FieldNames.h"
#include "platform/db/Recordset.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace mdlControl {

namespace {

namespace Style {
constexpr int Text = 0, Combo = 1, Date = 2, Check = 3, Picture = 5, RichText = 7, RemarkLine = 8, Grid = 10,
              Tree = 11;
}

bool IsFilePath(const LayoutField& f) { return f.Code.compare(QStringLiteral("filepath"), Qt::CaseInsensitive) == 0; }

// The width the side buttons take together.
int SideButtonsWidth(const LayoutField& f, int hasButton) {
    // A file path field with HasButton 1 has two buttons, 350 and 700 wide, so 1050 in all. These
    // widths must agree with the ones AddSideButtons draws, or the buttons would overlap the input
    // or leave a gap.
    switch (hasButton) {
    case 1: return IsFilePath(f) ? 350 + 700 : 350;
    case 2: return 350;
    case 3: return 250;
    default: return 0;
    }
}

// The side buttons from left on, at the right end of the field's box.
void AddSideButtons(std::vector<PlannedControl>& out, const LayoutField& f, int hasButton, int left, int top,
                    int height) {
    const auto button = [&](int type, const QString& code, const QString& caption, int at, int w) {
        PlannedControl c;
        c.Type = type;
        c.Code = code;
        c.Caption = caption;
        c.Left = at;
        c.Top = top;
        c.Width = w;
        c.Height = height;
        out.push_back(c);
    };
    // A button carries the code of its field. The second button of a file path field adds "open"
    // to it, so the two can be told apart; values other than 1 to 3 add no button.
    if (hasButton == 1) {
        button(CtrlKind::CommandButton, f.Code, QStringLiteral("..."), left, 350);
        if (IsFilePath(f)) button(CtrlKind::CommandButton, f.Code + QStringLiteral("open"), QStringLiteral("查看"), left + 350, 700);
    } else if (hasButton == 2) {
        button(CtrlKind::UpDown, f.Code, QStringLiteral("..."), left, 350);
    } else if (hasButton == 3) {
        button(CtrlKind::CommandButton, f.Code, QStringLiteral("X"), left, 250);
    }
}

}  // namespace

FormPlan PlanForm(const FormLayout& layout, const std::vector<LayoutField>& fields) {
    FormPlan plan;
    // One grid column: label, input and gap together.
    const int pitch = layout.ColWidth + layout.lblWidth + layout.SpaceColWidth;
    int top = 120, lastRow = 0, lastStyle = 0, lastHeight = 0;
    // Taken by value, because a remark line gets a new Code below.
    for (LayoutField f : fields) {
        // Col counts in half columns, with 2 at the left edge. With a pitch of 3000, Col 2 gives
        // 120, Col 3 gives 1620 and Col 4 gives 3120.
        const int x = Vb::RoundToLong((f.Col / 2.0 - 1) * pitch + 120);
        const bool newLine = f.Row != lastRow;
        // The step down comes from the last field of the line before, and a picture there counts
        // as one row however many it spans, so the next lines can run beside it. For the first
        // line lastHeight is still 0, so a form starting at Row 1 has its top at 120 plus
        // SpaceRowHeight.
        if (newLine) top += layout.SpaceRowHeight + (lastStyle == Style::Picture ? layout.RowHeight : lastHeight);
        // The input starts at x + lblWidth - SpaceColWidth, so with this width it ends one
        // SpaceColWidth before the next column. A pitch of 3000, a label of 800 and 2 columns give
        // 5200.
        const int width = pitch * f.ColCount - layout.lblWidth;
        const int height = layout.RowHeight * f.RowCount;
        const int inputLeft = x + layout.lblWidth - layout.SpaceColWidth;
        // Row 3 and Col 2 give "rem_ark32", replacing whatever code the layout row held.
        if (f.Style == Style::RemarkLine) f.Code = QStringLiteral("rem_ark") + QString::number(f.Row) + QString::number(f.Col);
        QString caption = f.Title;
        if (f.NotNull == 1) caption += u'*';
        // A check box gets no label; its caption travels with the input control.
        if (f.Style != Style::Check) {
            PlannedControl label;
            label.Type = CtrlKind::Label;
            label.Code = f.Code;
            label.Caption = caption;
            label.Left = x;
            label.Top = top + 50;
            label.Width = f.Style == Style::RemarkLine ? layout.lblWidth + width : layout.lblWidth;
            label.Height = height;
            label.Blue = f.Style == Style::RemarkLine;
            plan.Controls.push_back(label);
        }
        // From here on rich text is treated as plain text, also when the next line's position is
        // worked out.
        const int style = f.Style == Style::RichText ? Style::Text : f.Style;
        lastStyle = style;
        // An optional date always gets the clearing button.
        const int hasButton = style == Style::Date && f.NotNull == 0 ? 3 : f.HasButton;
        // The side buttons take the right end of the field's own box: the
        // column gap is narrower than a button and the next label follows it.
        const int buttons = std::max(0, std::min(SideButtonsWidth(f, hasButton), width));
        PlannedControl input;
        input.Code = f.Code;
        input.Caption = caption;
        input.Left = inputLeft;
        input.Top = top;
        // The buttons never take more than the field has: 1050 of buttons on a field 900 wide are
        // counted as 900, and the input is left with 0.
        input.Width = width - buttons;
        input.Height = height;
        bool made = true;
        switch (style) {
        case Style::Text:
            input.Type = CtrlKind::TextBox;
            input.IsMul = f.RowCount > 1 ? 1 : 0;
            input.DataType = f.DataType;
            input.NotNull = f.NotNull;
            input.Locked = f.IsLocked == 1;
            input.Password = f.Code.toLower() == QStringLiteral("pwd") || f.Code.toLower() == QStringLiteral("pwdex");
            break;
        case Style::Combo:
            input.Type = CtrlKind::ComboBox;
            input.NotNull = f.NotNull;
            input.CmbStyle = f.CmbStyle;
            input.Locked = f.IsLocked == 1;
            break;
        case Style::Date:
            input.Type = CtrlKind::DTPicker;
            input.DataType = f.DataFormat;
            input.NotNull = f.NotNull;
            input.CmbStyle = f.CmbStyle;
            break;
        case Style::Check: input.Type = CtrlKind::CheckBox; break;
        case Style::Picture: input.Type = CtrlKind::PictureBox; break;
        case Style::Grid: input.Type = CtrlKind::Grid; break;
        case Style::Tree: input.Type = CtrlKind::ImageCombo; break;
        // A remark line ends up here, as does a style number the switch does not name: the label
        // already planned stands without an input. Side buttons still follow HasButton.
        default: made = false; break;
        }
        if (made) plan.Controls.push_back(input);
        AddSideButtons(plan.Controls, f, hasButton, inputLeft + width - buttons, top, height);
        if (newLine) plan.Rows += f.RowCount;
        lastRow = f.Row;
        lastHeight = height;
    }
    return plan;
}

namespace {

// Reads the layout rows; a missing column keeps what the previous row gave.
class LayoutReader {
public:
    explicit LayoutReader(Recordset& rs) : rs_(rs) {}

    FormLayout Layout() {
        // Raised before InitControls changes anything in the collection, so an empty recordset
        // leaves its row height and count alone.
        if (rs_.IsEOF()) throw VbError(3021, QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除"));
        FormLayout l;
        lenient("lblWidth", l.lblWidth);
        lenient("ColWidth", l.ColWidth);
        lenient("RowHeight", l.RowHeight);
        lenient("SpaceColWidth", l.SpaceColWidth);
        lenient("SpaceRowHeight", l.SpaceRowHeight);
        return l;
    }

    void Field(LayoutField& f) {
        text("Code", f.Code);
        text("Title", f.Title);
        strict("Style", f.Style);
        strict("Row", f.Row);
        strict("Col", f.Col);
        strict("RowCount", f.RowCount);
        strict("ColCount", f.ColCount);
        lenient("HasButton", f.HasButton);
        lenient("DataType", f.DataType);
        lenient("DataFormat", f.DataFormat);
        lenient("IsLocked", f.IsLocked);
        lenient("NotNull", f.NotNull);
        lenient("CmbStyle", f.CmbStyle);
    }

private:
    bool read(const char* column, QString& out) {
        const int i = rs_.FieldIndex(QString::fromLatin1(column));
        if (i < 0) return false;
        out = rs_.Value(i).toString();
        return true;
    }
    void text(const char* column, QString& out) { read(column, out); }
    void lenient(const char* column, int& out) {
        QString t;
        if (read(column, t)) out = Vb::RoundToLong(Vb::Val(t));
    }
    // These columns decide what the control is and where it goes, so a text that ToLong cannot
    // convert raises an error and ends the reading. The lenient columns take whatever number Val
    // makes of the text.
    void strict(const char* column, int& out) {
        QString t;
        if (!read(column, t)) return;
        const std::optional<int> v = Vb::ToLong(t);
        if (!v) throw VbError::TypeMismatch();
        out = *v;
    }
    Recordset& rs_;
};

// The settings a planned control needs after AddCtrl; raises the missing
// object error when the control was not made.
void Finish(const PlannedControl& c, QWidget* control, const QString& fieldName) {
    // A control that needs no special setting may be missing: the casts below then give null and
    // nothing happens. The other cases use the pointer directly and rely on this check.
    const bool needsControl = c.Blue || c.Locked || c.Password;
    if (needsControl && !control) throw VbError::ObjectRequired();
    if (c.Blue) {
        auto* label = qobject_cast<QLabel*>(control);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(p);
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (c.Locked) {
            box->setEnabled(false);
            QPalette p = box->palette();
            p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            box->setPalette(p);
            box->setReadOnly(true);
        }
        // An echo mode exists on a single-line box only, so a password field must not be planned
        // as a multi-line one if its text is to be hidden.
        if (c.Password) box->setEchoMode(QLineEdit::Password);
    } else if (c.Locked && !qobject_cast<QComboBox*>(control)) {
        // A locked multi-line remark box.
        control->setEnabled(false);
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Runs before the lock settings, and for locked drop-downs as well, so these get their
        // list or default department too.
        mdlJxc::PrepareFieldCombo(combo, fieldName);
        if (c.Locked) {
            QPalette p = combo->palette();
            p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            combo->setPalette(p);
            // Unlike the text boxes, a locked drop-down stays enabled here; the lock is only
            // recorded as a property and shown by the colour.
            combo->setProperty("Locked", true);
        }
    }
}

}  // namespace

void InitControls(ControlItems& items, Recordset& rs) {
    try {
        LayoutReader reader(rs);
        const FormLayout layout = reader.Layout();
        items.RowHeight = layout.RowHeight;
        // The real count is set only after every control is made, so a build that breaks off in
        // AddCtrl or Finish leaves 0.
        items.rows = 0;
        std::vector<LayoutField> fields;
        std::optional<VbError> readError;
        LayoutField f;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            try {
                reader.Field(f);
            } catch (const VbError& e) {
                // Keeps the error and stops reading. If the fifth row is bad, the first four
                // fields are still planned and built, and the error is raised again after that.
                readError = e;
                break;
            }
            fields.push_back(f);
        }
        // Each field is built before the next one is planned, so a failure
        // leaves the fields before it on the form.
        const FormPlan plan = PlanForm(layout, fields);
        for (const PlannedControl& c : plan.Controls) {
            QWidget* made = items.AddCtrl(c.Type, c.Code, c.Caption, c.Left, c.Top, c.Width, c.Height, c.IsMul,
                                          c.DataType, c.NotNull, c.CmbStyle);
            Finish(c, made, c.Code);
        }
        items.rows = plan.Rows;
        if (readError) throw *readError;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("InitControls"), {}, e);
    }
}

}  // namespace mdlControl
