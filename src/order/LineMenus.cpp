// The pop-up menus of the bill window's grids and the line commands they
// and the window's key bindings carry.
#include "order/dlgOrder.h"
#include "order/OrderWindowName.h"
#include "order/OrderHotel.h"

#include "accounts/AccountHooks.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlGridEx.h"
#include "lookups/SysParms.h"
#include "analysis/StockCountAnalysis.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/BatchEditDialog.h"
#include "shell/WindowRequest.h"
#include "stock/BomExpand.h"
#include "stock/GoodsGrid.h"
#include "stock/StockCache.h"

#include <QComboBox>
#include <QCursor>

namespace {


// Captions are UTF-8 bytes and are converted when the button is made; group puts a separator
// before the entry.
struct MenuItem {
    int id;
    const char* caption;
    bool group = false;
};

void addItems(Bars::CommandBar& bar, std::initializer_list<MenuItem> items) {
    for (const MenuItem& item : items) bar.AddButton(item.id, QString::fromUtf8(item.caption)).SetBeginGroup(item.group);
}

bool isDigits(const QString& text) {
    // An empty text passes as well, because the loop finds nothing to refuse.
    for (QChar ch : text)
        if (!ch.isDigit()) return false;
    return true;
}

}  // namespace

// Chooses the lngType for ShowPopupMenu from its arguments alone. The message id wins over the
// grid type, and the grid type over property and order type: msgId 1162 with gridTypeC 5 gives 7,
// not 0.
int dlgOrder::LinePopupKind(int msgId, int gridTypeC, int propType, int orderType) {
    if (msgId == 1162 || msgId == 1163 || msgId == 1167 || msgId == 1168) return 7;
    switch (gridTypeC) {
        case 5: case 6: case 9: case 19: case 20: case 165: case 166: case 169: return 0;
        case 7: case 8: case 157: case 158: return 1;
        case 10: case 11: case 170: case 193: return 2;
        case 28: return 9;
        // The room bills' consumption lines, in the consumption entry and the checkout.
        case 2105: case 2205: case 2603: return 6;
        case 2107: case 2207: return 5;
        case 2113: return 7;
        default: break;
    }
    // The book shop's own line grids: a fee bill gets the fee menu and a
    // stock count the counting menu, never the goods menu of another kind.
    if (propType == 2) return 1;
    // Reached when the grid type settled nothing: a goods grid of order type 56 gets the counting
    // menu, and the other goods grids get menu 0.
    if (propType == 1 && orderType == 56) return 9;
    return 0;
}

// Entries and commands are tied by number alone: CmdBars_Execute switches on the ids given here,
// so an id changed in one place must change in the other. An unknown kind returns before anything
// is shown.
void dlgOrder::ShowPopupMenu(int lngType) {
    try {
        std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
        const bool goods = mlngPropType == 1;
        switch (lngType) {
            case 0:
                addItems(*popup, {{1060, "增加"}, {1062, "删除"}, {1061, "批量修改"}, {1262, "查找", true},
                                  {1261, "显示隐藏列"}});
                // The bill-of-materials entry needs a goods grid and gSoftOpt[0] at 0.
                if (goods && gSoftOpt[0] == 0) addItems(*popup, {{14, "展开物料清单(BOM)"}});
                if (goods) addItems(*popup, {{31, "上移", true}, {32, "下移"}});
                addItems(*popup, {{38, "按照编码重新排序"}});
                if (mlngOrderType == 31) addItems(*popup, {{15, "自动生成唯一码"}});
                break;
            case 1:
            case 2:
                addItems(*popup, {{kAddFeeLine, "增加"}, {12, "删除"}, {13, "查找", true}, {1261, "显示隐藏列"}});
                break;
            case 3: addItems(*popup, {{10, "显示隐藏列"}}); break;
            case 5: addItems(*popup, {{20, "打折"}}); break;
            case 6: {
                const int row = currentDataRow();
                // Every command of this menu concerns a consumption line, so without a current
                // data row no menu appears.
                if (row < 0) return;
                const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
                // A row without a line counts as type 0. The tests on type come first in the
                // conditions below, so line is not dereferenced when it is null.
                const int type = line ? line->MtlType : 0;
                const bool timed = type == 1 || type == 2 || type == 6;
                addItems(*popup, {{1060, "增加消费"}, {11, "消费退单"}, {4, "消费赠单"}, {1062, "删除消费"}});
                Bars::Control& timing =
                    popup->AddButton(kLineTiming, timed && line->StopJS == 1 ? QStringLiteral("重新计时") : QStringLiteral("停止计时"));
                timing.SetBeginGroup(true);
                timing.SetEnabled(timed);
                // A new service line takes the rota's next technician.
                popup->AddButton(kLineByRota, QStringLiteral("轮单")).SetEnabled(type == 1 && !line->IsSaved);
                addItems(*popup, {{31, "上移", true}, {32, "下移"}});
                if (type == 2) addItems(*popup, {{1202, "修改数量"}});
                addItems(*popup, {{1261, "显示隐藏列"}});
                break;
            }
            case 7: addItems(*popup, {{1261, "显示隐藏列"}}); break;
            case 8: addItems(*popup, {{1126, "删除"}, {1127, "显示隐藏列"}}); break;
            case 9:
                addItems(*popup, {{1060, "增加"}, {1062, "删除"}, {1061, "批量修改"}, {1262, "查找", true},
                                  {1261, "显示隐藏列"}});
                // Both entries run ProcStockCount, which tells them apart by id: 33 fills the
                // lines from stock, 34 just refreshes the stock figures.
                if (goods && mlngOrderType == 56) addItems(*popup, {{33, "自动盘点", true}, {34, "计算当前库存"}});
                if (goods) addItems(*popup, {{31, "上移", true}, {32, "下移"}});
                break;
            case 10: addItems(*popup, {{1125, "修改"}, {1127, "显示隐藏列"}}); break;
            default: return;
        }
        CmdBars->ShowPopup(*popup, QCursor::pos());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ShowPopupMenu"), {}, e);
    }
}

// The line commands; the window's own commands (saving, printing, the entry
// keys) are handled beside them by the window's command handler.
void dlgOrder::CmdBars_Execute(int id, const QString&) {
    try {
        switch (id) {
            // The argument is the operation: 2 adds and 4 deletes, for goods and fee lines alike.
            case 1060: ProcAddDelMtl(2); break;
            case 1062: ProcAddDelMtl(4); break;
            case 1061:
                mdlGridEx::GridBatchEditMtl(*grdPage, mlngGridTypeC, Records::BatchEditDialogFor(this, mlngGridTypeC));
                break;
            case 1262: ProcSelMtl(); break;
            case 1261:
                dlgGridSet::Open(mdlSystem::MainWindowOrNull(), grdPage, mlngGridTypeC, 0, grdSum, mlngModal == 1);
                break;
            case 14:
                // This step changes the rows, so the sums grid is rebuilt right after it.
                mdlMtl::ProcBacthEdit(*grdPage);
                mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
                break;
            // The lines keep their order when stored: a move is a change to save.
            case 31: if (mdlGridEx::GridGotoPosEx(*grdPage, QStringLiteral("pre"))) mbChanged = true; break;
            case 32: if (mdlGridEx::GridGotoPosEx(*grdPage, QStringLiteral("next"))) mbChanged = true; break;
            case 38: {
                // For a stored bill the lines are loaded again from the table, which drops unsaved
                // edits. The question comes up only when there are changes, and any answer but yes
                // leaves the grid as it is.
                if (mbChanged && Ui::MsgBox(QStringLiteral("单据已经改变，重新排序将放弃未保存的修改，是否继续?"),
                                            Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
                    break;
                const int code = grdPage->ColIndex(QStringLiteral("CLCode"));
                if (mOrder && gDbAdo && mdlJxc::IsExistOrder(*mOrder)) {
                    // A stored bill is renumbered in its table first and then read back by
                    // OrderNo, so grid and table agree. If the renumbering fails, the grid is not
                    // reloaded.
                    if (!mdlGridEx::UpdateOrderByField(grdPage, *gDbAdo, mstrTableProp, QStringLiteral("CLCode")))
                        break;
                    mdlMtl::LoadMtlRsToGrid(*grdPage, *gDbAdo,
                                            QStringLiteral("Select * From ") + mstrTableProp +
                                                QStringLiteral(" Where BillCode=") + Sql::Text(mOrder->Code) +
                                                QStringLiteral(" Order By OrderNo"));
                    // The rows now show what is stored, so nothing is left to save.
                    mbChanged = false;
                } else if (code > 0) {
                    // A bill that is not stored yet is sorted in the grid alone, and its rows are
                    // numbered anew to match.
                    grdPage->Sort(code, true);
                    mdlGridEx::RenumberGridRows(*grdPage);
                }
                CalcOrderMtlPrice();
                break;
            }
            case 15: ProcAutoPiHao(); break;
            case 11: ProcXFTD(); break;
            case 4: ProcXFZD(); break;
            case kAddFeeLine: ProcAddDelFee(2); break;
            case 12: ProcAddDelFee(4); break;
            case 20: ProcBacthEdit(QStringLiteral("Agio")); break;
            case 33:
            case 34: ProcStockCount(id); break;
            case kLineTiming: ProcLineTiming(); break;
            case kLineByRota:
                // Needs the hotel module to be installed. Only a choice that was really made marks
                // the bill as changed and tells the module about it.
                if (mdlHotel::HotelModule* hotel = mdlHotel::Installed(); hotel && hotel->ChooseByRota(*grdPage)) {
                    mbChanged = true;
                    hotel->LinesChanged(*this);
                }
                break;
            default: break;
        }
    } catch (const std::exception&) {
        // A line command that fails ends quietly; its own steps logged what they could.
    }
}

// 停止计时 or 重新计时 of the current line, as its menu entry offered.
void dlgOrder::ProcLineTiming() {
    mdlHotel::HotelModule* hotel = mdlHotel::Installed();
    const int row = currentDataRow();
    const MtlPtr line = row >= 0 ? mdlMtl::RowMtl(*grdPage, row) : nullptr;
    if (!hotel || !line || !mHotel) return;
    // Flips the state: 1 becomes 0, and any other value becomes 1.
    hotel->ProcEditStopJS(*grdPage, *mHotel, line->StopJS == 1 ? 0 : 1);
}

// Both commands need a warehouse. Command 34 updates the existing rows and stops there, while 33
// may replace them all and therefore asks first.
void dlgOrder::ProcStockCount(int id) {
    if (!hasField(QStringLiteral("InCK"))) return;
    const QString warehouse = fieldText(QStringLiteral("InCK")).trimmed();
    if (warehouse.isEmpty()) {
        Ui::MsgBox(QStringLiteral("请选择要盘点的仓库！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (id == 34) {
        mdlMtl::UpdateCKKCAll(*grdPage, warehouse);
        return;
    }
    bool hasLines = false;
    // Looks for one line with a goods code and stops at the first. Blank rows hold nothing to
    // lose, so a grid of blank rows is filled without the question.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows() && !hasLines; ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
        hasLines = line && !line->Code.isEmpty();
    }
    if (hasLines && Ui::MsgBox(QStringLiteral("当前的商品行将被仓库的账面库存替换，是否继续?"), Ui::Buttons::YesNo,
                               Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    RecordsetPtr rs;
    // A false result ends here, before the bill is marked as changed.
    if (!mdlRpt::AnlyPDCKCJB(true, rs, grdPage, QStringLiteral("CKName=") + Sql::Text(warehouse),
                             QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx "), 0, 0))
        return;
    mbChanged = true;
    CalcOrderMtlPrice();
}

// Gives each row the next number after the greatest one found on other bills of this type: if that
// is 00000041, the rows get 00000042, 00000043 and so on. Rows that already have a number are
// overwritten. This bill's own numbers stay out of the search, so a second run gives the same
// result while the other bills stay as they are.
void dlgOrder::ProcAutoPiHao() {
    try {
        if (!gDbAdo || !mOrder) return;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("Select PiHao From v_cjio Where OrderType=") + Sql::Num(mlngOrderType) +
            QStringLiteral(" And BillCode<>") + Sql::Text(mOrder->Code) +
            // Lines without a batch number sort first on some engines; they start the count at 0 anyway.
            QStringLiteral(" And PiHao Is Not Null And PiHao<>'' Order By PiHao Desc"));
        if (!rs) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
        // The greatest number the type's other bills carry; texts that are no number do not count.
        qlonglong last = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString text = rs->Value(0).toString().trimmed();
            // The rows come in descending order, so the first text made of digits is taken and the
            // search ends; one like A-12 is passed over.
            if (!isDigits(text)) continue;
            last = text.toLongLong();
            break;
        }
        const int col = grdPage->ColIndex(QStringLiteral("PiHao"));
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            // Padding to eight digits makes text order equal number order, which the descending
            // query relies on: 00000099 sorts before 00000100, whereas 99 would sort after 100.
            const QString batch = QStringLiteral("%1").arg(++last, 8, 10, QLatin1Char('0'));
            // The number goes into both the line object and the cell. It also advances on a row
            // without a line.
            if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r)) line->PiHao = batch;
            if (col > 0) grdPage->SetTextMatrix(r, col, batch);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAutoPiHao"), {}, e);
    }
}

void dlgOrder::ProcBacthEdit(const QString& strField) {
    if (strField != QLatin1String("Agio")) return;
    try {
        if (grdPage->SelectedRows() < 1) {
            Ui::MsgBox(QStringLiteral("请选择要打折的数据行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            grdPage->setFocus();
            return;
        }
        // The rate is a factor: 1, the preset answer, means no discount, and 0.8 leaves 80 percent
        // of the price.
        const std::optional<QString> answer =
            Ui::InputBox(QStringLiteral("请输入打折比例！"), QStringLiteral("打折比例"), QStringLiteral("1"));
        const std::optional<Money> rate = answer ? Money::FromText(answer->trimmed()) : std::nullopt;
        // A cancelled box, a text that is no number and a zero all end here, before any line is
        // touched.
        if (!rate || rate->IsZero()) {
            mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcBacthEdit"), {}, QStringLiteral("打折比例无效"));
            return;
        }
        for (int i = 0; i < grdPage->SelectedRows(); ++i) {
            const int row = grdPage->SelectedRow(i);
            const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
            // Selected rows that hold no goods line are skipped; the rest still get the rate.
            if (!line) continue;
            line->SetAgio(*rate);
            // The sums follow, so that the totals read from the rows see the new rate.
            mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        }
        CalcOrderMtlPrice();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcBacthEdit"), {}, e);
    }
}

// Returns without a chosen article. The goods window receives this window as an argument of its
// Init and can reach the bill through it. It opens modal when the bill window itself is modal.
void dlgOrder::ProcSelMtl() {
    mdlNav::WindowRequest request;
    request.window = QStringLiteral("frmGoods");
    request.msgId = mlngMsgID;
    request.modal = mlngModal == 1;
    request.newInstance = true;
    request.Call(QStringLiteral("Init"), {1, QVariant::fromValue<QObject*>(this)});
    mdlNav::OpenWindow(request);
}
