#include "shell/WorkbenchTabs.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace WorkbenchTabs {
namespace {

constexpr int kTightSpace = 8;  // pixels around a tab's text when room is short

// The style of the tabs, whose space around the text narrows on demand.
class TabSpacing : public QProxyStyle {
public:
    bool tight = false;
    int Space(bool tightened, const QWidget* bar) const {
        const int normal = QProxyStyle::pixelMetric(PM_TabBarTabHSpace, nullptr, bar);
        return tightened ? std::min(normal, kTightSpace) : normal;
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return Space(tight, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

bool vertical(const QTabWidget& tabs) {
    return tabs.tabPosition() == QTabWidget::West || tabs.tabPosition() == QTabWidget::East;
}

class Fitter : public QObject {
public:
    explicit Fitter(QTabWidget& tabs) : QObject(&tabs), tabs_(tabs), style_(new TabSpacing) {
        style_->setParent(tabs.tabBar());
        tabs.tabBar()->setStyle(style_);
        tabs.installEventFilter(this);
    }

    void Fit() {
        QTabBar* bar = tabs_.tabBar();
        const bool along = vertical(tabs_);
        const int room = along ? tabs_.contentsRect().height() : tabs_.contentsRect().width();
        QFont font = tabs_.font();
        const int base = font.pointSize();
        if (room <= 0 || bar->count() == 0 || base <= 0) return;  // a font in pixels is left as it is
        // The page's font with the style's space first, then the space
        // narrowed, then the text a point smaller at a time.
        bool tight = false;
        if (length(font, false) > room) {
            tight = true;
            for (int size = base; size >= kLegibleFloor; --size) {
                font.setPointSize(size);
                if (length(font, true) <= room) break;
            }
        }
        if (tight != style_->tight) {
            style_->tight = tight;
            QEvent changed(QEvent::StyleChange);
            QApplication::sendEvent(bar, &changed);
        }
        if (bar->font() != font) bar->setFont(font);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &tabs_ && event->type() == QEvent::Resize) Fit();
        return false;
    }

private:
    // The tabs' length along the bar at that font and space: the bar's own
    // length now, each text and space changed to those.
    int length(const QFont& font, bool tight) const {
        const QTabBar& bar = *tabs_.tabBar();
        const QFontMetrics now = bar.fontMetrics(), then(font);
        const int space = style_->Space(tight, &bar) - style_->Space(style_->tight, &bar);
        int total = vertical(tabs_) ? bar.sizeHint().height() : bar.sizeHint().width();
        for (int i = 0; i < bar.count(); ++i)
            total += then.horizontalAdvance(bar.tabText(i)) - now.horizontalAdvance(bar.tabText(i)) + space;
        return total;
    }

    QTabWidget& tabs_;
    TabSpacing* style_;
};

}  // namespace

void KeepInSight(QTabWidget& tabs) { (new Fitter(tabs))->Fit(); }

}  // namespace WorkbenchTabs
