/*
 * Gives the records of a grid new codes, first in the database and then in the cells. The dialog's
 * choices are copied into an options struct, from which the rows to visit and the value for each
 * are worked out. Updates run in one transaction on the global connection, while the new cell
 * texts wait in a list. Only after the commit are they put into the grid, so the screen never
 * shows codes that were rolled back.
 */
#include "records/ReCode.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "dialogs/dlgReCode.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

namespace mdlDoc {

// Pads but never cuts: "A", 6 and 42 give "A000042", while "A", 2 and 1234 give "A1234". A
// negative width counts as 0, so the bare number follows the prefix.
QString NumberedCode(const QString& prefix, int width, int counter) {
    return prefix + QString::number(counter).rightJustified(std::max(width, 0), u'0');
}

bool ReCodeRows(Flex::FlexGrid& grid, const QString& strTable, const ReCodeOptions& o, int lMsgID) {
    if (lMsgID != 0 && mdlSystem::CheckOperPerm(lMsgID, 3)) return false;
    const QString table = Sql::Name(strTable);
    if (table.isEmpty() || !gDbAdo) return false;
    const QString field0 = o.field != 0 ? QStringLiteral("BarCode") : QStringLiteral("Code");
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    const int field0Col = grid.ColIndex(field0);
    const int codeCol = grid.ColIndex(QStringLiteral("Code"));
    const int codeExCol = grid.ColIndex(QStringLiteral("CodeEx"));
    // Rules 1 and 2 read their source from the grid and can't work without that column. A missing
    // target column is no obstacle: the database is still updated.
    if (idCol < 0 || (o.rule == 1 && codeExCol < 0) || (o.rule == 2 && codeCol < 0)) return false;
    std::vector<int> rows;
    if (o.range == 0) {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) rows.push_back(r);
    } else {
        for (int i = 0, n = grid.SelectedRows(); i < n; ++i) rows.push_back(grid.SelectedRow(i));
    }
    struct Change { int row, col; QString value; };
    std::vector<Change> changes;
    // Without a chosen start the numbering begins at 1.
    int counter = o.useStart ? o.startNo : 1;
    bool ok = gDbAdo->BeginTrans();
    for (int row : rows) {
        if (!ok) break;
        const int id = int(std::lround(Vb::Val(grid.TextMatrix(row, idCol))));
        // A row skipped here uses up no number: with three rows of which the second is filled,
        // rule 0 gives 1 to the first and 2 to the third.
        if (o.onlyEmpty && field0Col >= 1 && !grid.TextMatrix(row, field0Col).isEmpty()) continue;
        QString value, column;
        int col = -1;
        const QString idPart = QStringLiteral("_") + QString::number(id);
        switch (o.rule) {
        case 1: value = grid.TextMatrix(row, codeExCol) + (o.addIdRule1 ? idPart : QString()); column = QStringLiteral("Code"); col = codeCol; break;
        case 2: value = grid.TextMatrix(row, codeCol) + (o.addIdRule2 ? idPart : QString()); column = QStringLiteral("CodeEx"); col = codeExCol; break;
        default: value = NumberedCode(o.prefix, o.width, counter); column = field0; col = field0Col; break;
        }
        ok = gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + column + QStringLiteral("=") +
                                Sql::Text(value) + QStringLiteral(" Where ID=") + Sql::Num(id));
        // Column 0 and a missing column (-1) are not written back to the grid.
        if (col >= 1) changes.push_back({row, col, value});
        ++counter;
    }
    // If BeginTrans or an update failed, ok is already false and no commit is tried.
    ok = ok && gDbAdo->CommitTrans();
    if (!ok) {
        if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        Ui::MsgBox(QStringLiteral("重新编码失败，记录未作改动：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    for (const Change& c : changes) grid.SetTextMatrix(c.row, c.col, c.value);
    return true;
}

// Any dialog result other than 1 leaves without touching a record. The outcome of ReCodeRows is
// dropped here, as it reports a database failure itself.
void ObjectReCode(Flex::FlexGrid& grid, const QString& table, int lMsgID) {
    dlgReCode dialog(grid.window());
    Ui::ExecModal(dialog);
    if (dialog.mRet != 1) return;
    ReCodeOptions o;
    o.prefix = dialog.txtPreCode->text();
    o.width = int(std::lround(Vb::Val(dialog.txtCodeLen->text())));
    o.field = dialog.mlngType;
    o.rule = dialog.mlngReCodeType;
    o.addIdRule1 = dialog.chkAddTpye[0]->isChecked();
    o.addIdRule2 = dialog.chkAddTpye[1]->isChecked();
    o.useStart = dialog.mlchkStartNo == 1;
    o.startNo = int(std::lround(dialog.mlngStartNo));
    o.onlyEmpty = dialog.mlngReCodeNull == 1;
    o.range = dialog.mlngRange;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReCodeRows(grid, table, o, lMsgID);
    QApplication::restoreOverrideCursor();
}

}  // namespace mdlDoc
