/*
 * Shows a report as one tall sheet of pages inside a scroll area. SetPages and SetZoom store their
 * values and then reset the sheet, which drops its pictures and takes its new height; painting
 * later asks for the pages in the exposed area and renders those the cache lacks. The sheet reads
 * pages, setup and zoom straight from the view, so a change to them must be followed by a reset.
 */
#include "platform/report/ReportView.h"

#include "platform/report/ReportRender.h"

#include <QCache>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace Report {

namespace {
constexpr int kGap = 12;     // between pages and around them
constexpr int kHeldPages = 6;  // pictures kept for scrolling back and forth
}  // namespace

// The column of pages: as tall as all of them, painting only those in sight.
class PageSheet : public QWidget {
public:
    explicit PageSheet(ReportView* view) : QWidget(view), view_(view), pictures_(kHeldPages) {
        setObjectName(QStringLiteral("pages"));
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    QSize PageSize() const {
        // Pixels per millimetre at 96 dpi: at zoom 1 a width of 210 mm gives int(793.7) = 793.
        const double dpmm = 96 * view_->zoom_ / 25.4;
        return {std::max(1, int(view_->setup_.width * dpmm)), std::max(1, int(view_->setup_.height * dpmm))};
    }
    QRect PageRect(int i) const {
        const QSize page = PageSize();
        // Centred, but at least kGap from the left: a 793 pixel page on a 1000 pixel sheet starts
        // at 103.
        const int left = std::max(kGap, (width() - page.width()) / 2);
        return {QPoint(left, kGap + i * (page.height() + kGap)), page};
    }
    void Reset() {
        pictures_.clear();
        const QSize page = PageSize();
        const int n = int(view_->pages_.size());
        // The minimum size is what gives the scroll area something to scroll: three pages of 1122
        // pixels need 12 + 3 * 1134 = 3414.
        setMinimumSize(page.width() + 2 * kGap, n > 0 ? kGap + n * (page.height() + kGap) : 0);
        update();
    }
    int Held() const { return pictures_.count(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        const int n = int(view_->pages_.size());
        if (n == 0) return;
        QPainter painter(this);
        const int step = PageSize().height() + kGap;
        // The reverse of PageRect: with a step of 1134, an exposed top of 2300 gives page 2. The
        // clamp covers the margin above the first page and the space below the last.
        const int first = std::clamp((event->rect().top() - kGap) / step, 0, n - 1);
        for (int i = first; i < n; ++i) {
            const QRect at = PageRect(i);
            if (at.top() > event->rect().bottom()) break;
            painter.drawPixmap(at.topLeft(), picture(i));
            painter.setPen(palette().color(QPalette::WindowText));
            // The frame runs one pixel outside the picture and so hides none of the page.
            painter.drawRect(at.adjusted(-1, -1, 0, 0));
        }
    }

private:
    const QPixmap& picture(int i) {
        if (QPixmap* held = pictures_.object(i)) return *held;
        auto* made = new QPixmap(QPixmap::fromImage(PageImage(view_->pages_[size_t(i)], view_->setup_, 96 * view_->zoom_)));
        // The cache owns the picture and deletes the least recently used one when full. The
        // returned reference therefore holds only until the next insert; paintEvent draws it at
        // once.
        pictures_.insert(i, made);
        return *pictures_.object(i);
    }
    ReportView* view_;
    QCache<int, QPixmap> pictures_;  // each costs 1
};

ReportView::ReportView(QWidget* parent) : QScrollArea(parent) {
    sheet_ = new PageSheet(this);
    setWidget(sheet_);
    // Lets the sheet grow to the width of the viewport, which PageRect needs for centring.
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Dark);
}

void ReportView::SetPages(PageSet pages, const PageSetup& setup) {
    pages_ = std::move(pages);
    setup_ = setup;
    rebuild();
}

void ReportView::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    rebuild();
}

QRect ReportView::PageRect(int i) const { return sheet_->PageRect(i); }

int ReportView::HeldPictures() const { return sheet_->Held(); }

void ReportView::rebuild() { sheet_->Reset(); }

}  // namespace Report
