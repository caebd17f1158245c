// The toolbars above the bill's line grid: adding, deleting, importing and
// exporting lines, price files and unit-code lists; picking source bills
// with the parties the header names; the two quick-entry modes.
#include "order/dlgOrder.h"

#include "core/mdlFile.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/MenuButton.h"
#include "platform/ui/Prompt.h"
#include "shell/ImportOpeners.h"
#include "shell/TypedRequests.h"
#include "stock/PriceFile.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {

// The key becomes the action's object name, and the click handlers go by that name; a renamed key
// needs the same change there.
QAction* addKeyed(QToolBar* bar, const QString& key, const QString& caption, const QString& tip = {}) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(key);
    if (!tip.isEmpty()) a->setToolTip(tip);
    return a;
}

void addMenu(QAction* button, QWidget* owner, const QList<QPair<QString, QString>>& entries) {
    auto* menu = new QMenu(owner);
    for (const auto& [key, caption] : entries) menu->addAction(caption)->setObjectName(key);
    Ui::SetButtonMenu(button, menu);
}

// Bill types below 60 and above 2000 hold goods lines; the others fee lines.
bool holdsGoodsLines(int orderType) { return orderType < 60 || orderType > 2000; }

}  // namespace

// Fills the line toolbar, then connects both toolbars. The connecting loops walk the actions that
// exist at that moment, so a button added after them gets no handler here.
void dlgOrder::buildLineTools() {
    addKeyed(tbrProp, QStringLiteral("Add"), QStringLiteral("增加"));
    addKeyed(tbrProp, QStringLiteral("AddLike"), QStringLiteral("消费退单"))->setVisible(false);
    addKeyed(tbrProp, QStringLiteral("Delete"), QStringLiteral("删除"));
    addMenu(addKeyed(tbrProp, QStringLiteral("Import"), QStringLiteral("导入")), tbrProp,
            {{"ImpPrice", "导入单价"}, {"ImpBarCode", "导入卡号"}});
    addMenu(addKeyed(tbrProp, QStringLiteral("Excel"), QStringLiteral("导出"), QStringLiteral("导出到Excel")), tbrProp,
            {{"ExpPrice", "导出单价"}});
    for (QAction* a : tbrProp->actions()) {
        connect(a, &QAction::triggered, this, [this, a] { tbrProp_ButtonClick(a->objectName()); });
        if (!a->menu()) continue;
        for (QAction* entry : a->menu()->actions())
            connect(entry, &QAction::triggered, this, [this, entry] { tbrProp_ButtonMenuClick(entry->objectName()); });
    }
    const QList<QPair<QString, QString>> relCaptions = {{"preorder", "引用出入库商品"},
                                                        {"relcgjh", "引用采购计划"},
                                                        {"relcgsq", "引用采购申请单"},
                                                        {"relxsdd", "引用销售订单"},
                                                        {"relfksq", "引用付款申请"}};
    for (const auto& [key, caption] : relCaptions) {
        QAction* entry = RelMenuItem(key);
        entry->setText(caption);
        connect(entry, &QAction::triggered, this, [this, key] { tbrRelOper_ButtonMenuClick(key); });
    }
    for (QAction* a : tbrRelOper->actions()) {
        connect(a, &QAction::triggered, this, [this, a] { tbrRelOper_ButtonClick(a->objectName()); });
        // The menu of relorder is passed over: entries obtained through RelMenuItem are connected
        // above, and a second connection would run the command twice for one click.
        if (!a->menu() || a->objectName() == QStringLiteral("relorder")) continue;
        for (QAction* entry : a->menu()->actions())
            connect(entry, &QAction::triggered, this, [this, entry] { tbrRelOper_ButtonMenuClick(entry->objectName()); });
    }
    buildAntiCodeGrid();
    buildAttachPanel();
    buildUnitOptions();
}

void dlgOrder::optInputMode_Click(int index) {
    mlngInputMode = index;
    showEntryRow();
}

void dlgOrder::tbrProp_ButtonClick(const QString& buttonKey) {
    try {
        const QString key = buttonKey.toLower();
        if (key == QStringLiteral("add") || key == QStringLiteral("delete")) {
            // 2 adds and 4 deletes. Bill type 1 goes to ProcAddDelMtl and 71 to ProcAddDelFee,
            // while 4702 is above 2000 and counts as goods; 60 and 2000 themselves count as fees.
            const int type = key == QStringLiteral("add") ? 2 : 4;
            if (holdsGoodsLines(mlngOrderType)) ProcAddDelMtl(type);
            else ProcAddDelFee(type);
        } else if (key == QStringLiteral("addlike")) {
            ProcXFTD();
        } else if (key == QStringLiteral("excel") || key == QStringLiteral("export")) {
            mdlIO::ProcExport(this, *grdPage, windowTitle());
        } else if (key == QStringLiteral("import")) {
            mdlIO::ImportIntoGrid(parentWidget(), grdPage, mlngGridTypeC, mstrTableProp, mOrder ? mOrder->ID : 0, {},
                                  mlngMsgID);
            mbLinesImported = true;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("tbrProp_ButtonClick"), {}, e);
    }
}

void dlgOrder::tbrProp_ButtonMenuClick(const QString& entryKey) {
    try {
        const QString key = entryKey.toLower();
        // The number gives the direction of the price file: -1 for the export entry, 1 for the
        // import entry.
        if (key == QStringLiteral("expprice")) mdlMtl::LoadProp(*grdPage, -1);
        else if (key == QStringLiteral("impprice")) mdlMtl::LoadProp(*grdPage, 1);
        else if (key == QStringLiteral("impbarcode")) ProcImpBarCodeList();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("tbrProp_ButtonMenuClick"), {}, e);
    }
}

void dlgOrder::tbrRelOper_ButtonClick(const QString& buttonKey) {
    try {
        const QString key = buttonKey.toLower();
        if (key == QStringLiteral("add") || key == QStringLiteral("addlike") || key == QStringLiteral("delete")) {
            // Handed on so that both toolbars share one way of adding and deleting; a failure in
            // there is logged under that handler's name.
            tbrProp_ButtonClick(key);
        } else if (key == QStringLiteral("relorder")) {
            // ProcRelOrder may change its argument, so it needs a variable. 0 is the starting
            // value under which the supplier field is checked.
            int type = 0;
            ProcRelOrder(type);
        } else if (key == QStringLiteral("auth")) {
            ProcAuth(2);
        } else if (key == QStringLiteral("sizecols")) {
            gGCLInPutType = 0;
            UpdateSizeCols();
        } else if (key == QStringLiteral("printnew")) {
            ProcPrintPreview(0, 0, 0, 1);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("tbrRelOper_ButtonClick"), {}, e);
    }
}

void dlgOrder::tbrRelOper_ButtonMenuClick(const QString& entryKey) {
    try {
        const QString key = entryKey.toLower();
        // Each menu key stands for a related type, which also steers the header checks: relxsdd
        // gives 2, and with 2 ProcRelOrder starts out asking for neither supplier nor customer.
        static const QList<QPair<QString, int>> kRelTypes = {
            {"relcgjh", 4}, {"relcgsq", 9}, {"relxsdd", 2}, {"relfksq", 101}};
        for (const auto& [entry, relType] : kRelTypes) {
            if (key != entry) continue;
            int type = relType;
            ProcRelOrder(type);
            return;
        }
        if (key == QStringLiteral("preorder")) {
            // preorder has no related type of its own: it opens the bill list as a picker for this
            // window, with the window's command and bill type.
            mdlNav::BillListRequest picker;
            picker.command = mlngMsgID;
            picker.pickerFor = this;
            picker.billType = mlngOrderType;
            mdlNav::OpenWindow(picker.Make());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("tbrRelOper_ButtonMenuClick"), {}, e);
    }
}

QAction* dlgOrder::RelButton(const QString& key) const {
    for (QAction* a : tbrRelOper->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

bool dlgOrder::IsExistRelOrder() const {
    // The gate of ProcRelOrder: a bill type outside this list gets the message and no dialog, so a
    // new type with related bills has to be entered here.
    static const int kTypes[] = {1, 2, 4, 5, 7, 9, 31, 33, 41, 42, 45, 48, 51, 71, 81, 101, 4702, 4703, 4704};
    return std::find(std::begin(kTypes), std::end(kTypes), mlngOrderType) != std::end(kTypes);
}

// Collects supplier and customer from the header, settles the related type and opens dlgRelOrder
// as a modal window. The type is changed in the caller's variable too. A required field left empty
// shows a message, takes the focus and ends the call with no dialog.
void dlgOrder::ProcRelOrder(int& lngRelOrderType) {
    try {
        if (!IsExistRelOrder()) {
            Ui::MsgBox(QStringLiteral("该类型单据无相关单据信息"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        QString vender, customer;
        const auto refuse = [](ControlItem* item, const char* text) {
            Ui::MsgBox(QString::fromUtf8(text), Ui::Buttons::Ok, Ui::Icon::Warning);
            item->SetFocus();
        };
        // Items count from 1. Without header fields the loop is skipped and both names go on
        // empty.
        for (int i = 1; mCtrlItems && i <= mCtrlItems->Count(); ++i) {
            ControlItem* item = mCtrlItems->Item(i);
            if (!item || item->ControlType == CtrlKind::Label || item->ControlType == CtrlKind::CommandButton) continue;
            const QString field = item->FieldName.toLower();
            const QString text = item->Text();
            if (field == QStringLiteral("vender") && lngRelOrderType == 0) {
                // Bill types 1 and 5 go on with no supplier, 71 passes whatever is there, even
                // nothing, and the others must have one: relorder on type 4 with an empty supplier
                // stops here.
                if (mlngOrderType == 1 || mlngOrderType == 5) continue;
                if (mlngOrderType != 71 && text.isEmpty()) return refuse(item, "请选择供应商！");
                vender = text;
            } else if (field == QStringLiteral("customer") && lngRelOrderType != 2) {
                if (text.isEmpty()) return refuse(item, "请选择客户！");
                customer = text;
            } else if (field == QStringLiteral("sccj")) {
                // For 4703 and 4704 the workshop is sent in the customer's place and must be
                // filled in.
                if (mlngOrderType == 4703 || mlngOrderType == 4704) {
                    if (text.isEmpty()) return refuse(item, "请选择生产车间！");
                    customer = text;
                }
                // From here on the type is no longer 0, so a supplier field further down the
                // header is not read.
                lngRelOrderType = 4701;
            }
        }
        // The first button's caption has the last word on the type: a start of 0 under 引用采购申请单
        // ends as 9. It comes after the header loop, so the checks above went by the earlier
        // value.
        const QString caption = tbrRelOper->actions().value(0)->text();
        if (caption == QStringLiteral("引用生产订单")) lngRelOrderType = 6;
        else if (caption == QStringLiteral("引用采购申请单")) lngRelOrderType = 9;
        else if (caption == QStringLiteral("引用领料申请单")) lngRelOrderType = 11;
        mdlNav::WindowRequest r{QStringLiteral("dlgRelOrder"), mlngMsgID};
        r.modal = true;
        // The window passes itself along as a QObject, which gives the dialog a way back to it.
        // Init is listed ahead of SetRelOrderType, which carries the type settled above.
        r.Call(QStringLiteral("Init"),
               {vender, customer, mlngOrderType, mlngRelGridType, QVariant::fromValue<QObject*>(this)});
        r.Call(QStringLiteral("SetRelOrderType"), {lngRelOrderType});
        mdlNav::OpenWindow(r);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("ProcRelOrder"), {}, e);
    }
}
