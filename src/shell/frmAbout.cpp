/*
 * Builds the about box, fills in its texts and makes a plain label behave as a link. The link's
 * look depends on two handlers working together: the event filter turns it red and underlined
 * while the pointer is over the label, and mouseMoveEvent turns it black once the pointer moves
 * over the dialog itself. ShowModal is the usual way in, with the box living on the stack until it
 * is closed.
 */
#include "shell/frmAbout.h"

#include "core/AppInfo.h"
#include "core/StartupGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScreenCentre.h"
#include "shell/WebLinks.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(int subVersion, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Without tracking, moves arrive only while a button is held, and the link would stay red
    // after the pointer left it.
    setMouseTracking(true);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblNote_ = new QLabel(this);
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    auto* frameSplit = new QFrame(this);
    frameSplit->setObjectName(QStringLiteral("frameSplit"));
    frameSplit->setFrameShape(QFrame::HLine);
    frameSplit->setFrameShadow(QFrame::Sunken);
    lblTelePhone_ = new QLabel(this);
    lblTelePhone_->setObjectName(QStringLiteral("lblTelePhone"));
    lblUrl_ = new QLabel(this);
    lblUrl_->setObjectName(QStringLiteral("lblUrl"));
    QFont urlFont(QStringLiteral("宋体"));
    urlFont.setPointSizeF(10.8);
    lblUrl_->setFont(urlFont);
    lblUrl_->setCursor(Qt::PointingHandCursor);
    lblUrl_->setMouseTracking(true);
    lblUrl_->installEventFilter(this);
    // The highlight colour lasts only until the first mouse move; after that the link switches
    // between red and black.
    SetLinkLook(palette().color(QPalette::Highlight), false);
    cmdClose_ = new QPushButton(QStringLiteral("确定"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVersion_);
    layout->addWidget(lblNote_);
    layout->addWidget(frameSplit);
    layout->addWidget(lblTelePhone_);
    layout->addWidget(lblUrl_);
    layout->addWidget(cmdClose_, 0, Qt::AlignRight);

    const App::Version v = App::CurrentVersion();
    setWindowTitle(QStringLiteral("关于 ") + App::Title());
    lblVersion_->setText(QStringLiteral("版本：%1.%2.%3 小版本号：%4").arg(v.Major).arg(v.Minor).arg(v.Revision).arg(subVersion));
    lblNote_->setText(QStringLiteral("本产品使用权属于：") + mdlMachine::GetWinUserName());
    lblUrl_->setText(gURL);
    lblTelePhone_->setText(QStringLiteral("技术支持电话：") + gTelePhone + QStringLiteral(" 手机：") + gMobile);
    // The dialog takes the size its layout asks for, so long texts widen it, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    mdlReg::LoadFormPos(this);
    // Runs after LoadFormPos, so this placement is the one that stands.
    Ui::CentreOnScreen(*this);
}

void frmAbout::ShowModal(int subVersion, QWidget* owner) {
    frmAbout box(subVersion, owner);
    Ui::ExecModal(box);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblUrl_) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            SetLinkLook(Qt::red, true);
            // A move must not reach the window, whose own handler turns the link black.
            return event->type() == QEvent::MouseMove;
        }
        // Any mouse button counts. The label's own text is the address, so what is shown is what
        // opens.
        if (event->type() == QEvent::MouseButtonPress) {
            QString address = lblUrl_->text();
            mdlSystem::GoWebURL(address);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    SetLinkLook(Qt::black, false);
    QDialog::mouseMoveEvent(event);
}

// Works on copies of the current palette and font, so the family and the 10.8 point size set in
// the constructor survive each change.
void frmAbout::SetLinkLook(const QColor& color, bool underline) {
    QPalette p = lblUrl_->palette();
    p.setColor(QPalette::WindowText, color);
    lblUrl_->setPalette(p);
    QFont f = lblUrl_->font();
    f.setUnderline(underline);
    lblUrl_->setFont(f);
}
