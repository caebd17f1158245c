#pragma once
// The pages of a report shown one below the other, as they will print.
#include "platform/report/ReportLayout.h"

#include <QScrollArea>

class QVBoxLayout;

namespace Report {

class ReportView : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    void SetPages(std::vector<Page> pages, const PageSetup& setup);
    void SetZoom(double zoom);  // 1 = the paper's size on a 96 dpi screen
    double Zoom() const { return zoom_; }
    int PageCount() const { return int(pages_.size()); }

private:
    void rebuild();
    std::vector<Page> pages_;
    PageSetup setup_;
    double zoom_ = 1;
    QVBoxLayout* column_ = nullptr;
};

}  // namespace Report
