#pragma once
// One icon of the program in the desktop's notification area, with its tool
// tip and the message number its owner receives when the user acts on it.
// Nothing in the program shows one; the class is ready for an owner.
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QSystemTrayIcon;
class QWidget;

// What the notification area is asked; a test puts its own in place.
class TrayShell {
public:
    struct Record {
        QWidget* window = nullptr;
        int iconId = 1;
        int flags = 7;  // 1 message, 2 icon, 4 tip
        int callbackMessage = 0;
        QIcon icon;
        QString tip;
    };
    virtual ~TrayShell() = default;
    virtual bool Add(const Record& record) = 0;
    virtual bool Modify(const Record& record) = 0;
    virtual bool Delete(const Record& record) = 0;
    virtual int LastError() const = 0;
};

class CSystrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int kTipLength = 63;
    static constexpr int kMessage = 1, kIcon = 2, kTip = 4, kAll = 7;

    // Without a shell the desktop's notification area is used.
    explicit CSystrayIcon(std::unique_ptr<TrayShell> shell = {});
    ~CSystrayIcon() override;

    int Initialize(QWidget* hwnd, const QIcon& hIcon, const QString& sTip, int uCallbackMessage);
    bool ShowIcon();
    bool HideIcon();
    bool Update();

    QIcon IconHandle() const { return record_.icon; }
    void SetIconHandle(const QIcon& icon);
    QString TipText() const { return record_.tip; }
    void SetTipText(const QString& sTip);
    int CallbackMessage() const { return record_.callbackMessage; }
    void SetCallbackMessage(int uCallbackMessage);
    void SetUpdateOnChange(bool bUpdate) { updateOnChange_ = bUpdate; }
    bool Visible() const { return visible_; }
    void SetVisible(bool bVisible);
    const TrayShell::Record& Record() const { return record_; }

Q_SIGNALS:
    void NIError(int ErrorNumber);
    // The user acted on the icon: the owner's message number and what he did.
    void Callback(int message, int reason);

private:
    bool Switch(bool show);
    void Changed(int flags);

    std::unique_ptr<TrayShell> shell_;
    TrayShell::Record record_;
    bool visible_ = false;
    bool updateOnChange_ = true;
};
