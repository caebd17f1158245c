/*
 * Tells the user that a requested window is not available, naming the command and, for some
 * commands, what its window will do. Open is the entry point: a modal request gets a dialog that
 * blocks until dismissed, any other request reuses one shared window. Both take their title from
 * caption and their text from Describe, which combines the command's name from the database with
 * the fixed tables here.
 */
#include "shell/frmPlaceholder.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<frmPlaceholder>& sharedInstance() {
    // The window deletes itself on close, and the guarded pointer then turns null, which tells
    // Open to create a new one.
    static QPointer<frmPlaceholder> instance;
    return instance;
}

// What the user knows the missing window as.
QString windowName(const QString& window) {
    static const QHash<QString, QString> names{
        {QStringLiteral("dlgCustomer"), QStringLiteral("资料列表")},
        {QStringLiteral("dlgOrder"), QStringLiteral("单据窗口")},
        {QStringLiteral("dlgFindOrder"), QStringLiteral("单据查找")},
        {QStringLiteral("frmReport"), QStringLiteral("报表窗口")},
        {QStringLiteral("ShowReport"), QStringLiteral("报表窗口")},
        {QStringLiteral("frmGoods"), QStringLiteral("商品管理")},
        {QStringLiteral("ObjectAddEdit"), QStringLiteral("资料录入")},
        {QStringLiteral("dlgPwd"), QStringLiteral("密码修改")},
        {QStringLiteral("dlgSysLog"), QStringLiteral("系统日志")},
        {QStringLiteral("dlgTypeSet"), QStringLiteral("类别维护")},
        {QStringLiteral("dlgTypeSetEx"), QStringLiteral("类型设置")},
        {QStringLiteral("frmOption"), QStringLiteral("界面方案")},
    };
    // An unlisted window gets a general phrase, so the text never shows an internal name.
    return names.value(window, QStringLiteral("所需的窗口"));
}

// The command's name in the permission tree of the open account set.
QString commandName(int msgId) {
    // With no open account set, or an id of zero or less, no query is made and the empty name
    // makes callers fall back to the window's name.
    if (!gDbAdo || !gDbAdo->IsOpen() || msgId <= 0) return {};
    return gDbAdo->Scalar(QStringLiteral("Select Name From Sys_Roles Where Code=") + Sql::Text(QString::number(msgId)))
        .toString();
}

QString subject(const mdlNav::WindowRequest& request) {
    const QString name = commandName(request.msgId);
    return name.isEmpty() ? windowName(request.window) : name;
}

// The phrase in does is set into a sentence after the name and the word 将, and Describe adds the
// full stop, so it starts with a verb and carries no final punctuation.
struct ComingWindow {
    int msgId;
    const char16_t* does;
};
// The windows that later versions bring, with what they will do.
constexpr ComingWindow kComing[] = {
    {1237, u"按供应商、图书和期间汇总进货的数量与金额"},
    {1238, u"按客户、图书和期间汇总销售的数量、金额与毛利"},
    {1239, u"列出各仓库的库存数量与金额，以及出入库的汇总"},
    {1240, u"列出客户与供应商的应收应付、已收已付和欠款"},
    {1309, u"按期间统计进货、销售和库存"},
    {1418, u"列出一段时间的销售额、成本、毛利和费用"},
    {1656, u"把进货、销售、库存和往来放在一起查看"},
    {1077, u"列出所有报表，选中一张查看或打印"},
};

QLabel* infoLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblInfo"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(12);
    return label;
}

QString caption(const mdlNav::WindowRequest& request) { return subject(request) + QStringLiteral("（本版本不包含）"); }

}  // namespace

// The dialog flag makes it a window of its own although it has a parent. Owned by the main window
// and modeless, it therefore also appears in that window's menu list while visible.
frmPlaceholder::frmPlaceholder(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmPlaceholder"));
    setAttribute(Qt::WA_DeleteOnClose);
    lblInfo_ = infoLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo_);
    resize(480, 260);
}

// Esc closes it, as it closes the dialogs it stands beside.
void frmPlaceholder::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier is passed on like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString frmPlaceholder::Coming(int msgId) {
    // An id not in the table gives an empty string, which Describe takes as having nothing to
    // announce.
    for (const ComingWindow& c : kComing)
        if (c.msgId == msgId) return QString::fromUtf16(c.does);
    return {};
}

QList<int> frmPlaceholder::ComingCommands() {
    QList<int> ids;
    for (const ComingWindow& c : kComing) ids << c.msgId;
    return ids;
}

QString frmPlaceholder::Describe(const mdlNav::WindowRequest& request) {
    const QString name = commandName(request.msgId);
    const QString window = windowName(request.window);
    const QString coming = Coming(request.msgId);
    // For 1309 with window frmReport and no command name, the first line is 「报表窗口」将按期间统计进货、销售和库存。
    if (!coming.isEmpty())
        return QStringLiteral("「%1」将%2。\n\n本版本不包含这个窗口。").arg(name.isEmpty() ? window : name, coming);
    if (name.isEmpty()) return QStringLiteral("本版本不包含%1。").arg(window);
    // Both texts go in with one arg call, so a percent sign in a name from the database is not
    // replaced by the second text.
    return QStringLiteral("本版本不包含「%1」要打开的%2。").arg(name, window);
}

void frmPlaceholder::Open(const mdlNav::WindowRequest& request) {
    frmMain* main = frmMain::Instance();
    if (request.modal) {
        // Lives on the stack and owns its label and buttons, so all of it is gone when this branch
        // returns. If there is no main window it simply has no parent.
        QDialog dialog(main);
        dialog.setObjectName(QStringLiteral("dlgPlaceholder"));
        dialog.setWindowTitle(caption(request));
        auto* layout = new QVBoxLayout(&dialog);
        QLabel* info = infoLabel(&dialog);
        info->setText(Describe(request));
        layout->addWidget(info);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        buttons->setObjectName(QStringLiteral("cmdOK"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        layout->addWidget(buttons);
        Ui::ExecModal(dialog);
        return;
    }
    // A reference, so the new window is stored in the shared pointer itself. A second request
    // while the window is open replaces its title and text.
    QPointer<frmPlaceholder>& shared = sharedInstance();
    if (!shared) shared = new frmPlaceholder(main);
    shared->setWindowTitle(caption(request));
    shared->lblInfo_->setText(Describe(request));
    shared->show();
    // Showing does nothing for a window already visible, so it is also raised and activated in
    // case it lies behind others.
    shared->raise();
    shared->activateWindow();
}
