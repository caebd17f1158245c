#include "platform/report/ReportRender.h"
#include "platform/report/ReportView.h"

#include <QApplication>
#include <QScrollBar>
#include <set>
#include <gtest/gtest.h>

using namespace Report;

namespace {

// Pages of A5 with one black box holding the page's number.
std::vector<Page> Numbered(int count) {
    std::vector<Page> pages(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CellDef style;
        style.backColor = QStringLiteral("#000000");
        pages[size_t(i)].cells.push_back({QRectF(10, 10, 40, 20), QString::number(i + 1), style});
    }
    return pages;
}

PageSetup A5() {
    PageSetup setup;
    setup.width = 148;
    setup.height = 210;
    return setup;
}

}  // namespace

// A long report is shown as it scrolls: what is on screen is the page there,
// and the pictures held stay a few whatever the number of pages.
TEST(ReportView, DrawsThePagesInSightAndHoldsFewPictures) {
    ReportView view;
    view.resize(700, 500);
    view.SetPages(Numbered(400), A5());
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.PageCount(), 400);

    for (int page : {0, 1, 137, 399, 3}) {
        view.verticalScrollBar()->setValue(view.PageRect(page).top());
        const QImage shown = view.viewport()->grab().toImage();
        EXPECT_LE(view.HeldPictures(), 6) << "at page " << page + 1;
        // The box of the page in sight is painted where its cell lies: a black
        // pixel 20 mm in from the page's corner (96 dpi), white at 60 mm.
        const QRect at = view.PageRect(page).translated(0, -view.verticalScrollBar()->value());
        const double dpmm = 96 / 25.4;
        EXPECT_EQ(shown.pixelColor(at.left() + int(20 * dpmm), at.top() + int(20 * dpmm)), QColor(Qt::black))
            << "page " << page + 1;
        EXPECT_EQ(shown.pixelColor(at.left() + int(60 * dpmm), at.top() + int(60 * dpmm)), QColor(Qt::white))
            << "page " << page + 1;
    }
    EXPECT_EQ(view.widget()->minimumHeight(), view.PageRect(399).bottom() + 1 + 12);

    // A zoom places the pages afresh at the new size.
    const int height = view.PageRect(0).height();
    view.SetZoom(2);
    EXPECT_NEAR(view.PageRect(0).height(), 2 * height, 2);
    view.SetPages({}, A5());
    EXPECT_EQ(view.PageCount(), 0);
    EXPECT_EQ(view.HeldPictures(), 0);
}

// A laid-out report of thousands of lines makes a page only when it comes
// into sight, wherever the user scrolls.
TEST(ReportView, MakesOnlyThePagesInSight) {
    Template tpl;
    tpl.page = A5();
    tpl.columns = {40};
    tpl.bands.push_back({BandKind::Detail, {RowDef{6, {CellDef{0, 1, "[RowNo]"}}}}});
    ReportData data;
    data.SetLineColumns({"Code"});
    for (int i = 0; i < 10000; ++i) data.AddLineValues({i});
    std::set<int> made;
    ReportView view;
    view.resize(700, 500);
    view.SetPages(PageSet(tpl, std::move(data), [&](Page&, const PageSet&, int index) { made.insert(index); }), A5());
    view.show();
    QApplication::processEvents();
    ASSERT_GT(view.PageCount(), 300);
    for (int page : {0, 250, 3}) {
        view.verticalScrollBar()->setValue(view.PageRect(page).top());
        view.viewport()->grab();
        EXPECT_TRUE(made.contains(page)) << "page " << page + 1;
    }
    EXPECT_LE(made.size(), 9u) << "three places in sight, a page or two beside each";
}
