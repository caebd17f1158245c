// The bill of material of the goods window: lines added, picked and
// deleted in the grid, and saved together with the goods' maker.
#include "goods/frmGoods.h"

#include "core/Money.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "accounts/AccountHooks.h"
#include "goods/GoodsChanges.h"
#include "goods/GoodsWindowParts.h"
#include "grid/GridCells.h"
#include "grid/GridImport.h"
#include "grid/GridPopEditor.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "stock/BomCycle.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"
#include "core/mdlMachine.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

using namespace GoodsWindow;

namespace {

// The width of the code cell's button, in twips.
constexpr int kCellButtonTwips = 345;

// The code cell's button, raised while it is offered, sunk when pressed.
QPixmap codeCellButton(bool raised) {
    // The sunk picture is two pixels smaller each way than the raised one. Both are drawn by the
    // application's own style on a transparent ground, so they match its other push buttons.
    QPixmap pixmap(raised ? QSize(25, 21) : QSize(23, 19));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = pixmap.rect();
    option.text = QStringLiteral("...");
    option.state = QStyle::State_Enabled | (raised ? QStyle::State_Raised : QStyle::State_Sunken);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter);
    return pixmap;
}

// The picture may be an empty QVariant, which is how Grid_BeforeMouseDown takes the button off the
// cell again.
void setCellButton(Flex::FlexGrid& grid, int row, int col, const QVariant& picture) {
    grid.SetCell(Flex::CellProp::PictureAlignment, row, col, 7);  // right, centred
    grid.SetCell(Flex::CellProp::Picture, row, col, picture);
}

}  // namespace

// Says whether a code may stand in the bill of material on the given row. A row of -1 means the
// code has no line yet, so any line holding it counts. An empty code never clashes, which lets
// several unfilled lines stand side by side.
frmGoods::BomClash frmGoods::bomCodeClash(const QString& code, int row) const {
    if (code.isEmpty()) return BomClash::None;
    const Flex::FlexGrid& grid = *grdProp[kBomTab];
    const int col = grid.ColIndex(QStringLiteral("Code"));
    // The search starts at the first data row and ignores case. If rows 3 and 7 hold the same
    // code, row 7 finds row 3 and is Held, while row 3 finds itself and passes: the earlier line
    // stays.
    const int holder = col < 0 ? -1 : grid.FindRow(code, grid.FixedRows(), col, false, true);
    if (holder > 0 && holder != row) return BomClash::Held;
    if (mCurMtl && code.compare(mCurMtl->Code, Qt::CaseInsensitive) == 0) return BomClash::Own;
    return BomClash::None;
}

// Asks bomCodeClash and tells the user the reason, so callers only have to stop on True. The text
// in again is added to the message for a held code only.
bool frmGoods::bomCodeRefused(const QString& code, int row, const QString& again) {
    switch (bomCodeClash(code, row)) {
    case BomClash::None: return false;
    case BomClash::Held:
        Ui::MsgBox(QStringLiteral("编码【") + code + QStringLiteral("】 已经存在！") + again, Ui::Buttons::Ok, Ui::Icon::Warning);
        return true;
    case BomClash::Own:
        Ui::MsgBox(QStringLiteral("编码【") + code + QStringLiteral("】 跟主编码相同，请重新选择!"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return true;
    }
    return true;
}

void frmGoods::importBomLines(Flex::FlexGrid& grid) {
    // The row count before the import is the index of the first line it adds: with 5 rows, heading
    // included, the new lines start at row 5. Older lines are therefore not checked again.
    const int first = grid.Rows();
    if (mdlIO::GridImportMtl(mdlSystem::MainWindowOrNull(), grid, 154, QStringLiteral("SC_BOM"), 0) <= 0) return;
    // A file's lines take the checks of a picked component: a code the bill of
    // material holds already, or the goods itself, would be a second line or a cycle.
    QStringList refused;
    // The loop head has no increment on purpose. Removing a line moves the next one up into the
    // same row, so row goes on only when a line is kept; otherwise the line after each refused one
    // would be skipped.
    for (int row = first; row < grid.Rows();) {
        const QString code = CellText(grid, row, "Code");
        if (bomCodeClash(code, row) == BomClash::None) {
            ++row;
            continue;
        }
        refused << code;
        grid.RemoveItem(row);
    }
    if (refused.isEmpty()) return;
    mdlGridEx::RenumberGridRows(grid);
    Ui::MsgBox(QStringLiteral("以下商品编码已经在物料结构中或跟主编码相同，未导入：") + refused.join(QStringLiteral("，")),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

void frmGoods::InsertMtlBom(const clsMtl& mtl) {
    try {
        // Checked before a row is added, so a refused code leaves no empty line behind.
        if (bomCodeRefused(mtl.Code, -1, QStringLiteral("请重新选择!"))) return;
        Flex::FlexGrid& grid = *grdProp[kBomTab];
        // The grid gets a copy of its own, so setting the amount to 1 does not change the caller's
        // goods.
        auto line = std::make_shared<clsMtl>(mtl);
        line->SetAmount(Money::FromInt(1));
        const int row = mdlGridEx::GridAddRow(&grid, true);
        mdlMtl::UpdateMtlToGrid(grid, line, row, false);
        mdlGridEx::RenumberGridRows(grid);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("InsertMtl"), {}, e);
    }
}

// An oper of 2 adds an empty line with amount 1, 4 deletes lines, and other values do nothing. A
// line whose code stays empty may remain in the grid, as SaveBOM passes over it.
void frmGoods::ProcAddDelMtl(Flex::FlexGrid& grid, int oper) {
    try {
        if (oper == 2) {
            const int row = mdlGridEx::GridAddRow(&grid, true);
            auto line = std::make_shared<clsMtl>();
            line->SetAmount(Money::FromInt(1));
            mdlMtl::UpdateMtlToGrid(grid, line, row, false);
            mdlGridEx::RenumberGridRows(grid);
        } else if (oper == 4) {
            mdlGridEx::ConfirmDelRows(grid);
            mdlGridEx::RenumberGridRows(grid);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcAddDelMtl"), {}, e);
    }
}

void frmGoods::Grid_BeforeMouseDown(int button, int x) {
    Flex::FlexGrid& grid = *grdProp[kBomTab];
    try {
        if (button != Flex::ButtonLeft) return;
        const int row = grid.MouseRow(), col = grid.MouseCol();
        if (!IsDataRow(grid, row) || col < 0 || grid.ColKey(col) != QLatin1String("Code")) return;
        const MtlPtr line = KeptRowLine(grid, row);
        // The code of a line marked as saved cannot be changed from here, so no button is offered
        // on it.
        if (line->IsSaved) return;
        setCellButton(grid, row, col, codeCellButton(true));
        // Lets the grid paint the raised button before the editor opens and holds up this handler.
        QApplication::processEvents();
        // Only the right end of the cell acts as the button. With the cell's right edge at 3000, a
        // press at 2700 is 300 away and opens the editor; one at 2600 is 400 away and returns, the
        // raised button staying in the cell.
        if (grid.ColPos(col) + grid.ColWidth(col) - x > kCellButtonTwips) return;
        bomCodeButton(row, col, line);
        setCellButton(grid, row, col, codeCellButton(false));
        setCellButton(grid, row, col, QVariant());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("Grid_BeforeMouseDown"), {}, e);
    }
}

// Opens the editor on the line's present code and acts on what comes back in picked: an empty text
// resets the row to an empty line, "Find" opens the picker, and anything else is taken as a goods
// code. A cancelled editor or a refused code leaves the line as it was and skips the selection at
// the end.
void frmGoods::bomCodeButton(int row, int, const MtlPtr& line) {
    Flex::FlexGrid& grid = *grdProp[kBomTab];
    grid.SetRow(row);
    QString picked = line->Code;
    if (!mdlGridEx::ShowPopEditor(grid, QStringLiteral("Code"), QStringLiteral("请选择商品"), picked, 2)) return;
    if (picked.isEmpty()) {
        mdlMtl::UpdateMtlToGrid(grid, std::make_shared<clsMtl>(), row, false);
    } else if (picked == QLatin1String("Find")) {
        ShowBomPicker();
    } else {
        if (bomCodeRefused(picked, -1, QStringLiteral("请重新选择!"))) return;
        const MtlPtr found = mdlGridEx::LoadMtlByField(picked, 0, {}, QStringLiteral("Code"));
        found->SetAmount(Money::FromInt(1));
        mdlMtl::UpdateMtlToGrid(grid, found, row, false);
    }
    grid.SetIsSelected(row, true);
}

// Replaces the stored lines of the goods with those in the grid. Inside the try block every failed
// step throws, so the rollback, the log line and the False answer are in one place; sql holds the
// latest statement for that log.
bool frmGoods::SaveBOM(Flex::FlexGrid& grid, const MtlPtr& mtl) {
    if (!mtl || !mDbAdo) return false;
    DbLink& db = *mDbAdo;
    QString sql;
    try {
        // Comes before the transaction begins, so a grid that fails the check deletes nothing.
        if (!mdlMtl::IsValidBOM(grid, mtl->Code)) return false;
        GridCells::WaitCursor wait;
        // The old lines go and the new ones come in one transaction: a
        // failure half way leaves the stored bill of material as it was.
        if (!db.BeginTrans()) throw std::runtime_error(db.LastErrorText().toStdString());
        const auto check = [&](bool ok, const QString& why) {
            if (!ok) throw std::runtime_error(why.toStdString());
        };
        sql = QStringLiteral("Delete From SC_BOM Where ParentCode=") + Sql::Text(mtl->Code);
        check(db.ExecuteSql(sql), db.LastErrorText());
        // Selected after the deletion in the same transaction, so it has no old rows and serves
        // only to take the new ones.
        sql = QStringLiteral("Select * From SC_BOM Where ParentCode=") + Sql::Text(mtl->Code);
        const RecordsetPtr rs = db.OpenRecordset(sql);
        check(rs != nullptr, db.LastErrorText());
        // Asked for once and then counted up here: from 41, three lines get 41, 42 and 43.
        int id = mdlIndex::GetNewID(db, QStringLiteral("SC_BOM"));
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            const MtlPtr line = KeptRowLine(grid, row);
            if (line->Code.trimmed().isEmpty()) continue;  // an empty line names no component
            line->ID = id++;
            line->ParentCode = mtl->Code;
            // The grid row is the order number, so a skipped empty line leaves a gap: with row 2
            // empty, rows 1 and 3 are stored as 1 and 3, though their IDs follow each other.
            line->OrderNo = row;
            rs->AddNew();
            const QStringList refused = line->Serial(false, *rs);
            check(refused.isEmpty(), QStringLiteral("未能写入：") + refused.join(u','));
            check(rs->Update(), rs->LastError());
        }
        const bool firstSave = mtl->BillMan.isEmpty();
        // The maker and date go into a copy first. The shared goods object and the two text fields
        // take them only after the commit, so a rolled back save does not show a maker that was
        // never stored.
        clsMtl made = *mtl;
        if (firstSave) {
            made.BillMan = gUserName;
            made.BillDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            // Not a statement but a name for the step, so that the log does not blame the last
            // Select if the update fails.
            sql = QStringLiteral("UpdateMtl");
            check(GoodsChanges::UpdateMtl(db, made), QStringLiteral("商品资料未能保存"));
        }
        check(db.CommitTrans(), db.LastErrorText());
        if (firstSave) {
            mtl->BillMan = made.BillMan;
            mtl->BillDate = made.BillDate;
            txtAudit[0]->setText(made.BillMan);
            txtAudit[1]->setText(made.BillDate);
        }
        return true;
    } catch (const std::exception& e) {
        // An error can also come before a transaction is open, as when BeginTrans itself fails,
        // and then there is nothing to roll back.
        if (db.InTransaction()) db.RollbackTrans();
        mdlFile::WriteErrLog(kName, QStringLiteral("SaveBOM"), sql, e);
        return false;
    }
}
