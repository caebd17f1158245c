// The entry dialog's fields at work: the picks handed back by the list and
// tree pickers, the caller's grid row after a save, and the rules that run
// on the field events (values computed from other fields, checks when a
// field is left, choices, Enter and the date picker).
#include "records/dlgInputEx.h"

#include "attach/mdlDraw.h"
#include "billstore/RecordText.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "equipment/EquipMonthStats.h"
#include "formbind/FieldActions.h"
#include "formbind/FieldFocus.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldChecks.h"
#include "grid/GridLoad.h"
#include "grid/GridRowTools.h"
#include "lookups/RecordLookups.h"
#include "pickers/dlgTree.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/DatePopup.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusNote.h"
#include "records/EditionActions.h"
#include "records/FieldRules.h"
#include "records/FileField.h"
#include "records/Pickers.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "users/DataScope.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr const char* kDialogName = "dlgInputEx";
// Operation numbers that go to mdlSystem::IsOperDenied together with the layout's MsgID. kExecute
// decides in clickCheck whether an execution box may be changed, kStrictFields decides in
// strictFieldsKept whether strict fields are compared at all.
constexpr int kExecute = 6, kStrictFields = 10;
constexpr int kEquipmentLineKind = 6;  // the child lines of equipment layouts

// A rule that cannot go on: a required field the layout lacks, a text that
// is not the number or date the rule needs, a row that cannot be read.
struct RuleFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Field names are compared in lower case throughout the rules, because layouts spell the same
// field differently. A handler lowers the name once and passes it on.
QString lowered(const QString& s) { return s.toLower(); }

// The comparison is exact, and the callers here pass a name already lowered. The listed names must
// therefore be written in lower case: an entry such as "ObjID" would never match.
bool oneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// An event of a control handed to the dialog first; true takes it.
class EventHook : public QObject {
public:
    // The hook is a child of the control it watches, so Qt deletes it together with that control
    // and nobody has to keep the pointer. What the function captures must stay valid for as long
    // as the control can receive events.
    EventHook(QObject* control, std::function<bool(QEvent*)> hook) : QObject(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }

protected:
    // The hook's answer is Qt's filter result: true ends the event here and the control never sees
    // it, false lets it go on as usual.
    bool eventFilter(QObject*, QEvent* event) override { return hook_(event); }

private:
    std::function<bool(QEvent*)> hook_;
};

// Accepts both the main Enter key and the one on the number pad. Only the press counts, so the
// release of the same key does not trigger a second move. The type is tested first because the
// cast holds for key events only.
bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// ---------------------------------------------------------------- wiring

void dlgInputEx::connectFieldEvents() {
    ControlItems* items = mCtrlItems.get();
    connect(items, &ControlItems::Change, this, &dlgInputEx::mCtrlItems_Change);
    connect(items, &ControlItems::Validate, this, &dlgInputEx::mCtrlItems_Validate);
    connect(items, &ControlItems::Click, this, &dlgInputEx::mCtrlItems_Click);
    connect(items, &ControlItems::KeyPress, this, &dlgInputEx::mCtrlItems_KeyPress);
    connect(items, &ControlItems::GotFocus, this, &dlgInputEx::mCtrlItems_GotFocus);
    connect(cmdSelObj, &QPushButton::clicked, this, [this] { cmdSelObj_Click(); });
}

// Opens the dialog's rules. Until mbFormReady is set, the Change, Validate and Click handlers
// return at once, so filling the fields neither runs a rule nor marks the record as changed. It
// must run after the fields hold their starting values, since the strict texts noted here are what
// strictFieldsKept later compares with.
void dlgInputEx::fieldsReady() {
    mbFormReady = true;
    mStrictTexts.clear();
    for (const QString& name : InputLayout::FieldListNames(mstrFieldStrict))
        if (ControlItem* f = Field(name)) mStrictTexts.insert(lowered(name), f->Text());
    // A list to choose from only hands no key to the rules, Enter included:
    // Enter still moves on to the next field from it.
    for (ControlItem* f : mCtrlItems->Fields())
        if (f->cmbBox && f->CmbStyle == 1 && !f->cmbBox->property("enterMovesOn").toBool()) {
            // The mark on the box keeps a further run of fieldsReady from adding a second hook to
            // the same list.
            f->cmbBox->setProperty("enterMovesOn", true);
            new EventHook(f->cmbBox, [this, f](QEvent* event) {
                if (!isEnter(event)) return false;
                moveToNextField(*f);
                return true;
            });
        }
}

// Answers false when a strict field differs from the text noted in fieldsReady and the user lacks
// the right to change it. Operation types 2 and 8, the ones that add a row in UpdateCallerGridRow,
// are exempt. Texts are compared, not edits: a value changed and then restored passes.
bool dlgInputEx::strictFieldsKept() {
    if (mlngOperType == 2 || mlngOperType == 8 || mStrictTexts.isEmpty()) return true;
    if (!mdlSystem::IsOperDenied(mLayout.MsgID, kStrictFields)) return true;
    for (auto it = mStrictTexts.cbegin(); it != mStrictTexts.cend(); ++it) {
        ControlItem* f = Field(it.key());
        // A name that finds no field is skipped, and the first difference found ends the check, so
        // the user gets one message at a time.
        if (!f || f->Text() == it.value()) continue;
        Ui::MsgBox(QStringLiteral("【") + mdlControl::FieldTitle(f->Caption) + QStringLiteral("】是严管字段，只能在新增时录入，不能修改！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return false;
    }
    return true;
}

// Looks the grid up by its object name among the dialog's children and gives null when there is
// none; callers have to allow for that, as clickCheck and GridCalcField do.
Flex::FlexGrid* dlgInputEx::childGrid() const { return findChild<Flex::FlexGrid*>(QStringLiteral("grdPage")); }

// ---------------------------------------------------------------- picks

void dlgInputEx::SetControlText(const QString& sCode, const QString& sText, int lID) {
    // A pick that cannot be placed is dropped without a word: the picker
    // has closed and the user sees the field unchanged.
    try {
        // The approver and user lists of the approval panel and the child
        // grid take the name besides the field (dlgInputExAuth.cpp).
        if (mlngSelUserMode > 0) AddToAuthManList(mlngSelUserMode, sText);
        // No field named: the pick is an equipment line of the child grid.
        if (mstrCurField.isEmpty()) {
            if (mLayout.PropType == kEquipmentLineKind) InsertSBByID(sCode, sText, lID);
            return;
        }
        // A positive GridTypeG of the layout takes precedence over the dialog's own grid type;
        // pickOwner applies the same order.
        const int pickGridType = mLayout.GridTypeG > 0 ? mLayout.GridTypeG : mlngGridType;
        // With mlngObjID at -3 the pick replaces the dialog's own record set, and only its text is
        // shown in txtDetail. The method ends here, so no field is written and mlngObjID keeps its
        // value.
        if (mlngObjID == -3) {
            mAdoRs = mdlJxc::OpenRsByID(lID, mLayout.TableName);
            if (mAdoRs) txtDetail->setPlainText(mdlJxc::GetTextFromRs(pickGridType, *mAdoRs, 0));
            return;
        }
        const QString field = lowered(mstrCurField);
        // mOwnerRs owns the record and mRsParent is a plain pointer into it. The two must be set
        // together, or mRsParent would point at a record set already released. Later rules test
        // mRsParent for both null and end of data, because a read may leave either.
        const auto readParent = [this, lID](const char* table) {
            mOwnerRs = mdlJxc::OpenRsByID(lID, QString::fromLatin1(table));
            mRsParent = mOwnerRs.get();
            return mOwnerRs && !mOwnerRs->IsEOF();
        };
        if (oneOf(field, {"objid", "objname"})) {
            pickOwner(lID);
        } else if (oneOf(field, {"htcode", "projname"})) {
            if (!readParent("HTB")) return;
            // The call gets a copy of the id. mlngObjID is then set from lID itself, so it holds
            // the picked id whatever the call does with its argument.
            int id = lID;
            mdlControl::SetCtrlTextById(QStringLiteral("HTB"), *mCtrlItems, {}, id);
            mlngObjID = lID;
        } else if (field == QLatin1String("xmname")) {
            if (readParent("HT_XMB")) mdlControl::LoadXmbFields(*mCtrlItems, {}, lID);
        } else if (oneOf(field, {"zlcode", "zlname"})) {
            // The result of the read is not tested here: code and name come from the picker's own
            // arguments, so both fields are filled even if the contract cannot be read.
            readParent("HTB");
            setFieldText(QStringLiteral("zlcode"), sCode);
            setFieldText(QStringLiteral("zlname"), sText);
        } else if (oneOf(field, {"yzname", "yzcode"})) {
            pickSeal(sText, lID);
        } else if (oneOf(field, {"authmanlist", "userlistsee", "userlistperm"})) {
            // These fields hold lists of names, so the pick is appended to the present text where
            // other fields are overwritten.
            if (ControlItem* f = Field(mstrCurField)) f->SetText(FieldRules::AppendName(f->Text(), sText));
        } else if (field == QLatin1String("groupid")) {
            takeGroup(sText, lID);
            // For groupid the users of the group are loaded only when gUseGroup is 1; the
            // usedepartment branch below loads them regardless of that setting.
            if (gUseGroup == 1) loadGroupUsers(lID);
        } else if (field == QLatin1String("usedepartment")) {
            takeGroup(sText, lID);
            loadGroupUsers(lID);
        } else if (field == QLatin1String("empman")) {
            setFieldText(mstrCurField, sText);
            // The picker hands over the employee's name, so the department has to be looked up by
            // it. The first row found is used, and both department fields get the same text;
            // without a row they stay as they are.
            const RecordsetPtr rs = gDbAdo->OpenRecordset(
                QStringLiteral("Select NewDepartMent From RS_Employee Where Name=") + Sql::Text(sText));
            if (rs && !rs->IsEOF()) {
                const QString dept = rs->ValueOr(QStringLiteral("NewDepartMent")).toString();
                setFieldText(QStringLiteral("DepartMent"), dept);
                setFieldText(QStringLiteral("NewDepartMent"), dept);
            }
        } else {
            setFieldText(mstrCurField, sText);
        }
    } catch (const std::exception&) {
    }
}

// Makes the picked record the owner of this one. mlngObjID is set first, so it keeps the id even
// when the owner kind names no table or the record cannot be read. In those cases the method ends
// before the column copies, the objid and objname fields and the detail text.
void dlgInputEx::pickOwner(int id) {
    mlngObjID = id;
    const FieldRules::OwnerKind owner =
        FieldRules::OwnerOfPick(mLayout.GridTypeG > 0 ? mLayout.GridTypeG : mlngGridType, mLayout.GridTypeG);
    if (owner.fillsContract) {
        int picked = id;
        mdlControl::SetCtrlTextById(owner.table, *mCtrlItems, {}, picked);
    }
    if (owner.table.isEmpty()) return;
    mOwnerRs = mdlJxc::OpenRsByID(id, owner.table);
    mRsParent = mOwnerRs.get();
    if (!mOwnerRs || mOwnerRs->IsEOF()) return;
    const Recordset& rs = *mOwnerRs;
    // A column that the owner's table lacks leaves the field untouched instead of emptying it, so
    // one list of pairs can serve both a table and a view with fewer columns.
    const auto copy = [&](const char* field, const char* column) {
        if (rs.HasField(QString::fromLatin1(column)))
            setFieldText(QString::fromLatin1(field), rs.ValueOr(QString::fromLatin1(column)).toString());
    };
    if (lowered(owner.table) == QLatin1String("equipment")) {
        // The owner's address goes to four different fields, because layouts name the target
        // differently. The "old" fields take the equipment's present place and keeper, so that the
        // record shows the state before the change it enters.
        for (const auto& [field, column] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"oldprojname", "ProjName"}, {"olddepartment", "usedepartment"}, {"oldaddress", "address"},
                 {"oldbgman", "bgman"}, {"oldteam", "UseTeam"}, {"PriceED", "PriceED"}, {"YHED", "YHED"},
                 {"syaddress", "address"}, {"address", "address"}, {"SGAddress", "address"}})
            copy(field, column);
    } else if (owner.table == QLatin1String("HT_ZJB")) {
        // Of the record's third and fourth customers the fourth is the one
        // kept for the third field: it is the later of the two copies.
        for (const auto& [field, column] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"JKCust1", "JYCust1"}, {"JKCust2", "JYCust2"}, {"JKCust3", "JYCust4"}, {"JKVal1", "FWVal1"},
                 {"JKVal2", "FWVal4"}})
            copy(field, column);
    }
    setFieldText(QStringLiteral("objid"), QString::number(id));
    setFieldText(QStringLiteral("objname"), rs.ValueOr(QStringLiteral("Name")).toString());
    // The owner's id is also kept as text in the "Tag" property of the detail box, beside the
    // description shown there.
    txtDetail->setProperty("Tag", QString::number(id));
    txtDetail->setPlainText(mdlJxc::GetTextFromRs(owner.detailGridType, *mOwnerRs, 0));
    if (mlngShowNav == -1) txtDetail->show();
}

// The name is written only after UpdateCtrlCodeByName has answered true; otherwise the field keeps
// its earlier name.
void dlgInputEx::pickSeal(const QString& text, int id) {
    if (mdlControl::UpdateCtrlCodeByName(*mCtrlItems, QStringLiteral("yzname"), id)) setFieldText(QStringLiteral("yzname"), text);
}

void dlgInputEx::takeGroup(const QString& text, int id) {
    if (ControlItem* f = Field(mstrCurField)) mdlControl::TakeGroupChoice(*f, text, id);
}

// A failed load is turned into a RuleFailure. SetControlText swallows it, while mCtrlItems_Click
// logs it; in clickList it also ends the rest of the click's work.
void dlgInputEx::loadGroupUsers(int groupId) {
    if (!mCtrlItems || !mdlControl::LoadGroupUsers(*mCtrlItems, groupId)) throw RuleFailure("BGMan");
}

// Copies a goods line into the fields as text. The line's amount goes to both JGAmount and Amount.
// The record is marked as changed here directly, and only once the form is ready, so a line placed
// during loading does not count as an edit.
void dlgInputEx::SetMtl(const clsMtl& tMtl) {
    const std::pair<const char*, QString> copies[] = {
        {"CLCode", tMtl.Code},           {"CLName", tMtl.Name},
        {"Unit", tMtl.Unit},             {"XHType", tMtl.XHType},
        {"JGAmount", tMtl.Amount().ToText()}, {"Amount", tMtl.Amount().ToText()},
        {"ProductArea", tMtl.ProductArea}, {"CostPrice", tMtl.CostPrice.ToText()}};
    for (const auto& [field, text] : copies) setFieldText(QLatin1String(field), text);
    if (mbFormReady) mbChanged = true;
}

// Takes a pick from the group or user tree. The approval list gets the name first, even when no
// field is waiting for it; after that, a missing or unknown current field ends the method without
// a message.
void dlgInputEx::SetSelGroup(int lID, const QString& sText, const QString& strTalbe) {
    try {
        if (mlngSelUserMode > 0) AddToAuthManList(mlngSelUserMode, sText);
        ControlItem* f = Field(mstrCurField);
        if (mstrCurField.isEmpty() || !f) return;
        const QString field = lowered(mstrCurField);
        // Here the name is read from the table by id instead of taking the text handed over by the
        // picker. If the row cannot be read, the field keeps its text.
        if (field == QLatin1String("usedepartment")) {
            const RecordsetPtr group = mdlJxc::OpenRsByID(lID, strTalbe);
            if (group && !group->IsEOF()) f->SetText(group->ValueOr(QStringLiteral("Name")).toString());
        } else if (oneOf(field, {"authmanlist", "userlistsee", "userlistperm"})) {
            f->SetText(FieldRules::AppendName(f->Text(), sText));
        } else {
            f->SetText(sText);
        }
    } catch (const std::exception&) {
    }
}

// Loads the record only when the caller holds none. A record set already present is kept as it is,
// so this does not refresh stale data.
void dlgInputEx::UpdateObjectState(const QString& table, int id, RecordsetPtr& rs) {
    if (!rs) rs = mdlJxc::OpenRsByID(id, table);
}

// The current field is set to objid before a picker opens, because SetControlText uses it to route
// the pick to pickOwner. Which picker opens depends on the layout's main table. Names are compared
// as spelt, and a table in none of the lists opens nothing.
void dlgInputEx::cmdSelObj_Click() {
    mstrCurField = QStringLiteral("objid");
    try {
        const QString& main = mLayout.TableMain;
        const int layout = mLayout.GridTypeG;
        const auto is = [&main](std::initializer_list<const char*> tables) {
            for (const char* t : tables)
                if (main == QLatin1String(t)) return true;
            return false;
        };
        if (is({"HT_ZJB", "RS_DAB", "HTB", "HT_SB", "v_HTB", "HT_Group"})) {
            // Contracts, archives and contract items: the layout's own list.
            mdlDoc::ShowObjectPickerEx(this, layout, 0);
        } else if (is({"RS_EmpGroup", "RS_Employee", "v_RS_Employee"})) {
            mdlDoc::ShowObjPicker(this, 0);
        } else if (is({"EquipMent", "v_EquipMent"})) {
            mdlDoc::ShowObjPickerSql(this, 0, {});
        } else if (is({"Pub_Customer", "Pub_CustomerEx"})) {
            mdlDoc::ShowObjPickerByType(this, 0, {}, layout > 0 ? layout : 0);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("cmdSelObj_Click"), {}, e);
    }
}

// The list belongs to the dialog's own grid type, unlike cmdSelObj_Click, which goes by the
// layout's main table. The dialog passes itself to the picker in both forms of the call, and a
// type without a list gives only a status note.
void dlgInputEx::showObjectList() {
    const FieldRules::ObjectList list = FieldRules::ObjectListFor(mlngGridType);
    if (list.kind == FieldRules::ObjectList::None) {
        Ui::ShowStatusNote(QStringLiteral("此录入样式没有可选择的对象列表。"));
        return;
    }
    mdlDoc::ShowListWindow(this, [&](mdlDoc::ListPicker& w) {
        if (list.kind == FieldRules::ObjectList::Entry) {
            w.Init(list.id, this);
            return;
        }
        w.InitEx(list.id, QStringLiteral("DBTblList"), this);
        w.SetShowNav(true);
        w.SetShowProp(false);
        w.SetHideToolBar(1);
    });
}

// ---------------------------------------------------------------- the caller's row

int dlgInputEx::UpdateCallerGridRow(int lMode, Flex::FlexGrid* grid) {
    // Gives back the row that stands for the saved record, or 0 without a grid. If a step fails,
    // the row known so far is still returned.
    if (!grid) return 0;
    int row = grid->Row();
    try {
        // Modes 2 and 8 store a new record, so a row is appended and a new code generated; the
        // other modes refresh the caller's current row.
        if (lMode == 2 || lMode == 8) {
            row = mdlGridEx::GridAddRow(grid, true);
            GenNewCode();
        }
        RefreshGridRow(row);
        const int groupCol = grid->ColIndex(QStringLiteral("GroupName"));
        ControlItem* group = Field(QStringLiteral("GroupID"));
        // Written after RefreshGridRow, so the column ends up with the text the user sees in the
        // group field.
        if (groupCol >= 0 && group) grid->SetTextMatrix(row, groupCol, group->Text());
        // A record with a parent becomes an outline node at level 1. The picture is the fifth of
        // the tree icons, hence the size test of at least 5 before index 4 is read.
        if (mlngPID != 0) {
            grid->SetIsSubtotal(row, true);
            grid->SetRowOutlineLevel(row, 1);
            const int codeCol = grid->ColIndex(QStringLiteral("Code"));
            const QList<QIcon> icons = mdlIndex::TreeIcons();
            if (codeCol >= 0 && icons.size() >= 5) grid->SetCell(Flex::CellProp::Picture, row, codeCol, icons.at(4));
        }
    } catch (const std::exception&) {
        // The record is stored; a row the grid cannot show is only not shown.
    }
    return row;
}

// ---------------------------------------------------------------- change and validate

void dlgInputEx::mCtrlItems_Change(ControlItem* item) {
    // Changes made while the dialog fills its fields are ignored. Afterwards a field goes to
    // exactly one set of rules: ControlTypeEx 2, a date shown as text, to changeDateText, and the
    // rest to changeValue. A date rule added to changeValue would therefore never run for such a
    // field.
    if (!mbFormReady || !item) return;
    try {
        const QString name = lowered(item->FieldName);
        if (item->ControlTypeEx == 2) changeDateText(*item, name);
        else changeValue(name);
        mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("mCtrlItems_Change"), {}, e);
    }
}

namespace {

// The number a field shows, 0 for a field the layout lacks.
double numberOf(const ControlItems& items, const char* name) {
    const ControlItem* f = items.GetItem(QString::fromLatin1(name));
    return f ? FieldRules::Number(f->Text()) : 0;
}

// For fields without which a rule makes no sense. The RuleFailure it throws ends the rule and is
// logged by the event handler, so required fields should be fetched before anything is written.
ControlItem& required(const ControlItems& items, const char* name) {
    ControlItem* f = items.GetItem(QString::fromLatin1(name));
    if (!f) throw RuleFailure(std::string("缺少字段 ") + name);
    return *f;
}

// Unlike numberOf, this ends the rule when the field is missing or its text is not a number, so a
// wrong text cannot enter a calculation as some other figure.
double strictNumberOf(const ControlItems& items, const char* name) {
    const ControlItem& f = required(items, name);
    const auto n = FieldRules::StrictNumber(f.Text());
    if (!n) throw RuleFailure(std::string(name) + " 不是数字");
    return *n;
}

// A layout without the target field is passed over quietly. This lets one rule name several
// targets of which a given layout has only some.
void putNumber(const ControlItems& items, const char* name, double value) {
    if (ControlItem* f = items.GetItem(QString::fromLatin1(name))) f->SetText(FieldRules::NumberText(value));
}

}  // namespace

// A date field shown as text is written key by key: a rule waits until its
// text is a whole date, and a text that never becomes one is reported when
// the field is left.
void dlgInputEx::changeDateText(ControlItem& item, const QString& name) {
    const ControlItems& items = *mCtrlItems;
    // A missing field throws, but a text that is not yet a date gives an empty value, so the rule
    // simply waits while the user is typing.
    const auto dateOf = [&items](const char* field) -> std::optional<QDateTime> {
        return FieldRules::Date(required(items, field).Text());
    };
    const auto dayCount = [&](const char* from, const char* to, const char* target, int plus) {
        // The target is looked up before the two dates. A layout without it leaves the rule here
        // and is not reported for lacking the date fields.
        ControlItem* t = Field(QString::fromLatin1(target));
        if (!t) return;
        const auto a = dateOf(from), b = dateOf(to);
        // The last argument decides whether both end days count: with 9 days between the dates, a
        // plus of 1 shows 10 and a plus of 0 shows 9. Until both texts are dates the old count
        // stays.
        if (a && b) t->SetText(QString::number(FieldRules::DaysBetween(*a, *b) + plus));
    };
    const auto typed = FieldRules::Date(item.Text());
    if (oneOf(name, {"begindate", "enddate"})) {
        // Grid type 4171 counts the first day as well; the other layouts take the plain difference
        // for the same pair of fields.
        dayCount("begindate", "enddate", "GCDays", mlngGridType == 4171 ? 1 : 0);
    } else if (oneOf(name, {"jhkgdate", "jhwgdate"})) {
        dayCount("jhkgdate", "jhwgdate", "GCDays", 0);
    } else if (oneOf(name, {"monthl", "monthn"})) {
        dayCount("MonthL", "MonthN", "ZDDays", 1);
    } else if (name == QLatin1String("rzdate")) {
        if (typed) setFieldText(QStringLiteral("syenddate"), FieldRules::DateText(FieldRules::PlusMonths(*typed, 3)));
    } else if (name == QLatin1String("birthday")) {
        // The retirement date depends on the sex as well. A layout without that field passes an
        // empty text, and the choice is left to RetirementDate.
        const ControlItem* sex = Field(QStringLiteral("sex"));
        if (typed)
            setFieldText(QStringLiteral("txdate"),
                         FieldRules::DateText(FieldRules::RetirementDate(*typed, sex ? sex->Text() : QString())));
    } else if (name == QLatin1String("datel")) {
        mdlControl::CalcNextDate(*mCtrlItems);
    }
}

void dlgInputEx::changeValue(const QString& name) {
    const ControlItems& items = *mCtrlItems;
    if (name == QLatin1String("useyears")) {
        // The two fields fill each other: 3 years give 36 months, and 18 months give 1.5 years.
        // The factors must stay exact inverses, because a write that raises Change again would
        // otherwise keep moving the values.
        putNumber(items, "usemonths", numberOf(items, "useyears") * 12);
    } else if (name == QLatin1String("usemonths")) {
        putNumber(items, "useyears", numberOf(items, "usemonths") / 12);
    } else if (name == QLatin1String("period")) {
        mdlControl::CalcNextDate(*mCtrlItems);
    } else if (oneOf(name, {"ssmoney1", "ssmoney2"})) {
        putNumber(items, "ssmoney", numberOf(items, "ssmoney1") + numberOf(items, "ssmoney2"));
    } else if (oneOf(name, {"ysmoney1", "ysmoney2"})) {
        putNumber(items, "ysmoney", numberOf(items, "ysmoney1") + numberOf(items, "ysmoney2"));
    } else if (oneOf(name, {"ycz", "ymz"})) {
        // The difference is not held at zero: 1200 in ymz and 950 in ycz give 250, while a smaller
        // ymz gives a negative figure.
        putNumber(items, "ljyz", numberOf(items, "ymz") - numberOf(items, "ycz"));
    } else if (oneOf(name, {"rkmoney", "yufumoney"})) {
        putNumber(items, "YINFUMoney", numberOf(items, "rkmoney") - numberOf(items, "YUFUMoney"));
    } else if (name == QLatin1String("bzrate")) {
        // Target and rate are demanded before anything is written, so a rate that is no number
        // leaves bzmoney as it was.
        ControlItem& target = required(items, "bzmoney");
        const double rate = strictNumberOf(items, "bzrate");
        const double approved = numberOf(items, "authmoney");
        // The approved amount is the base when it is above zero, the total price otherwise. At a
        // rate of 10 and a total price of 5000, an approved 4000 gives 400, and an approved 0
        // gives 500.
        const double base = items.GetItem(QStringLiteral("authmoney")) && approved > 0 ? approved : numberOf(items, "totalprice");
        target.SetText(FieldRules::NumberText(rate * base / 100));
    } else if (name == QLatin1String("ssmoney")) {
        receiptPlan();
    }
}

// The amount received now against one entry of the contract's receipt plan.
void dlgInputEx::receiptPlan() {
    // Needs an entry chosen in the SFKName list, whose item data is the id of the row in HT_SFJH.
    // No choice or no such row throws before a field is written, so the amounts of the former
    // entry remain.
    const ControlItems& items = *mCtrlItems;
    ControlItem& entry = required(items, "SFKName");
    if (!entry.cmbBox || entry.cmbBox->currentIndex() < 0) throw RuleFailure("SFKName 未选定");
    const int id = FormCtrl::ItemData(*entry.cmbBox, entry.cmbBox->currentIndex());
    const RecordsetPtr plan = gDbAdo->OpenRecordset(QStringLiteral("Select * From HT_SFJH Where ID=") + Sql::Num(id));
    if (!plan || plan->IsEOF()) throw RuleFailure("HT_SFJH " + std::to_string(id));
    putNumber(items, "YSMoney", FieldRules::Number(plan->Value(QStringLiteral("YSMoney")).toString()));
    setFieldText(QStringLiteral("YiShouMoney"), plan->Value(QStringLiteral("YiShouMoney")).toString());
    ControlItem& left = required(items, "WSFMoney");
    // What is left is the planned amount less what came in earlier and less the present receipt:
    // 10000 - 4000 - 1500 gives 4500. The first two are read back from the fields just filled, so
    // the layout must have both and they must hold numbers; ssmoney may be missing and then counts
    // as 0.
    left.SetText(FieldRules::NumberText(strictNumberOf(items, "YSMoney") - strictNumberOf(items, "YiShouMoney") -
                                        numberOf(items, "ssmoney")));
}

void dlgInputEx::mCtrlItems_Validate(ControlItem* item, bool& cancel) {
    if (!mbFormReady || !item) return;
    try {
        // The rule is called first and the old flag joined afterwards, so the rule runs even if
        // another handler has already cancelled, and that earlier cancel is kept.
        if (item->ControlType == CtrlKind::TextBox) cancel = validateText(*item, lowered(item->FieldName)) || cancel;
        mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("mCtrlItems_Validate"), {}, e);
    }
}

// True keeps the focus in the field.
bool dlgInputEx::validateText(ControlItem& item, const QString& name) {
    const ControlItems& items = *mCtrlItems;
    // Said in passing: the save refuses the text, naming the field.
    if (item.ControlTypeEx == 2 && !item.Text().trimmed().isEmpty() && !FieldRules::Date(item.Text()))
        Ui::ShowStatusNote(mdlControl::FieldTitle(item.Caption) + QStringLiteral("不是日期：") + item.Text().trimmed());
    if (name == QLatin1String("jfprice")) {
        if (mRsParent && !mRsParent->IsEOF() && Field(QStringLiteral("JFValue")))
            putNumber(items, "JFValue", numberOf(items, "jfprice"));
    } else if (name == QLatin1String("perexec")) {
        // The one rule here that holds the user in the field. The others adjust fields or show a
        // note, and let the focus go.
        if (!FieldRules::ProgressInRange(numberOf(items, "perexec"))) {
            Ui::MsgBox(QStringLiteral("进度描述在0到100之间，请正确输入！"), Ui::Buttons::Ok, Ui::Icon::None);
            return true;
        }
    } else if (name == QLatin1String("debitmoney")) {
        setFieldText(QStringLiteral("creditmoney"), {});
    } else if (name == QLatin1String("creditmoney")) {
        setFieldText(QStringLiteral("debitmoney"), {});
    } else if (name == QLatin1String("period") && Field(QStringLiteral("LJYZHours"))) {
        // The equipment's running hours in its other running records.
        const QDate today = QDate::currentDate();
        QString why;
        // In operation type 3 the record's own id is passed along, so that its stored hours stay
        // out of the sum before the typed ones are added. With 300 hours in other records and 8
        // typed, the field shows 308; counting the stored 8 as well would give 316.
        const auto others = mdlRpt::CalcEquipTJByMonth(QStringLiteral("LJYZHours"), mlngObjID, today.year(), today.month(),
                                                       mlngOperType == 3 ? mlngID : 0, &why);
        if (!others) throw RuleFailure(why.toStdString());
        putNumber(items, "LJYZHours", *others + numberOf(items, "period"));
    }
    return false;
}

// ---------------------------------------------------------------- commission rows

void dlgInputEx::GridCalcField(ControlItems& items, Flex::FlexGrid* grid) {
    // Carries the fields JSVal1 to JSVal20 into the child grid, one row per field. The field name
    // in TCField is the key that finds the row again, so repeated runs update rows and do not add
    // duplicates. The fields are handled in turn: if one is missing, the loop ends there, with the
    // rows before it already written.
    try {
        if (!grid) throw RuleFailure("grdPage");
        const int fieldCol = grid->ColIndex(QStringLiteral("TCField")), typeCol = grid->ColIndex(QStringLiteral("TCType")),
                  amountCol = grid->ColIndex(QStringLiteral("TCJE"));
        if (fieldCol < 0 || typeCol < 0 || amountCol < 0) throw RuleFailure("TCField, TCType, TCJE");
        for (int n = 1; n <= 20; ++n) {
            const QString name = QStringLiteral("JSVal") + QString::number(n);
            ControlItem* f = items.GetItem(name);
            if (!f) throw RuleFailure(name.toStdString());
            const double v = FieldRules::Number(f->Value().toString());
            int row = -1;
            for (int r = grid->FixedRows(); r < grid->Rows() && row < 0; ++r)
                if (grid->TextMatrix(r, fieldCol) == f->FieldName) row = r;
            // A row is added only for a value above zero, but an existing row follows any value.
            // If JSVal3 holds 500, a row appears; when it later drops to 0, the row stays and
            // shows 0.
            if (row < 0 && v > 0) {
                grid->SetRows(grid->Rows() + 1);
                row = grid->Rows() - 1;
            }
            if (row < 0) continue;
            grid->SetTextMatrix(row, fieldCol, f->FieldName);
            grid->SetTextMatrix(row, typeCol, f->Caption);
            grid->SetTextMatrix(row, amountCol, FieldRules::NumberText(v));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("GridCalcField"), {}, e);
    }
}

// ---------------------------------------------------------------- click

bool dlgInputEx::recalcFormulas(const ControlItem& item) {
    // True means that the formulas were evaluated. A field outside FieldListCalc, or a dialog
    // without a record, gives false, and clickList then leaves the commission rows alone.
    if (!mLayout.FieldListCalc.contains(item.FieldName) || !mAdoRs) return false;
    mdlControl::ParseWhereTokens(*mCtrlItems, *mAdoRs, mLayout.FuncList);
    return true;
}

void dlgInputEx::mCtrlItems_Click(ControlItem* item) {
    if (!mbFormReady || !item) return;
    try {
        const QString name = lowered(item->FieldName);
        switch (item->ControlType) {
        case CtrlKind::ComboBox: clickList(*item, name); break;
        case CtrlKind::CheckBox:
            // A refused click ends before the record is marked as changed, since the box has been
            // put back to its former state.
            if (!clickCheck(*item, name)) return;
            break;
        case CtrlKind::CommandButton: clickButton(*item, name); break;
        case CtrlKind::ImageCombo: clickTree(*item, name); break;
        default: break;
        }
        mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("mCtrlItems_Click"), {}, e);
    }
}

void dlgInputEx::clickList(ControlItem& item, const QString& name) {
    // The order matters: GridCalcField reads the fields after the formulas have been evaluated,
    // and it is skipped when they were not.
    if (recalcFormulas(item) && mlngGridType == 4179) GridCalcField(*mCtrlItems, childGrid());
    if (name == QLatin1String("jystate")) {
        mlngJYEditable = item.Text() == QStringLiteral("在检") ? 0 : 1;
    } else if (name == QLatin1String("groupid")) {
        if (!item.cmbBox || item.cmbBox->currentIndex() < 0) throw RuleFailure("groupid 未选定");
        mlngParentID = FormCtrl::ItemData(*item.cmbBox, item.cmbBox->currentIndex());
        if (mlngGridType == 5107 && gUseGroup == 1) loadGroupUsers(mlngParentID);
    } else if (name == QLatin1String("zciotype")) {
        if (mlngGridType == 6027) {
            // With 出库 the button cmdAddLike is hidden and cmdOK can be pressed; any other choice
            // shows cmdAddLike and blocks cmdOK. The test uses isHidden because isVisible would
            // also be false while the dialog itself is not on screen.
            cmdAddLike->setVisible(item.Text() != QStringLiteral("出库"));
            cmdOK->setEnabled(cmdAddLike->isHidden());
        }
    } else if (oneOf(name, {"jffrom", "lytype"})) {
        // The header totals from the child grid (dlgInputExChild.cpp).
        CalcSubTotals();
    }
    mdlControl::CtrlItems_Click(*mCtrlItems, item);
}

// False stops the click: the box was put back and nothing changed.
bool dlgInputEx::clickCheck(ControlItem& item, const QString& name) {
    // The event comes after the box has changed, so this is the new state. A refusal therefore has
    // to set the old one again.
    const bool ticked = item.Value().toInt() == 1;
    const auto putBack = [&item](int state) {
        // Without the blocker, putting the box back would raise another click and run the same
        // check and message again.
        const QSignalBlocker quiet(item.chkBox);
        item.SetValue(state);
    };
    const bool mayExecute = !mdlSystem::IsOperDenied(mLayout.MsgID, kExecute);
    if (name == QLatin1String("dbtype")) {
        Flex::FlexGrid* grid = childGrid();
        // With one header row, more than 2 rows means at least two pieces of equipment.
        if (ticked && grid && grid->Rows() > 2) {
            Ui::MsgBox(QStringLiteral("多台设备不能做部门级之间调拨！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            putBack(0);
            return false;
        }
    } else if (name == QLatin1String("dbtype1")) {
        if (ticked) {
            ControlItem& group = required(*mCtrlItems, "groupid");
            group.SetText({});
            group.SetEnabled(false);
        } else {
            Ui::MsgBox(QStringLiteral("是否取消临时调拨，取消后，调入单位自动变成为调拨来源了"), Ui::Buttons::Ok, Ui::Icon::None);
            required(*mCtrlItems, "newdepartment").SetText(required(*mCtrlItems, "olddepartment").Text());
        }
    } else if (name == QLatin1String("delflag")) {
        Flex::FlexGrid* grid = childGrid();
        const int col = grid ? grid->ColIndex(QStringLiteral("UseState")) : -1;
        // Only the grid is changed here. On saving, calcScrapping reads UseState from these rows
        // and stores it; it replaces only 完好 by 待报废, so 已报废 reaches the register unchanged.
        if (ticked && col >= 0)
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r) grid->SetTextMatrix(r, col, QStringLiteral("已报废"));
    } else if (name == QLatin1String("cwflag")) {
        // The stored record is asked, not the box. A tick made since the record was read can be
        // taken back freely, while undoing one already stored needs the execute right.
        const bool storedDone = mAdoRs && !mAdoRs->IsEOF() && mAdoRs->HasField(QStringLiteral("cwflag")) &&
                                FieldRules::Number(mAdoRs->Value(QStringLiteral("cwflag")).toString()) == 1;
        if (!ticked && storedDone && !mayExecute) {
            putBack(1);
            Ui::MsgBox(QStringLiteral("需要取得财务核销执行权限，才能反核销操作!"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    } else if (name == QLatin1String("flage")) {
        // Executing a payment and taking the execution back need the same right.
        if (!mayExecute && ticked) {
            Ui::MsgBox(QStringLiteral("需要取得财务付款执行权限，才能执行付款执行操作!"), Ui::Buttons::Ok, Ui::Icon::Warning);
            item.SetEnabled(false);
            putBack(0);
            return false;
        }
        if (!mayExecute) {
            putBack(1);
            Ui::MsgBox(QStringLiteral("需要取得财务付款执行权限，才能取消付款执行操作!"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    } else {
        // Reached only by boxes without a rule above; those with a rule do not pass through the
        // general handler.
        mdlControl::CtrlItems_Click(*mCtrlItems, item);
    }
    return true;
}

void dlgInputEx::clickButton(ControlItem& item, const QString& name) {
    // Set before a picker opens: SetControlText and SetSelGroup put the pick into the field named
    // here.
    mstrCurField = item.FieldName;
    if (oneOf(name, {"objid", "objname"})) {
        showObjectList();
    } else if (oneOf(name, {"filepath", "gdpath"})) {
        FileField::ChooseForButton(*mCtrlItems, item);
    } else if (name == QLatin1String("filepathopen")) {
        if (mAdoRs)
            mdlDraw::OpenAttachFileByRs(*mAdoRs, db(), mLayout.TableName, gDftPathWork);
    } else if (oneOf(name, {"authmanlist", "userlistsee", "userlistperm"})) {
        mdlDoc::ShowUserPicker(this, 1);
    } else if (oneOf(name, {"groupid", "oldgroupid"})) {
        mdlDoc::ShowTreePicker(this, mLayout.TableGroup, mLayout.MsgID, mlngObjID, this, 0);
    } else if (name == QLatin1String("lbsubject")) {
        mdlDoc::ShowUserPickerEx(this);
    } else {
        mdlControl::CtrlItems_Click(*mCtrlItems, item);
    }
}

void dlgInputEx::clickTree(ControlItem& item, const QString& name) {
    if (!item.cmbTree) return;
    const int chosen = item.cmbTree->SelectedIndex();
    const QString text = chosen >= 0 ? item.cmbTree->ItemText(chosen) : QString();
    // Departments follow the chosen group only when gMergeDeptGroup is 1; otherwise they stay as
    // entered.
    const auto mergedDepartments = [&](std::initializer_list<const char*> fields) {
        if (gMergeDeptGroup != 1) return;
        for (const char* f : fields) setFieldText(QString::fromLatin1(f), text);
    };
    if (name == QLatin1String("groupid")) {
        if (chosen < 0) throw RuleFailure("groupid 未选定");
        // The tree keeps the group's id as text in the item key, so it is converted before it
        // becomes mlngParentID.
        mlngParentID = int(FieldRules::Number(item.cmbTree->ItemKey(chosen)));
        QString first, second;
        // The depth of the node decides how the group is split. At 1 or 2 its own text is the
        // first part and the second is empty; at 3 the first part comes from GetNodePathName and
        // the node's text is the second. Any other depth clears both.
        switch (item.cmbTree->ItemIndentation(chosen)) {
        case 1:
        case 2: first = text; break;
        case 3:
            first = mdlIndex::GetNodePathName(*gDbAdo, mlngParentID, mLayout.TableGroup);
            second = text;
            break;
        default: break;
        }
        if (Field(QStringLiteral("GroupFirst"))) {
            setFieldText(QStringLiteral("GroupFirst"), first);
            // A layout with GroupFirst must also have GroupSecond. Writing it even when empty
            // removes the second part left by an earlier, deeper choice.
            required(*mCtrlItems, "GroupSecond").SetText(second);
        }
        mergedDepartments({"Department", "NewDepartment"});
    } else if (name == QLatin1String("newgroupid")) {
        mergedDepartments({"NewDepartment"});
    }
}

// ---------------------------------------------------------------- keys

void dlgInputEx::mCtrlItems_KeyPress(ControlItem* item, int& keyAscii) {
    // Setting keyAscii to 0 is how a key is swallowed. Unlike the other handlers this one does not
    // wait for mbFormReady.
    if (!item) return;
    try {
        const QString name = lowered(item->FieldName);
        if (keyAscii == 13) pressEnter(*item, name, keyAscii);
        // Tab and Escape are no typed characters: they always leave the field or the dialog.
        if (keyAscii == 9 || keyAscii == 27) return;
        if (item->ControlType == CtrlKind::TextBox && item->DateType == 1) {
            if (keyAscii == 8) return;
            // Codes 46 to 58 are the point, the slash, the ten digits and the colon. Other
            // characters are dropped, apart from backspace, which was let through above.
            if (keyAscii < 46 || keyAscii > 58) keyAscii = 0;
        }
        if (name == QLatin1String("period") && item->Text().size() >= 4) keyAscii = 0;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("mCtrlItems_KeyPress"), {}, e);
    }
}

void dlgInputEx::pressEnter(ControlItem& item, const QString& name, int& keyAscii) {
    const ControlItems& items = *mCtrlItems;
    if (name == QLatin1String("customercode")) {
        // A customer's code is taken as typed.
    } else if (name == QLatin1String("empcode")) {
        mdlControl::FillEmployeeDept(*mCtrlItems, item.Text());
    } else if (oneOf(name, {"amount", "price"})) {
        const double sum = numberOf(items, "amount") * numberOf(items, "price");
        // The product goes to whichever of the three totals the layout has: an amount of 12 at a
        // price of 2.5 gives 30.
        for (const char* target : {"sump", "totalprice", "OriginValue"}) putNumber(items, target, sum);
    } else if (oneOf(name, {"bqamount", "bqprice", "cqprice1", "cqprice2", "cqamount1", "cqamount2", "sykk", "jcf"})) {
        // The three products are written before the total, which reads them back from their
        // fields. With 10 x 100, 2 x 50 and nothing in the third pair, a sykk of 80 and a jcf of
        // 30, sumjs is 1000 + 100 + 0 - 80 + 30 = 1050. A product field missing from the layout
        // counts as 0.
        putNumber(items, "bqsump", numberOf(items, "bqamount") * numberOf(items, "bqprice"));
        putNumber(items, "cqje1", numberOf(items, "cqamount1") * numberOf(items, "cqprice1"));
        putNumber(items, "cqje2", numberOf(items, "cqamount2") * numberOf(items, "cqprice2"));
        if (Field(QStringLiteral("sumjs")))
            putNumber(items, "sumjs",
                      numberOf(items, "bqsump") + numberOf(items, "cqje1") + numberOf(items, "cqje2") -
                          numberOf(items, "sykk") + numberOf(items, "jcf"));
    } else if (oneOf(name, {"wxdays", "dgdays"})) {
        if (Field(QStringLiteral("cqdays")))
            putNumber(items, "cqdays", numberOf(items, "zddays") - numberOf(items, "dgdays") - numberOf(items, "wxdays"));
    } else if (name == QLatin1String("idnumber")) {
        const FieldRules::IdNumber id = FieldRules::ReadIdNumber(item.Text(), QDate::currentDate());
        // The message does not end the rule: birthday and sex are still set to what ReadIdNumber
        // returned, and the age only when it gave one.
        if (!id.fullLength) Ui::MsgBox(QStringLiteral("身份证号必须为18位"), Ui::Buttons::Ok, Ui::Icon::Warning);
        setFieldText(QStringLiteral("birthday"), id.birthday);
        setFieldText(QStringLiteral("sex"), id.sex);
        if (id.age) setFieldText(QStringLiteral("Age"), QString::number(*id.age));
    } else {
        mdlControl::FieldKeyPressLookup(*mCtrlItems, item, keyAscii);
    }
    moveToNextField(item);
    // Runs last, so that the formulas work with the results the rules above have just written.
    recalcFormulas(item);
    // Enter has done its work here: it must not reach a default button of
    // the dialog (a field's "..." button would open its picker).
    keyAscii = 0;
}

// The next control along the focus chain that takes typing: the parts of
// the field's own control (a list's text box) and the side buttons of the
// fields ("...", "X", "查看") are passed, as Enter must not land where a
// second Enter would open a picker.
void dlgInputEx::moveToNextField(ControlItem& item) {
    QWidget* from = item.TypingWidget();
    if (!from) return;
    // Qt's focus chain is a ring, so reaching the starting widget again means that nothing
    // suitable exists, and the focus stays where it is.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (!w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // This passes over all push buttons, the dialog's own included, as well as the inner parts
        // of the current control and widgets that lie outside this dialog.
        if (qobject_cast<QPushButton*>(w) || from->isAncestorOf(w) || !isAncestorOf(w)) continue;
        // The Tab reason makes the move look like a real Tab press, on which a line edit selects
        // its text.
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

// ---------------------------------------------------------------- focus

void dlgInputEx::mCtrlItems_GotFocus(ControlItem* item) {
    if (!item) return;
    try {
        focusList(*item, lowered(item->FieldName));
        if (item->ControlTypeEx == 2 && item->txtBox) openDatePicker(*item);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kDialogName, QStringLiteral("mCtrlItems_GotFocus"), {}, e);
    }
}

void dlgInputEx::focusList(ControlItem& item, const QString& name) {
    if (name == QLatin1String("groupid")) {
        LoadGroupList(&item);
    } else if (name == QLatin1String("sfkname")) {
        // The entries are loaded once per field. The flag is set only after a successful load, so
        // a focus that came before a contract was chosen throws below and the next one tries
        // again.
        if (item.IsLoadList || !item.cmbBox) return;
        if (!mRsParent || mRsParent->IsEOF()) throw RuleFailure("没有合同记录");
        QString regName = QStringLiteral("-");
        mdlControl::LoadComboListBySql(item.cmbBox, *gDbAdo,
                                       QStringLiteral("Select * From HT_SFJH Where  ObjID= ") +
                                           Sql::Num(mRsParent->ValueOr(QStringLiteral("ID")).toLongLong()),
                                       QStringLiteral("SFKName"), regName, false);
        item.IsLoadList = true;
    } else {
        mdlControl::LoadFieldListOnFocus(*mCtrlItems, item, mlngGridType);
    }
}

void dlgInputEx::openDatePicker(ControlItem& item) {
    // One picker serves all date fields. It is made on first use and later only moved over the
    // text box that has the focus, so signal and hook are connected once.
    if (!dtPickMain) {
        mCtrlItems->AddDTPickerMain();
        dtPickMain = mCtrlItems->GetDtpickMain();
        if (!dtPickMain) return;
        dtPickMain->setCalendarPopup(true);
        dtPickMain->hide();
        connect(dtPickMain, &QDateTimeEdit::dateTimeChanged, this, [this] { datePicked(); });
        // The picker hides on Escape, on Enter (going on to the field after
        // the date, as Enter does in the fields) and when it loses the focus
        // to anything but its own calendar.
        new EventHook(dtPickMain, [this](QEvent* event) {
            const bool escape = event->type() == QEvent::KeyPress &&
                                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            // Opening the calendar also takes the focus from the picker, with the popup reason;
            // without this exception the picker would vanish as soon as its calendar appeared.
            const bool away = event->type() == QEvent::FocusOut &&
                              static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
            // The visibility test also ends the recursion: hiding a picker that has the focus
            // sends another FocusOut through this hook.
            if (!(escape || away || isEnter(event)) || !dtPickMain->isVisible()) return false;
            // Hidden first, so that moveToNextField does not count the picker itself as the next
            // control.
            dtPickMain->hide();
            if (ControlItem* field = Field(mstrCurField); field && isEnter(event)) moveToNextField(*field);
            // Escape and Enter are used up here and do not reach the dialog; a loss of focus goes
            // on to the picker, which must handle it normally.
            return escape || isEnter(event);
        });
    }
    // Must be set before the picker is shown, because both datePicked and the hook find their
    // field through this name.
    mstrCurField = item.FieldName;
    // The text box may sit inside nested containers, so its corner is converted through screen
    // coordinates into those of the dialog.
    const QPoint at = mapFromGlobal(item.txtBox->mapToGlobal(QPoint()));
    dtPickMain->raise();
    dtPickMain->setGeometry(QRect(at, item.txtBox->size()));
    dtPickMain->setDisplayFormat(item.DateType == 1 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd"));
    const auto shown = FieldRules::Date(item.Text());
    {
        const QSignalBlocker quiet(dtPickMain);  // opening the picker is no change of the field
        // A field without a readable date starts the picker at yesterday, midnight. The field
        // itself stays as it is until the user changes the date.
        dtPickMain->setDateTime(shown ? *shown : QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
    }
    dtPickMain->show();
    // Lets the picker appear before it receives the focus. Pending events are handled inside this
    // call, so other handlers of the dialog may run before the next line.
    QApplication::processEvents();
    dtPickMain->setFocus(Qt::OtherFocusReason);
    Ui::ShowDatePopup(*dtPickMain);
}

void dlgInputEx::datePicked() {
    ControlItem* field = Field(mstrCurField);
    // Only a visible picker writes to a field. The format matches the display format set in
    // openDatePicker; if one of the two changes, the other has to follow.
    if (!field || !dtPickMain || !dtPickMain->isVisible()) return;
    const QString format = field->DateType == 1 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd");
    field->SetText(dtPickMain->dateTime().toString(format));
}
