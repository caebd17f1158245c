/*
 * Works out page sizes, page counts and button moves from its arguments alone, keeping no state.
 */
#include "recordlist/ListPaging.h"

#include "core/VbConvert.h"

#include <algorithm>
#include <cmath>

namespace ListPaging {

int TypedPageSize(const QString& text) { return int(std::lround(Vb::Val(text))); }

// A typed "8", or a text that is no number, loads with 10 rows a page.
int LoadPageSize(const QString& text) { return std::max(TypedPageSize(text), kMinPageSize); }

int PageCount(int rows, int pageSize) {
    if (pageSize < 1 || rows < 1) return 0;
    // 1201 rows at 600 a page give 2 full pages and 1 for the remainder, so 3.
    return rows / pageSize + (rows % pageSize ? 1 : 0);
}

Move PageMove(const QString& key, int pageNo, int pageCount) {
    if (key == QLatin1String("First")) return {1, {}};
    if (key == QLatin1String("Last")) return {pageCount, {}};
    if (key == QLatin1String("Pre")) {
        // A refusal returns the unchanged page, so the non-empty text is what marks it.
        if (pageNo == 1) return {pageNo, QStringLiteral("已经是最前页了")};
        return {pageNo - 1, {}};
    }
    if (key == QLatin1String("Next")) {
        if (pageNo == pageCount) return {pageNo, QStringLiteral("已经是最末页了")};
        return {pageNo + 1, {}};
    }
    return {pageNo, {}};
}

}  // namespace ListPaging
