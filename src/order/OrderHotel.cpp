// The hotel layout of the bill window: its set-up for a room, table or
// booth, the room bill through the installed hotel module, and the pickers
// beside the line grid that add goods, services and rooms.
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/GridRowCopy.h"
#include "grid/GridTotals.h"
#include "grid/GridTree.h"
#include "grid/mdlGridEx.h"
#include "lookups/OrderTables.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"
#include "trees/GroupTreeLoad.h"
#include "users/DataScope.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace mdlHotel {

namespace {
// Kept in a function-local static, built at the first call, so an install made while other statics
// are still being set up finds a constructed pointer.
std::unique_ptr<HotelModule>& installed() {
    static std::unique_ptr<HotelModule> module;
    return module;
}
}  // namespace

// The swap leaves the former module in the parameter, and its ownership goes back to the caller. A
// caller that drops the result destroys that module; passing null leaves none installed.
std::unique_ptr<HotelModule> InstallHotelModule(std::unique_ptr<HotelModule> module) {
    std::swap(installed(), module);
    return module;
}

HotelModule* Installed() { return installed().get(); }

// With a code, a row without a goods line is hidden too: for code B7, rows of B7, of B8 and
// without a line end up shown, hidden, hidden. The loop ends at the first subtotal, so that row
// and those below keep their state.
void UpdateGridShow(Flex::FlexGrid& grid, const QString& billCode) {
    for (int r = grid.FixedRows(); r < grid.Rows() && !grid.IsSubtotal(r); ++r) {
        const MtlPtr line = mdlMtl::RowMtl(grid, r);
        grid.SetRowHidden(r, !billCode.isEmpty() && (!line || line->BillCode != billCode));
    }
}

}  // namespace mdlHotel

namespace {

const QString kHotelWindow = QStringLiteral("dlgOrder");

bool isRoomCommand(int msgId, std::initializer_list<int> ids) {
    for (int id : ids)
        if (msgId == id) return true;
    return false;
}

}  // namespace

// Runs the common Init first, then lays the hotel state over it; a false from Init ends the set-up
// before any hotel member is set. The operation type and mlngKDModal come from the room passed in.
bool dlgOrder::InitEx(const clsHotel& cHotle, int lngOrderType, int lngModal, int lngObjID, const QString& strMsg) {
    const int seeMode = mlngSeeMode;  // the hotel set-up keeps the see mode the opener gave
    if (!Init(nullptr, lngOrderType, lngModal, lngObjID, strMsg)) return false;
    mlngSeeMode = seeMode;
    OrderConfig::OrderTypeRow row;
    if (OrderConfig::InitOrderInfo(mlngID, row)) {
        if (!row.TableName.isEmpty()) mstrTableName = row.TableName;
        if (!row.TableProp.isEmpty()) mstrTableProp = row.TableProp;
    }
    mbHotel = true;
    mlngOperType = cHotle.FlagF;
    mHotel = std::make_unique<clsHotel>(cHotle.Clone());
    mOrder = std::make_unique<clsOrder>();
    mlngKDModal = cHotle.IsHotel;
    return true;
}

// Can run again on the same window: the side panel is built once, while the grid set-up, the room
// bill, the two lists and the amounts are redone. An exception is logged and skips the remaining
// steps.
void dlgOrder::InitHotelUI() {
    try {
        txtAuthMan->hide();
        txtAuthDate->hide();
        tbrProp->hide();
        tbrRelOper->hide();
        // The connections sit inside the guard with the widgets; made again on a second run they
        // would let one click run its handler twice.
        if (!elcLeft) {
            elcLeft = new QWidget(this);
            elcLeft->setObjectName(QStringLiteral("elcLeft"));
            auto* row = new QHBoxLayout(elcLeft);
            row->setContentsMargins(0, 0, 0, 0);
            treeNavigate = new TreeView(elcLeft);
            treeNavigate->setObjectName(QStringLiteral("treeNavigate"));
            grdLeft = new Flex::FlexGrid(elcLeft);
            grdLeft->setObjectName(QStringLiteral("grdLeft"));
            row->addWidget(treeNavigate);
            row->addWidget(grdLeft);
            auto* buttons = new QVBoxLayout;
            for (int i = 0; i < 2; ++i) {
                cmdSelect[i] = new QPushButton(i == 0 ? QStringLiteral(">>") : QStringLiteral("<<"), elcLeft);
                buttons->addWidget(cmdSelect[i]);
                connect(cmdSelect[i], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
            }
            row->addLayout(buttons);
            if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertWidget(MainLayoutIndexOf(grdPage), elcLeft);
            connect(treeNavigate, &QTreeWidget::itemDoubleClicked, this, &dlgOrder::treeNavigate_DblClick);
            connect(treeNavigate, &TreeView::Expand, this, &dlgOrder::treeNavigate_Expand);
            connect(grdLeft, &Flex::FlexGrid::DblClick, this, &dlgOrder::grdLeft_DblClick);
            connect(grdLeft, &Flex::FlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
            // State 0 is the opening of a node: its children are fetched before it unfolds. The
            // cancel flag is left alone, so the grid goes on with the change.
            connect(grdLeft, &Flex::FlexGrid::BeforeCollapse, this, [this](int row, int state, bool&) {
                if (state == 0) grdLeft_Expand(row);
            });
            connect(grdLeft, &Flex::FlexGrid::AfterRowColChange, this,
                    [this](int oldRow, int, int newRow, int) { grdLeft_AfterRowColChange(oldRow, newRow); });
        }
        BuildSettlementPanel();
        treeNavigate->Tag = mstrTableGroup;
        if (!mstrTableGroup.isEmpty() && mlngRelGridType > 0) mdlGridEx::InitGrid(grdLeft, mlngRelGridType, true, 0);
        // A zero amount takes SSMoney; any other stays. Done before LoadOrderEx, so the module
        // finds the amount filled in.
        if (mHotel && mHotel->BKZFMoney.IsZero()) mHotel->BKZFMoney = mHotel->SSMoney();
        LoadOrderEx();
        // A header without one of these fields, or with it as something other than a combo box, is
        // passed over. Where the list has entries the first is chosen.
        for (const char* field : {"inaccount", "skmode"}) {
            ControlItem* item = mCtrlItems ? mCtrlItems->GetItem(QString::fromLatin1(field)) : nullptr;
            if (!item || !item->cmbBox) continue;
            mdlSystem::LoadCmbList(item->cmbBox, item->FieldName, true, 0);
            item->IsLoadList = true;
            if (item->cmbBox->count() > 0) item->cmbBox->setCurrentIndex(0);
        }
        ShowHotelMoney();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kHotelWindow, QStringLiteral("InitHotelUI"), {}, e);
    }
}

void dlgOrder::LoadOrderEx() {
    if (mdlHotel::HotelModule* module = mdlHotel::Installed()) module->LoadOrderEx(*this);
}

bool dlgOrder::SaveOrderEx() {
    // Without a hotel module nothing is stored, and saying so is the only honest answer.
    mdlHotel::HotelModule* module = mdlHotel::Installed();
    return module && module->SaveOrderEx(*this);
}

// Acts only on a node whose key ends in C. The line kind then decides: 3 adds a room, 1 takes
// goods or a service, other values do nothing. cmdSelect_Click calls it too, so it works from the
// tree's selection.
void dlgOrder::treeNavigate_DblClick() {
    if (!treeNavigate) return;
    TreeNode* node = treeNavigate->SelectedItem();
    if (!node || !node->Key().endsWith(u'C')) return;
    const QString text = node->Text();
    // The code is the text before the first bar, so 101|Suite gives 101; for a text without a bar
    // the node's tag is the code.
    const QString code = text.contains(u'|') ? text.section(u'|', 0, 0) : node->Tag.toString();
    if (mlngPropType == 3) return addRoom(code);
    if (mlngPropType != 1) return;
    const MtlPtr goods = mdlGridEx::LoadMtlByField(code, mlngBusinessType, {}, QStringLiteral("Code"));
    if (!goods || goods->Code.isEmpty()) return;
    // A service joins the lines as goods do: its technician is typed into
    // 技师 or taken from the rota by the line's 轮单.
    if (goods->MtlType == 2) {
        mstrCurField = QStringLiteral("fj");
        mMtl = std::make_shared<clsMtl>(goods->Clone());
    } else {
        goods->SetAmount(Money::FromInt(1));
        InsertMtl(*goods, true);
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
        CalcOrderMtlPrice();
    }
}

// Looks the room up through the module, prices it, compares its code with the rooms already in the
// grid and writes it to a new last row. Without a module or a match nothing happens.
void dlgOrder::addRoom(const QString& code) {
    mdlHotel::HotelModule* module = mdlHotel::Installed();
    std::unique_ptr<clsHotel> found = module ? module->GetHotelByCode(code, mstrTableGroupEx, QStringLiteral("Code")) : nullptr;
    if (!found) return;
    const HotelPtr room(found.release());
    room->UpdatePrice();
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        const HotelPtr there = grdPage->RowData(r).value<HotelPtr>();
        if (there && there->Code == room->Code) {
            Ui::MsgBox(QStringLiteral("该") + mstrPlaceWord + QStringLiteral("已经选择！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
    }
    // The old row count is the index of the new row: with 4 rows, 0 to 3, the room goes to row 4.
    // The row must exist before SerialGridRow addresses it.
    const int row = grdPage->Rows();
    grdPage->SetRows(row + 1);
    room->SerialGridRow(true, *grdPage, row);
}

// Loads on demand. While a node has its dummy child its records are fetched: goods by GroupID, or
// rooms by ObjID under commands 1162 and 1163. LoadIndexEx runs on each expansion, dummy or not.
void dlgOrder::treeNavigate_Expand(TreeNode* node) {
    if (!node || !treeNavigate || !gDbAdo) return;
    if (mdlIndex::DummyChildOf(node)) {
        if (mstrTableGroup.compare(QStringLiteral("pub_cjgroup"), Qt::CaseInsensitive) == 0) {
            mdlIndex::LoadIndexChild(*treeNavigate, *gDbAdo, mstrTableGroupEx, QStringLiteral("GroupID"), node,
                                     mlngShowCode != 0, QStringLiteral("Name"), QStringLiteral("SalePrice"));
        } else if (isRoomCommand(mlngMsgID, {1162, 1163})) {
            // Opening a place lists only the free ones (states 0 and 2 of the hotel module).
            // Only the rooms of groups the user may see.
            QString sql = QStringLiteral("Select * From ") + Sql::Name(mstrTableGroupEx) + QStringLiteral(" Where ObjID=") +
                          Sql::Num(mdlIndex::GroupIdOf(node->Key())) + QStringLiteral(" And ") +
                          mdlSystem::VisibleGroupRows(mstrTableGroup, QStringLiteral("ObjID"));
            // The brackets keep the Or within the group and visibility conditions; without them
            // every place in state 2, of whatever group, would be listed. Command 1163 takes all
            // states.
            sql += mlngMsgID == 1162 ? QStringLiteral(" And (State = 0 Or State=2) Order By OrderNo") : QStringLiteral(" Order By OrderNo ");
            mdlIndex::LoadIndexChild(*treeNavigate, *gDbAdo, sql, QStringLiteral("ObjID"), node, mlngShowCode != 0,
                                     QStringLiteral("Name"));
        }
    }
    mdlIndex::LoadIndexEx(*treeNavigate, *gDbAdo, node, 0, false);
}

void dlgOrder::grdLeft_DblClick() {
    try {
        cmdSelect_Click(0);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kHotelWindow, QStringLiteral("grdLeft_DblClick"), {}, e);
    }
}

// The first child tells whether the node was filled. A placeholder value as its row data says what
// is still to be fetched, records or subgroups; with other data nothing is loaded.
void dlgOrder::grdLeft_Expand(int row) {
    if (!grdLeft || !gDbAdo || row < grdLeft->FixedRows()) return;
    const Flex::GridNode node = grdLeft->GetNode(row);
    const Flex::GridNode child = node.GetNode(Flex::NodeFirstChild);
    if (!child.IsValid()) return;
    const int data = grdLeft->RowData(child.Row()).toInt();
    if (data == mdlGridEx::kPlaceholderLeaf) {
        const bool goods = mstrTableGroupEx.compare(QStringLiteral("pub_cjb"), Qt::CaseInsensitive) == 0;
        mdlGridEx::LoadGridChild(*grdLeft, *gDbAdo, mstrTableGroupEx, node,
                                 goods ? QStringLiteral("GroupID") : QStringLiteral("ObjID"), {});
    } else if (data == mdlGridEx::kPlaceholderGroups) {
        mdlGridEx::LoadGridIndex(*grdLeft, *gDbAdo, mstrTableGroup, node);
    }
}

// Filters the bill's lines by the side grid's current row. It acts in mode 1 and on a change of
// row; a move between columns of one row changes nothing.
void dlgOrder::grdLeft_AfterRowColChange(int oldRow, int newRow) {
    try {
        if (!grdLeft || oldRow == newRow || grdLeft->Row() < grdLeft->FixedRows() || mlngJZMode != 1) return;
        const int idCol = grdLeft->ColIndex(QStringLiteral("ID"));
        const int codeCol = grdLeft->ColIndex(QStringLiteral("BillCode"));
        mlngObjID = idCol >= 0 ? grdLeft->TextMatrix(newRow, idCol).toInt() : 0;
        const bool group = grdLeft->GetNode(newRow).Children() > 0;
        // A group row, or a grid without the BillCode column, passes an empty code, which shows
        // all lines up to the first subtotal; a single bill's row narrows them to its own.
        mdlHotel::UpdateGridShow(*grdPage, group || codeCol < 0 ? QString() : grdLeft->TextMatrix(newRow, codeCol));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kHotelWindow, QStringLiteral("grdLeft_AfterRowColChange"), {}, e);
    }
}

// The command decides what the two buttons move. Under 1162, 1163 and 1164 forward goes through
// the tree's selected node; under 1167 and 1168 rows go between the two grids. Other commands do
// nothing.
void dlgOrder::cmdSelect_Click(int index) {
    if (!grdLeft) return;
    const bool forward = index == 0;
    if (isRoomCommand(mlngMsgID, {1162, 1163})) {
        if (forward) treeNavigate_DblClick();
        else mdlGridEx::GridSelSrcToDstEx(*grdPage, *grdLeft);
    } else if (mlngMsgID == 1164) {
        if (forward) return treeNavigate_DblClick();
        const int count = grdLeft->SelectedRows();
        for (int i = 0; i < count; ++i) {
            const int row = grdLeft->SelectedRow(i);
            if (row < grdLeft->FixedRows()) continue;
            clsMtl line;
            mdlMtl::UpdateGridRowToMtlEx(*grdLeft, row, line);
            InsertMtl(line, true);
        }
    } else if (isRoomCommand(mlngMsgID, {1167, 1168})) {
        if (forward) mdlGridEx::GridSelSrcToDst(*grdLeft, *grdPage, mlngMsgID == 1167, mlngMsgID == 1168);
        else mdlGridEx::GridSelSrcToDst(*grdPage, *grdLeft, true, true);
    }
}
