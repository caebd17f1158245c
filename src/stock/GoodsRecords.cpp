/*
 * Writes a goods line into a goods table, updating the record with the same Code or adding one.
 * WriteRecord does the search, the new ID, the write and the logging, and the two public functions
 * differ in the table and in the fill step they pass to it. The fill step runs once the record is
 * current and before Update.
 */
#include "stock/GoodsRecords.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "stock/AccountQuery.h"

#include <functional>

namespace mdlMtl {

namespace {

// The record of the line's code, or a new one with a new ID that the line
// takes; then the line's fields go in and the record is written.
bool WriteRecord(clsMtl& mtl, const QString& table, const char* proc, const std::function<void(Recordset&)>& fill) {
    // The table name is joined in as it stands, so callers pass a literal or a name that went
    // through Sql::Name.
    const RecordsetPtr rs =
        OpenOnAdo(QStringLiteral("Select * From ") + table + QStringLiteral(" Where Code =") + Sql::Text(mtl.Code));
    if (!rs) {
        // The link may be null here, in which case the log entry has no error text.
        mdlFile::WriteErrLog(&mtl, QLatin1String(proc), {}, gDbAdo ? gDbAdo->LastErrorText() : QString());
        return false;
    }
    try {
        if (rs->RecordCount() > 0) {
            rs->MoveFirst();
        } else {
            rs->AddNew();
            // The line takes the new ID before fill runs, so a fill that writes the line's fields
            // finds it there.
            mtl.ID = mdlIndex::GetNewID(*gDbAdo, table);
            rs->SetValue(QStringLiteral("ID"), mtl.ID);
        }
        fill(*rs);
        // Turned into an exception so that a refused write and a throwing fill share one log entry
        // and one return.
        if (!rs->Update()) throw RecordsetError(rs->LastError().toStdString());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(&mtl, QLatin1String(proc), {}, e);
        return false;
    }
    return true;
}

void SetIfPresent(Recordset& rs, const char* column, const QVariant& value) {
    const QString name = QLatin1String(column);
    // Lets one field list serve tables with different columns; a column the table lacks is
    // skipped.
    if (rs.HasField(name)) rs.SetValue(name, value);
}

}  // namespace

bool AddEditMtl(clsMtl& mtl) {
    // False makes Serial write the line into the record; the lookups pass true to read.
    return WriteRecord(mtl, QStringLiteral("Pub_CJB"), "AddEditMtl", [&mtl](Recordset& rs) { mtl.Serial(false, rs); });
}

bool AddEditRsMtl(clsMtl& mtl, const QString& strTable) {
    const QString table = Sql::Name(strTable);
    return WriteRecord(mtl, table, "AddEditRsMtl", [&mtl](Recordset& rs) {
        SetIfPresent(rs, "CustomerID", mtl.CustomerID);
        SetIfPresent(rs, "Code", RowValues::TextColumn(mtl.Code));
        SetIfPresent(rs, "Name", RowValues::TextColumn(mtl.Name));
        SetIfPresent(rs, "ProductArea", RowValues::TextColumn(mtl.ProductArea));
        SetIfPresent(rs, "XHType", RowValues::TextColumn(mtl.XHType));
        SetIfPresent(rs, "GroupID", mtl.GroupID);
        SetIfPresent(rs, "Unit", RowValues::TextColumn(mtl.Unit));
        SetIfPresent(rs, "BuyPrice", RowValues::NumberColumn(mtl.BuyPrice));
        SetIfPresent(rs, "SalePrice", RowValues::NumberColumn(mtl.SalePrice));
        SetIfPresent(rs, "CostPrice", RowValues::NumberColumn(mtl.CostPrice));
        SetIfPresent(rs, "JF", RowValues::NumberColumn(mtl.JF));
        SetIfPresent(rs, "UpAmount", RowValues::NumberColumn(mtl.UpAmount));
        SetIfPresent(rs, "DefaultCK", RowValues::TextColumn(mtl.DefaultCK));
        SetIfPresent(rs, "Remark", RowValues::TextColumn(mtl.Remark));
        SetIfPresent(rs, "AgioFlag", mtl.AgioFlag);
    });
}

}  // namespace mdlMtl
