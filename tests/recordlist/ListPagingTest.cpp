// The page arithmetic of the list window.
#include "recordlist/ListPaging.h"

#include <gtest/gtest.h>

namespace {

TEST(ListPagingTest, ThePageSizeOfALoadIsAtLeastTen) {
    // A fraction is rounded, 12.6 becoming 13. Small numbers, text that is no number and empty
    // text all end at the minimum of ten.
    const std::pair<const char*, int> cases[] = {{"200", 200}, {"12.6", 13}, {"5", 10}, {"abc", 10}, {"", 10}};
    for (const auto& [text, size] : cases) EXPECT_EQ(ListPaging::LoadPageSize(QString::fromUtf8(text)), size) << text;
    // The typed size has no minimum: text that is no number stays recognisable as 0.
    EXPECT_EQ(ListPaging::TypedPageSize("abc"), 0);
}

TEST(ListPagingTest, PagesOfTheRows) {
    // A partly filled page counts: 873 rows at 200 a page fill four pages and leave 73 for a
    // fifth, while 800 rows fill exactly four.
    EXPECT_EQ(ListPaging::PageCount(873, 200), 5);
    EXPECT_EQ(ListPaging::PageCount(800, 200), 4);
    EXPECT_EQ(ListPaging::PageCount(0, 200), 0);
}

TEST(ListPagingTest, PageButtons) {
    struct Case {
        const char* key;
        int from, pages, to;
        const char* refusal;
    };
    // A refused move keeps the page and brings a message, whereas First on page 1 stays there
    // silently. With 0 pages, Next still goes from 1 to 2, as page 1 does not equal the page
    // count. Keys are case-sensitive: the lower-case next moves nowhere and gives no message.
    const Case cases[] = {
        {"First", 3, 5, 1, ""},  {"Last", 2, 5, 5, ""},  {"Next", 2, 5, 3, ""},
        {"Next", 5, 5, 5, "已经是最末页了"}, {"Pre", 1, 5, 1, "已经是最前页了"}, {"Pre", 4, 5, 3, ""},
        {"First", 1, 5, 1, ""},  {"Next", 1, 0, 2, ""},  {"next", 2, 5, 2, ""},
    };
    for (const Case& c : cases) {
        const ListPaging::Move m = ListPaging::PageMove(QLatin1String(c.key), c.from, c.pages);
        EXPECT_EQ(m.pageNo, c.to) << c.key << " from " << c.from;
        EXPECT_EQ(m.refusal, QString::fromUtf8(c.refusal)) << c.key << " from " << c.from;
    }
}

}  // namespace
