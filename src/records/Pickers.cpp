#include "records/Pickers.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "formbind/FieldActions.h"
#include "grid/GridOperCols.h"
#include "platform/treeview/TreeView.h"
#include "lookups/TypeLists.h"
#include "masterdata/dlgTypeSet.h"
#include "grid/GridPopList.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/StatusNote.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "users/DataScope.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>

namespace mdlDoc {
namespace {

const QString kLayouts = QStringLiteral("DBTblList");
const QString kListWindow = QStringLiteral("dlgCustomer");

// The list window as the window openers reach it: the set-up calls go into
// the request, with the form that asked beside the entry, as the list
// window's own Init and InitEx take it. It hands no record back.
class RequestedListPicker : public ListPicker {
public:
    RequestedListPicker() {
        request_.window = kListWindow;
        request_.modal = true;
    }
    void Init(int entry, QObject* frmParent) override {
        request_.Call(QStringLiteral("Init"), {entry, QVariant::fromValue(frmParent)});
    }
    void InitEx(int row, const QString& table, QObject* frmParent) override {
        request_.Call(QStringLiteral("InitEx"), {row, table, QVariant::fromValue(frmParent)});
    }
    void SetShowNav(bool show) override { request_.Call(QStringLiteral("SetShowNav"), {show}); }
    void SetShowProp(bool show) override { request_.Call(QStringLiteral("SetShowProp"), {show}); }
    void SetShowTree(int tree) override { request_.Call(QStringLiteral("SetShowTree"), {tree}); }
    void SetHideToolBar(int hide) override { request_.Call(QStringLiteral("SetHideToolBar"), {hide}); }
    void SetMulInsert(int mulInsert) override { request_.Call(QStringLiteral("SetMulInsert"), {mulInsert}); }
    void SetParm(const QString& caption) override { request_.Call(QStringLiteral("SetParm"), {caption}); }
    void SetSqlCont(const QString& condition) override { request_.Call(QStringLiteral("SetSqlCont"), {condition}); }
    void SetBrowState(int browse) override { request_.Call(QStringLiteral("SetBrowState"), {browse}); }
    void SetSelState(int select) override { request_.Call(QStringLiteral("SetSelState"), {select}); }
    void SetFindText(const QString& text) override { request_.Call(QStringLiteral("SetFindText"), {text}); }
    void ShowModal(QWidget*) override { mdlNav::OpenWindow(request_); }
    RecordsetPtr HeldRecord() const override { return nullptr; }

    bool Opens() const { return mdlNav::HasWindowOpener(request_); }

private:
    mdlNav::WindowRequest request_;
};

// A party or employee table to look the typed text up in; the table is
// empty for pickers without one.
struct TypedLookup {
    QWidget* field = nullptr;
    QString table, groupTable;
};

QString typedText(QWidget* field) {
    if (auto* box = qobject_cast<QLineEdit*>(field)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(field)) return list->currentText();
    return {};
}

// No list window to open: the pick list of the typed text, handed back as
// the list window hands a row, or one line in the status bar.
void pickWithoutListWindow(const TypedLookup& typed, QObject* frmParent) {
    if (!typed.field || typed.table.isEmpty() || !gDbAdo) {
        Ui::ShowStatusNote(QStringLiteral("选择列表尚未提供，请在字段中直接输入。"));
        return;
    }
    const QString text = typedText(typed.field);
    QString code = text, name = text;
    if (!mdlGridEx::ShowPopCodeListByTextBoxEx(*typed.field, code, typed.table, name,
                                               mdlSystem::VisibleGroupsCondition(typed.groupTable)))
        return;
    const QVariant id =
        gDbAdo->Scalar(QStringLiteral("Select ID From ") + typed.table + QStringLiteral(" Where Code=") + Sql::Text(code));
    HandToParent(frmParent, code, name, id.toInt());
}

// The shared sequence: a fresh list window, its entry, its settings, shown
// modally; it is released when the call returns. The record it held, if any.
RecordsetPtr pick(const std::function<void(ListPicker&)>& setUp, QObject* frmParent, const TypedLookup& typed = {},
                  QWidget* owner = nullptr) {
    if (const std::unique_ptr<ListPicker> window = NewListPicker()) {
        setUp(*window);
        if (typed.field && !typed.table.isEmpty()) window->SetFindText(typedText(typed.field));
        window->ShowModal(owner ? owner : frmMain::Instance());
        return window->HeldRecord();
    }
    RequestedListPicker requested;
    setUp(requested);
    if (typed.field && !typed.table.isEmpty()) requested.SetFindText(typedText(typed.field));
    if (requested.Opens()) requested.ShowModal(owner);
    else pickWithoutListWindow(typed, frmParent);
    return nullptr;
}

GoodsPickerFactory& goodsFactory() {
    static GoodsPickerFactory f;
    return f;
}

}  // namespace

void ShowListWindow(QObject* frmParent, const std::function<void(ListPicker&)>& setUp) { pick(setUp, frmParent); }

void ShowTableListPicker(QObject* frmParent) {
    pick([&](ListPicker& w) {
        w.InitEx(PickerEntry::TableList, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetHideToolBar(1);
        w.SetShowProp(false);
    }, frmParent);
}

void ShowTableListPickerEx(QObject* frmParent) {
    pick([&](ListPicker& w) {
        w.InitEx(PickerEntry::TableListEx, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetShowProp(false);
    }, frmParent);
}

void ShowObjPickerSql(QObject* frmParent, int mulInsert, const QString& sqlCont) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Equipment, frmParent);
        w.SetHideToolBar(1);
        w.SetMulInsert(mulInsert);
        w.SetShowProp(false);
        w.SetSqlCont(sqlCont);
    }, frmParent);
}

void ShowObjPicker(QObject* frmParent, int mulInsert, QWidget* typedIn) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Employees, frmParent);
        w.SetShowProp(false);
        w.SetMulInsert(mulInsert);
    }, frmParent, {typedIn, QStringLiteral("RS_Employee"), QStringLiteral("RS_EmpGroup")});
}

void ShowUserPicker(QObject* frmParent, int mulInsert) {
    pick([&](ListPicker& w) {
        const bool groups = gUseGroup == 1;
        w.InitEx(groups ? PickerEntry::GroupUsers : PickerEntry::Users, kLayouts, frmParent);
        w.SetShowNav(groups);
        w.SetMulInsert(mulInsert);
        w.SetHideToolBar(1);
    }, frmParent);
}

void ShowUserPickerEx(QObject* frmParent) {
    pick(
        [&](ListPicker& w) {
            if (gUseGroup == 1) {
                w.InitEx(PickerEntry::GroupUserTree, kLayouts, frmParent);
                w.SetShowNav(true);
                w.SetShowTree(1);
            } else {
                w.InitEx(PickerEntry::Users, kLayouts, frmParent);
                w.SetShowNav(false);
            }
            w.SetHideToolBar(1);
        },
        frmParent, {}, qobject_cast<QWidget*>(frmParent));
}

void ShowObjPickerByType(QObject* frmParent, int mulInsert, const QString& caption, int layout, QWidget* typedIn) {
    if (gSoftID == 22) gIsSoftID22 = 1;
    const bool members = gIsSoftID22 != 0;
    // A layout of its own lists another table than the party's.
    const TypedLookup typed = layout > 0 ? TypedLookup{}
                              : members  ? TypedLookup{typedIn, QStringLiteral("Member"), QStringLiteral("Mem_Group")}
                                         : TypedLookup{typedIn, QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup")};
    pick([&](ListPicker& w) {
        w.Init(members ? PickerEntry::Members : PickerEntry::Customers, frmParent);
        if (layout > 0) w.InitEx(layout, kLayouts, frmParent);
        if (!caption.isEmpty()) w.SetParm(caption);
        w.SetShowNav(true);
        w.SetHideToolBar(1);
        w.SetMulInsert(mulInsert);
        w.SetShowProp(false);
    }, frmParent, typed);
}

void ShowObjectPickerEx(QObject* frmParent, int layout, int mulInsert) {
    pick([&](ListPicker& w) {
        w.InitEx(layout, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetMulInsert(mulInsert);
        w.SetHideToolBar(1);
    }, frmParent);
}

void ShowObjPickerCaption(QObject* frmParent, int mulInsert, const QString& caption, QWidget* typedIn) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Suppliers, frmParent);
        if (!caption.isEmpty()) w.SetParm(caption);
        w.SetHideToolBar(1);
        w.SetShowProp(false);
        w.SetMulInsert(mulInsert);
    }, frmParent, {typedIn, QStringLiteral("Pub_Vender"), QStringLiteral("Pub_VenGroup")});
}

int ShowParentPicker(int layout) {
    const RecordsetPtr rs = pick(
        [&](ListPicker& w) {
            w.InitEx(layout, kLayouts, nullptr);
            w.SetSqlCont(QStringLiteral(" ParentID =0 "));
            w.SetMulInsert(0);
            w.SetBrowState(1);
            w.SetSelState(1);
            w.SetHideToolBar(1);
        },
        nullptr);
    // A window closed without a choice holds no record: no parent.
    if (!rs || rs->IsEOF() || rs->IsBOF()) return 0;
    return Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
}

namespace {

// The category window's choice into a field (a drop-down has its list read
// again), the entry's name shown when the pick may stand.
void takeEntry(ControlItems& items, ControlItem& field, const Flex::FlexGrid& chosen) {
    if (field.cmbBox) {
        field.IsLoadList = false;
        mdlSystem::LoadCmbList(field.cmbBox, field.FieldName, true, 0);
    }
    const int row = chosen.Row();
    if (row < chosen.FixedRows() || row >= chosen.Rows()) return;
    const int idCol = chosen.ColIndex(QStringLiteral("ID")), nameCol = chosen.ColIndex(QStringLiteral("Name"));
    const int id = idCol >= 0 ? Vb::RoundToLong(Vb::Val(chosen.TextMatrix(row, idCol))) : 0;
    if (mdlControl::UpdateCtrlCodeByName(items, field.FieldName, id) && nameCol >= 0)
        field.SetText(chosen.TextMatrix(row, nameCol));
}

// The chosen entries into a grid field: each once, its cells under the
// columns of the same key, then the row tools.
void takeEntries(Flex::FlexGrid& served, Flex::FlexGrid& chosen) {
    const int nameCol = chosen.ColIndex(QStringLiteral("Name")), servedName = served.ColIndex(QStringLiteral("Name"));
    if (nameCol < 0) return;
    for (int i = 0; chosen.SelectedRow(i) >= 0; ++i) {
        const int row = chosen.SelectedRow(i);
        const QString name = chosen.TextMatrix(row, nameCol);
        bool listed = false;
        for (int r = served.FixedRows(); servedName >= 0 && r < served.Rows() && !listed; ++r)
            listed = served.TextMatrix(r, servedName) == name;
        if (listed) continue;
        served.SetRows(served.Rows() + 1);
        const int added = served.Rows() - 1;
        for (int c = chosen.FixedCols(); c < chosen.Cols(); ++c) {
            const int target = served.ColIndex(chosen.ColKey(c));
            if (target > 0) served.SetTextMatrix(added, target, chosen.TextMatrix(row, c));
        }
    }
    mdlGridEx::AddOperMoveCol(served);
}

}  // namespace

QString EntryNameOfNode(const QString& text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.mid(bar + 1);
}

bool ShowTypeDetailPicker(ControlItems& items, ControlItem& field) {
    ControlItem* item = items.GetItem(field.FieldName);
    if (!item) return false;
    // The list is looked up once per field; a missing one is offered for adding.
    if (Vb::Val(item->Tag().toString()) == 0) item->SetTag(mdlSystem::GetTypeListID(item->FieldName));
    const int list = Vb::RoundToLong(Vb::Val(item->Tag().toString()));
    dlgTypeSet window(frmMain::Instance());
    if (list == 197 || list == 227) window.SetReadMode();
    else if (list == 202 || list == 203) window.SetMulInsert(1);
    window.Init(QString::number(list) + u'K', gDbAdo.get(), QStringLiteral("Pub_TypeDetail"), false);
    const QString own = item->FieldName.toLower();
    if (own == QLatin1String("address") || own == QLatin1String("lbsubject")) window.SetGridShowTree(1);
    window.SetParentInfo(items.mForm, item);
    Ui::ExecModal(window);
    if (window.ModalResult != 1) return false;
    if (window.GetGridShowTree() == 1) {
        if (const TreeNode* node = window.treeRight ? window.treeRight->SelectedItem() : nullptr) {
            item->SetText(EntryNameOfNode(node->Text()));
        }
        return true;
    }
    if (item->ControlType == CtrlKind::Grid && item->Grid) takeEntries(*item->Grid, *window.grdPage);
    else takeEntry(items, *item, *window.grdPage);
    return true;
}

GoodsPickerFactory SetGoodsPickerFactory(GoodsPickerFactory f) {
    GoodsPickerFactory previous = goodsFactory();
    goodsFactory() = std::move(f);
    return previous;
}

namespace {
void showGoodsPicker(QObject* frmParent, bool editTextBox, bool modal) {
    if (!goodsFactory()) return;
    std::unique_ptr<GoodsPicker> window = goodsFactory()();
    if (!window) return;
    window->Init(1, frmParent);
    if (editTextBox) window->SetEditTextBox();
    window->Show(modal, frmMain::Instance());
    if (!modal) (void)window.release();  // the open window owns itself
}
}  // namespace

void ShowGoodsEditPicker(QObject* frmParent, int modal) { showGoodsPicker(frmParent, true, modal == 1); }

void ShowGoodsLinePicker(QObject* frmParent) { showGoodsPicker(frmParent, false, true); }

namespace {
RelatedPickerOpener& relatedOpener() {
    static RelatedPickerOpener opener;
    return opener;
}
}  // namespace

RelatedPickerOpener SetRelatedPickerOpener(RelatedPickerOpener opener) {
    RelatedPickerOpener previous = relatedOpener();
    relatedOpener() = std::move(opener);
    return previous;
}

bool ShowRelatedPicker(const QString& tableRel, const QString& dateCode, int gridType, RelatedRowsReceiver receiver,
                       QWidget* owner) {
    if (!relatedOpener()) return false;
    relatedOpener()(tableRel, dateCode, gridType, std::move(receiver), owner);
    return true;
}

bool HandMtlToParent(QObject* frmParent, const clsMtl& mtl) {
    return frmParent && QMetaObject::invokeMethod(frmParent, "SetMtl", Q_ARG(clsMtl, mtl));
}

}  // namespace mdlDoc
