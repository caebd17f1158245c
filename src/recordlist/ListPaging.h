#pragma once
// The page arithmetic of a paged list: the page size typed into its box,
// the number of pages, and where a page button moves to.
#include <QString>

namespace ListPaging {

constexpr int kMinPageSize = 10;
constexpr int kDefaultPageSize = 600;

// The box's text taken to the nearest whole number, 0 for a text that is
// no number (what the box keeps while the list stays loaded).
int TypedPageSize(const QString& text);
// The page size of a load: the typed size, at least kMinPageSize.
int LoadPageSize(const QString& text);
// Whole pages of the rows, plus one for a remainder; 0 rows give 0 pages.
int PageCount(int rows, int pageSize);

// A page button ("First", "Pre", "Next" or "Last"): the page it shows and
// the information it gives instead of moving ("已经是最前页了" and
// "已经是最末页了"); an unknown key keeps the page and says nothing.
struct Move {
    int pageNo = 1;
    QString refusal;
};
Move PageMove(const QString& key, int pageNo, int pageCount);

}  // namespace ListPaging
