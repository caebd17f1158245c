#include "platform/report/ReportView.h"

#include "platform/report/ReportRender.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Report {

ReportView::ReportView(QWidget* parent) : QScrollArea(parent) {
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("pages"));
    column_ = new QVBoxLayout(sheet);
    column_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column_->setSpacing(12);
    setWidget(sheet);
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Dark);
}

void ReportView::SetPages(std::vector<Page> pages, const PageSetup& setup) {
    pages_ = std::move(pages);
    setup_ = setup;
    rebuild();
}

void ReportView::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    rebuild();
}

void ReportView::rebuild() {
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Page& page : pages_) {
        auto* label = new QLabel(widget());
        label->setPixmap(QPixmap::fromImage(PageImage(page, setup_, 96 * zoom_)));
        label->setFrameShape(QFrame::Box);
        column_->addWidget(label);
    }
}

}  // namespace Report
