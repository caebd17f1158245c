#pragma once
// The layout of one grid type: the grid-wide settings of its GridList row and
// its columns from GridDisp, in OrderNo order. It styles grids and lists, and
// keeps the sort text of its grid type once that is built (mdlGridEx).
#include "grid/clsGridCol.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class DbLink;
class Recordset;
class QListWidget;
class QTreeWidget;
namespace Flex { class FlexGrid; }

class clsGridDisp {
public:
    using ColumnPtr = std::shared_ptr<clsGridCol>;

    // Grid-wide settings from GridList and the columns from GridDisp, both
    // on the system database. False when the grid type has no GridList row
    // or no GridDisp rows; columns already held are kept and not doubled.
    bool CreatePage(int lGridType);
    // Only the columns, from the GridDisp rows of the given connection.
    bool CreatePageEx(DbLink& link, int lGridType);

    void SetFixRows(int lFixRows) { fixRows_ = lFixRows; }
    int GetFixRows() const { return fixRows_; }
    int GetFrozeCols() const { return frozeCols_; }
    void SetFrozeCols(int lFrozeCols) { frozeCols_ = lFrozeCols; }
    void SetFuncList(const QString& sFunc) { funcList_ = sFunc; }
    QString GetFuncList() const { return funcList_; }
    // 0 stands for 300 twips.
    void SetRowHeightMin(int lRowHeightMin) { rowHeightMin_ = lRowHeightMin == 0 ? 300 : lRowHeightMin; }
    void SetFixColWidth(int lFixColWidth) { fixColWidth_ = lFixColWidth == 0 ? 300 : lFixColWidth; }
    // Raises a stored height below 270 to 300 first.
    int GetRowHeightMin();
    void SetWordWrap(int lWordWrap) { wordWrap_ = lWordWrap; }
    int GetWordWrap() const { return wordWrap_; }

    // Styles a grid from scratch: a fixed number column and one column per
    // layout column. With bCaption the grid is emptied down to its caption
    // rows, which get the captions (merged where equal); without it the
    // grid's rows stay (the one-row total grid under a list grid).
    void LoadToGrid(Flex::FlexGrid& grid, bool bCaption) const;
    void LoadToListBox(QListWidget& lstBox) const;
    void LoadToListView(QTreeWidget& lstView) const;
    // Restyles a grid whose columns already stand in layout order.
    void UpdateGridDisp(Flex::FlexGrid& grid) const;
    // Restyles a grid whose columns carry the layout's keys in any order and
    // moves them into layout order; takes the grid's fixed rows and frozen
    // columns. Stops at the first layout column the grid lacks.
    void UpdateGridDispEx(Flex::FlexGrid* grid);

    QString SearchSqlString() const { return searchSql_; }
    void SetSearchSqlString(const QString& strSql) { searchSql_ = strSql; }

    // By position from 1 or by key (letter case ignored); raises VbError
    // when the layout holds no such column.
    ColumnPtr Item(int position) const;
    ColumnPtr Item(const QString& key) const;
    bool Contains(const QString& key) const;
    int Count() const { return int(cols_.size()); }
    void Clear();
    std::vector<ColumnPtr>::const_iterator begin() const { return cols_.begin(); }
    std::vector<ColumnPtr>::const_iterator end() const { return cols_.end(); }

    // A copy without the columns of the given keys: the layout a user sees
    // when some columns are withheld from them.
    clsGridDisp Without(const QStringList& keys) const;

private:
    // Adds a column from the current GridDisp row; fields that are missing or
    // cannot be read keep their initial values, a held key adds nothing.
    void AddColByRs(Recordset& rs);
    // Raises the duplicate-key error when the key is held.
    void AddCol(const QString& key, const QString& caption, int width, int dataType, int alignment,
                const QString& format, bool hidden, int sqlNo, int sqlFlag, const QString& totalFunc);
    void Add(ColumnPtr column);
    void StyleColumn(Flex::FlexGrid& grid, int c, const clsGridCol& col, bool captions) const;
    void StyleCaptionRows(Flex::FlexGrid& grid) const;
    void ApplyLook(Flex::FlexGrid& grid) const;

    std::vector<ColumnPtr> cols_;
    QHash<QString, int> index_;  // lower-case key -> position in cols_
    int fixRows_ = 0;
    int frozeCols_ = 0;
    int rowHeightMin_ = 0;
    int wordWrap_ = 0;
    int fixColWidth_ = 0;
    QString funcList_;
    QString searchSql_;
};
