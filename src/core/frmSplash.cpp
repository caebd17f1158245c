#include "core/frmSplash.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "platform/ui/ScreenCentre.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {

constexpr int kWidthTwips = 8616, kHeightTwips = 5616;

int twips(int pixels) { return pixels * mdlReg::kTwipsPerPixel; }

QPixmap splashPicture(const QSize& size) {
    QPixmap picture(size);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    sky.setColorAt(1, QColor(0x6f, 0xa8, 0xdc));
    p.fillRect(picture.rect(), sky);
    // A row of book spines along the bottom edge.
    const int spine = size.width() / 24;
    for (int i = 0; i < 24; ++i) {
        const int h = size.height() / 5 + (i * 37 % 5) * size.height() / 40;
        p.fillRect(i * spine + 2, size.height() - h, spine - 4, h, QColor::fromHsv((i * 47) % 360, 90, 230));
    }
    return picture;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

}  // namespace

frmSplash::TitleLayout frmSplash::LayoutTitle(const QFontMetrics& windowFont) {
    const QString title = App::Title();
    const int width = twips(windowFont.horizontalAdvance(title));
    TitleLayout layout{title, 24};
    if (width > 2000) layout.PointSize = 20;
    if (width > 2500) {
        layout.PointSize = 16;
        const int blanks = int(std::lround(
            double(twips(windowFont.horizontalAdvance(gSoftCorpName)) - twips(windowFont.horizontalAdvance(gSoftTitle))) /
            360.0));
        if (blanks >= 0) layout.Text = gSoftTitle + QString(blanks, u' ') + u'\n' + gSoftCorpName;
    }
    return layout;
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidthTwips / mdlReg::kTwipsPerPixel, kHeightTwips / mdlReg::kTwipsPerPixel);
    setStyleSheet(QStringLiteral("frmSplash { background: white; }"));
    Ui::CentreOnScreen(*this);

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setScaledContents(true);
    imgSplash->setGeometry(rect());
    imgSplash->setPixmap(splashPicture(size()));

    const TitleLayout title = LayoutTitle(fontMetrics());
    lblTilte = whiteLabel(this, "lblTilte", QFont(QStringLiteral("宋体"), title.PointSize, QFont::Bold));
    lblTilte->setAlignment(Qt::AlignCenter);
    lblTilte->setText(title.Text);
    lblTilte->adjustSize();
    lblTilte->move((width() - lblTilte->width()) / 2, height() / 4);

    lblStatus = whiteLabel(this, "lblStatus", font());
    lblStatus->setText(QStringLiteral("系统正在初始化，请稍候..."));
    lblStatus->adjustSize();
    lblStatus->move(24, height() * 3 / 5);

    const App::Version v = App::CurrentVersion();
    lblVersion = whiteLabel(this, "lblVersion", QFont(QStringLiteral("宋体"), 9));
    lblVersion->setText(QStringLiteral("版本：%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision));
    lblVersion->adjustSize();
    lblVersion->move(width() - lblVersion->width() - 24, height() * 3 / 5);
}
