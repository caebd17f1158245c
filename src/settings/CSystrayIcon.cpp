/*
 * Keeps one record of icon, tip and message number and pushes it to a TrayShell, either the one
 * passed in or the Qt tray defined here. The setters change the record first and then send just
 * the changed part while the icon is shown. Showing, hiding and destruction all pass through
 * Switch, which changes the visible state after the shell has accepted. A refusal comes out as the
 * NIError signal with the shell's last error. Initialize only fills the record, so ShowIcon has to
 * follow it.
 */
#include "settings/CSystrayIcon.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace {

// The desktop's notification area through Qt. A desktop without one
// refuses every request with error 1.
class DesktopTray : public TrayShell {
public:
    explicit DesktopTray(CSystrayIcon& owner) : owner_(owner) {}

    bool Add(const Record& record) override { return Put(record, true); }
    bool Modify(const Record& record) override {
        if (!icon_) return Refuse();
        return Put(record, false);
    }
    // The Qt icon is destroyed, not just hidden, so Modify is refused until the next Add builds a
    // new one.
    bool Delete(const Record&) override {
        if (!icon_) return Refuse();
        icon_->hide();
        icon_.reset();
        return true;
    }
    int LastError() const override { return error_; }

private:
    bool Refuse() {
        error_ = 1;
        return false;
    }
    bool Put(const Record& record, bool add) {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) return Refuse();
        if (add) {
            icon_ = std::make_unique<QSystemTrayIcon>();
            // The message number is read when the user acts, so a changed number needs no new
            // connection.
            QObject::connect(icon_.get(), &QSystemTrayIcon::activated, &owner_, [this](QSystemTrayIcon::ActivationReason reason) {
                Q_EMIT owner_.Callback(owner_.CallbackMessage(), int(reason));
            });
        }
        // Only the flagged fields are written: with flags 4 the tip changes and the icon set
        // before stays.
        if (record.flags & CSystrayIcon::kIcon) icon_->setIcon(record.icon);
        if (record.flags & CSystrayIcon::kTip) icon_->setToolTip(record.tip);
        icon_->show();
        error_ = 0;
        return true;
    }

    CSystrayIcon& owner_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    int error_ = 0;
};

QString Tip(const QString& text) { return text.left(CSystrayIcon::kTipLength); }

}  // namespace

CSystrayIcon::CSystrayIcon(std::unique_ptr<TrayShell> shell)
    : shell_(shell ? std::move(shell) : std::make_unique<DesktopTray>(*this)) {}

CSystrayIcon::~CSystrayIcon() { HideIcon(); }

int CSystrayIcon::Initialize(QWidget* hwnd, const QIcon& hIcon, const QString& sTip, int uCallbackMessage) {
    record_ = {hwnd, 1, kAll, uCallbackMessage, hIcon, Tip(sTip)};
    visible_ = false;
    updateOnChange_ = true;
    return 0;
}

// Adds or removes the icon when it is not there yet, or still there.
bool CSystrayIcon::Switch(bool show) {
    if (visible_ == show) return false;
    // On refusal visible_ keeps its old value, so the same call can be tried again.
    if (!(show ? shell_->Add(record_) : shell_->Delete(record_))) {
        Q_EMIT NIError(shell_->LastError());
        return false;
    }
    visible_ = show;
    return true;
}

bool CSystrayIcon::ShowIcon() { return Switch(true); }

bool CSystrayIcon::HideIcon() { return Switch(false); }

bool CSystrayIcon::Update() {
    if (!visible_) return false;
    const bool ok = shell_->Modify(record_);
    if (!ok) Q_EMIT NIError(shell_->LastError());
    return ok;
}

// While the icon is shown a change goes to the desktop at once, alone.
void CSystrayIcon::Changed(int flags) {
    if (!updateOnChange_) return;
    // The flags are narrowed for this one request and then restored: SetTipText sends 4, and the
    // next Add or Update sends 7 again. With updateOnChange_ off the new value just waits in the
    // record for such a full send.
    record_.flags = flags;
    Update();
    record_.flags = kAll;
}

void CSystrayIcon::SetIconHandle(const QIcon& icon) {
    record_.icon = icon;
    Changed(kIcon);
}

void CSystrayIcon::SetTipText(const QString& sTip) {
    record_.tip = Tip(sTip);
    Changed(kTip);
}

void CSystrayIcon::SetCallbackMessage(int uCallbackMessage) {
    record_.callbackMessage = uCallbackMessage;
    Changed(kMessage);
}

void CSystrayIcon::SetVisible(bool bVisible) { Switch(bVisible); }
