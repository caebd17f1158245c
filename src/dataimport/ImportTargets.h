#pragma once
// What the import window hands its loaded rows to. A window above this
// folder implements the interface; an opener without it is passed over.
class QObject;

namespace DataImport {

class CodeListTarget {
public:
    virtual ~CodeListTarget() = default;
    // The import window's grid of loaded rows: the codes stand in the column
    // keyed by the field name, the rows to take are the grid's selected rows.
    virtual void GridImpMtlByBarCode(QObject* grdSrc) = 0;
};

}  // namespace DataImport
