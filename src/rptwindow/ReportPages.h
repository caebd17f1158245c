#pragma once
// A stored-query report read a page at a time: one statement counts the
// rows of the result and adds up its summed columns, and each page is read
// in one stable order, so that a report over a year of lines shows any
// page without reading every row and no row repeats or goes missing from
// page to page. The order is the statement's own, ended by the columns
// that tell its rows apart; with them a page is read from the keys of the
// page beside it, read already (after the last row of the page before, or
// before the first row of the page after; the last page from the end),
// else by its offset. A statement without such columns (grouped, or over a
// table whose rows have no known key) is read by offset in its own order.
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <vector>

class DbLink;
namespace Flex { class FlexGrid; }

class ReportPages {
public:
    // The statement before its Order By, the Order By (may be empty), and
    // the columns that tell its rows apart (may be empty).
    void Open(DbLink& db, const QString& body, const QString& orderBy, const QStringList& rowKey = {});
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The rows of the page (from 1) of pageSize rows, cut as the grid's
    // loader cuts a whole result: pageSize 1 reads every row from the
    // pageNo-th on. Raises with the engine's text when the read fails.
    RecordsetPtr Page(int pageNo, int pageSize) const;
    // The number of rows of the whole result and the sums of the fields
    // (named as the page's recordset names them), counted once per field
    // list by one statement. Raises when it fails.
    int RecordCount(const QStringList& summed = {}) const;
    const std::vector<double>& Sums(const QStringList& summed) const;
    // Loads the page into the grid as the grid's loader loads a result (its
    // subtotals, its merge mode), the total row with the sums of the whole
    // result. Returns the page's rows; *loaded tells whether any row was
    // loaded. Raises when a read fails.
    RecordsetPtr LoadPage(Flex::FlexGrid& grid, int pageNo, int pageSize, bool subtotals, bool total, int mergeMode,
                          bool* loaded) const;
    // The whole statement in the pages' order, for a print or a command
    // that needs every row.
    QString Statement() const { return body_ + order_; }

private:
    struct Term {
        QString expression;
        bool descending = false;
        bool nullable = true;  // the report's own terms; the row key is never empty
    };
    // The keys of a page's first and last rows.
    struct Edges {
        QVariantList first, last;
    };
    void count(const QStringList& summed) const;
    RecordsetPtr byOffset(int offset, int limit) const;
    RecordsetPtr byKey(const QVariantList* bound, bool reversed, int limit, int offset, Edges& edges) const;
    RecordsetPtr keyedPage(int pageNo, int pageSize) const;
    DbLink* db_ = nullptr;
    QString body_, order_;
    std::vector<Term> terms_;  // empty: the pages are read by offset
    mutable bool keyed_ = true;
    mutable std::map<int, Edges> edges_;
    mutable int edgesSize_ = 0;
    mutable bool counted_ = false;
    mutable QStringList summed_;
    mutable int rows_ = 0;
    mutable std::vector<double> sums_;
};
