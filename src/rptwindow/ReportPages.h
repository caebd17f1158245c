#pragma once
// A stored-query report read a page at a time: one statement counts the
// rows of the result and adds up its summed columns, and each page is read
// in the report's order with a row limit and an offset, so that a report
// over a year of lines shows its first page without reading every row.
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

class DbLink;
namespace Flex { class FlexGrid; }

class ReportPages {
public:
    // The statement before its Order By, and the Order By (may be empty).
    void Open(DbLink& db, const QString& body, const QString& orderBy);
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
    // The whole statement, for a print or a command that needs every row.
    QString Statement() const { return body_ + orderBy_; }

private:
    void count(const QStringList& summed) const;
    DbLink* db_ = nullptr;
    QString body_, orderBy_;
    mutable bool counted_ = false;
    mutable QStringList summed_;
    mutable int rows_ = 0;
    mutable std::vector<double> sums_;
};
