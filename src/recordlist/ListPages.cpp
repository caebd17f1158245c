/*
 * Counts a list once in Open and then reads it page by page from the kept input. Page notes the
 * last ID of each page it reads, so that the following page can start after that ID instead of at
 * an offset. Open must have succeeded before Page is called.
 */
#include "recordlist/ListPages.h"

#include "platform/db/DbLink.h"
#include "platform/db/RequiredRead.h"

#include <algorithm>
#include <stdexcept>

void ListPages::Open(DbLink& db, const ListStatement::Input& in) {
    Close();
    const RecordsetPtr count = Sql::OpenRequired(db, ListStatement::CountSql(in));
    int rows = count->IsEOF() ? 0 : count->Value(0).toInt();
    if (in.rowLimit > 0) rows = std::min(rows, in.rowLimit);
    // Stored only once the count has succeeded: after a failing count the object stays closed, as
    // Close ran first.
    db_ = &db;
    in_ = in;
    rows_ = rows;
}

void ListPages::Close() {
    db_ = nullptr;
    in_ = {};
    rows_ = 0;
    lastIds_.clear();
}

RecordsetPtr ListPages::Page(int pageNo, int pageSize) const {
    if (!db_) throw std::runtime_error("the list is not loaded");
    int offset = 0;
    // With 120 rows, page 3 of 50 starts at offset 100 and reads the remaining 20; pageSize 1 with
    // pageNo 4 starts at offset 3 and reads 117.
    if (pageSize == 1) offset = pageNo - 1;
    else if (pageSize >= 2) offset = (pageNo - 1) * pageSize;
    offset = std::max(offset, 0);
    const int rest = std::max(rows_ - offset, 0);
    const int count = pageSize >= 2 ? std::min(pageSize, rest) : rest;
    // The noted IDs mark page ends for one page size only, so another size drops them.
    if (pageSize != keyedPageSize_) {
        lastIds_.clear();
        keyedPageSize_ = pageSize;
    }
    QString sql;
    if (pageSize >= 2 && lastIds_.contains(pageNo - 1)) sql = ListStatement::PageAfterSql(in_, lastIds_.value(pageNo - 1), count);
    // Used when the page before has not been read, or when PageAfterSql gives no statement for
    // this list.
    if (sql.isEmpty()) sql = ListStatement::PageSql(in_, offset, count);
    RecordsetPtr rs = Sql::OpenRequired(*db_, sql);
    if (pageSize >= 2 && rs->RecordCount() > 0) {
        // The caller gets the rows positioned on the first one again.
        rs->MoveLast();
        lastIds_.insert(pageNo, rs->ValueOr(QStringLiteral("ID")).toLongLong());
        rs->MoveFirst();
    }
    return rs;
}

QString ListPages::Statement() const { return ListStatement::Build(in_); }
