#pragma once
// The master-data list window (dlgCustomer) as a picker, as the pickers of
// configured tables drive it: set up on a list entry, shown modally, and
// handing the chosen rows to the form that asked. The list window lies in a
// folder above this one and registers its factory here; until one is
// registered there is no list to pick from and the pickers do nothing.
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace mdlDoc {

class ListPicker {
public:
    virtual ~ListPicker() = default;
    // A list entry of SoftParm by its SoftID, or a layout row (DBTblList) of
    // the given table; frmParent receives the chosen rows (may be null).
    virtual void Init(int entry, QObject* frmParent) = 0;
    virtual void InitEx(int row, const QString& table, QObject* frmParent) = 0;
    virtual void SetShowNav(bool show) = 0;
    virtual void SetShowProp(bool show) = 0;
    virtual void SetShowTree(int tree) = 0;
    virtual void SetHideToolBar(int hide) = 0;
    // 1 keeps the window open after a hand-back, 0 closes it after the first.
    virtual void SetMulInsert(int mulInsert) = 0;
    virtual void SetParm(const QString& caption) = 0;
    virtual void SetSqlCont(const QString& condition) = 0;
    virtual void SetBrowState(int browse) = 0;
    // 1: a double click keeps the row's record (HeldRecord) and hides the window.
    virtual void SetSelState(int select) = 0;
    // The text the asking field holds: the list opens on the rows whose code
    // or name contains it.
    virtual void SetFindText(const QString& text) { (void)text; }
    // Shows the window modally over the owner; returns once it closed or hid.
    virtual void ShowModal(QWidget* owner) = 0;
    // The record the window holds (mAdoRs); null when it holds none.
    virtual RecordsetPtr HeldRecord() const = 0;
};
using ListPickerFactory = std::function<std::unique_ptr<ListPicker>()>;

// Installs the list window's factory (or none); returns the previous one.
ListPickerFactory SetListPickerFactory(ListPickerFactory factory);
// A fresh list window, or null while none is registered.
std::unique_ptr<ListPicker> NewListPicker();
// Whether a list window is registered (without making one).
bool HasListPicker();

// The hand-back of every list and tree picker: the form's
// SetControlText(code, text, id), called by name (declare it Q_INVOKABLE
// with the arguments QString, QString, int). False when the form has none.
bool HandToParent(QObject* frmParent, const QString& code, const QString& text, int id);

}  // namespace mdlDoc
