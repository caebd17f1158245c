/*
 * Wraps a dlgCustomer behind the ListPicker interface, so that other windows can open the list
 * without knowing its class. The setters pass straight through to the window; ShowModal then loads
 * it and runs it, and HeldRecord gives the picked record afterwards. The window lives as long as
 * its Picker unless something else destroys it first, so a record has to be fetched while the
 * Picker exists.
 */
#include "recordlist/ListPickerWindow.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/ui/Modal.h"
#include "recordlist/dlgCustomer.h"

#include <QPointer>

namespace ListPickerWindow {
namespace {

class Picker : public mdlDoc::ListPicker {
public:
    Picker() : window_(new dlgCustomer) {}
    // If the window is already gone the pointer is null, and deleting null does nothing.
    ~Picker() override { delete window_.data(); }

    void Init(int entry, QObject* frmParent) override { window_->Init(entry, frmParent); }
    void InitEx(int row, const QString& table, QObject* frmParent) override { window_->InitEx(row, table, frmParent); }
    void SetShowNav(bool show) override { window_->SetShowNav(show); }
    void SetShowProp(bool show) override { window_->SetShowProp(show); }
    void SetShowTree(int tree) override { window_->SetShowTree(tree); }
    void SetHideToolBar(int hide) override { window_->SetHideToolBar(hide); }
    void SetMulInsert(int mulInsert) override { window_->SetMulInsert(mulInsert); }
    void SetParm(const QString& caption) override { window_->SetParm(caption); }
    void SetSqlCont(const QString& condition) override { window_->SetSqlCont(condition); }
    void SetBrowState(int browse) override { window_->SetBrowState(browse); }
    void SetSelState(int select) override { window_->SetSelState(select); }
    void SetFindText(const QString& text) override { window_->SetFindText(text); }

    void ShowModal(QWidget* owner) override {
        if (!window_) return;
        // The flags are passed again because setParent without them would reset them and turn the
        // window into an embedded child of the owner.
        if (owner) window_->setParent(owner, window_->windowFlags());
        // Runs after the picker's settings and the new parent are in place, and before the window
        // is shown.
        window_->Form_Load();
        dlgCustomer* list = window_;
        // The list is also the context object, so the connection ends with it and the captured
        // pointer is not used after its destruction.
        QObject::connect(list->grdPage, &Flex::FlexGrid::KeyDown, list, [list](int& keyCode, int) {
            // Rows below FixedRows are headings, and Return on them picks nothing.
            if (keyCode != Flex::VkReturn || list->grdPage->Row() < list->grdPage->FixedRows()) return;
            // The key code is a reference, so the 0 goes back to the grid before the pick is
            // processed.
            keyCode = 0;
            list->ProcSelObj(0);
        });
        Ui::ExecModal(*window_);
    }

    // Only a pick leaves a record: a list closed without one holds none.
    RecordsetPtr HeldRecord() const override { return window_ && window_->mbPicked ? window_->mAdoRs : nullptr; }

private:
    // Becomes null when the window is destroyed elsewhere, for example along with the owner it was
    // given in ShowModal.
    QPointer<dlgCustomer> window_;
};

}  // namespace

std::unique_ptr<mdlDoc::ListPicker> New() { return std::make_unique<Picker>(); }

}  // namespace ListPickerWindow
