#pragma once
// The list read a page at a time: the database counts its rows once per
// load, and each page is read in the list's order with a row limit and an
// offset, so that a list of any size shows its first page at once.
#include "platform/db/Recordset.h"
#include "recordlist/ListStatement.h"

#include <QHash>

class DbLink;

class ListPages {
public:
    // Counts the rows of the list (at most its row limit). Raises with the
    // engine's text when the count fails.
    void Open(DbLink& db, const ListStatement::Input& in);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    int RowCount() const { return rows_; }
    // The rows of the page (from 1) of pageSize rows, cut as the grid's
    // loader cuts a whole result: pageSize 0 reads every row, 1 every row
    // from the pageNo-th on. Raises when the read fails.
    RecordsetPtr Page(int pageNo, int pageSize) const;
    // The whole statement of the list, for messages and logs.
    QString Statement() const;

private:
    DbLink* db_ = nullptr;
    ListStatement::Input in_;
    int rows_ = 0;
    // The id of the last row of each page read, for the page after it:
    // a list in the order of its ids reads that one from there.
    mutable QHash<int, qlonglong> lastIds_;
    mutable int keyedPageSize_ = 0;
};
