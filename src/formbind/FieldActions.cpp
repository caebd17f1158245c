/*
 * Reacts to a click on an input field by matching its name and then filling, enabling or refilling
 * other fields of the same form. CtrlItems_Click picks a handler by control kind, and what query
 * and refill throw during a click ends in its catch as a log line. Handlers find the row behind a
 * drop-down's entry through selectedId and mostly write through put and enable, which skip fields
 * the form lacks. Button actions come from a shared registry that InstallButtonAction must have
 * filled beforehand. The other public functions can also be called without a click, and that catch
 * does not cover them then.
 */
#include "formbind/FieldActions.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldChecks.h"
#include "forms/FieldNames.h"
#include "formbind/FieldFocus.h"
#include "lookups/RecordLookups.h"
#include "lookups/SysParms.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace mdlControl {

namespace {

// The table is built on first use, so an action installed during another source file's static
// initialisation still finds it ready.
QHash<QString, ButtonAction>& buttonActions() {
    static QHash<QString, ButtonAction> actions;
    return actions;
}

// A statement that fails ends the click with its log line.
class QueryFailed : public std::runtime_error {
public:
    // The database's last error is read while the exception is built, so it has to be thrown
    // before another statement runs on the same link.
    QueryFailed(const QString& sql, DbLink& db)
        : std::runtime_error((sql + QStringLiteral("：") + db.LastErrorText()).toStdString()) {}
};

// Never returns null: a missing link or a failed statement throws, and click handlers leave that
// to CtrlItems_Click. An empty result is no failure, so callers still have to test IsEOF.
RecordsetPtr query(DbLink* db, const QString& sql) {
    if (!db) throw std::runtime_error("no database open");
    RecordsetPtr rs = db->OpenRecordset(sql);
    if (!rs) throw QueryFailed(sql, *db);
    return rs;
}

// A column read as text: a date in the system's form, empty for Null;
// nothing when the row lacks the column, which leaves its field as it was.
std::optional<QString> columnText(const Recordset& rs, const QString& column) {
    if (!rs.HasField(column)) return std::nullopt;
    const QVariant v = rs.Value(column);
    if (v.isNull()) return QString();
    // Dates are formatted by FormCtrl::DateText, because a plain toString would give Qt's own date
    // form instead of the one the fields use.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return FormCtrl::DateText(v.toDateTime());
    return v.toString();
}

// A Null column arrives as empty text and is still converted to a number; nullopt comes back just
// for a column the row lacks.
std::optional<QString> columnNumberText(const Recordset& rs, const QString& column) {
    const std::optional<QString> text = columnText(rs, column);
    if (!text) return std::nullopt;
    return Vb::NumberText(Vb::Val(*text));
}

// The ID that the drop-down's chosen entry was read from; 0 with none chosen.
int selectedId(const ControlItem& item) {
    // A control without a drop-down also gives 0, so callers cannot tell it from an unchosen
    // entry; most of them simply look up ID 0 and act on the result.
    if (!item.cmbBox) return 0;
    const int at = item.cmbBox->currentIndex();
    return at >= 0 ? FormCtrl::ItemData(*item.cmbBox, at) : 0;
}

ControlItem* field(const ControlItems& items, const char* name) { return items.GetItem(QString::fromLatin1(name)); }

// Two things can be absent without error: the text, when the row had no such column, and the
// field, when this form does not have it. An empty text is neither and does clear the field.
void put(const ControlItems& items, const char* name, const std::optional<QString>& text) {
    if (!text) return;
    if (ControlItem* f = field(items, name)) f->SetText(*text);
}

void enable(const ControlItems& items, std::initializer_list<const char*> names, bool on) {
    for (const char* name : names)
        if (ControlItem* f = field(items, name)) f->SetEnabled(on);
}

// The list emptied and filled from the statement; with the remembered entry
// chosen, the choice is a click of that field, which its window hands on.
void refill(QComboBox& box, DbLink* db, const QString& sql, const char* shown, bool remembered) {
    // The check comes before the clear, so with no database open the old entries stay. A statement
    // that fails later finds the list already emptied.
    if (!db) throw std::runtime_error("no database open");
    box.clear();
    QString regName;
    LoadComboListBySql(&box, *db, sql, QString::fromLatin1(shown), regName, remembered);
}

// Always shows the Name column and restores the remembered entry; lists that need another column
// or no remembered choice call refill directly.
bool refillField(const ControlItems& items, const char* name, DbLink* db, const QString& sql) {
    ControlItem* target = field(items, name);
    if (!target || !target->cmbBox) return false;
    refill(*target->cmbBox, db, sql, "Name", true);
    return true;
}

// The comparison is case-sensitive and key is already in lower case, so the names must be written
// in lower case too.
bool isOneOf(const QString& key, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (key == QLatin1String(n)) return true;
    return false;
}


// Works on the widgets themselves and needs all three, with both a province and a city showing;
// otherwise the post code stays as it is.
void cityChosen(const ControlItems& items) {
    auto* cities = qobject_cast<QComboBox*>(items.GetItemCtrl(QStringLiteral("CorpCity")));
    auto* provinces = qobject_cast<QComboBox*>(items.GetItemCtrl(QStringLiteral("CorpProvince")));
    auto* post = qobject_cast<QLineEdit*>(items.GetItemCtrl(QStringLiteral("CorpPost")));
    if (!cities || !provinces || !post || provinces->currentText().isEmpty() || cities->currentText().isEmpty()) return;
    const int at = cities->currentIndex();
    const int id = at >= 0 ? FormCtrl::ItemData(*cities, at) : 0;
    const RecordsetPtr rs = query(gDbSys.get(), QStringLiteral("Select * From AreaCity Where ID=") + Sql::Num(id));
    if (!rs->IsEOF() && rs->FieldCount() > 0) {
        // The value is taken by position, not by name, so the order of AreaCity's columns decides
        // what lands in CorpPost. A Null clears the box.
        const QVariant code = rs->Value(0);
        post->setText(code.isNull() ? QString() : code.toString());
    }
}

// Keeps the discount of the chosen kind in the field's Tag. The dictionary is loaded when it is
// found empty, and its keys are the ID followed by K, so ID 7 is looked up as "7K". An unknown key
// leaves the earlier Tag in place.
void cardKindDiscount(ControlItem& item) {
    if (gYHTypeDict.Count() == 0) mdlSystem::InitYHType();
    const QString key = QString::number(selectedId(item)) + u'K';
    if (gYHTypeDict.Exists(key)) item.SetTag(Vb::NumberText(gYHTypeDict.Item(key).Value));
}

void gradeDiscount(const ControlItems& items, ControlItem& item) {
    const RecordsetPtr rs = mdlJxc::OpenRsByID(selectedId(item), QStringLiteral("Mem_Grade"));
    // A grade without a row gets the factor 1. A row without an Agio column changes nothing, and
    // the line below then shows the Tag that was there before.
    if (!rs || rs->IsEOF()) item.SetTag(QStringLiteral("1"));
    else if (const std::optional<QString> agio = columnNumberText(*rs, QStringLiteral("Agio"))) item.SetTag(*agio);
    put(items, "yhagio", item.Tag().toString());
}

// Adjusts the yhtype list and the password fields to the card type. 折扣卡 empties and disables the
// list and disables the passwords; 储值卡 lists the rows whose YHType is not 3, and 计次卡 those where
// it is 3, both with the passwords enabled.
void cardKind(const ControlItems& items, const ControlItem& item) {
    ControlItem* kinds = field(items, "yhtype");
    if (!kinds || !kinds->cmbBox) return;
    const QString text = item.Text();
    const bool discount = text == QStringLiteral("折扣卡"), stored = text == QStringLiteral("储值卡"),
               counted = text == QStringLiteral("计次卡");
    // Leaving before the clear keeps the present list for a text that is none of the three.
    if (!discount && !stored && !counted) return;
    // A discount card gets no refill, so this clear is what empties its list.
    kinds->cmbBox->clear();
    kinds->cmbBox->setEnabled(!discount);
    if (!discount)
        refill(*kinds->cmbBox, gDbAdo.get(),
               QStringLiteral("Select * From Mem_YHType Where YHType") + (stored ? QStringLiteral("<>3") : QStringLiteral("=3")) +
                   QStringLiteral(" Order By OrderNo"),
               "Name", true);
    enable(items, {"pwd", "pwdex"}, !discount);
}

// Copies the amounts and the date of the chosen plan into the form and keeps its HTSFType in the
// clicked field's Tag. Columns the row lacks leave their targets alone, and an ID without a row
// changes nothing.
void receiptPlanChosen(const ControlItems& items, ControlItem& item) {
    const RecordsetPtr rs =
        query(gDbAdo.get(), QStringLiteral("Select * From HT_SFJH Where ID=") + Sql::Num(selectedId(item)));
    if (rs->IsEOF()) return;
    const std::optional<QString> kind = columnNumberText(*rs, QStringLiteral("HTSFType")),
                                 due = columnNumberText(*rs, QStringLiteral("YSMoney")),
                                 open = columnNumberText(*rs, QStringLiteral("WSFMoney")),
                                 date = columnText(*rs, QStringLiteral("YSDate")),
                                 received = columnText(*rs, QStringLiteral("YiShouMoney"));
    if (kind) item.SetTag(*kind);
    put(items, "YSMoney", due);
    put(items, "WSFMoney", open);
    if (date)
        if (ControlItem* f = field(items, "YSDate")) f->SetValue(*date);
    put(items, "YiShouMoney", received);
}

// One row of a table by a column's value; the row's column into the field.
void fillFromRow(const ControlItems& items, const QString& table, const char* byColumn, const QString& value,
                 const char* column, const char* target) {
    // Only the value is quoted. The table and column names are joined in as they stand, so they
    // must be literals from this code and never text from a form. If several rows match, the first
    // one returned is used.
    const RecordsetPtr rs = query(gDbAdo.get(), QStringLiteral("Select * From ") + table + QStringLiteral(" Where ") +
                                                    QLatin1String(byColumn) + u'=' + Sql::Text(value));
    if (!rs->IsEOF()) put(items, target, columnText(*rs, QString::fromLatin1(column)));
}

// Both the name and the ID must match, so text that differs from the chosen entry finds no row and
// leaves GCLBCode as it was.
void categoryCode(const ControlItems& items, const ControlItem& item) {
    const RecordsetPtr rs = query(gDbAdo.get(), QStringLiteral("Select * From Pub_TypeDetail Where Name=") +
                                                    Sql::Text(item.Text()) + QStringLiteral(" And ID=") +
                                                    Sql::Num(selectedId(item)));
    if (!rs->IsEOF()) put(items, "GCLBCode", columnText(*rs, QStringLiteral("Code")));
}

void departmentChosen(ControlItems& items, const ControlItem& item) {
    fillFromRow(items, QStringLiteral("Pub_TypeDetail"), "Name", item.Text(), "Code", "deptcode");
    // The approver list follows the department just when gUseGroup is 1, and it is read from the
    // employees view instead of the default users view.
    if (gUseGroup == 1) LoadGroupUsers(items, selectedId(item), QStringLiteral("v_RS_Employee"));
}

void equipmentTypeChosen(const ControlItems& items, const ControlItem& item) {
    ControlItem* subTypes = field(items, "equiptypex");
    if (!subTypes || !subTypes->cmbBox) return;
    // The flag is down while the list is rebuilt and is raised again after refill succeeds. If
    // refill throws, it stays down and the list still counts as not loaded.
    subTypes->IsLoadList = false;
    // No type chosen: every sub-type, rather than a statement that cannot run.
    const QString text = item.Text();
    const QString where = text.isEmpty() ? QString() : QStringLiteral(" Where EquipType=") + Sql::Text(text);
    refill(*subTypes->cmbBox, gDbAdo.get(), QStringLiteral("Select * From Equip_TypeX") + where + QStringLiteral(" Order By ID"),
           "Name", true);
    subTypes->IsLoadList = true;
}

// The employee is found by name alone, so among people of the same name the first row returned
// fills the fields. An unknown name leaves them unchanged.
void employeeChosen(const ControlItems& items, const ControlItem& item) {
    const RecordsetPtr rs = query(gDbAdo.get(), QStringLiteral("Select NewDepartMent, Tel,MobileTel From RS_Employee Where Name=") +
                                                    Sql::Text(item.Text()));
    if (rs->IsEOF()) return;
    const std::optional<QString> tel = columnText(*rs, QStringLiteral("Tel")),
                                 dept = columnText(*rs, QStringLiteral("NewDepartMent"));
    put(items, "custom3", tel);
    put(items, "NewDepartMent", dept);
}

// Rows 1 to 22: drop-downs.
void listClicked(ControlItems& items, ControlItem& item, const QString& key) {
    // The keys compared below are in lower case because CtrlItems_Click lowers them; a new branch
    // written with capitals would never match.
    const QString text = item.Text();
    if (key == QLatin1String("deptfirst")) {
        refillField(items, "DeptSecond", gDbAdo.get(),
                    QStringLiteral("Select * From Sys_UGroup Where ParentID=") + Sql::Num(selectedId(item)) +
                        QStringLiteral(" Order By ParentID,ID"));
    } else if (key == QLatin1String("deptsecond")) {
    } else if (key == QLatin1String("wxstate")) {
        // The end date opens for a finished repair and closes again for any other state, since
        // enable sets both directions.
        enable(items, {"wxenddate"}, text == QStringLiteral("已结束"));
    } else if (key == QLatin1String("zzstate")) {
        // This rule tests the entry's ID, not its text, so renaming the entry does not affect it,
        // whereas an entry with another ID would.
        enable(items, {"LZDate"}, selectedId(item) == 1);
    } else if (key == QLatin1String("flowid")) {
        put(items, "flowname", text);
    } else if (key == QLatin1String("corpprovince")) {
        // Passing false lets the signals of the city list through, because this province was
        // picked by a click and not restored from a record.
        FillCities(items, item, false);
    } else if (key == QLatin1String("corpcity")) {
        cityChosen(items);
    } else if (key == QLatin1String("yhtype")) {
        cardKindDiscount(item);
    } else if (key == QLatin1String("memgrade")) {
        gradeDiscount(items, item);
    } else if (key == QLatin1String("memcardtype")) {
        cardKind(items, item);
    } else if (key == QLatin1String("sfkname")) {
        receiptPlanChosen(items, item);
    } else if (key == QLatin1String("accountcode")) {
        fillFromRow(items, QStringLiteral("Pub_Bank"), "Code", text, "Name", "AccountName");
    } else if (key == QLatin1String("accountname")) {
        // The account's number, which the bank's own code is not.
        fillFromRow(items, QStringLiteral("Pub_Bank"), "Name", text, "BANKAccount", "AccountCode");
    } else if (key == QLatin1String("projname")) {
        // Starting from 0 makes the lookup go by name. The ID found is not needed here afterwards,
        // as SetCtrlTextById hands it to the owning window itself.
        int id = 0;
        SetCtrlTextById(QStringLiteral("HTB"), items, text, id);
    } else if (key == QLatin1String("gclb")) {
        categoryCode(items, item);
    } else if (key == QLatin1String("department")) {
        departmentChosen(items, item);
    } else if (key == QLatin1String("equiptype")) {
        equipmentTypeChosen(items, item);
    } else if (key == QLatin1String("empman")) {
        employeeChosen(items, item);
    } else if (key == QLatin1String("jhtype")) {
        // With nothing chosen the ID is 0, so the three fields are enabled then as well.
        enable(items, {"DateL", "PeriodUnit", "Period"}, selectedId(item) != 2);
    } else if (key == QLatin1String("wxtype")) {
        enable(items, {"BYType", "WXEndDate"}, text == QStringLiteral("保养"));
    } else if (isOneOf(key, {"period", "periodunit"})) {
        CalcNextDate(items);
    } else if (key == QLatin1String("dbid")) {
        put(items, "DBName", text);
    }
}

// Rows 23 to 25: check boxes, by their own names.
void checkClicked(const ControlItems& items, const ControlItem& item, const QString& key) {
    // The field's text is read as a number and rounded, so the rules below compare whole values.
    const int value = Vb::RoundToLong(Vb::Val(item.Text()));
    if (key == QLatin1String("zzstate")) {
        // A check box's value is never the word: the drop-down of the same
        // name is the one that enables the date.
        enable(items, {"LZDate"}, item.Text() == QStringLiteral("离职"));
    } else if (key == QLatin1String("usedaysflag")) {
        enable(items, {"EndDate"}, value != 0);
    } else if (key == QLatin1String("wxcorptype")) {
        // The two calls are opposites: value 1 disables these seven fields and enables JHEndDate,
        // while 0 does the reverse. A field added to one side needs its counterpart considered on
        // the other.
        enable(items, {"PZMan", "SendDate", "WXCust1", "WXDate", "WXCust3", "ReqMan", "WXEndDate"}, value != 1);
        enable(items, {"JHEndDate"}, value == 1);
    }
}

void buttonClicked(ControlItems& items, ControlItem& item, const QString& key) {
    const auto& actions = buttonActions();
    auto it = actions.constFind(key);
    // Without an action of its own, a button falls back to the one stored under the empty key.
    if (it == actions.cend()) it = actions.constFind(QString());
    // An empty function installed for a key runs nothing, and because the key was found it also
    // keeps the fallback from running.
    if (it != actions.cend() && *it) (*it)(items, item);
}

}  // namespace

// Lowering the key matches the lower-case key that CtrlItems_Click looks up. Installing a second
// action for the same key replaces the first.
void InstallButtonAction(const QString& key, ButtonAction action) { buttonActions().insert(key.toLower(), std::move(action)); }

void FillCities(const ControlItems& items, const ControlItem& province, bool keepCity) {
    auto* cities = qobject_cast<QComboBox*>(items.GetItemCtrl(QStringLiteral("CorpCity")));
    if (!cities) return;
    // Read before refill, which clears the box and would lose the city.
    const QString shown = cities->currentText();
    // Filling the list and putting the stored city back is no choice of the user's.
    std::optional<QSignalBlocker> quiet;
    // The blocker lives until the function returns, so it covers both the refill and the restored
    // text below.
    if (keepCity) quiet.emplace(cities);
    // The statement runs on gDbSys, and refill throws when that is not open, so a caller outside a
    // click has to check it first, as FillDependentLists does.
    refill(*cities, gDbSys.get(),
           QStringLiteral("Select * From AreaCity Where ObjID=") + Sql::Num(selectedId(province)) +
               QStringLiteral(" Order By OrderNo"),
           "City", false);
    if (keepCity) FormCtrl::SetText(*cities, shown);
}

void FillDependentLists(ControlItems& items) {
    ControlItem* province = items.GetItem(QStringLiteral("CorpProvince"));
    // An empty province means there is nothing to restore, so the city list is left as it is.
    if (!province || !province->cmbBox || province->Text().isEmpty() || !gDbSys) return;
    // A province list that is not loaded yet goes to the loader used on focus. A loaded one fills
    // the cities directly, provided an entry is selected, because the cities are found by that
    // entry's ID.
    if (!province->IsLoadList) LoadFieldListOnFocus(items, *province, 0);
    else if (province->cmbBox->currentIndex() >= 0) FillCities(items, *province, true);
}

void CtrlItems_Click(ControlItems& items, ControlItem& item) {
    // Declared outside the try so that the catch can log it.
    QString key;
    try {
        switch (item.ControlType) {
        case CtrlKind::ComboBox:
            // Drop-downs and buttons are matched by their base name, check boxes below by their
            // full field name. Lowering the result again keeps the key in lower case whatever
            // GetBaseFieldName returns.
            key = GetBaseFieldName(item.FieldName.toLower()).toLower();
            listClicked(items, item, key);
            break;
        case CtrlKind::CheckBox: checkClicked(items, item, item.FieldName.toLower()); break;
        case CtrlKind::CommandButton:
            key = GetBaseFieldName(item.FieldName.toLower()).toLower();
            buttonClicked(items, item, key);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        // The exception stops here, so a failed lookup cannot escape into the caller of the click.
        // Fields already written before the failure keep their new values.
        mdlFile::WriteErrLog(QStringLiteral("mdlControl"), QStringLiteral("CtrlItems_Click"), key, e);
    }
}

// The id is both input and output: called with 0 and a name whose row has ID 12, it looks up by
// name and leaves id at 12. With id 12 on entry the name is ignored.
void SetCtrlTextById(const QString& table, ControlItems& items, const QString& name, int& id) {
    if (!gDbAdo) return;
    const QString where = id < 1 ? QStringLiteral("Name=") + Sql::Text(name) : QStringLiteral("ID=") + Sql::Num(id);
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ") + where);
    // A failed statement and a missing row end the same way, without an exception or a log entry
    // here, and id and the fields keep their values.
    if (!rs || rs->IsEOF()) return;
    id = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
    // The cast gives null for a window that does not implement RecordOwnerWindow, and the fields
    // are still filled. An owning window learns the new ID before any field changes.
    if (auto* owner = dynamic_cast<RecordOwnerWindow*>(items.mForm)) owner->SetObjID(id);
    put(items, "htcode", columnText(*rs, QStringLiteral("Code")));
    put(items, "projname", columnText(*rs, QStringLiteral("Name")));
    for (const char* column : {"Custom1", "Custom2", "Custom3"}) put(items, column, columnText(*rs, QString::fromLatin1(column)));
    // The three price columns are copied for this table alone, and the case of the table's name
    // does not matter.
    if (table.compare(QLatin1String("HT_SB"), Qt::CaseInsensitive) == 0)
        for (const char* column : {"BQPrice", "CQPrice1", "CQPrice2"})
            put(items, column, columnText(*rs, QString::fromLatin1(column)));
}

// Returns whether the pick may stand and fills the code field when it does. A refusal leaves the
// code field as it was, so the caller has to undo the pick itself.
bool UpdateCtrlCodeByName(ControlItems& items, const QString& fieldName, int id) {
    const QString name = fieldName.toLower();
    try {
        if (name == QLatin1String("yzname")) {
            const RecordsetPtr seal = mdlJxc::OpenRsByID(id, QStringLiteral("HT_YZB"));
            if (!seal || seal->IsEOF()) return false;
            const QString code = columnText(*seal, QStringLiteral("Code")).value_or(QString());
            // A missing column or a Null becomes empty text, which is not 正常, so a seal of unknown
            // state is refused.
            if (columnText(*seal, QStringLiteral("YZState")).value_or(QString()) != QStringLiteral("正常")) {
                Ui::MsgBox(QStringLiteral("印章【") + code + QStringLiteral("】不是正常状态,请选择正常状态印章！"), Ui::Buttons::Ok,
                           Ui::Icon::Warning);
                return false;
            }
            const QString project = columnText(*seal, QStringLiteral("ProjName")).value_or(QString());
            // Reached by seals in normal state; any project name in the row means the seal is lent
            // out.
            if (!project.isEmpty()) {
                Ui::MsgBox(QStringLiteral("印章【") + code + QStringLiteral("】已经借出工程【") + project +
                               QStringLiteral("】了,请选择还未使用的工程！"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                return false;
            }
            put(items, "yzcode", code);
            return true;
        }
        if (name == QLatin1String("department")) {
            const RecordsetPtr dept = mdlJxc::OpenRsByID(id, QStringLiteral("Pub_TypeDetail"));
            if (!dept || dept->IsEOF()) return false;
            put(items, "deptcode", columnText(*dept, QStringLiteral("Code")));
            return true;
        }
    } catch (const std::exception& e) {
        // A lookup that throws counts as a refusal, so an unchecked row is never accepted.
        mdlFile::WriteErrLog(QStringLiteral("mdlControl"), QStringLiteral("UpdateCtrlCodeByName"), fieldName, e);
        return false;
    }
    // Names without a rule come here without any database access.
    return true;
}

// Text boxes and drop-downs are handled, and other kinds of control stay unchanged.
void TakeGroupChoice(ControlItem& field, const QString& text, int id) {
    if (field.ControlType == CtrlKind::TextBox) {
        field.SetText(text);
        field.SetTag(id);
    } else if (field.ControlType == CtrlKind::ComboBox && field.cmbBox) {
        // The text is set first and the index afterwards, so if no entry carries the id, the text
        // set here is what remains.
        field.SetText(text);
        for (int i = 0; i < field.cmbBox->count(); ++i)
            if (FormCtrl::ItemData(*field.cmbBox, i) == id) {
                FormCtrl::SetListIndex(*field.cmbBox, i);
                // The first entry with the id wins, should the list hold it twice.
                break;
            }
    }
}

// An unopened account set also gives false, and the old entries stay, because the check comes
// before the clear. True means the list was requested, not that it holds anyone.
bool LoadGroupUsers(ControlItems& items, int groupId, const QString& view) {
    ControlItem* users = items.GetItem(QStringLiteral("BGMan"));
    if (!users || !users->cmbBox || !gDbAdo) return false;
    users->cmbBox->clear();
    QString regName;
    LoadComboListBySql(users->cmbBox, *gDbAdo,
                       QStringLiteral("Select * From ") + Sql::Name(view) + QStringLiteral(" where GroupID=") +
                           Sql::Num(groupId) + QStringLiteral(" And AuthGrade>0"),
                       QStringLiteral("Name"), regName, true);
    // Marks the list as loaded, the same flag that equipmentTypeChosen raises after its refill.
    users->IsLoadList = true;
    return true;
}

}  // namespace mdlControl
