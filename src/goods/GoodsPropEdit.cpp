// The goods window's property tabs: their toolbars, the tab switch, what
// may be edited in the stock and price grids and how each edit is stored,
// and the warehouse rows of the stock page.
#include "goods/frmGoods.h"

#include "core/Money.h"
#include "core/mdlFile.h"
#include "accounts/AccountHooks.h"
#include "dialogs/dlgInput.h"
#include "goods/GoodsTabs.h"
#include "goods/GoodsWindowParts.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/StockCache.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace GoodsWindow;

namespace {

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// ProcAddDelKC aside, these two keys matter because grdProp_ValidateEdit puts the key into its
// Update statement as the column name. This test is what limits that statement to the two limit
// columns.
bool isStockLimit(const QString& key) {
    return key == QLatin1String("UpAmount") || key == QLatin1String("DownAmount");
}

}  // namespace

// The key given to each button is the string its click handler compares, so a key changed here
// must be changed there too. tbrProp0 and tbrProp1 share one handler, which is why the stock page
// uses AddKC and DelKC beside the plain Add and Delete.
void frmGoods::buildTabToolbars() {
    const auto button = [this](QToolBar* bar, const char* key, const char* caption, const char* tip = nullptr) {
        QAction* action = bar->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(key));
        if (tip) action->setToolTip(QString::fromUtf8(tip));
        connect(action, &QAction::triggered, this, [this, key = QString::fromLatin1(key)] { tbrProp_ButtonClick(key); });
        return action;
    };
    button(tbrProp0, "Add", "增加");
    button(tbrProp0, "Delete", "删除");
    button(tbrProp0, "Import", "导入");
    button(tbrProp0, "Export", "导出", "导出到Excel");
    button(tbrProp0, "Top", "顶部");
    button(tbrProp0, "Up", "向上");
    button(tbrProp0, "Down", "向下");
    button(tbrProp0, "Bottom", "底部");
    button(tbrProp0, "Save", "保存");
    button(tbrProp0, "Audit", "审核");
    tbrProp0->addSeparator();
    QAction* print = button(tbrProp0, "PrintPreview", "打印");
    auto* printMenu = new QMenu(this);
    QAction* printSet = printMenu->addAction(QStringLiteral("报表设置"));
    printSet->setObjectName(QStringLiteral("printset"));
    connect(printSet, &QAction::triggered, this, [this] { tbrProp_ButtonMenuClick(QStringLiteral("printset")); });
    print->setMenu(printMenu);
    // With MenuButtonPopup a click on the button itself still triggers the action, and only the
    // arrow beside it opens the menu. The cast gives null if the bar has no tool button for the
    // action, and the mode is then left alone.
    if (auto* tool = qobject_cast<QToolButton*>(tbrProp0->widgetForAction(print)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    button(tbrProp1, "AddKC", "增加");
    button(tbrProp1, "DelKC", "删除");

    // Add and Delete occur again as keys on this bar, so it has a handler of its own; sent to
    // tbrProp_ButtonClick they would change the bill of material.
    const auto pictureButton = [this](const char* key, const char* caption, const char* tip) {
        QAction* action = tbrPropEx->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(key));
        if (tip) action->setToolTip(QString::fromUtf8(tip));
        connect(action, &QAction::triggered, this, [this, key = QString::fromLatin1(key)] { tbrPropEx_ButtonClick(key); });
    };
    pictureButton("Add", "增加", "增加记录");
    pictureButton("ReName", "更名", nullptr);
    pictureButton("Delete", "删除", "删除记录");
    pictureButton("Find", "查看", "点击查看大图");
}

void frmGoods::tbrProp_ButtonClick(const QString& key) {
    Flex::FlexGrid& bom = *grdProp[kBomTab];
    // TabProp_Switch stores the tab number unchecked, so it can lie outside the three grids used
    // here. The clamp keeps the index valid: -1 becomes 0, and 3 (kMovesTab) becomes 2.
    Flex::FlexGrid& current = *grdProp[std::clamp(mlngCurTab, 0, 2)];
    // An audited goods refuses Add, Delete and Import on its bill of material. The stock rows
    // behind AddKC and DelKC are not tied to this mark. Without a current goods nothing counts as
    // audited.
    const bool audited = mCurMtl && mCurMtl->CheckFlag == 1;
    try {
        if (key == QLatin1String("Add")) {
            if (audited) warn(QStringLiteral("已经审核不能再增加"));
            else ProcAddDelMtl(bom, 2);
        } else if (key == QLatin1String("AddKC")) {
            ProcAddDelKC(*grdProp[0], 2);
        } else if (key == QLatin1String("Delete")) {
            if (audited) warn(QStringLiteral("已经审核不能再删除"));
            else ProcAddDelMtl(bom, 4);
        } else if (key == QLatin1String("DelKC")) {
            ProcAddDelKC(*grdProp[0], 4);
        } else if (key == QLatin1String("Import")) {
            if (audited) warn(QStringLiteral("已经审核不能再增加"));
            else importBomLines(bom);
        } else if (key == QLatin1String("Export") || key == QLatin1String("Excel")) {
            // The range is tested on the real tab number, because current is already clamped: on
            // tab 3 it would otherwise export the grid of tab 2 under the caption of tab 3.
            if (mlngCurTab >= 0 && mlngCurTab <= 2) mdlIO::ProcExport(this, current, TabProp->tabText(mlngCurTab));
        } else if (key == QLatin1String("Top") || key == QLatin1String("First")) {
            mdlGridEx::GridGotoPosEx(current, QStringLiteral("first"));
        } else if (key == QLatin1String("Up")) {
            mdlGridEx::GridGotoPosEx(current, QStringLiteral("pre"));
        } else if (key == QLatin1String("Down")) {
            mdlGridEx::GridGotoPosEx(current, QStringLiteral("next"));
        } else if (key == QLatin1String("Bottom") || key == QLatin1String("Last")) {
            mdlGridEx::GridGotoPosEx(current, QStringLiteral("bottom"));
        } else if (key == QLatin1String("Save")) {
            // The lines are saved under the goods of the current row in the upper list, so a
            // heading row or an empty list has to be turned away first.
            const int row = grdPage->Row();
            if (!IsDataRow(*grdPage, row)) warn(QStringLiteral("表格上方还未选择货品！"));
            else if (SaveBOM(bom, rowGoods(row, true))) warn(QStringLiteral("已经成功保存！"));
        } else if (key == QLatin1String("Audit")) {
            // The button works as a toggle: CheckFlag 1 asks ProcAudit for 0, and any other value
            // asks for 1.
            if (mCurMtl) ProcAudit(mCurMtl->CheckFlag != 1 ? 1 : 0);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("tbrProp_ButtonClick"), key, e);
    }
}

// The tab print's menu entries belong to the goods printing.
void frmGoods::tbrProp_ButtonMenuClick(const QString&) {}

void frmGoods::TabProp_Switch(int oldTab, int newTab) {
    if (oldTab == newTab) return;
    try {
        // The tab number is stored even when no goods row is current, so the toolbar acts on the
        // right grid whether or not anything was loaded. Only the tab being opened is loaded.
        mlngCurTab = newTab;
        const int row = grdPage->Row();
        if (IsDataRow(*grdPage, row)) LoadProp(newTab, rowGoods(row, false));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("TabProp_Switch"), {}, e);
    }
}

// Only the stock tab is restricted, to its limit and date columns; quantity, warehouse and code
// stay locked there. cancel is only ever set to true, so a refusal made before this call survives.
void frmGoods::grdProp_BeforeEdit(int tab, int, int col, bool& cancel) {
    if (tab != 0) return;
    const QString key = grdProp[0]->ColKey(col);
    static const QStringList editable{QStringLiteral("UpAmount"), QStringLiteral("DownAmount"), QStringLiteral("BeginDate"),
                                      QStringLiteral("BuildDate"), QStringLiteral("EndDate")};
    if (!editable.contains(key)) cancel = true;
}

// Limits and prices are written to the database as soon as a cell is left, while a bill of
// material edit changes only the row's goods line and waits for Save. Exceptions end in the log,
// so each failure that must keep the old cell value has to set cancel before it throws.
void frmGoods::grdProp_ValidateEdit(int tab, int row, int col, QString& editText, bool& cancel) {
    if (!IsDataRow(*grdPage, grdPage->Row()) || tab < 0 || tab > 2 || !mDbAdo) return;
    Flex::FlexGrid& grid = *grdProp[tab];
    const QString key = grid.ColKey(col);
    DbLink& db = *mDbAdo;
    try {
        if (tab == 0 && isStockLimit(key)) {
            const double value = Vb::Val(editText);
            // The cell text is rebuilt from the parsed number, so an entry of 12.50 is shown as
            // 12.5.
            editText = GoodsTabs::PlainNumber(value);
            const QString warehouse = CellText(grid, row, "CKName");
            // The goods come from the selection in the upper list, not from the stock grid: with
            // three goods selected there, one typed limit is sent for all three, each in the
            // warehouse of the edited row.
            const std::vector<MtlPtr> selected = mdlMtl::ListedGoods(*grdPage, SelectedRows(*grdPage), mDbAdo, true);
            // One limit for all the selected goods: all of them or none.
            if (!db.BeginTrans()) throw std::runtime_error(db.LastErrorText().toStdString());
            std::vector<MtlPtr> changed;
            for (const MtlPtr& goods : selected) {
                const QString sql = QStringLiteral("Update JXC_CKCJB Set ") + key + QStringLiteral(" = ") + Sql::Num(value) +
                                    QStringLiteral(" Where  CkName=") + Sql::Text(warehouse) +
                                    QStringLiteral(" And CLCode = ") + Sql::Text(goods->Code) + u' ';
                if (!db.ExecuteSql(sql)) {
                    // The error text is fetched before the rollback, since the rollback is a
                    // database call of its own and could replace it.
                    const QString why = db.LastErrorText();
                    db.RollbackTrans();
                    cancel = true;
                    throw std::runtime_error((sql + QStringLiteral(": ") + why).toStdString());
                }
                changed.push_back(goods);
            }
            if (!db.CommitTrans()) {
                cancel = true;
                throw std::runtime_error(db.LastErrorText().toStdString());
            }
            // The goods in memory take the new limit only after the commit. Set inside the loop,
            // they would keep a value that a later failure had rolled back.
            for (const MtlPtr& goods : changed)
                (key == QLatin1String("UpAmount") ? goods->UpAmount : goods->DownAmount) = Money::FromDouble(value);
        } else if (tab == 1) {
            if (editText == grid.TextMatrix(row, col)) return;
            const QString column = Sql::Name(key);
            const int id = CellId(grid, row);
            // The row is found by its ID alone, so that column must not be edited, and a row whose
            // ID is not positive has no record to update. An empty column name is refused as well.
            if (column.isEmpty() || key.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 || id <= 0) {
                cancel = true;
                return;
            }
            const int type = grid.ColDataType(col);
            // The column's data type decides how the value is written: numeric columns get a
            // number parsed from the text, all others get quoted text.
            const bool number = type == 3 || type == 5;  // long, double
            const QString sql = QStringLiteral("Update Pub_CJPrice Set ") + column + QStringLiteral(" = ") +
                                (number ? Sql::Num(Vb::Val(editText)) : Sql::Text(editText)) +
                                QStringLiteral(" Where ID=") + Sql::Num(id);
            if (!db.ExecuteSql(sql)) {
                cancel = true;
                throw std::runtime_error((sql + QStringLiteral(": ") + db.LastErrorText()).toStdString());
            }
            grid.SetTextMatrix(row, col, editText);
        } else if (tab == kBomTab) {
            // The row and this pointer share one goods line, so the field assignments below change
            // the line the row keeps. A row without a line first gets one read from its cells.
            const MtlPtr line = KeptRowLine(grid, row);
            if (key == QLatin1String("Code")) {
                const QString code = editText.trimmed();
                editText = code;
                if (code.isEmpty()) {
                    // An emptied code is accepted: the row is overwritten from a blank goods, so
                    // no name or unit of the former component stays behind.
                    mdlMtl::UpdateMtlToGrid(grid, std::make_shared<clsMtl>(), row, false);
                    return;
                }
                if (bomCodeRefused(code, row, QStringLiteral("请重新输入!"))) {
                    cancel = true;
                    return;
                }
                const MtlPtr found = mdlGridEx::LoadMtlByField(code, 0, {}, QStringLiteral("Code"));
                if (!found || found->Code.isEmpty()) {
                    // A line without goods behind it would be stored with no code.
                    warn(QStringLiteral("编码【") + code + QStringLiteral("】 不存在！请重新输入!"));
                    cancel = true;
                    return;
                }
                // A component entered by code starts with quantity 1, replacing the quantity the
                // row had. It has to be set before the goods is written to the row.
                found->SetAmount(Money::FromInt(1));
                mdlMtl::UpdateMtlToGrid(grid, found, row, false);
                // The cell takes the code as the goods record spells it, which may differ from
                // what was typed.
                editText = found->Code;
            } else if (key == QLatin1String("Amount")) {
                line->SetAmount(Money::FromDouble(Vb::Val(editText)));
            } else if (key == QLatin1String("BarCode")) line->BarCode = editText;
            else if (key == QLatin1String("CodeEx")) line->CodeEx = editText;
            else if (key == QLatin1String("CusText1")) line->CusText1 = editText;
            else if (key == QLatin1String("CusText2")) line->CusText2 = editText;
            else if (key == QLatin1String("CusText3")) line->CusText3 = editText;
            else if (key == QLatin1String("Remark")) line->Remark = editText;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("grdProp_ValidateEdit"), key, e);
    }
}

// oper 2 adds a warehouse row for the goods shown, 4 deletes the selected rows, and any other
// value does nothing. In both cases the database decides: a row appears in the grid only once it
// is stored, and a failed deletion reloads the grid.
void frmGoods::ProcAddDelKC(Flex::FlexGrid& grid, int oper) {
    if (!mDbAdo) return;
    DbLink& db = *mDbAdo;
    try {
        if (oper == 2) {
            if (!mTabMtl) return;
            // The code is copied before the dialog opens, so every round of the loop and the new
            // row refer to the same goods even if mTabMtl changes meanwhile.
            const QString code = mTabMtl->Code;
            for (;;) {
                dlgInput input(this);
                input.Init(23, QStringLiteral("请选择仓库"));
                input.setWindowTitle(QStringLiteral("请选择仓库"));
                Ui::ExecModal(input);
                // Leaving the dialog without accepting, or accepting a blank name, ends the loop
                // with nothing added. Only a warehouse that already has a row for this goods leads
                // to another round.
                if (input.mRet != 1) return;
                const QString warehouse = input.cmbEdit->currentText().trimmed();
                if (warehouse.isEmpty()) return;
                const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From JXC_CKCJB Where  CkName=") +
                                                         Sql::Text(warehouse) + QStringLiteral(" And CLCode = ") +
                                                         Sql::Text(code) + u' ');
                // A null recordset means the query failed, which is different from an open one at
                // its end. Taking it for "no such row" could lead to a second row for the same
                // warehouse.
                if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
                if (!rs->IsEOF()) {
                    warn(QStringLiteral("仓库") + warehouse + QStringLiteral("已经存在，请从新选择！"));
                    continue;
                }
                // The row shows the stock the warehouse's lines hold already.
                const std::optional<mdlMtl::CacheRow> added = mdlMtl::AddCacheRow(db, warehouse, code);
                if (!added) {
                    warn(QStringLiteral("仓库") + warehouse + QStringLiteral("的库存行无法添加，请重试！"));
                    if (mTabMtl) LoadProp(0, mTabMtl);
                    return;
                }
                const int row = mdlGridEx::GridAddRow(&grid, true);
                auto line = std::make_shared<clsMtl>();
                line->CKName = warehouse;
                line->Code = code;
                line->CurCkSumAmount = added->amount;
                mdlMtl::SetRowMtl(grid, row, line);
                // The cells repeat what was stored, with the new row's ID and both limits at 0. A
                // key the grid has no column for is passed over.
                for (const auto& [col, text] : {std::pair{"ID", QString::number(added->id)}, {"CKName", warehouse}, {"CLCode", code},
                                                {"Amount", added->amount.ToText()}, {"UpAmount", QStringLiteral("0")},
                                                {"DownAmount", QStringLiteral("0")}})
                    if (const int c = grid.ColIndex(QLatin1String(col)); c >= 0) grid.SetTextMatrix(row, c, text);
                mdlGridEx::RenumberGridRows(grid);
                return;
            }
        }
        if (oper != 4) return;
        // The rows to go, read before the question removes them from the grid.
        std::vector<std::pair<QString, QString>> doomed;
        for (int i = 0; i < grid.SelectedRows(); ++i) {
            const int row = grid.SelectedRow(i);
            if (IsDataRow(grid, row)) doomed.emplace_back(CellText(grid, row, "CKName"), CellText(grid, row, "CLCode"));
        }
        if (!mdlGridEx::ConfirmDelRows(grid)) {
            mdlGridEx::RenumberGridRows(grid);
            return;
        }
        // A row whose warehouse still holds stock stays, so that its stock stays counted.
        const std::optional<QStringList> holding =
            mdlMtl::DeleteEmptyCacheRows(db, QList<std::pair<QString, QString>>(doomed.begin(), doomed.end()));
        // Three results are told apart: no value means the deletion failed, a list with names
        // means those warehouses still hold stock, and an empty list means the rows are gone. Only
        // the last leaves the grid as it is.
        if (!holding || !holding->isEmpty()) {
            // The grid no longer shows what is stored: show it again.
            if (mTabMtl) LoadProp(0, mTabMtl);
            warn(holding ? QStringLiteral("仓库") + holding->join(QStringLiteral("、")) + QStringLiteral("尚有库存，不能删除！")
                         : QStringLiteral("库存行无法删除：") + db.LastErrorText());
            return;
        }
        mdlGridEx::RenumberGridRows(grid);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcAddDelMtl"), {}, e);
    }
}
