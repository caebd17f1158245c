#pragma once
// The pages of a report shown one below the other, as they will print. A
// page is made and drawn when it comes into sight, and only the last few
// drawn are kept, so that a report of any length opens at once in the same
// memory.
#include "platform/report/ReportLayout.h"

#include <QScrollArea>

namespace Report {

class PageSheet;

class ReportView : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    void SetPages(PageSet pages, const PageSetup& setup);
    void SetZoom(double zoom);  // 1 = the paper's size on a 96 dpi screen
    double Zoom() const { return zoom_; }
    int PageCount() const { return int(pages_.size()); }
    // The place of page i (from 0) on the sheet of pages, in pixels.
    QRect PageRect(int i) const;
    // How many page pictures are held now (at most a few, whatever the length).
    int HeldPictures() const;

private:
    friend class PageSheet;
    void rebuild();
    PageSet pages_;
    PageSetup setup_;
    double zoom_ = 1;
    PageSheet* sheet_ = nullptr;
};

}  // namespace Report
