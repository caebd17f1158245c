#pragma once
// The pickers of configured tables: one small operation per kind of choice,
// each opening a shared window as a picker for the form that asked. The
// list window (pickers/ListPicker.h) and the goods window hand the chosen
// rows to that form themselves (SetControlText, SetMtl); the category
// picker writes the chosen name into the field; the parent picker returns
// the chosen record's ID. The list window is the registered list picker, or
// else the "dlgCustomer" window opener, which gets the set-up calls in its
// request. With neither there is no window to open in the middle of an
// entry: a party or employee picker given the field it was asked for shows
// the pick list of the text typed there and hands the choice back as the
// list window would; any other picker says in the status bar that the list
// is missing.
#include "pickers/ListPicker.h"

#include <QString>
#include <functional>
#include <memory>

class ControlItem;
class ControlItems;
class clsMtl;
class QObject;
class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// The configured entries the pickers open: SoftParm list entries and
// DBTblList layout rows.
namespace PickerEntry {
constexpr int Suppliers = 1, Customers = 2, Members = 3, Equipment = 6, Employees = 7;
constexpr int TableList = 4018, TableListEx = 4139, GroupUsers = 523, Users = 533, GroupUserTree = 5121;
}  // namespace PickerEntry

// A list window set up by the caller, shown modally over the main window,
// handing the chosen rows to frmParent.
void ShowListWindow(QObject* frmParent, const std::function<void(ListPicker&)>& setUp);
void ShowTableListPicker(QObject* frmParent);
void ShowTableListPickerEx(QObject* frmParent);
void ShowObjPickerSql(QObject* frmParent, int mulInsert, const QString& sqlCont);
void ShowObjPicker(QObject* frmParent, int mulInsert, QWidget* typedIn = nullptr);
void ShowUserPicker(QObject* frmParent, int mulInsert);
// Owned by the parent form rather than the main window.
void ShowUserPickerEx(QObject* frmParent);
// Customers, or members once the edition 22 has run (gIsSoftID22); a layout
// number above 0 opens that layout row instead. An empty caption keeps the
// entry's own.
void ShowObjPickerByType(QObject* frmParent, int mulInsert, const QString& caption, int layout,
                         QWidget* typedIn = nullptr);
void ShowObjectPickerEx(QObject* frmParent, int layout, int mulInsert);
void ShowObjPickerCaption(QObject* frmParent, int mulInsert, const QString& caption, QWidget* typedIn = nullptr);
// The ID of the chosen top-level record of the layout (ParentID 0); 0 when
// nothing was chosen or the list window cannot hand its record back (none
// registered, or only its window opener).
int ShowParentPicker(int layout);
// The category window on the entries of the field's drop-down list (its id
// cached in the field's Tag; lists 197 and 227 read-only, 202 and 203 with
// several entries chosen; "address" and "lbsubject" as a tree). A choice
// reloads a drop-down's list and writes the entry's name into it when the
// pick may stand (mdlControl::UpdateCtrlCodeByName); a grid field gets each
// chosen entry once, as a row. True when the window was confirmed.
bool ShowTypeDetailPicker(ControlItems& items, ControlItem& field);
// The name part of a category tree entry "code|name"; the whole text without "|".
QString EntryNameOfNode(const QString& text);

// What the pickers need of the goods window (frmGoods), which lies above
// this folder and registers its factory.
class GoodsPicker {
public:
    virtual ~GoodsPicker() = default;
    // Kind 1 with a parent form: a picker over the goods of the account set.
    virtual void Init(int kind, QObject* frmParent) = 0;
    // A double click hands one goods line to the parent's SetMtl.
    virtual void SetEditTextBox() = 0;
    // Modal: returns once the window closed. Modeless: returns at once and
    // the window owns itself from then on (it is deleted when it closes).
    virtual void Show(bool modal, QWidget* owner) = 0;
};
using GoodsPickerFactory = std::function<std::unique_ptr<GoodsPicker>()>;
GoodsPickerFactory SetGoodsPickerFactory(GoodsPickerFactory factory);

// Modal when modal is 1, else the window stays open after the call.
void ShowGoodsEditPicker(QObject* frmParent, int modal);
// The goods window's hand-back: the form's SetMtl(const clsMtl&), called by
// name (Q_INVOKABLE). False when the form has none.
bool HandMtlToParent(QObject* frmParent, const clsMtl& mtl);
// The goods window as a line picker for the parent form, modal: each pick
// reaches the parent's InsertMtl.
void ShowGoodsLinePicker(QObject* frmParent);

// The related-record picker over a related table (the bill lists' picker,
// which lies above this folder and registers its opener): the rows the user
// confirms are handed to the receiver, shown modally over the owner.
using RelatedRowsReceiver = std::function<bool(Flex::FlexGrid& grdSrc)>;
using RelatedPickerOpener = std::function<void(const QString& tableRel, const QString& dateCode, int gridType,
                                               RelatedRowsReceiver receiver, QWidget* owner)>;
RelatedPickerOpener SetRelatedPickerOpener(RelatedPickerOpener opener);
// False when no picker is registered.
bool ShowRelatedPicker(const QString& tableRel, const QString& dateCode, int gridType, RelatedRowsReceiver receiver,
                       QWidget* owner);

}  // namespace mdlDoc
