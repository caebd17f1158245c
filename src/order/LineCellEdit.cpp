// The bill window's in-place edits of its line grid: which cells open, and
// what an accepted edit checks, asks and changes in the line's record.
#include "order/dlgOrder.h"
#include "order/OrderWindowName.h"

#include "accounts/AccountHooks.h"
#include "billfollow/BillChecks.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "grid/mdlGridEx.h"
#include "lookups/SysParms.h"
#include "lookups/UnitConversion.h"
#include "masterdata/dlgTypeSet.h"
#include "order/FeeRowData.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"

#include <optional>

using RowValues::Number;

namespace {

// The last entry of the drop-down lists of category columns.
const QString kEditItem = QStringLiteral("编辑...");

// The edit text becomes the plain text of its leading number.
Money normalize(QString& editText) {
    // One parse yields both results, so the value stored on the record and the text later written
    // to the cell agree.
    const Money value = Number(editText);
    editText = value.ToText();
    return value;
}

bool inList(const QString& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == QLatin1String(k)) return true;
    return false;
}

}  // namespace

// Decides whether a cell opens. Cancel is set to true or left alone, so a refusal made before this
// handler stands. Property types other than 1 and 4 get no limits here.
void dlgOrder::grdPage_BeforeEdit(int Row, int Col, bool& Cancel) {
    try {
        const QString key = grdPage->ColKey(Col);
        if (mlngPropType == 1) {
            const MtlPtr line = lineOfRow(Row);
            if (line->IsSaved) {
                // A saved line opens for RateType, Remark and Agio, and for Amount unless its
                // MtlType is 2.
                const bool open = inList(key, {"RateType", "Remark", "Agio"}) ||
                                  (key == QLatin1String("Amount") && line->MtlType != 2);
                if (!open) Cancel = true;
            }
            if (inList(key, {"CLName", "XHType", "PerJS", "SumCess", "SumYH", "SumPEx", "SumJF", "FZUnit"}))
                Cancel = true;
        } else if (mlngPropType == 4) {
            const QString k = key.toLower();
            // A combo list of three dots gives a flex grid cell a button in place of a drop-down
            // list.
            if (k == QLatin1String("subname") || k == QLatin1String("subcode") || k == QLatin1String("certmemo"))
                grdPage->SetColComboList(Col, QStringLiteral("..."));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("grdPage_BeforeEdit"), {}, e);
    }
}

// Runs the category window modally for the list whose code equals the column key, and returns the
// Name in its selected row. The result is empty when the window is not accepted or the selection
// is not a data row.
QString dlgOrder::pickCategory(const QString& colKey) {
    const int listId = mdlSystem::GetIdByCode(colKey, QStringLiteral("Pub_TypeList"));
    dlgTypeSet window(mdlSystem::MainWindowOrNull());
    window.Init(QString::number(listId) + u'K', gDbAdo.get(), QStringLiteral("Pub_TypeDetail"), false);
    window.SetParentInfo(this, nullptr);
    Ui::ExecModal(window);
    if (window.ModalResult != 1) return {};
    const Flex::FlexGrid& grid = *window.grdPage;
    const int nameCol = grid.ColIndex(QStringLiteral("Name"));
    // Rows before FixedRows are headings and a row at or past Rows does not exist, so neither may
    // be read as a choice.
    if (nameCol < 0 || grid.Row() < grid.FixedRows() || grid.Row() >= grid.Rows()) return {};
    return grid.TextMatrix(grid.Row(), nameCol);
}

// Passes the edit to the validator of the property type and marks the bill changed when it was
// accepted. Exceptions are logged here and leave the changed flag as it was.
void dlgOrder::grdPage_ValidateEdit(int Row, int Col, QString& editText, const QString& comboValue, bool& Cancel) {
    try {
        // The edit entry is swapped for the picked category first, so the validators do not store
        // its caption as a value.
        if (editText.trimmed() == kEditItem) editText = pickCategory(grdPage->ColKey(Col));
        bool accepted = true;
        switch (mlngPropType) {
            case 1: accepted = validateGoodsCell(Row, Col, editText, comboValue, Cancel); break;
            case 2: accepted = validateFeeCell(Row, Col, editText, Cancel); break;
            case 4: validateVoucherCell(Row, Col, editText); break;
            default: return;
        }
        if (accepted) mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("grdPage_ValidateEdit"), {}, e);
    }
}

// False for the early exits, which leave the line and the changed flag alone.
bool dlgOrder::validateGoodsCell(int row, int col, QString& editText, const QString& comboValue, bool& cancel) {
    // The branches below store the text on the line and may correct editText or refuse it. The
    // shared steps at the end then write the cell and the record and recalculate; an early return
    // skips them.
    MtlPtr line = lineOfRow(row);
    const QString key = grdPage->ColKey(col);
    const QString cellText = grdPage->TextMatrix(row, col);
    // The comparison is between texts, so typing 5.0 over a cell showing 5 still goes on.
    if (editText == cellText) return false;
    clsMtl& L = *line;
    const bool inbound = mlngInOutType == 1 && mlngOrderType != 42;
    // Call this after the price has been set, because it copies CJPrice as the line holds it at
    // that moment. On bills that are not inbound the cost stays as it is.
    const auto costFollowsDeal = [&] {
        if (inbound) L.CostPrice = L.CJPrice();
    };
    if (inList(key, {"OriginPrice", "CJPrice", "Price"}) && L.IsRoom != 0 && mOrder)
        mdlJxc::AddLogInfoEx(mOrder->Code, mOrder->OrderCaption,
                     QStringLiteral("修改房价:原房价(") + cellText + QStringLiteral(") 新房价(") + editText +
                         u')',
                     0);

    if (key == QLatin1String("CLCode")) {
        if (!validateGoodsCode(row, L, editText, cellText)) return false;
        // The new goods sit in the row as another record, so it is fetched again; otherwise the
        // closing steps would put the old line back.
        line = mdlMtl::RowMtl(*grdPage, row);
    } else if (key == QLatin1String("CodeEx")) {
        L.CodeEx = editText.trimmed();
    } else if (key == QLatin1String("BarCode")) {
        L.BarCode = editText.trimmed();
    } else if (key == QLatin1String("Amount")) {
        const Money amount = Number(editText);
        // The question comes up for a line tied to another bill, and only above its unexecuted
        // quantity: with 5 left, 8 asks and 5 passes.
        if ((mlngOrderType == 41 || mlngOrderType == 48) && !L.RelBillCode.isEmpty() && amount > L.UnAmountExec) {
            const QString question = QStringLiteral("您输入的出库数量[") + amount.ToText() +
                                     QStringLiteral("]已超出该订单的未执行数量[") + L.UnAmountExec.ToText() +
                                     QStringLiteral("]您确认保存吗？");
            if (Ui::MsgBox(question, Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes) {
                cancel = true;
                return false;
            }
        }
        L.SetAmount(normalize(editText));
        if (L.MtlType == 1) L.StopJS = 1;
        L.CalcFJAmount();
    } else if (key == QLatin1String("YSFY")) {
        L.YSFY = normalize(editText);
    } else if (key == QLatin1String("UBAmount")) {
        L.SetUBAmount(normalize(editText));
        L.CalcSumAmount();
    } else if (key == QLatin1String("UAmount1")) {
        L.SetUAmount1(normalize(editText));
        L.CalcSumAmount();
    } else if (key == QLatin1String("UAmount2")) {
        L.SetUAmount2(normalize(editText));
        L.CalcSumAmount();
    } else if (key == QLatin1String("AmountExec")) {
    } else if (key == QLatin1String("PDAmount")) {
        const int bookCol = grdPage->ColIndex(QStringLiteral("QMAmount"));
        if (bookCol > 0) {
            L.PDAmount = normalize(editText);
            // The line amount is the difference between the two columns: a PDAmount of 95 against
            // a QMAmount of 100 stores -5. The Amount cell is written here because the closing
            // SetTextMatrix covers just the edited cell.
            L.SetAmount(L.PDAmount - Number(grdPage->TextMatrix(row, bookCol)));
            const int amountCol = grdPage->ColIndex(QStringLiteral("Amount"));
            if (amountCol > 0) grdPage->SetTextMatrix(row, amountCol, L.Amount().ToText());
        }
    } else if (key == QLatin1String("OriginPrice")) {
        L.SetOriginPrice(normalize(editText));
    } else if (key == QLatin1String("CostPrice")) {
        L.CostPrice = normalize(editText);
        if ((mlngInOutType == 1 || mlngInOutType == 0) && mlngOrderType != 42) L.SetOriginPrice(L.CostPrice);
    } else if (key == QLatin1String("UPrice1")) {
        L.SetUPrice1(normalize(editText));
        costFollowsDeal();
    } else if (key == QLatin1String("UPrice2")) {
        L.SetUPrice2(normalize(editText));
        costFollowsDeal();
    } else if (key == QLatin1String("CJPrice")) {
        L.SetCJPrice(normalize(editText));
        costFollowsDeal();
    } else if (key == QLatin1String("Price")) {
        L.UpdatePrice(normalize(editText));
    } else if (key == QLatin1String("Agio")) {
        L.SetAgio(normalize(editText));
    } else if (key == QLatin1String("Cess")) {
        L.SetCess(normalize(editText));
    } else if (key == QLatin1String("SumP")) {
        const Money total = Number(editText);
        // A total of 0, or one equal in value to the old one, is refused: 100.00 typed over 100
        // keeps the line as it is.
        if (total.IsZero() || total == Number(cellText)) {
            editText = cellText;  // the cell keeps showing the line's own total
            return false;
        }
        L.UpdateSumP(normalize(editText));
    } else if (key == QLatin1String("JF")) {
        L.JF = normalize(editText);
    } else if (key == QLatin1String("Unit")) {
        // Both units as base units, so the line converts by their exact ratio.
        QString fromBase, toBase;
        const double from = mdlJxc::GetBaseUnit(L.Unit, fromBase);
        const double to = mdlJxc::GetBaseUnit(editText, toBase);
        // Conversion needs a shared base unit and positive factors. Both factors go to ChangeUnit
        // undivided, for instance 1000 and 1, so no rounded quotient is involved.
        if (fromBase == toBase && from > 0 && to > 0) {
            L.ChangeUnit(editText.trimmed(), Money::FromDouble(from), Money::FromDouble(to));
        } else {
            const QString question = QStringLiteral("不支持单位") + L.Unit + QStringLiteral(" 到 ") + editText +
                                     QStringLiteral("换算，确信要更改吗？") + QStringLiteral("\r\r") +
                                     QStringLiteral(" 您可以到系统设置中设置单位换算规则！");
            if (Ui::MsgBox(question, Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes) {
                cancel = true;
                return false;
            }
            // After a yes just the unit text changes here; amounts and prices are not converted.
            L.Unit = editText;
        }
    } else if (key == QLatin1String("MoneyType")) {
        L.MoneyType = editText.trimmed();
    } else if (key == QLatin1String("Color")) {
        L.Color = editText;
        // The id comes from the value of the combo entry and the name from its text, so the two
        // are set together.
        L.ColorID = RowValues::WholeNumber(comboValue);
    } else if (key == QLatin1String("SizeEx")) {
        L.SizeEx = editText;
    } else if (key == QLatin1String("PinPai")) {
        L.PinPai = editText;
    } else if (key == QLatin1String("PiHao")) {
        L.PiHao = editText;
    } else if (key == QLatin1String("FCode")) {
        L.FCode = editText;
    } else if (key == QLatin1String("PosCode")) {
        L.PosCode = editText;
    } else if (key == QLatin1String("UseDate")) {
        L.UseDate = RowValues::WholeNumber(editText);
    } else if (key == QLatin1String("RelBillCode")) {
        L.RelBillCode = editText;
        // A line whose related order type is 0 keeps it; otherwise the type is derived anew from
        // the type of this bill.
        if (L.RelOrderType != 0) L.RelOrderType = mdlJxc::GetOrderKind(mlngOrderType);
    } else if (key == QLatin1String("CusVal1")) {
        L.CusVal1 = normalize(editText);
    } else if (key == QLatin1String("CusVal2")) {
        L.CusVal2 = normalize(editText);
    } else if (key == QLatin1String("CusVal3")) {
        L.CusVal3 = normalize(editText);
    } else if (key == QLatin1String("CusText1")) {
        L.CusText1 = editText.trimmed();
    } else if (key == QLatin1String("CusText2")) {
        L.CusText2 = editText.trimmed();
        // Both ends of the range count: a CusText1 of 101 and a CusText2 of 110 give 110 - 101 + 1
        // = 10. The setting takes effect on an edit of CusText2.
        if (gAutoCalcCMtlAmount == 1)
            L.SetAmount(Number(L.CusText2) - Number(L.CusText1) + Money::FromInt(1));
    } else if (key == QLatin1String("CusText3")) {
        L.CusText3 = editText.trimmed();
    } else if (key == QLatin1String("CusText4")) {
        L.CusText4 = editText.trimmed();
    } else if (key == QLatin1String("CusText5")) {
        L.CusText5 = editText.trimmed();
    } else if (key == QLatin1String("Remark")) {
        L.Remark = editText.trimmed();
    } else if (key == QLatin1String("Memos")) {
        L.Memos = editText.trimmed();
    } else if (key == QLatin1String("JS")) {
        L.JS = Number(editText);
        if (mOrder) L.BillCode = mOrder->Code;
    } else if (key == QLatin1String("RateType")) {
        L.RateType = RowValues::WholeNumber(comboValue);
    } else if (mOrder) {
        L.BillCode = mOrder->Code;
    }

    grdPage->SetTextMatrix(row, col, editText);
    // Clearing the flag also lifts the column limit that grdPage_BeforeEdit applies to saved
    // lines.
    line->IsSaved = false;
    mdlMtl::SetRowMtl(*grdPage, row, line);
    if (mlngOperType == 3) line->EditFlag = 1;
    // The row is refreshed and the order recalculated before SumOrderGrid adds up the grid, so the
    // sums include this edit.
    mdlMtl::UpdateTailGridByRow(*grdPage, row);
    CalcOrderMtlPrice();
    mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    return true;
}

// The goods of a typed code replace the line; false when the line stays.
bool dlgOrder::validateGoodsCode(int row, clsMtl& line, QString& editText, const QString& cellText) {
    QString code = editText;
    // The whole code decides: ISBNs of one publisher share their first nine characters.
    if (code == line.Code) return false;
    // The optional lets the wait cursor end before the list opens and start again for the load.
    std::optional<Ui::CursorScope> busy(std::in_place, Qt::WaitCursor);  // the goods are looked up on the server
    if (!mdlGridEx::GetMtlName(code)) {
        busy.reset();  // the list asks the user
        if (!mdlGridEx::ShowPopCodeList(*grdPage, code, cellText)) {
            line.Code.clear();
            editText.clear();
            return false;
        }
        editText = code;
        if (code == cellText) return false;
        busy.emplace(Qt::WaitCursor);
    }
    const MtlPtr found =
        mdlGridEx::LoadMtlByField(code, mlngBusinessType, mOrder ? mOrder->Customer : QString(), QStringLiteral("Code"));
    // Replacement goods start at quantity 1, whatever the old line held.
    found->SetAmount(Money::FromInt(1));
    mdlMtl::UpdateMtlToGrid(*grdPage, found, row, false);
    return true;
}

// Applies an edit to the fee record of the row, with a firm limit on payments against another
// bill. Columns without a branch change the cell text alone.
bool dlgOrder::validateFeeCell(int row, int col, QString& editText, bool& cancel) {
    const FeePtr fee = FeeRows::RowFee(*grdPage, row);
    // grdPage_ValidateEdit catches and logs this, so the edit is neither stored on a fee nor
    // counted as a change.
    if (!fee) throw std::runtime_error("a fee row without its fee line");
    const QString key = grdPage->ColKey(col);
    if (key == QLatin1String("BCSFMoney") || key == QLatin1String("BCJHMoney")) {
        // With a WSFMoney of 100, 100 passes and 120 is refused. A fee without a related bill has
        // no upper limit here.
        if (!fee->RelBillCode.isEmpty() && Number(editText) > fee->WSFMoney) {
            Ui::MsgBox(QStringLiteral("本次收付金额不能大于未收付的金额"), Ui::Buttons::Ok, Ui::Icon::Warning);
            cancel = true;
            return false;
        }
        (key == QLatin1String("BCSFMoney") ? fee->BCSFMoney : fee->BCJHMoney) = normalize(editText);
    } else if (key == QLatin1String("Remark")) {
        fee->Remark = editText;
    } else if (key == QLatin1String("Memos")) {
        fee->Memos = editText;
    } else if (key == QLatin1String("FeeType")) {
        fee->FeeType = editText;
    } else if (key == QLatin1String("FeeName")) {
        fee->FeeName = editText;
    }
    grdPage->SetTextMatrix(row, col, editText);
    FeeRows::SetRowFee(*grdPage, row, fee);
    CalcOrderFeePrice({});
    mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    return true;
}

void dlgOrder::validateVoucherCell(int row, int col, const QString& editText) {
    const QString key = grdPage->ColKey(col).toLower();
    // Debit and credit exclude each other on a row: typing 500 as debit empties the credit cell.
    // Emptying one leaves the other alone, and a column the grid lacks is skipped.
    const auto clear = [&](const char* other) {
        const int c = grdPage->ColIndex(QString::fromLatin1(other));
        if (!editText.isEmpty() && c >= 0) grdPage->SetTextMatrix(row, c, {});
    };
    if (key == QLatin1String("debitmoney")) clear("CreditMoney");
    else if (key == QLatin1String("creditmoney")) clear("DebitMoney");
    else if (key == QLatin1String("certmemo")) {
        const int memo = grdPage->ColIndex(QStringLiteral("CertMemo"));
        if (memo >= 0) grdPage->SetTextMatrix(row, memo, editText);
    }
    grdPage->SetTextMatrix(row, col, editText);
    // Summing comes after the cell is written, so the totals include the new text.
    mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
}

// Returns the record attached to a row. A row without one gets a record built from its cells and
// attached, so callers can use the result without a null check and later calls find a record
// there.
MtlPtr dlgOrder::lineOfRow(int row) {
    MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    if (!line) {
        line = std::make_shared<clsMtl>();
        mdlMtl::UpdateGridRowToMtl(*grdPage, row, *line);
        mdlMtl::SetRowMtl(*grdPage, row, line);
    }
    return line;
}
