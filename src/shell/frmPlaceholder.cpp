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
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<frmPlaceholder>& sharedInstance() {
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
        {QStringLiteral("CompanionProgram"), QStringLiteral("配套程序")},
        {QStringLiteral("dlgWzdGZ"), QStringLiteral("工资月度处理向导")},
        {QStringLiteral("dlgPwd"), QStringLiteral("密码修改")},
        {QStringLiteral("dlgSysLog"), QStringLiteral("系统日志")},
        {QStringLiteral("dlgTypeSet"), QStringLiteral("类别维护")},
        {QStringLiteral("dlgTypeSetEx"), QStringLiteral("类型设置")},
        {QStringLiteral("frmOption"), QStringLiteral("界面方案")},
    };
    return names.value(window, QStringLiteral("所需的窗口"));
}

// The command's name in the permission tree of the open account set.
QString commandName(int msgId) {
    if (!gDbAdo || !gDbAdo->IsOpen() || msgId <= 0) return {};
    return gDbAdo->Scalar(QStringLiteral("Select Name From Sys_Roles Where Code=") + Sql::Text(QString::number(msgId)))
        .toString();
}

QString subject(const mdlNav::WindowRequest& request) {
    const QString name = commandName(request.msgId);
    return name.isEmpty() ? windowName(request.window) : name;
}

QLabel* infoLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblInfo"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(12);
    return label;
}

QString caption(const mdlNav::WindowRequest& request) { return subject(request) + QStringLiteral("（尚未提供）"); }

}  // namespace

frmPlaceholder::frmPlaceholder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPlaceholder"));
    setAttribute(Qt::WA_DeleteOnClose);
    lblInfo_ = infoLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo_);
    resize(480, 260);
}

QString frmPlaceholder::Describe(const mdlNav::WindowRequest& request) {
    const QString name = commandName(request.msgId);
    const QString window = windowName(request.window);
    if (name.isEmpty()) return QStringLiteral("%1在本版本中还没有提供。").arg(window);
    return QStringLiteral("「%1」要打开的%2在本版本中还没有提供。").arg(name, window);
}

void frmPlaceholder::Open(const mdlNav::WindowRequest& request) {
    frmMain* main = frmMain::Instance();
    if (request.modal) {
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
    QPointer<frmPlaceholder>& shared = sharedInstance();
    if (!shared) shared = new frmPlaceholder;
    shared->setWindowTitle(caption(request));
    shared->lblInfo_->setText(Describe(request));
    if (main) main->ShowChild(shared);
    else shared->show();
}
