#pragma once
// What the import window hands its loaded rows to. A window above this
// folder implements the interface; an opener without it is passed over.
class QObject;
class QString;

namespace DataImport {

class CodeListTarget {
public:
    virtual ~CodeListTarget() = default;
    // The import window's grid of loaded rows: the codes stand in the column
    // keyed by the field name, the rows to take are the grid's selected rows.
    virtual void GridImpMtlByBarCode(QObject* grdSrc) = 0;
};

// A list window whose grid the import wrote new records into: it counts
// them as its own (its page line, its row numbers).
class ListTarget {
public:
    virtual ~ListTarget() = default;
    // The rows added to the grid the window handed the import, and the table
    // the records went into.
    virtual void RowsImported(QObject* grid, const QString& table, int added) = 0;
};

}  // namespace DataImport
