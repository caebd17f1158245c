/*
 * Builds the goods window and the cell pop-up for the code that asks for them through the
 * dispatcher or a factory. Requests for "frmGoods" and the goods picker both end in OpenGoods,
 * which gives a new window its opener, rights number and goods to locate before loading it,
 * because loading reads them. Register() installs the opener and both factories, so it has to run
 * before any of them is used.
 */
#include "goods/GoodsWindows.h"

#include "accounts/AccountHooks.h"
#include "bills/clsMtl.h"
#include "goods/frmGoods.h"
#include "goods/popParms.h"
#include "grid/GridPopEditor.h"
#include "platform/ui/Modal.h"
#include "records/Pickers.h"
#include "shell/WindowRequest.h"

namespace GoodsWindows {

namespace {

// Init and SetEditTextBox only store their values; the goods window is created in Show, so both
// must be called before it.
class PickerWindow : public mdlDoc::GoodsPicker {
public:
    void Init(int kind, QObject* frmParent) override { kind_ = kind, parent_ = qobject_cast<QWidget*>(frmParent); }
    void SetEditTextBox() override { editTextBox_ = true; }
    void Show(bool modal, QWidget*) override { OpenGoods(kind_, 0, parent_, nullptr, editTextBox_, modal); }

private:
    int kind_ = 1;
    QWidget* parent_ = nullptr;
    bool editTextBox_ = false;
};

class PopEditorWindow : public mdlGridEx::PopEditor {
public:
    PopEditorWindow() : window_(mdlSystem::MainWindowOrNull()) {}
    void Init(const QString& title, const QString& text, int kind, DbLink* db) override { window_.Init(title, text, kind, db); }
    QWidget* Window() override { return &window_; }
    int ShowModal() override {
        Ui::ExecModal(window_);
        return window_.ModalResult;
    }
    QString ResultText() const override { return window_.ResultText; }

private:
    popParms window_;
};

}  // namespace

frmGoods* OpenGoods(int lngType, int msgId, QWidget* parent, const clsMtl* locate, bool editTextBox, bool modal) {
    auto* window = new frmGoods(mdlSystem::MainWindowOrNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(lngType, parent, locate);
    window->SetMsgID(msgId);
    if (editTextBox) window->SetEditTextBox();
    window->Form_Load();
    if (modal) {
        Ui::ExecModal(*window);
        // WA_DeleteOnClose deletes the window when the modal run ends, so there is no pointer left
        // to return.
        return nullptr;
    }
    window->show();
    window->raise();
    return window;
}

void Register() {
    // Init(mode[, opener as QObject*[, code to locate]]), SetMsgID, SetEditTextBox.
    mdlNav::RegisterWindowOpener(QStringLiteral("frmGoods"), [](const mdlNav::WindowRequest& r) {
        const QString init = QStringLiteral("Init");
        auto* parent = qobject_cast<QWidget*>(r.Arg(init, 1).value<QObject*>());
        // A local object is enough, since frmGoods::Init copies the goods it is given.
        clsMtl locate;
        locate.Code = r.Arg(init, 2).toString();
        const int msgId = r.Has(QStringLiteral("SetMsgID")) ? r.Arg(QStringLiteral("SetMsgID")).toInt() : r.msgId;
        OpenGoods(r.Arg(init).toInt(), msgId, parent, locate.Code.isEmpty() ? nullptr : &locate,
                  r.Has(QStringLiteral("SetEditTextBox")), r.modal);
    });
    mdlDoc::SetGoodsPickerFactory([] { return std::make_unique<PickerWindow>(); });
    mdlGridEx::SetPopEditorFactory([] { return std::make_unique<PopEditorWindow>(); });
}

}  // namespace GoodsWindows
