#pragma once
// The automatic layout of the designer: every visible column of a layout's
// grid type becomes a cell, row by row from left to right, with the input
// style its key and data type call for; contents and remarks take a cell
// across the whole width, three lines high. Replace stores the result in
// place of all the layout's cells in one transaction, so that a failure
// leaves the former cells as they were.
#include "designers/LayoutStore.h"

#include <QString>
#include <functional>
#include <vector>

class DbLink;

namespace LayoutAutoFill {

inline const QString kQuestion = QStringLiteral(
    "自动填充功能是根据当前列设置自动填充，生成录入界面，将会删除以前的录入样式!"
    "\r\n请慎重使用此功能，单击确定自动填充！");

// A column of the grid type, as GridDisp holds it.
struct Column {
    QString key;
    QString caption;
    int dataType = 0;
};

// The content column index w of a row's last pair (the layout's Cols)
// must be even and at least 2; otherwise no row would ever be completed.
bool UsableWidth(int w);

// The cells for the columns in their order, on a layout of width w (even,
// at least 2). hasList tells whether a drop-down list exists for a base
// field name in lower case.
std::vector<LayoutStore::NewCell> Place(int w, const std::vector<Column>& columns,
                                        const std::function<bool(const QString&)>& hasList);

// The columns a layout of the grid type is filled from: the visible ones
// with a caption except GroupName and ID, and GroupID in any case, in
// display order.
std::vector<Column> Columns(DbLink& db, int gridType);

// All cells of the layout replaced by those placed from the grid type's
// columns (ok, with id the number of cells), or nothing changed and the
// reason.
LayoutStore::Stored Replace(DbLink& db, LayoutStore::Mode mode, int layoutId, int gridType,
                            const std::function<bool(const QString&)>& hasList);

}  // namespace LayoutAutoFill
