/*
 * Runs a modal picker over a bill window or a record dialog: the upper grid lists related bills,
 * the lower one the lines of the current bill, and chosen rows go to the caller through a
 * RelOrderTarget. The caller picks one of the Init variants first and then calls Form_Load, which
 * builds the filter boxes and loads the list. LoadRelOrderList settles mSource, and the line
 * loading, the insert commands and the column menu all read it afterwards. The functions at the
 * end connect the picker to the window dispatcher and to the record dialogs.
 */
#include "billlist/dlgRelOrder.h"

#include "accounts/AccountHooks.h"
#include "billlist/ListControls.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlFormPos.h"
#include "core/mdlSysSetting.h"
#include "forms/CmbListSources.h"
#include "forms/ComboLoaders.h"
#include "grid/GridDispList.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "grid/clsGridDisp.h"
#include "grid/dlgGridSet.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/Pickers.h"
#include "shell/WindowRequest.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves both as the object name of the dialog and as the name under which Register answers window
// requests.
const QString kPickerWindow = QStringLiteral("dlgRelOrder");
// More than a caption: LoadRelOrderList compares the maker box with this text and turns a match
// into an empty maker filter.
const QString kAnyEntry = QStringLiteral("所有");

// Gives empty text instead of failing when the key has no column, or when the row is a heading or
// past the end. Column 0 counts as not found too, so a key placed there can't be read through this
// helper.
QString pickedCell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col > 0 && row >= grid.FixedRows() && row < grid.Rows() ? grid.TextMatrix(row, col) : QString();
}

// Copies the row numbers out before anything is inserted and drops heading rows, so callers can
// loop over bill or line rows alone.
QList<int> selectedRows(Flex::FlexGrid& grid) {
    QList<int> rows;
    for (int i = 0; i < grid.SelectedRows(); ++i)
        if (const int r = grid.SelectedRow(i); r >= grid.FixedRows()) rows << r;
    return rows;
}

// Forwards each insert to the bill window. It holds only a reference, so the window must outlive
// the picker; OpenForBill ensures that by running the picker modally from its own stack.
class BillTarget : public RelOrderTarget {
public:
    explicit BillTarget(dlgOrder& window) : window_(window) {}
    bool InsertRelOrderInfo(Flex::FlexGrid& grdSrc) override { return OrderRelLines::InsertRelOrderInfo(window_, grdSrc); }
    bool InsertMtlByRelOrder(const QString& code, int type, const QString& goods, int id) override {
        return OrderRelLines::InsertMtlByRelOrder(window_, code, type, goods, id);
    }
    bool InsertFeeBySQD(const QString& code, int type) override { return OrderRelLines::InsertFeeBySQD(window_, code, type); }

private:
    dlgOrder& window_;
};

// A record dialog's child grid: the dialog takes the rows itself.
class ReceiverTarget : public RelOrderTarget {
public:
    // The receiver may be empty; InsertRelOrderInfo then returns false without calling it. The
    // other two insert calls are not overridden and fall to the base class.
    explicit ReceiverTarget(mdlDoc::RelatedRowsReceiver receiver) : receiver_(std::move(receiver)) {}
    bool InsertRelOrderInfo(Flex::FlexGrid& grdSrc) override { return receiver_ && receiver_(grdSrc); }

private:
    mdlDoc::RelatedRowsReceiver receiver_;
};

// Finds the shared layout of a grid type, creating and registering it on first use. A layout
// without columns is filled by CreatePage here, so one that stays empty is tried again on the next
// call.
GridDispList::LayoutPtr pickerLayout(int gridType) {
    GridDispList::LayoutPtr layout = gGridDispList.Find(gridType);
    if (!layout) gGridDispList.Add(gridType, layout = std::make_shared<clsGridDisp>());
    if (layout->Count() == 0) layout->CreatePage(gridType);
    return layout;
}

}  // namespace

std::unique_ptr<RelOrderTarget> BillWindowTarget(dlgOrder& window) { return std::make_unique<BillTarget>(window); }

dlgRelOrder::dlgRelOrder(QWidget* parent) : QDialog(parent) {
    setObjectName(kPickerWindow);
    setWindowTitle(QStringLiteral("相关订单"));
    buildControls();
}

dlgRelOrder::~dlgRelOrder() = default;

void dlgRelOrder::buildControls() {
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    dtpStart = ListControls::DayPicker(this);
    dtpEnd = ListControls::DayPicker(this);
    cmbUserID = new QComboBox(this);
    cmbUserID->setEditable(true);
    top->addWidget(new QLabel(QStringLiteral("起始日期"), this));
    top->addWidget(dtpStart);
    top->addWidget(new QLabel(QStringLiteral("终止日期"), this));
    top->addWidget(dtpEnd);
    top->addWidget(new QLabel(QStringLiteral("制单员"), this));
    top->addWidget(cmbUserID);
    top->addStretch();
    main->addLayout(top);
    auto* filters = new QGridLayout;
    chkSqlLike = new QCheckBox(QStringLiteral("模糊查询"), this);
    filters->addWidget(chkSqlLike, 0, 0);
    // Two label and box pairs go on each row below the fuzzy check box: slot 3 lands on row 1 + 3
    // / 2 = 2, with its label in column 2 and its box in column 3. All start hidden until
    // InitSqlFields assigns them a field.
    for (int i = 0; i < 6; ++i) {
        lblField[i] = new QLabel(this);
        cmbField[i] = new QComboBox(this);
        cmbField[i]->setEditable(true);
        filters->addWidget(lblField[i], 1 + i / 2, (i % 2) * 2);
        filters->addWidget(cmbField[i], 1 + i / 2, (i % 2) * 2 + 1);
        lblField[i]->hide();
        cmbField[i]->hide();
    }
    main->addLayout(filters);
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdProp = new Flex::FlexGrid(this);
    grdProp->setObjectName(QStringLiteral("grdProp"));
    main->addWidget(grdPage, 3);
    main->addWidget(grdProp, 2);
    auto* bar = new QHBoxLayout;
    // The cancel button goes through close(), so closeEvent still stores the position and column
    // widths. The OK button inserts but does not close the window, which lets the user take rows
    // more than once.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"确定", [this] { ProcInsert(); }},
        {"查看", [this] { LoadRelOrderList(GetFindSql()); }},
        {"取消", [this] { close(); }}};
    bar->addStretch();
    for (const auto& [caption, act] : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        connect(b, &QPushButton::clicked, this, act);
        bar->addWidget(b);
    }
    main->addLayout(bar);
    // Cancelling every edit keeps the bill list read-only.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, &dlgRelOrder::ProcInsert);
    connect(grdProp, &Flex::FlexGrid::DblClick, this, &dlgRelOrder::ProcInsertMtl);
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) showMenu(0);
    });
    connect(grdProp, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) showMenu(1);
    });
    // Lines are read again only when the row changes; moving sideways within a bill costs no
    // query.
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        if (oldRow != newRow) LoadProp();
    });
}

// Takes ownership of the target and sets BillDate as the date field. It leaves mlngRelOrderType
// alone, which is why InitEx assigns it after this call.
void dlgRelOrder::Init(const QString& sVender, const QString& sCustromer, int lngOrderType, int lngRelGridType,
                       std::unique_ptr<RelOrderTarget> target) {
    mstrVender = sVender;
    mstrCustomer = sCustromer;
    mlngOrderType = lngOrderType;
    mlngRelGridType = lngRelGridType;
    mTarget = std::move(target);
    mstrDateCode = QStringLiteral("BillDate");
}

void dlgRelOrder::InitEx(int lngOrderType, int lngRelOrderType, int lngRelGridType, std::unique_ptr<RelOrderTarget> target) {
    Init({}, {}, lngOrderType, lngRelGridType, std::move(target));
    mlngRelOrderType = lngRelOrderType;
}

// For callers that name a table instead of a bill type. The -1 in mlngOrderType also steers
// InsertBills to ProcInsert, the one insert that ReceiverTarget implements.
void dlgRelOrder::InitRel(const QString& strTableRel, const QString& strDateCode, int lngRelGridType,
                          std::unique_ptr<RelOrderTarget> target) {
    mlngOrderType = mlngRelOrderType = -1;
    mstrTableRel = strTableRel;
    mstrDateCode = strDateCode;
    mlngRelGridType = lngRelGridType;
    mTarget = std::move(target);
}

void dlgRelOrder::Form_Load() {
    InitSqlFields(mlngRelGridType);
    mdlReg::LoadFormPos(this);
    dtpStart->setDate(QDate::currentDate().addDays(-30));
    dtpEnd->setDate(QDate::currentDate());
    // The first list is loaded without the date range or field conditions, which apply once the
    // user presses 查看. The maker box is filled only afterwards, so it adds no condition here
    // either.
    LoadRelOrderList({});
    ListControls::FillBillMakers(cmbUserID);
    // Set last, because closeEvent saves the layout only for a window that got this far.
    mbLoaded = true;
}

// Gives the filter slots to the layout's columns with SQLFlag 1, in layout order; columns after
// the sixth such one get no box. A grid type of 0 leaves the slots untouched.
void dlgRelOrder::InitSqlFields(int gridType) {
    if (gridType == 0) return;
    for (int i = 0; i < 6; ++i) {
        lblField[i]->hide();
        cmbField[i]->hide();
    }
    const GridDispList::LayoutPtr layout = pickerLayout(gridType);
    QString groupTable;
    int slot = 0;
    for (const auto& col : *layout) {
        if (slot >= 6) break;
        if (!col || col->SQLFlag != 1) continue;
        lblField[slot]->setText(col->Caption);
        lblField[slot]->show();
        QComboBox* box = cmbField[slot];
        box->show();
        box->clear();
        box->addItem(kAnyEntry);
        // The first filter column decides which group table the group fields list.
        if (groupTable.isEmpty()) {
            // The tests run in sequence and the last match wins: a caption with 供应商 gives
            // Pub_VenGroup, but 供应商品 also contains 商品 and ends as Pub_CJGroup. With no match the
            // goods groups remain.
            groupTable = QStringLiteral("Pub_CJGroup");
            if (col->Caption.contains(QStringLiteral("客户"))) groupTable = QStringLiteral("Pub_CusGroup");
            if (col->Caption.contains(QStringLiteral("供应商"))) groupTable = QStringLiteral("Pub_VenGroup");
            if (col->Caption.contains(QStringLiteral("商品"))) groupTable = QStringLiteral("Pub_CJGroup");
        }
        if (col->Key.toLower() == QStringLiteral("groupid")) {
            if (gDbAdo) {
                QString reg = QStringLiteral("-");
                mdlControl::LoadComboListBySql(box, *gDbAdo, QStringLiteral("Select * From ") + groupTable +
                                                                 QStringLiteral("  Order By OrderNo"),
                                               QStringLiteral("Name"), reg, false);
            }
        } else {
            mdlSystem::LoadCmbList(box, col->Key, false, 0);
            // Resets the text after the list is loaded, so the maker field starts without
            // narrowing the bills. setEditText works only because buildControls made the box
            // editable.
            if (col->Key.toLower() == QStringLiteral("billman")) box->setEditText(kAnyEntry);
        }
        // GetFieldSql reads this property to learn which grid column the slot filters.
        box->setProperty("fieldKey", col->Key);
        ++slot;
    }
}

// Chooses the source, lays out both grids and fills the bill grid. An unknown source gives a
// message and leaves the grids as they were. Without a database connection the grids are laid out
// but no rows are read.
void dlgRelOrder::LoadRelOrderList(const QString& extra) {
    mSource = RelOrderQuery::ChooseSource(mlngOrderType, mlngRelOrderType, mstrVender, mstrCustomer, mstrTableRel);
    if (!mSource.known) {
        Ui::MsgBox(QStringLiteral("该类型订单无相关订单信息"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Written back to the member, as is the table below, so the next press of 查看 passes these
    // results to ChooseSource rather than the caller's first values.
    mlngRelOrderType = mSource.relOrderType;
    RelOrderQuery::Options options;
    options.extra = extra;
    options.auditedOnly = gYYCheck == 1;
    // Strictly greater: a gDBVer of 10 leaves voided bills in, 11 hides them.
    options.hideVoided = gDBVer > 10;
    options.billMan = cmbUserID->currentText() == kAnyEntry ? QString() : cmbUserID->currentText();
    const QString sql = RelOrderQuery::SourceSql(mSource, mlngOrderType, options);
    mstrTableRel = mSource.table;
    mdlGridEx::InitGrid(grdPage, mlngRelGridType, true, 0);
    if (mSource.lineGridType) {
        // With a line grid the type becomes that of the source, and ProcInsertMtl later passes it
        // on with each inserted line.
        mlngRelOrderType = mSource.sourceType;
        mdlGridEx::InitGrid(grdProp, mSource.lineGridType, true, 0);
        grdProp->show();
    } else {
        grdProp->hide();
    }
    if (gDbAdo) mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, sql, true, 0, false);
}

QString dlgRelOrder::GetFieldSql() {
    QList<RelOrderQuery::Slot> slotList;
    for (int i = 0; i < 6; ++i) {
        QComboBox* box = cmbField[i];
        const QString key = box->property("fieldKey").toString();
        const int col = grdPage->ColIndex(key);
        // Text typed by hand that matches no entry gives -1, and the slot then carries an invalid
        // value beside its text. An exact match also brings the entry's stored data.
        const int index = box->findText(box->currentText(), Qt::MatchExactly);
        // isHidden tells whether the box itself was hidden, not whether it is on screen, so a slot
        // in use counts even while the dialog is not shown. The data type falls back to 0 when the
        // key has no grid column.
        slotList.append({key, box->currentText(), index >= 0 ? box->itemData(index) : QVariant(),
                         col > 0 ? grdPage->ColDataType(col) : 0, !box->isHidden()});
    }
    RelOrderQuery::FieldContext context;
    context.fuzzy = chkSqlLike->isChecked();
    context.barcodeRanges = gAutoCalcCMtlAmount == 1;
    // Without the operator-management rights a user sees his own department only.
    if ((mdlSystem::IsOperDenied(1073, 1) || mdlSystem::IsOperDenied(1249, 1)) && !gCurDept.isEmpty())
        context.ownDepartment = gCurDept;
    // FieldSql sets this through the pointer when it imposed the department, and only then is the
    // user told why the list is narrower.
    bool forced = false;
    const QString sql = RelOrderQuery::FieldSql(slotList, context, &forced);
    if (forced)
        Ui::MsgBox(QStringLiteral("用户") + gUserName +
                       QStringLiteral("没有对该操作的权限，只能查看自己部门的操作情况！") + QChar(13) + QChar(13) +
                       QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    return sql;
}

QString dlgRelOrder::GetFindSql() {
    if (mstrDateCode.isEmpty()) return {};
    return RelOrderQuery::FindSql(mstrDateCode, dtpStart->date(), dtpEnd->date(), GetFieldSql());
}

// Does nothing for sources without a line table. On a heading row it also returns early, leaving
// the lines already shown.
void dlgRelOrder::LoadProp() {
    if (mSource.lineTable.isEmpty() || !gDbAdo) return;
    const int row = grdPage->Row();
    if (row < grdPage->FixedRows()) return;
    mdlGridEx::LoadGridBySQL(*grdProp, *gDbAdo, RelOrderQuery::LineSql(mSource, pickedCell(*grdPage, row, QStringLiteral("Code"))),
                             true, 0, true);
    // Only line grid 120 is coloured: rows whose CusText5 equals the current user name turn green
    // from column 1 on, column 0 keeping its look.
    if (mSource.lineGridType != 120) return;
    for (int r = grdProp->FixedRows(); r < grdProp->Rows(); ++r)
        if (pickedCell(*grdProp, r, QStringLiteral("CusText5")) == gUserName)
            grdProp->SetCell(Flex::CellProp::BackColor, r, 1, r, grdProp->Cols() - 1, QColor(128, 255, 0));
}

// Hands over the whole bill grid and lets the target work out which rows to take, unlike
// ProcInsertRelOrder, which calls the target once per selected bill.
void dlgRelOrder::ProcInsert() {
    if (mTarget) mTarget->InsertRelOrderInfo(*grdPage);
}

void dlgRelOrder::ProcInsertRelOrder() {
    if (!mTarget) return;
    for (const int r : selectedRows(*grdPage))
        mTarget->InsertMtlByRelOrder(pickedCell(*grdPage, r, QStringLiteral("Code")),
                                     int(Vb::Val(pickedCell(*grdPage, r, QStringLiteral("OrderType")))));
}

// Inserts the selected lines by the kind of line grid. In grid 37 each line names its own related
// bill and type; in grid 120 the bill is the current row above, and the line adds its goods code
// and ID. Other kinds insert nothing.
void dlgRelOrder::ProcInsertMtl() {
    if (!mTarget) return;
    // The lines shown follow the current bill row, so its code holds for every selected line.
    const QString code = pickedCell(*grdPage, grdPage->Row(), QStringLiteral("Code"));
    for (const int r : selectedRows(*grdProp)) {
        if (mSource.lineGridType == 37)
            mTarget->InsertFeeBySQD(pickedCell(*grdProp, r, QStringLiteral("RelBillCOde")),
                                    int(Vb::Val(pickedCell(*grdProp, r, QStringLiteral("RelOrderType")))));
        else if (mSource.lineGridType == 120)
            mTarget->InsertMtlByRelOrder(code, mlngRelOrderType, pickedCell(*grdProp, r, QStringLiteral("CLCode")),
                                         int(Vb::Val(pickedCell(*grdProp, r, QStringLiteral("ID")))));
    }
}

// Used by the pop-up menu: type -1 and types 4702 to 4704 inclusive pass the grid as a whole,
// others go bill by bill. So 4703 runs ProcInsert and 4705 runs ProcInsertRelOrder.
void dlgRelOrder::InsertBills() {
    if (mlngOrderType == -1 || (mlngOrderType >= 4702 && mlngOrderType <= 4704)) ProcInsert();
    else ProcInsertRelOrder();
}

// Kind 0 is the bill grid, anything else the line grid. The menu lives on the stack, which works
// because exec blocks until an entry is chosen or the menu is dismissed.
void dlgRelOrder::showMenu(int kind) {
    QMenu menu(this);
    const bool bills = kind == 0;
    connect(menu.addAction(bills ? QStringLiteral("插入订单") : QStringLiteral("插入引用")), &QAction::triggered, this,
            [this, bills] { bills ? InsertBills() : ProcInsertMtl(); });
    connect(menu.addAction(QStringLiteral("显示隐藏列")), &QAction::triggered, this, [this, bills] {
        dlgGridSet dlg(mdlSystem::MainWindowOrNull());
        dlg.Init(bills ? grdPage : grdProp, bills ? mlngRelGridType : mSource.lineGridType, 0, nullptr);
        dlg.exec();
    });
    menu.exec(QCursor::pos());
}

void dlgRelOrder::closeEvent(QCloseEvent* event) {
    if (mbLoaded) {
        mdlReg::SaveFormPos(this);
        // Only the bill grid's widths are stored, and only under a non-zero grid type.
        if (mlngRelGridType) mdlGridEx::SaveGridColWidth(grdPage, mlngRelGridType);
    }
    // Cleared so that a second close event does not save again.
    mbLoaded = false;
    QDialog::closeEvent(event);
}

namespace RelOrderWindows {

void OpenForBill(dlgOrder& window, const QString& vender, const QString& customer, int relOrderType) {
    dlgRelOrder picker(mdlSystem::MainWindowOrNull());
    picker.Init(vender, customer, window.mlngOrderType, window.mlngRelGridType, BillWindowTarget(window));
    // Must come before Form_Load, whose first list already depends on the related type.
    picker.SetRelOrderType(relOrderType);
    picker.Form_Load();
    Ui::ExecModal(picker);
}

void Register() {
    // The bill window asks for the picker with the parties its header names.
    mdlNav::RegisterWindowOpener(kPickerWindow, [](const mdlNav::WindowRequest& r) {
        // Argument 4 of Init carries the bill window, 0 the supplier and 1 the customer. A request
        // without a dlgOrder there is ignored; the bill type and grid type are read from the
        // window itself.
        const QString init = QStringLiteral("Init");
        auto* window = qobject_cast<dlgOrder*>(r.Arg(init, 4).value<QObject*>());
        if (!window) return;
        OpenForBill(*window, r.Arg(init, 0).toString(), r.Arg(init, 1).toString(),
                    r.Arg(QStringLiteral("SetRelOrderType")).toInt());
    });
    // Record dialogs come in by table name and receive rows through a callback. The callback moves
    // into a target owned by the picker, so it lives until the modal run ends.
    mdlDoc::SetRelatedPickerOpener([](const QString& tableRel, const QString& dateCode, int gridType,
                                      mdlDoc::RelatedRowsReceiver receiver, QWidget* owner) {
        dlgRelOrder picker(owner ? owner : mdlSystem::MainWindowOrNull());
        picker.InitRel(tableRel, dateCode, gridType, std::make_unique<ReceiverTarget>(std::move(receiver)));
        picker.Form_Load();
        Ui::ExecModal(picker);
    });
}

}  // namespace RelOrderWindows
