#include "shell/frmPlaceholder.h"

#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<frmPlaceholder>& sharedInstance() {
    static QPointer<frmPlaceholder> instance;
    return instance;
}

QString argsText(const QVariantList& args) {
    QStringList parts;
    for (const QVariant& a : args) parts << (a.isValid() ? a.toString() : QStringLiteral("无"));
    return parts.join(QStringLiteral(", "));
}

QLabel* infoLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblInfo"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(12);
    return label;
}

QString caption(const mdlNav::WindowRequest& request) {
    return QStringLiteral("%1（尚未提供）").arg(request.window);
}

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
    QString text = QStringLiteral("命令 %1 要打开的窗口「%2」在本版本中还没有提供。").arg(request.msgId).arg(request.window);
    if (!request.calls.isEmpty()) {
        text += QStringLiteral("\n\n设置：");
        for (const mdlNav::SetupCall& call : request.calls)
            text += QStringLiteral("\n  %1(%2)").arg(call.name, argsText(call.args));
    }
    return text;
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
