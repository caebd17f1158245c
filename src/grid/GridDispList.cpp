/*
 * Refuses a second layout for a grid type instead of replacing the first.
 */
#include "grid/GridDispList.h"

#include "core/VbError.h"

GridDispList gGridDispList;

void GridDispList::Add(int gridType, LayoutPtr layout) {
    const QString key = KeyOf(gridType);
    if (layouts_.contains(key)) throw VbError::DuplicateKey();
    layouts_.insert(key, std::move(layout));
}
