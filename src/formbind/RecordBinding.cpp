/*
 * Copies values between the fields of a form and the current row of a recordset, in either
 * direction. SerialAdoRs walks the fields and hands each to LoadField or StoreField, which branch
 * on the control type. Loading turns a column into text with ColumnText and then sets the control;
 * storing makes text from the control, and WriteColumn converts it by the column's class.
 * Drop-downs work with an entry's number or its text, depending on the column class and the field
 * name. An exception that reaches SerialAdoRs ends the copy with a message and false.
 */
#include "formbind/RecordBinding.h"

#include "core/DbGlobals.h"
#include "core/ServerFileUrl.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "core/mdlString.h"
#include "core/mdlSysSetting.h"
#include "formbind/FieldFocus.h"
#include "forms/CmbListSources.h"
#include "forms/FieldChecks.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "grid/GridJson.h"
#include "grid/GridOperCols.h"
#include "grid/GridStyle.h"
#include "lookups/PictureFromPath.h"
#include "platform/db/Recordset.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace mdlControl {

namespace {

constexpr int kGridFieldType = 200;
// The numbers are compared with what mdlDoc::GetFieldTypeClass returns, so they must stay equal to
// its codes.
enum ColumnClass { OtherClass = 0, NumericClass = 1, DateClass = 2, BooleanClass = 3 };

// Fields whose combo stores the number attached to the chosen entry instead of its text. The names
// are in lower case because IsItemDataField lowers the field name before looking; a name with a
// capital would not be found.
const QSet<QString>& ItemDataNames() {
    static const QSet<QString> names{"stockio", "htsftype", "groupid", "objid",  "mtltype", "colorgroupid",
                                     "sizegroupid", "jhtype", "flowid", "dbid", "permid",
                                     // a member's card kind and discount kind, as the list window writes them
                                     "memcardtype", "yhtype",
                                     // a room's state (0 可供 … 6 停用)
                                     "state"};
    return names;
}

bool IsItemDataField(const ControlItem& item) { return ItemDataNames().contains(item.FieldName.toLower()); }

// A value the field cannot take; stops the copy.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A text in a date column that is no date: refused, never stored as no date.
struct NotADate : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int ClassOf(const Recordset& rs, const QString& column) {
    const int i = rs.FieldIndex(column);
    if (i < 0) throw MissingColumnError(column);
    return mdlDoc::GetFieldTypeClass(rs.Field(i).Type);
}

// The column's value as the fields take it: Null empty, numbers as plain
// decimal text, dates with their time when it is not midnight, Booleans
// as True or False.
QString ColumnText(const Recordset& rs, const QString& column) {
    const int kind = ClassOf(rs, column);
    const QVariant v = rs.Value(column);
    if (!v.isValid() || v.isNull()) return {};
    switch (kind) {
    case NumericClass: {
        bool ok = false;
        const double n = v.toDouble(&ok);
        return ok ? Vb::NumberText(n) : v.toString();
    }
    case DateClass: {
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
            return FormCtrl::DateText(v.toDateTime());
        // A date delivered as text is brought to the same form as a real date. Text that does not
        // parse goes on unchanged, and LoadField then shows the empty date for it in a picker.
        const auto d = FormCtrl::ParseDate(v.toString());
        return d ? FormCtrl::DateText(*d) : v.toString();
    }
    case BooleanClass: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

void WriteColumn(Recordset& rs, const QString& column, QString text) {
    switch (ClassOf(rs, column)) {
    case NumericClass: rs.SetValue(column, Vb::Val(text)); break;
    case DateClass: {
        // The display date for Null is cleared first and so ends as a null QDateTime: 1901-01-01
        // becomes empty, and empty text passes the test below. Text such as abc gives no date and
        // is not blank, so it throws before SetValue is reached.
        if (text == kEmptyDate) text.clear();
        const auto d = FormCtrl::ParseDate(text);
        if (!d && !text.trimmed().isEmpty()) throw NotADate("不是日期");
        rs.SetValue(column, d ? QVariant(*d) : QVariant(QMetaType::fromType<QDateTime>()));
        break;
    }
    case BooleanClass: rs.SetValue(column, mdlDoc::StrToBoolSafe(text)); break;
    default: rs.SetValue(column, text); break;
    }
}

// A column the recordset lacks is passed over.
template <class F>
void IfColumn(F&& step) {
    try {
        step();
    } catch (const MissingColumnError&) {
    }
}

// Matching an entry needs a filled list, and a form can be loaded before the field had the focus.
// Setting IsLoadList keeps LoadFieldListOnFocus from loading the list again.
void EnsureList(ControlItem& item) {
    if (item.IsLoadList) return;
    mdlSystem::LoadCmbList(item.cmbBox, item.FieldName, true, 0);
    item.IsLoadList = true;
}

void LoadCombo(ControlItem& item, const Recordset& rs) {
    QComboBox& box = *item.cmbBox;
    const QString value = ColumnText(rs, item.FieldName);
    if (ClassOf(rs, item.FieldName) == NumericClass) {
        EnsureList(item);
        // A numeric column is matched by the entries' numbers, not their captions: column text 3
        // picks the entry numbered 3. The loop runs to the end, so of several entries with the
        // same number the last stays chosen.
        const int wanted = Vb::RoundToLong(Vb::Val(value));
        for (int i = 0; i < box.count(); ++i)
            if (FormCtrl::ItemData(box, i) == wanted) FormCtrl::SetListIndex(box, i);
    } else if (IsTextListField(item)) {
        EnsureList(item);
        for (int i = 0; i < box.count(); ++i)
            if (box.itemText(i) == value) FormCtrl::SetListIndex(box, i);
    } else {
        FormCtrl::SetText(box, value);
    }
    if (IsItemDataField(item)) return;
    const QString name = item.FieldName.toLower();
    if (name == QStringLiteral("yhtype"))
        IfColumn([&] { item.SetTag(ColumnText(rs, QStringLiteral("YHTypeVal"))); });
    else if (name == QStringLiteral("memgrade"))
        IfColumn([&] { item.SetTag(ColumnText(rs, QStringLiteral("YHAgio"))); });
}

// Gives the text that StoreField writes to the field's own column. Item-data fields are tested
// first and give the number of the chosen entry, or empty text when none is chosen.
QString StoreCombo(ControlItem& item, Recordset& rs) {
    QComboBox& box = *item.cmbBox;
    const QString name = item.FieldName.toLower();
    if (IsItemDataField(item))
        return box.currentIndex() >= 0 ? QString::number(FormCtrl::ItemData(box, box.currentIndex())) : QString();
    if (name == QStringLiteral("yhtype")) {
        IfColumn([&] { WriteColumn(rs, QStringLiteral("YHTypeVal"), Vb::NumberText(Vb::Val(item.Tag().toString()))); });
        return box.currentText();
    }
    // One choice fills two columns: the caption goes back as the field's value, and the entry's
    // number goes to zjtype when an entry is chosen and the recordset has that column.
    if (name == QStringLiteral("zjmethod")) {
        if (box.currentIndex() >= 0)
            IfColumn([&] {
                WriteColumn(rs, QStringLiteral("zjtype"), QString::number(FormCtrl::ItemData(box, box.currentIndex())));
            });
        return box.currentText();
    }
    return item.Text();
}

void LoadImageCombo(ControlItem& item, const Recordset& rs) {
    ImageCombo& tree = *item.cmbTree;
    const QString value = ColumnText(rs, item.FieldName);
    // A numeric column holds a node's key, not its caption, and keys are compared as numbers:
    // column text 12 selects the node whose key reads as 12.
    if (ClassOf(rs, item.FieldName) == NumericClass) {
        const double wanted = Vb::Val(value);
        for (int i = 0; i < tree.Count(); ++i)
            if (Vb::Val(tree.ItemKey(i)) == wanted) tree.SetSelectedIndex(i);
        return;
    }
    // The text is set whether or not a node matches it. The search below needs nodes, so an empty
    // tree is loaded first; LoadFieldTreeOnFocus does that for the department field.
    tree.setEditText(value);
    if (tree.Count() == 0) LoadFieldTreeOnFocus(item);
    for (int i = 0; i < tree.Count(); ++i)
        if (tree.ItemText(i) == value) tree.SetSelectedIndex(i);
}

// Counterpart of LoadImageCombo: a numeric column takes the selected node's key, or empty text
// with no selection, and another column takes the shown text.
QString StoreImageCombo(const ControlItem& item, const Recordset& rs) {
    const ImageCombo& tree = *item.cmbTree;
    if (ClassOf(rs, item.FieldName) != NumericClass) return tree.currentText();
    const int i = tree.SelectedIndex();
    return i >= 0 ? Vb::NumberText(Vb::Val(tree.ItemKey(i))) : QString();
}

void LoadPicture(ControlItem& item, const QString& value) {
    if (!item.picBox || value.isEmpty()) return;
    QPixmap picture;
    // The value is read as a server file when gImgSaveMode is 1 and as a local path otherwise. The
    // shown picture is replaced once the load has succeeded, stretched to the box without keeping
    // its proportions.
    bool loaded = false;
    if (gImgSaveMode == 1)
        picture = mdlSystem::LoadPictureFromPath(mdlString::UrlEncodeUtf8(mdlDoc::BuildServerFileUrl(value)), loaded);
    else if (QFileInfo(value).isFile()) loaded = picture.load(value);
    if (loaded) item.picBox->setPixmap(picture.scaled(item.picBox->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void LoadGrid(ControlItem& item, const QString& value) {
    if (!item.Grid) return;
    mdlGridEx::SetGridDefaults(*item.Grid);
    mdlGridEx::InitGrid(item.Grid, kGridFieldType, true, 0);
    mdlGridEx::LoadGridFromJson(*item.Grid, value);
    mdlGridEx::AddOperMoveCol(*item.Grid);
}

// ColumnText gives True or False for a Boolean column and a number for a numeric one, and both end
// here: -1 and 1 check the box, 0 and empty text clear it. Text such as yes throws, so SerialAdoRs
// reports the field.
bool CheckedFrom(const QString& value) {
    if (value.isEmpty()) return false;
    if (value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = value.trimmed().toDouble(&ok);
    if (!ok) throw BadValue("类型不匹配");
    return n != 0;
}

// A missing column loads as the empty text, except into the drop-downs and
// pictures, which keep their state.
void LoadField(ControlItems& items, ControlItem& item, const Recordset& rs, QString& value) {
    const QString& name = item.FieldName;
    const bool keepsState = item.ControlType == CtrlKind::ComboBox || item.ControlType == CtrlKind::ImageCombo ||
                            item.ControlType == CtrlKind::PictureBox;
    if (!rs.HasField(name) && keepsState) return;
    value = rs.HasField(name) ? ColumnText(rs, name) : QString();
    switch (item.ControlType) {
    case CtrlKind::TextBox: item.SetText(value); break;
    case CtrlKind::ComboBox: LoadCombo(item, rs); break;
    case CtrlKind::DTPicker: item.SetText(FormCtrl::ParseDate(value) ? value : kEmptyDate); break;
    case CtrlKind::CheckBox: item.chkBox->setCheckState(CheckedFrom(value) ? Qt::Checked : Qt::Unchecked); break;
    case CtrlKind::PictureBox: LoadPicture(item, value); break;
    case CtrlKind::Grid: LoadGrid(item, value); break;
    case CtrlKind::ImageCombo: LoadImageCombo(item, rs); break;
    default: break;
    }
    // LZDate is enabled while zzstate loads as 离职 and disabled for another value.
    if (name.toLower() == QStringLiteral("zzstate"))
        if (ControlItem* leave = items.GetItem(QStringLiteral("LZDate"))) leave->SetEnabled(value == QStringLiteral("离职"));
}

void StoreField(ControlItem& item, Recordset& rs, QString& value) {
    if (!rs.HasField(item.FieldName)) return;
    // The record's key is the system's: a form showing it never re-keys the record.
    if (item.FieldName.trimmed().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) return;
    switch (item.ControlType) {
    case CtrlKind::TextBox: value = item.Text().trimmed(); break;
    case CtrlKind::ComboBox: value = StoreCombo(item, rs); break;
    case CtrlKind::DTPicker: {
        // In a date column, a picker with no text stores today's date, while one showing
        // 1901-01-01 stores Null because WriteColumn clears that text.
        value = item.Text();
        if (value.isEmpty()) value = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    }
    case CtrlKind::CheckBox: value = item.Text(); break;
    case CtrlKind::Grid: value = item.Grid ? mdlGridEx::GridToJson(*item.Grid) : QString(); break;
    case CtrlKind::ImageCombo: value = StoreImageCombo(item, rs); break;
    default: return;
    }
    WriteColumn(rs, item.FieldName, value);
}

}  // namespace

bool IsSerialSkipField(const QString& fieldName, const Recordset* rs) {
    const QString name = fieldName.toLower();
    static const QSet<QString> never{"pwdex", "oldpwd", "groupname", "objname"};
    if (never.contains(name)) return true;
    return name == QStringLiteral("objcode") && !(rs && rs->HasField(fieldName));
}

bool IsTextListField(ControlItem& item) {
    const QString name = item.FieldName.toLower();
    if (name == QStringLiteral("zjmethod")) return true;
    if (name == QStringLiteral("inck") || name == QStringLiteral("outck") || name == QStringLiteral("ckset"))
        item.SetText(gDftCK);
    // False sends LoadCombo to its plain branch, where the record's value replaces the default
    // warehouse just set.
    return false;
}

QString FieldState(const ControlItem& item) {
    // The separator keeps the parts apart: without it, text A1 with number 2 and text A with
    // number 12 would both read A12, and a change from one to the other would go unseen.
    const QChar sep(0x1f);
    switch (item.ControlType) {
    case CtrlKind::ComboBox: {
        const int i = item.cmbBox ? item.cmbBox->currentIndex() : -1;
        return item.Text() + sep + (i >= 0 ? QString::number(FormCtrl::ItemData(*item.cmbBox, i)) : QString()) + sep +
               item.Tag().toString();
    }
    case CtrlKind::ImageCombo: {
        const int i = item.cmbTree ? item.cmbTree->SelectedIndex() : -1;
        return item.Text() + sep + (i >= 0 ? item.cmbTree->ItemKey(i) : QString());
    }
    case CtrlKind::Grid: return item.Grid ? mdlGridEx::GridToJson(*item.Grid) : QString();
    default: return item.Text();
    }
}

// Stops at the first field that fails. On a load, the fields before it keep their new values.
bool SerialAdoRs(ControlItems* items, Recordset* rs, bool load) {
    if (!items || !rs || rs->IsEOF() || rs->IsBOF()) return false;
    for (ControlItem* item : items->Fields()) {
        if (IsSerialSkipField(item->FieldName, rs)) continue;
        if (load && (item->ControlType == CtrlKind::Label || item->ControlType == CtrlKind::CommandButton ||
                     item->ControlType == CtrlKind::UpDown))
            continue;
        // Declared outside the try so that both handlers can show or log the value that failed.
        QString value;
        try {
            if (load) LoadField(*items, *item, *rs, value);
            else StoreField(*item, *rs, value);
        } catch (const NotADate&) {
            // NotADate is thrown while storing, so the edits are cancelled without testing load.
            // This handler must come before the one for std::exception, which would catch it too
            // and show the general message about the field's style.
            rs->CancelUpdate();
            Ui::MsgBox(FieldTitle(item->Caption) + QStringLiteral("不是日期：") + value, Ui::Buttons::Ok, Ui::Icon::Warning);
            item->SetFocus();
            return false;
        } catch (const std::exception& e) {
            // The row must not be written with only some of the fields.
            if (!load) rs->CancelUpdate();
            Ui::MsgBox(QStringLiteral("字段【") + item->FieldName +
                           QStringLiteral("】设计数据类型设置可能有问题，请检查一下设计样式里面该字段对应的Style！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            mdlFile::WriteErrLog("mdlControl", QStringLiteral("SerialAdoRs"),
                                 QStringLiteral("sField=") + item->FieldName + QStringLiteral(" sValue=") + value, e);
            return false;
        }
    }
    return true;
}

}  // namespace mdlControl
