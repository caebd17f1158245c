/*
 * Stores and reloads one bill's code rows in JXC_IOCKCJBAnti, moving them between the grid's text
 * cells and the table's columns. Saving works through the BillStore helpers inside
 * InOneTransaction; loading queries gDbAdo directly and therefore tests the connection and the
 * result itself. Both match columns by key and hide the progress display before they return.
 */
#include "billfollow/AntiCodes.h"

#include "billfollow/FollowSupport.h"
#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlJxc {
namespace {

// A key the grid has no column for reads as empty text.
QString cell(const Flex::FlexGrid& grid, int row, const char* key) {
    const int c = grid.ColIndex(QString::fromLatin1(key));
    return c < 0 ? QString() : grid.TextMatrix(row, c);
}

bool fail(const char* procedure, const QString& why) {
    mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), QStringLiteral("cOrder"), why);
    BillFollow::HideProgress();
    return false;
}

}  // namespace

bool SaveDetail(Flex::FlexGrid& grid, clsOrder& order) {
    const bool saved = BillStore::InOneTransaction("SaveDetail", QStringLiteral("cOrder"), [&] {
        BillStore::Exec(QStringLiteral("Delete From JXC_IOCKCJBAnti Where BillCode=") + Sql::Text(order.Code));
        // The condition is never true, so no row is read: the recordset only supplies the table's
        // columns for AddNew.
        RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From JXC_IOCKCJBAnti Where 1=-1"));
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), BillStore::NewId(QStringLiteral("JXC_IOCKCJBAnti")));
            rs->SetValue(QStringLiteral("BillCode"), order.Code);
            for (const char* key : {"CLCode", "BarCode", "AntiCode"})
                rs->SetValue(QString::fromLatin1(key), RowValues::TextColumn(cell(grid, r, key)));
            rs->SetValue(QStringLiteral("Amount"), RowValues::NumberColumn(RowValues::Number(cell(grid, r, "Amount"))));
            BillStore::Store(*rs);
        }
        return true;
    });
    BillFollow::HideProgress();
    return saved;
}

bool LoadDetail(Flex::FlexGrid& grid, clsOrder& order) {
    // Cut back before the checks, so that a failed load can't leave another bill's codes on show.
    grid.SetRows(grid.FixedRows());
    if (!gDbAdo) return fail("LoadDetail", QStringLiteral("帐套未打开"));
    RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJBAnti Where BillCode=") + Sql::Text(order.Code) +
                              QStringLiteral(" Order By ID"));
    if (!rs) return fail("LoadDetail", gDbAdo->LastErrorText());
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The old row count is the new row's index: with 1 fixed row, the first record goes to row
        // 1 of 2.
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        BillFollow::SetCellByKey(grid, r, QStringLiteral("BillCode"), order.Code);
        for (const char* key : {"CLCode", "BarCode", "AntiCode", "Amount"})
            BillFollow::SetCellByKey(grid, r, QString::fromLatin1(key), RowValues::Text(rs->ValueOr(QString::fromLatin1(key))));
    }
    BillFollow::HideProgress();
    return true;
}

}  // namespace mdlJxc
