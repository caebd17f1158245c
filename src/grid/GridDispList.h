#pragma once
// The run-wide cache of grid layouts, one per grid type, under the grid
// type's decimal text followed by "K" (2001K). Filled at start-up with the
// grid-wide settings (mdlGridEx::InitGridDispFromDB); a layout's columns are
// loaded at the first styling of its grid type.
#include "grid/clsGridDisp.h"

#include <QHash>
#include <memory>

class GridDispList {
public:
    using LayoutPtr = std::shared_ptr<clsGridDisp>;

    static QString KeyOf(int gridType) { return QString::number(gridType) + QLatin1Char('K'); }

    // nullptr when the grid type has no entry.
    LayoutPtr Find(int gridType) const { return layouts_.value(KeyOf(gridType)); }
    bool Contains(int gridType) const { return layouts_.contains(KeyOf(gridType)); }
    // Raises the duplicate-key error when the grid type has an entry.
    void Add(int gridType, LayoutPtr layout);
    void Remove(int gridType) { layouts_.remove(KeyOf(gridType)); }
    int Count() const { return int(layouts_.size()); }
    // Forgets every layout: the state before start-up.
    void Clear() { layouts_.clear(); }

private:
    QHash<QString, LayoutPtr> layouts_;
};

extern GridDispList gGridDispList;
