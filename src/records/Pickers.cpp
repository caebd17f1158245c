#include "records/Pickers.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "lookups/TypeLists.h"
#include "masterdata/dlgTypeSet.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QObject>

namespace mdlDoc {
namespace {

const QString kLayouts = QStringLiteral("DBTblList");

// Until the list window is installed, a picker request tells the user so
// (the dispatcher's placeholder) instead of doing nothing.
std::unique_ptr<ListPicker> newPickerOrSay() {
    std::unique_ptr<ListPicker> window = NewListPicker();
    if (!window) {
        mdlNav::WindowRequest request;
        request.window = QStringLiteral("dlgCustomer");
        request.modal = true;
        mdlNav::OpenWindow(request);
    }
    return window;
}

// The shared sequence: a fresh list window, its entry, its settings, shown
// modally; it is released when the call returns.
void pick(const std::function<void(ListPicker&)>& setUp, QWidget* owner = nullptr) {
    const std::unique_ptr<ListPicker> window = newPickerOrSay();
    if (!window) return;
    setUp(*window);
    window->ShowModal(owner ? owner : frmMain::Instance());
}

GoodsPickerFactory& goodsFactory() {
    static GoodsPickerFactory f;
    return f;
}

}  // namespace

void ShowTableListPicker(QObject* frmParent) {
    pick([&](ListPicker& w) {
        w.InitEx(PickerEntry::TableList, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetHideToolBar(1);
        w.SetShowProp(false);
    });
}

void ShowTableListPickerEx(QObject* frmParent) {
    pick([&](ListPicker& w) {
        w.InitEx(PickerEntry::TableListEx, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetShowProp(false);
    });
}

void ShowObjPickerSql(QObject* frmParent, int mulInsert, const QString& sqlCont) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Equipment, frmParent);
        w.SetHideToolBar(1);
        w.SetMulInsert(mulInsert);
        w.SetShowProp(false);
        w.SetSqlCont(sqlCont);
    });
}

void ShowObjPicker(QObject* frmParent, int mulInsert) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Employees, frmParent);
        w.SetShowProp(false);
        w.SetMulInsert(mulInsert);
    });
}

void ShowUserPicker(QObject* frmParent, int mulInsert) {
    pick([&](ListPicker& w) {
        const bool groups = gUseGroup == 1;
        w.InitEx(groups ? PickerEntry::GroupUsers : PickerEntry::Users, kLayouts, frmParent);
        w.SetShowNav(groups);
        w.SetMulInsert(mulInsert);
        w.SetHideToolBar(1);
    });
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
        qobject_cast<QWidget*>(frmParent));
}

void ShowObjPickerByType(QObject* frmParent, int mulInsert, const QString& caption, int layout) {
    if (gSoftID == 22) gIsSoftID22 = 1;
    pick([&](ListPicker& w) {
        w.Init(gIsSoftID22 != 0 ? PickerEntry::Members : PickerEntry::Customers, frmParent);
        if (layout > 0) w.InitEx(layout, kLayouts, frmParent);
        if (!caption.isEmpty()) w.SetParm(caption);
        w.SetShowNav(true);
        w.SetHideToolBar(1);
        w.SetMulInsert(mulInsert);
        w.SetShowProp(false);
    });
}

void ShowObjectPickerEx(QObject* frmParent, int layout, int mulInsert) {
    pick([&](ListPicker& w) {
        w.InitEx(layout, kLayouts, frmParent);
        w.SetShowNav(true);
        w.SetMulInsert(mulInsert);
        w.SetHideToolBar(1);
    });
}

void ShowObjPickerCaption(QObject* frmParent, int mulInsert, const QString& caption) {
    pick([&](ListPicker& w) {
        w.Init(PickerEntry::Suppliers, frmParent);
        if (!caption.isEmpty()) w.SetParm(caption);
        w.SetHideToolBar(1);
        w.SetShowProp(false);
        w.SetMulInsert(mulInsert);
    });
}

int ShowParentPicker(int layout) {
    int id = 0;
    const std::unique_ptr<ListPicker> window = newPickerOrSay();
    if (!window) return 0;
    window->InitEx(layout, kLayouts, nullptr);
    window->SetSqlCont(QStringLiteral(" ParentID =0 "));
    window->SetMulInsert(0);
    window->SetBrowState(1);
    window->SetSelState(1);
    window->SetHideToolBar(1);
    window->ShowModal(frmMain::Instance());
    // A window closed without a choice holds no record: no parent.
    if (const RecordsetPtr rs = window->HeldRecord(); rs && !rs->IsEOF() && !rs->IsBOF())
        id = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
    return id;
}

bool ShowTypeDetailPicker(ControlItems& items, ControlItem& field) {
    ControlItem* item = items.GetItem(field.FieldName);
    if (!item) return false;
    if (Vb::Val(item->Tag().toString()) == 0) item->SetTag(mdlSystem::GetTypeListID(item->FieldName));
    dlgTypeSet window(frmMain::Instance());
    window.Init(QString::number(Vb::RoundToLong(Vb::Val(item->Tag().toString()))) + u'K', gDbAdo.get(),
                QStringLiteral("Pub_TypeDetail"), false);
    window.SetParentInfo(items.mForm, item);
    Ui::ExecModal(window);
    if (window.ModalResult != 1) return false;
    if (item->cmbBox) {
        item->IsLoadList = false;
        mdlSystem::LoadCmbList(item->cmbBox, item->FieldName, true, 0);
    }
    const Flex::FlexGrid& grid = *window.grdPage;
    const int nameCol = grid.ColIndex(QStringLiteral("Name"));
    if (nameCol >= 0 && grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows())
        item->SetText(grid.TextMatrix(grid.Row(), nameCol));
    return true;
}

GoodsPickerFactory SetGoodsPickerFactory(GoodsPickerFactory f) {
    GoodsPickerFactory previous = goodsFactory();
    goodsFactory() = std::move(f);
    return previous;
}

void ShowGoodsEditPicker(QObject* frmParent, int modal) {
    if (!goodsFactory()) return;
    std::unique_ptr<GoodsPicker> window = goodsFactory()();
    if (!window) return;
    window->Init(1, frmParent);
    window->SetEditTextBox();
    window->Show(modal == 1, frmMain::Instance());
    if (modal != 1) (void)window.release();  // the open window owns itself
}

bool HandMtlToParent(QObject* frmParent, const clsMtl& mtl) {
    return frmParent && QMetaObject::invokeMethod(frmParent, "SetMtl", Q_ARG(clsMtl, mtl));
}

}  // namespace mdlDoc
