// The equipment lines of the entry dialog's child grid: how an equipment
// record becomes a line (picked, scanned, or all of a department for a stock
// count), how a line's quantities and amounts follow its this-bill and
// counted quantities, and the check of every edited child cell with the
// quantity limits of receipts, issues, direct use and splits. The goods
// lines' quantity and price edits pass the same check.
#include "records/dlgInputEx.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "equipment/EquipAmounts.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "lookups/RecordLookups.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsRowData.h"

#include <QDateTime>
#include <QLineEdit>

// The cells and figures of equipment lines; a namespace of its own, for
// the folder is compiled in batches of files.
namespace EquipCells {

constexpr const char* kWindow = "dlgInputEx";
constexpr int kGoodsLines = 1;
// Compared with mlngGridType, the number of the open layout. The stock count, the split and the
// requirement plan each take a path of their own when a line is built or checked.
constexpr int kStockCount = 5036, kSplit = 5106, kRequirementPlan = 4051;

// These texts are compared with the ZCIOType field of the bill head and of the equipment records,
// so each must stay equal to the stored wording. A changed text would match no branch, and its
// quantity limit would silently no longer apply.
const QString kReceipt = QStringLiteral("入库");
const QString kIssue = QStringLiteral("出库");
const QString kDirectUse = QStringLiteral("直接领用");
const QString kCount = QStringLiteral("清查盘点");

// The leading number of a text (0 when it starts with none).
Money leading(const QString& text) { return Money::FromDouble(Vb::Val(text)); }

// The whole text as a number, or the conversion error.
Money strict(const QString& text) {
    // Stricter than leading(): "12件" counts as 12 there but throws here. It serves where a
    // half-read number would give wrong figures, as in a scanned quantity or AmountEx.
    if (const std::optional<Money> m = Money::FromText(text)) return *m;
    throw VbError::TypeMismatch();
}

// A column counts for these lines only when it is not the grid's first one.
int present(const Flex::FlexGrid& grid, const QString& key) {
    const int c = grid.ColIndex(key);
    return c > 0 ? c : -1;
}

// For columns a calculation cannot do without. The exception names the column and ends up in the
// error log of the calling handler, whereas cellNumber and setCell pass over an absent column.
int required(const Flex::FlexGrid& grid, const QString& key) {
    const int c = present(grid, key);
    if (c < 0) throw VbError(VbErr::SubscriptOutOfRange, QStringLiteral("明细表格没有 ") + key + QStringLiteral(" 列"));
    return c;
}

// An absent column reads as 0, like a cell that starts with no number, so layouts with different
// columns can share the same calculations.
Money cellNumber(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int c = present(grid, key);
    return c < 0 ? Money() : leading(grid.TextMatrix(row, c));
}

// Does nothing when the layout lacks the column; callers may therefore write the full set of
// figures without asking which of them are shown.
void setCell(Flex::FlexGrid& grid, int row, const QString& key, const QString& text) {
    if (const int c = present(grid, key); c > 0) grid.SetTextMatrix(row, c, text);
}

void setCell(Flex::FlexGrid& grid, int row, const QString& key, Money value) { setCell(grid, row, key, value.ToText()); }

// The first data row whose cell in the column holds the text, or -1.
int rowWithText(const Flex::FlexGrid& grid, int col, const QString& text) {
    // The guard keeps the -1 of an absent column away from FindRow. A layout without a Code or
    // BarCode column thus finds no duplicate, and the insertion goes ahead.
    return col < 0 ? -1 : grid.FindRow(text, -1, col);
}

// The line kind of the layout, which decides what a line's quantity adds
// to and takes from the holding.
QString lineKind(int gridType) {
    // Depends on the layout number alone, unlike billKind(), which reads the bill head. Other
    // layouts, the split among them, get an empty kind, and CalcEquipAmount then leaves their in
    // and out quantities at 0.
    switch (gridType) {
    case kStockCount: return kCount;
    case 6027: return kIssue;
    case 6038: return kDirectUse;
    case 6073: return kReceipt;
    default: return {};
    }
}

Money recordNumber(const Recordset& rs, const QString& field) { return leading(rs.ValueOr(field).toString()); }

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// The line object of a goods row: its own, or one read from its cells.
MtlPtr goodsLine(Flex::FlexGrid& grid, int row) {
    // A newly built object is filled from the cells before it is attached to the row, so later
    // edits of the row find the same object again instead of building another.
    MtlPtr line = mdlMtl::RowMtl(grid, row);
    if (!line) {
        line = std::make_shared<clsMtl>();
        mdlMtl::UpdateGridRowToMtl(grid, row, *line);
        mdlMtl::SetRowMtl(grid, row, line);
    }
    return line;
}

}  // namespace EquipCells

// The ZCIOType chosen in the bill head, or an empty text when the layout has no such field. An
// empty kind matches none of the receipt, direct use and issue limits, and a new line outside
// counts and splits then starts with the full Amount.
QString dlgInputEx::billKind() const {
    const ControlItem* kind = Field(QStringLiteral("ZCIOType"));
    return kind ? kind->Text() : QString();
}

// ---------------------------------------------------------------- the edit check

void dlgInputEx::grdPage_ValidateEdit(int row, int col, QString& editText, bool& cancel) {
    // The line's figures and the header totals show in one repaint.
    GridCells::RedrawOff quiet(*grdPage);
    try {
        // The column key decides what an edit sets off. Columns not named here are not written by
        // this handler, but the totals are still refreshed for them.
        const QString key = grdPage->ColKey(col);
        if (key == QLatin1String("IOState")) {
            // The state is stored as entered; no figure of the line is recalculated for it.
            grdPage->SetTextMatrix(row, col, editText);
        } else if (key == QLatin1String("AmountEx") || key == QLatin1String("PDAmount")) {
            cancel = !checkEquipQuantity(row, col, editText);
        } else if (key == QLatin1String("Amount")) {
            editLineAmount(row, col, editText);
        } else if (key == QLatin1String("Price")) {
            editLinePrice(row, col, editText);
        } else if (key == QLatin1String("BJMoney")) {
            editText = EquipCells::leading(editText).ToText();
            grdPage->SetTextMatrix(row, col, editText);
            CalcEquipAmount(*grdPage, row);
        }
    } catch (const std::exception& e) {
        // An exception is logged and goes no further. It is thrown before cancel is assigned, so
        // cancel keeps the value the grid passed in.
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("grdPage_ValidateEdit"), {}, e);
    }
    // Outside the try block, so the header totals are refreshed after accepted, refused and failed
    // edits alike.
    CalcSubTotals();
}

// The quantity check of a this-bill or counted quantity; false refuses it.
bool dlgInputEx::checkEquipQuantity(int row, int col, QString& editText) {
    // Only the leading number counts, and the text is replaced by it: "12件" is checked and stored
    // as 12, and text without a number as 0. An open editor gets the same text, so the user sees
    // the figure that was checked.
    const Money v = EquipCells::leading(editText);
    editText = v.ToText();
    if (grdPage->IsEditing()) grdPage->SetEditText(editText);
    // A negative quantity would hand equipment back through a receipt or an
    // issue line: lines only ever carry what moves.
    if (v < Money()) {
        EquipCells::warn(QStringLiteral("数量不能小于0，请输入正确的数量！"));
        return false;
    }
    const Money amount = EquipCells::cellNumber(*grdPage, row, QStringLiteral("Amount"));
    const Money in = EquipCells::cellNumber(*grdPage, row, QStringLiteral("AmountIn"));
    const Money out = EquipCells::cellNumber(*grdPage, row, QStringLiteral("AmountOut"));
    const Money stock = EquipCells::cellNumber(*grdPage, row, QStringLiteral("AmountKC"));
    const QString kind = billKind();
    QString refusal;
    // The limit is what the line may still move, and reaching it exactly is allowed. With Amount
    // 10 and AmountIn 4, a receipt of 6 passes and 7 is refused. Direct use measures against
    // AmountOut in the same way, an issue against the stock in AmountKC.
    if (kind == EquipCells::kReceipt && v > amount - in)
        refusal = QStringLiteral("已入库") + in.ToText() + QStringLiteral("本次入库不能大于 (") + (amount - in).ToText() + u')';
    else if (kind == EquipCells::kDirectUse && v > amount - out)
        refusal = QStringLiteral("资产登记是") + amount.ToText() + QStringLiteral("已经出库 ") + out.ToText() +
                  QStringLiteral(",本次直接领用不能大于 (") + (amount - out).ToText() + u')';
    else if (kind == EquipCells::kIssue && v > stock)
        refusal = QStringLiteral("库存只有") + stock.ToText() + QStringLiteral("本次出库不能大于 (") + stock.ToText() + u')';
    if (!refusal.isEmpty()) EquipCells::warn(refusal);
    // A split leaves here, even when refused above, because its limit comes from the database and
    // not from the line's cells. The flag carries the earlier refusal along, so a quantity within
    // the split limit can still be turned down.
    if (mlngGridType == EquipCells::kSplit) return checkSplitQuantity(row, col, v, !refusal.isEmpty());
    if (!refusal.isEmpty()) return false;
    // The cell must hold the new quantity first: CalcEquipAmount reads AmountEx and PDAmount from
    // the grid and knows nothing of editText.
    grdPage->SetTextMatrix(row, col, editText);
    CalcEquipAmount(*grdPage, row);
    return true;
}

// A split (grid type 5106) may take no more than the equipment still holds
// beyond what is disposed of and split off by its other rows; an accepted
// quantity is noted on the equipment at once and its quantities restored.
bool dlgInputEx::checkSplitQuantity(int row, int col, Money v, bool refused) {
    // ObjID is the equipment, ID the child row of this bill. A line just added by InsertSBRecord
    // has ID 0.
    const int objId = int(Vb::Val(grdPage->TextMatrix(row, EquipCells::required(*grdPage, QStringLiteral("ObjID")))));
    const int lineId = int(EquipCells::cellNumber(*grdPage, row, QStringLiteral("ID")).ToDouble());
    mdlDoc::EquipSBAmounts now;
    // Fills the current quantities the limit is built from. Without them no limit can be given, so
    // a failure is thrown and the handler logs it.
    if (!mdlDoc::CalcEquipSBAmount(objId, EquipCells::kSplit, lineId, &now))
        throw VbError(VbErr::InternalError, gDbAdo->LastErrorText());
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=") + Sql::Num(objId));
    if (!rs || rs->IsEOF()) throw VbError(VbErr::InternalError, QStringLiteral("没有资产 ") + QString::number(objId));
    const QString kind = rs->ValueOr(QStringLiteral("ZCIOType")).toString();
    const Money registered = EquipCells::recordNumber(*rs, QStringLiteral("AmountDJ"));
    const Money price = EquipCells::recordNumber(*rs, QStringLiteral("Price"));
    const QString done = QStringLiteral("]已处置[") + now.cz.ToText() + QStringLiteral("]已验收[") + now.hb.ToText() +
                         QStringLiteral("]本次处置数量不能大于 (");
    // Stays 0 for equipment that was neither received nor directly used, so that a quantity above
    // 0 is refused and 0 itself passes.
    Money limit;
    QString refusal;
    if (kind == EquipCells::kReceipt) {
        // Received equipment is limited by what was issued: with 10 out, 3 in cz and 2 in hb, at
        // most 5 may be split. Directly used equipment starts from the registered quantity
        // instead.
        limit = now.out - now.cz - now.hb;
        refusal = QStringLiteral("该资产出库[") + now.out.ToText() + done + limit.ToText() + u')';
    } else if (kind == EquipCells::kDirectUse) {
        limit = registered - now.cz - now.hb;
        refusal = QStringLiteral("该资产登记[") + registered.ToText() + done + limit.ToText() + u')';
    } else {
        // Only received or directly used equipment has a quantity to split.
        refusal = QStringLiteral("该资产[") + kind + QStringLiteral("]没有可处置的数量，本次处置数量不能大于 (0)");
    }
    if (v > limit) {
        EquipCells::warn(refusal);
        return false;
    }
    EquipCells::setCell(*grdPage, row, QStringLiteral("Amount"), v);
    // A quantity the caller has already refused stops here, before the equipment record is
    // touched.
    if (refused) return false;
    grdPage->SetTextMatrix(row, col, v.ToText());
    const QString sql = QStringLiteral("Update EquipMent Set AmountEx=") + Sql::Num(v.ToDouble()) + QStringLiteral(" Where ID=") +
                        Sql::Num(objId);
    // Priced from the equipment record, not from the line's Price cell. Both sums are equal,
    // because Amount and the split quantity are the same figure on a split line.
    const Money sum = price.Times(v);
    EquipCells::setCell(*grdPage, row, QStringLiteral("SumP"), sum);
    EquipCells::setCell(*grdPage, row, QStringLiteral("SumPrice"), sum);
    // The noted quantity and the equipment's figures are stored together or not at all.
    bool ok = gDbAdo->BeginTrans() && gDbAdo->ExecuteSql(sql) && mdlDoc::CalcEquipSBAmount(objId, EquipCells::kSplit, 0);
    if (ok) ok = gDbAdo->CommitTrans();
    else if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
    if (!ok) mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("grdPage_ValidateEdit"), sql, gDbAdo->LastErrorText());
    return true;
}

// Goods and equipment lines share this path: the cell is written, SumP follows from Price when
// that column exists, and last the goods object is brought up to date from the finished row.
// Updating it earlier would leave it with the old SumP.
void dlgInputEx::editLineAmount(int row, int col, QString& editText) {
    const Money amount = EquipCells::leading(editText);
    editText = amount.ToText();
    grdPage->SetTextMatrix(row, col, editText);
    const MtlPtr line = mLayout.PropType == EquipCells::kGoodsLines ? EquipCells::goodsLine(*grdPage, row) : nullptr;
    if (EquipCells::present(*grdPage, QStringLiteral("Price")) > 0) {
        const Money price = EquipCells::cellNumber(*grdPage, row, QStringLiteral("Price"));
        EquipCells::setCell(*grdPage, row, QStringLiteral("SumP"), price.Times(amount));
    }
    if (line) mdlMtl::UpdateGridRowToMtl(*grdPage, row, *line);
}

void dlgInputEx::editLinePrice(int row, int col, QString& editText) {
    const Money price = EquipCells::leading(editText);
    editText = price.ToText();
    grdPage->SetTextMatrix(row, col, editText);
    if (mLayout.PropType == EquipCells::kGoodsLines) {
        // Goods lines figure their amounts through the line object.
        const MtlPtr line = EquipCells::goodsLine(*grdPage, row);
        // The object works out SumP from the new price. The return below keeps goods lines out of
        // CalcEquipAmount, which insists on an AmountEx column.
        line->SetPrice(price);
        EquipCells::setCell(*grdPage, row, QStringLiteral("SumP"), line->SumP());
        return;
    }
    CalcEquipAmount(*grdPage, row);
}

// ---------------------------------------------------------------- a line's figures

void dlgInputEx::CalcEquipAmount(Flex::FlexGrid& grid, int row) {
    // The inputs are read before the first cell is written, so a bad AmountEx or an absent Price
    // column leaves the line's figures as they were and only adds a log entry.
    try {
        const Money thisBill = EquipCells::strict(grid.TextMatrix(row, EquipCells::required(grid, QStringLiteral("AmountEx"))));
        const Money amount = EquipCells::cellNumber(grid, row, QStringLiteral("Amount"));
        const Money price = EquipCells::leading(grid.TextMatrix(row, EquipCells::required(grid, QStringLiteral("Price"))));
        // Outside a stock count the difference is what this bill leaves over: Amount 10 and
        // AmountEx 4 give 6. The counted quantity stays 0 there, and with it SumPD.
        Money in, out, counted, diff = amount - thisBill;
        const QString kind = EquipCells::lineKind(mlngGridType);
        if (kind == EquipCells::kIssue) {
            out = thisBill;
        } else if (kind == EquipCells::kReceipt) {
            in = thisBill;
        } else if (kind == EquipCells::kDirectUse) {
            in = out = thisBill;
        } else if (kind == EquipCells::kCount) {
            // In a count, AmountEx is the book quantity. With 5 on the books, 8 counted gives a
            // difference of 3 and 3 in; 3 counted gives -2 and 2 out. The out quantity is kept
            // positive, while AmountDiff keeps its sign.
            counted = EquipCells::cellNumber(grid, row, QStringLiteral("PDAmount"));
            diff = counted - thisBill;
            if (diff > Money()) in = diff;
            else out = diff.Abs();
        }
        EquipCells::setCell(grid, row, QStringLiteral("AmountDiff"), diff);
        EquipCells::setCell(grid, row, QStringLiteral("Amount1"), in);
        EquipCells::setCell(grid, row, QStringLiteral("Amount2"), out);
        EquipCells::setCell(grid, row, QStringLiteral("SumP1"), price.Times(in));
        EquipCells::setCell(grid, row, QStringLiteral("SumP2"), price.Times(out));
        // SumP values the full Amount and SumPrice only this bill's part: at price 100 with Amount
        // 10 and AmountEx 4 they are 1000 and 400.
        EquipCells::setCell(grid, row, QStringLiteral("SumP"), price.Times(amount));
        EquipCells::setCell(grid, row, QStringLiteral("SumPrice"), price.Times(thisBill));
        EquipCells::setCell(grid, row, QStringLiteral("SumPD"), price.Times(counted));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("CalcEquipAmount"), {}, e);
    }
}

// ---------------------------------------------------------------- new lines

void dlgInputEx::InsertSBByID(const QString& sCode, const QString& sText, int lID) {
    (void)sText;
    try {
        // Equipment already listed is skipped before the database is asked. InsertSBRecord repeats
        // the test with the code from the record itself.
        if (EquipCells::rowWithText(*grdPage, EquipCells::present(*grdPage, QStringLiteral("Code")), sCode) >= 0) return;
        const RecordsetPtr rs = mdlJxc::OpenRsByID(lID, mLayout.TableRel);
        // A picked line brings no counted quantity, so in a stock count it starts with PDAmount 0.
        // InsertSBRecord writes its result back through the reference, hence the variable.
        Money none;
        InsertSBRecord(rs.get(), none);
        CalcSubTotals();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("InsertSBByID"), sCode, e);
    }
}

// On entry quantity is the counted figure, used by stock counts and by splits of equipment of
// another kind; on return it is the AmountEx the line started with. An empty record, a listed code
// or a refused line leaves it unchanged.
void dlgInputEx::InsertSBRecord(Recordset* rs, Money& quantity) {
    try {
        if (!rs || rs->IsEOF()) return;
        const QString kind = billKind();
        const QString code = rs->ValueOr(QStringLiteral("Code")).toString();
        const int id = int(EquipCells::recordNumber(*rs, QStringLiteral("ID")).ToDouble());
        const QString useState = rs->ValueOr(QStringLiteral("UseState")).toString();
        if (EquipCells::rowWithText(*grdPage, EquipCells::present(*grdPage, QStringLiteral("Code")), code) >= 0) return;
        if (mlngGridType == EquipCells::kRequirementPlan && useState == QStringLiteral("已报废")) {
            EquipCells::warn(QStringLiteral("该设备处于[") + useState + QStringLiteral("]状态，不能做设备需求引用计划！"));
            return;
        }
        const int row = mdlGridEx::GridAddRow(grdPage, true);
        if (row <= 0) return;
        // The line's own columns; its ID is that of a child row, none yet.
        static const QStringList kOwnColumns{"ID",    "ObjID", "AmountDiff", "AmountEx", "PDAmount", "Amount1",
                                             "Amount2", "SumP1", "SumP2",      "Memo",     "IOState",  "SumPrice"};
        const std::vector<int> fields = GridCells::BoundFields(*grdPage, *rs);
        // Copies the record into the columns bound to a field and blanks the unbound ones. The
        // line's own columns are left out, because an equipment field of the same name, such as
        // ID, would otherwise pass for the line's value.
        for (int c = grdPage->FixedCols(); c < grdPage->Cols(); ++c)
            if (!kOwnColumns.contains(grdPage->ColKey(c), Qt::CaseInsensitive))
                grdPage->SetTextMatrix(row, c, fields[size_t(c)] >= 0 ? GridCells::ValueText(rs->Value(fields[size_t(c)])) : QString());

        // Kept apart because quantity is overwritten with the starting quantity further down.
        const Money given = quantity;
        Money q, counted, diff = given;
        const Money amount = EquipCells::recordNumber(*rs, QStringLiteral("Amount"));
        // The layout is tested before the bill kind, so a count or a split keeps its own rule
        // whatever the head says. A scanned 8 against a recorded 10 gives AmountEx 10, PDAmount 8
        // and a difference of -2.
        if (mlngGridType == EquipCells::kStockCount) {
            counted = given;
            q = amount;
            diff = counted - amount;
        } else if (mlngGridType == EquipCells::kSplit) {
            QString noCondition;
            const Money split = mdlJxc::GetSumByObjID(QStringLiteral("Equip_FS"), id, QStringLiteral("AmountEx"), noCondition);
            const QString ownKind = rs->ValueOr(QStringLiteral("ZCIOType")).toString();
            const Money cz = EquipCells::recordNumber(*rs, QStringLiteral("AmountCZ"));
            // What remains to be split: with AmountOut 10, 3 already split and 2 in AmountCZ, the
            // line starts with 5. Directly used equipment counts from AmountDJ.
            if (ownKind == EquipCells::kReceipt) q = EquipCells::recordNumber(*rs, QStringLiteral("AmountOut")) - split - cz;
            else if (ownKind == EquipCells::kDirectUse) q = EquipCells::recordNumber(*rs, QStringLiteral("AmountDJ")) - split - cz;
            else q = given;
            // Replaces the record's Amount copied above, since on a split line Amount stands for
            // the quantity being split.
            EquipCells::setCell(*grdPage, row, QStringLiteral("Amount"), q);
            EquipCells::setCell(*grdPage, row, QStringLiteral("BillDate"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        } else if (kind == EquipCells::kReceipt) {
            q = amount - EquipCells::recordNumber(*rs, QStringLiteral("AmountIn"));
        } else if (kind == EquipCells::kDirectUse) {
            q = amount - EquipCells::recordNumber(*rs, QStringLiteral("AmountOut"));
        } else if (kind == EquipCells::kIssue) {
            q = EquipCells::recordNumber(*rs, QStringLiteral("AmountKC"));
        } else {
            q = amount;
        }
        // A line starts with what it may still move: never below nothing.
        if (q < Money()) q = Money();
        EquipCells::setCell(*grdPage, row, QStringLiteral("ID"), QStringLiteral("0"));
        EquipCells::setCell(*grdPage, row, QStringLiteral("ObjID"), QString::number(id));
        EquipCells::setCell(*grdPage, row, QStringLiteral("AmountEx"), q);
        EquipCells::setCell(*grdPage, row, QStringLiteral("PDAmount"), counted);
        EquipCells::setCell(*grdPage, row, QStringLiteral("AmountDiff"), diff);
        EquipCells::setCell(*grdPage, row, QStringLiteral("IOState"), QStringLiteral("完好"));
        EquipCells::setCell(*grdPage, row, QStringLiteral("OutDepartMent"), rs->ValueOr(QStringLiteral("NewDepartMent")).toString());
        grdPage->SetRowData(row, QString::number(id));
        quantity = q;
        mdlGridEx::RenumberGridRows(*grdPage);
        // Lines added before the form is ready do not mark the bill as changed.
        if (mbFormReady) mbChanged = true;
        // Must follow the cells set above, because it reads them back. It also replaces AmountDiff
        // with the figure its own rule gives, and the totals then add up finished lines.
        CalcEquipAmount(*grdPage, row);
        CalcSubTotals();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("InsertSBRecord"), {}, e);
    }
}

// ---------------------------------------------------------------- scanned codes

void dlgInputEx::InsertSBByBarCode() {
    try {
        // Each piece is a code, or a code and a quantity after the first comma: "A100,3" means 3
        // of A100, and "A100" alone means 1. A quantity that is no number or is negative ends the
        // loop; lines added before it stay, and the box keeps its text because it is cleared only
        // after the last piece.
        for (const QString& piece : txtBarCode->text().split(QStringLiteral("\r\n"))) {
            const qsizetype comma = piece.indexOf(u',');
            Money amount = Money::FromInt(1);
            if (comma >= 0) {
                amount = EquipCells::strict(piece.mid(comma + 1));
                if (amount < Money()) throw VbError(VbErr::TypeMismatch, QStringLiteral("数量不能小于0：") + piece);
            }
            InsertSBBarCodeEx(comma >= 0 ? piece.left(comma) : piece, amount);
        }
        txtBarCode->clear();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("InsertSBByBarCode"), {}, e);
    }
}

void dlgInputEx::InsertSBBarCodeEx(const QString& sBarCode, Money& dAmount) {
    // An empty code names no equipment: it would match every one that has no barcode.
    if (sBarCode.isEmpty()) return;
    try {
        if (const int row = EquipCells::rowWithText(*grdPage, EquipCells::present(*grdPage, QStringLiteral("BarCode")), sBarCode); row >= 0) {
            // A code already listed gets the new count in place of the old one, not added to it.
            // With AmountEx 5 and a scanned 3, PDAmount becomes 3, and both AmountDiff and the
            // caller's dAmount become -2.
            EquipCells::setCell(*grdPage, row, QStringLiteral("PDAmount"), dAmount);
            dAmount -= EquipCells::cellNumber(*grdPage, row, QStringLiteral("AmountEx"));
            EquipCells::setCell(*grdPage, row, QStringLiteral("AmountDiff"), dAmount);
            CalcEquipAmount(*grdPage, row);
            if (mbFormReady) mbChanged = true;
            return;
        }
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select * From EquipMent  Where BarCode=") + Sql::Text(sBarCode));
        // An unknown code yields an empty recordset, which InsertSBRecord passes over without
        // adding a line.
        InsertSBRecord(rs.get(), dAmount);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("InsertSBBarCodeEx"), sBarCode, e);
    }
}

// ---------------------------------------------------------------- the automatic stock count

void dlgInputEx::AutoEquipPD() {
    try {
        // The count covers one department, so without that field there is nothing to select by,
        // and the grid is left as it is.
        const ControlItem* department = Field(QStringLiteral("DepartMent"));
        if (!department) {
            Ui::MsgBox(QStringLiteral("无部门设置字段，无法自动盘点！"));
            return;
        }
        const QString sql =
            // The figures of the count come first: the first of two equal names is the one a line reads.
            QStringLiteral("Select Amount As AmountEx, Amount*1 As PDAmount, ID As ObjID, * From v_EquipMent Where UseDepartment=") +
            Sql::Text(department->Text().trimmed()) + QStringLiteral(" Order By ID");
        // Book and counted quantity both start from Amount, so equipment with 5 on record shows 5
        // and 5, and only lines corrected afterwards show a difference.
        mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, sql, true, 0, true);
        // Clears the subtotal mark from the data rows, so that each loaded row counts as an
        // ordinary line; the heading rows are left out.
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) grdPage->SetIsSubtotal(r, false);
        if (mbFormReady) mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(EquipCells::kWindow, QStringLiteral("AutoEquipPD"), {}, e);
    }
}
