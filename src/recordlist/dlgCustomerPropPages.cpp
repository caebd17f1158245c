// The property area's controls: the strips, the toolbar, the pages of each
// kind of tab, and what they do in answer to the user (the related-record
// grid, the picture pages, the photo and the remark).
#include "recordlist/dlgCustomer.h"

#include "attach/mdlDraw.h"
#include "bills/clsMtl.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
#include "platform/ui/MenuButton.h"
#include "records/PlanExec.h"
#include "records/RecordDetail.h"
#include "recordlist/PropTabQuery.h"
#include "stock/StockInfo.h"
#include "users/DataScope.h"
#include "grid/GridLoad.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Written in lower case because the hover test lowers the column key before looking it up; a new
// entry must be lower case too.
const QStringList kActionKeys = {QStringLiteral("operexec"), QStringLiteral("opergcjd"), QStringLiteral("operpass"),
                                 QStringLiteral("opernopass")};

// The key becomes the action's object name, by which buttons are found and told apart later.
// Captions are UTF-8 literals, hence fromUtf8.
QAction* barButton(QToolBar* bar, const char* key, const char* caption, const char* tip = nullptr) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(key));
    if (tip) a->setToolTip(QString::fromUtf8(tip));
    return a;
}

// Returns the widget it was given, so creating, naming and assigning fit in one expression. The
// names matter: propGrid, for one, finds its grid by name.
template <class W>
W* withName(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Runs an action when its watched object gets an event of one type.
class EventHook : public QObject {
public:
    // The hook is a child of the object it watches and is deleted with it, so callers create it
    // with new and keep no pointer.
    EventHook(QObject* watched, QEvent::Type type, std::function<void()> act)
        : QObject(watched), type_(type), act_(std::move(act)) {
        watched->installEventFilter(this);
    }
    // A filter sees the event before the object does, so the action runs first. Returning false
    // lets the event go on as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) act_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> act_;
};

}  // namespace

// Builds from top to bottom: strips, toolbar, pages. wirePropGrids has to follow buildPropPages,
// which creates the grids it connects.
QWidget* dlgCustomer::buildProps() {
    auto* area = withName(new QWidget(this), "elcPropEx");
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    auto* strips = new QHBoxLayout;
    strips->setContentsMargins(0, 0, 0, 0);
    auto* stripColumn = new QVBoxLayout;
    stripColumn->setSpacing(0);
    TabPropM = withName(new QTabBar(area), "TabPropM");
    TabPropEx = withName(new QTabBar(area), "TabPropEx");
    for (QTabBar* strip : {TabPropM, TabPropEx}) {
        strip->setExpanding(false);
        strip->setDrawBase(false);
        stripColumn->addWidget(strip);
    }
    // Qt's signal carries just the new index; the tab being left is read from propMTab_ when the
    // signal arrives. The second strip does the same with propExTab_.
    connect(TabPropM, &QTabBar::currentChanged, this, [this](int tab) { TabPropM_Switch(propMTab_, tab); });
    connect(TabPropEx, &QTabBar::currentChanged, this, [this](int tab) { TabPropEx_Switch(propExTab_, tab); });
    TabPropEx->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TabPropEx, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(6); });
    strips->addLayout(stripColumn, 1);
    tbrTab = withName(new QToolBar(area), "tbrTab");
    tbrTab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(barButton(tbrTab, "Set", "设置", "属性页显示设置"), &QAction::triggered, this, [this] { WinCmdMsg(1150); });
    strips->addWidget(tbrTab, 0, Qt::AlignTop);
    column->addLayout(strips);

    tbrPropEx = withName(new QToolBar(area), "tbrPropEx");
    tbrPropEx->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char *key, *caption, *tip;
    } buttons[] = {{"Add", "增加", "增加记录"},     {"AddGPY", "高拍仪", nullptr}, {"Edit", "修改", "修改记录"},
                   {"ReName", "更名", nullptr},     {"Delete", "删除", "删除记录"}, {"Find", "查看", "点击查看大图"},
                   {"Import", "导入", nullptr},     {"Export", "导出", "导出到Excel"},
                   {"Design", "设计", "设计输入框形式"}};
    for (const auto& b : buttons) {
        // The key is copied into each lambda as a QString, because the table and the loop variable
        // are gone when a button is pressed.
        const QString key = QLatin1String(b.key);
        connect(barButton(tbrPropEx, b.key, b.caption, b.tip), &QAction::triggered, this,
                [this, key] { tbrPropEx_ButtonClick(key); });
    }
    // The two browse entries of 查看, offered from its menu.
    auto* findMenu = new QMenu(tbrPropEx);
    connect(findMenu->addAction(QStringLiteral("网页模式浏览")), &QAction::triggered, this,
            [this] { tbrPropEx_ButtonMenuClick(QStringLiteral("FindHttp")); });
    connect(findMenu->addAction(QStringLiteral("表格式浏览")), &QAction::triggered, this,
            [this] { tbrPropEx_ButtonMenuClick(QStringLiteral("FindGrid")); });
    Ui::SetButtonMenu(Button(tbrPropEx, QStringLiteral("Find")), findMenu);
    // The button exists from the start but is hidden.
    Button(tbrPropEx, QStringLiteral("AddGPY"))->setVisible(false);
    chkShowPropSum = withName(new QCheckBox(QStringLiteral("显示汇总"), tbrPropEx), "chkShowPropSum");
    // A toolbar shows or hides an added widget through the action addWidget returns, not through
    // the widget. The action gets a name of its own so that it can be found for that.
    tbrPropEx->addWidget(chkShowPropSum)->setObjectName(QStringLiteral("chkShowPropSumItem"));
    connect(chkShowPropSum, &QCheckBox::toggled, this, [this](bool on) {
        mlngShowPropSum = on ? 1 : 0;
        grdPropSum->setVisible(on);
    });
    column->addWidget(tbrPropEx);
    column->addWidget(buildPropPages(), 1);
    // The pages take the room the list leaves them, no more than a few rows at first.
    TabProp->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    area->setMinimumHeight(200);
    wirePropGrids();
    // The window's tab commands act on the tab the area shows.
    CurrentPropTab = [this]() -> std::optional<ListPropTab> {
        // No tab is chosen yet, so callers such as BuildPopupMenu have to test the answer before
        // using it.
        if (!mcurProp) return std::nullopt;
        return ListPropTab{mcurProp->GridType, mcurProp->ControlType, mcurProp->TableName, mcurProp->TabCaption,
                           grdProp, grdPropEx, grdPropPic, lstProp};
    };
    return area;
}

// The order of the addWidget calls sets the page numbers: 4 is the detail text, 5 the grids, 6 the
// pictures, 7 the remark and 8 elcWord. A page put in between shifts all that follow.
QWidget* dlgCustomer::buildPropPages() {
    TabProp = withName(new QStackedWidget(this), "TabProp");
    // 0 to 3: the record's own pages; 2 holds the photo.
    auto* fields = withName(new QWidget(TabProp), "frameProp0");
    auto* fieldRow = new QHBoxLayout(fields);
    for (int i = 0; i < 3; ++i) {
        txtRemark[i] = new QPlainTextEdit(fields);
        txtRemark[i]->setObjectName(QStringLiteral("txtRemark%1").arg(i));
        fieldRow->addWidget(txtRemark[i]);
    }
    TabProp->addWidget(fields);
    // An empty page that holds number 1, so the photo stays at 2.
    TabProp->addWidget(withName(new QWidget(TabProp), "frameProp1"));
    auto* photo = withName(new QWidget(TabProp), "elcCommon");
    auto* photoColumn = new QVBoxLayout(photo);
    tbrProp = withName(new QToolBar(photo), "tbrProp");
    tbrProp->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barButton(tbrProp, "AddSame", "", "添加图片")->setVisible(false);
    barButton(tbrProp, "Open", "打开", "选择图片文件");
    barButton(tbrProp, "Preview", "预览");
    // Each button is wired by its object name, which tbrProp_ButtonClick receives as the key; a
    // button added above needs no connection of its own.
    for (QAction* a : tbrProp->actions()) {
        const QString key = a->objectName();
        connect(a, &QAction::triggered, this, [this, key] { tbrProp_ButtonClick(key); });
    }
    picPhoto = withName(new QLabel(photo), "picPhoto");
    picPhoto->setAlignment(Qt::AlignCenter);
    picPhoto->setMinimumSize(120, 120);
    photoColumn->addWidget(tbrProp);
    photoColumn->addWidget(picPhoto, 1);
    TabProp->addWidget(photo);
    TabProp->addWidget(withName(new QWidget(TabProp), "frameProp3"));

    auto* detail = withName(new QSplitter(Qt::Horizontal, TabProp), "elcProp");
    txtDetail = withName(new QPlainTextEdit(detail), "txtDetail");
    txtDetailEx = withName(new QPlainTextEdit(detail), "txtDetailEx");
    txtDetail->setReadOnly(true);
    txtDetailEx->setReadOnly(true);
    TabProp->addWidget(detail);

    elcGrid = withName(new QSplitter(Qt::Horizontal, TabProp), "elcGrid");
    auto* records = new QWidget(elcGrid);
    auto* recordColumn = new QVBoxLayout(records);
    recordColumn->setContentsMargins(0, 0, 0, 0);
    recordColumn->setSpacing(0);
    grdProp = withName(new Flex::FlexGrid(records), "grdProp");
    grdProp->SetSelectionMode(1);
    grdPropSum = withName(new Flex::FlexGrid(records), "grdPropSum");
    grdPropSum->setMaximumHeight(41);
    // Stays hidden until the summary box is ticked.
    grdPropSum->hide();
    recordColumn->addWidget(grdProp, 1);
    recordColumn->addWidget(grdPropSum);
    grdPropEx = withName(new Flex::FlexGrid(elcGrid), "grdPropEx");
    // Fixes the order in the splitter: the records with their sum row are pane 0 and the child
    // grid is pane 1. The stretch factors go by these numbers.
    elcGrid->addWidget(records);
    elcGrid->addWidget(grdPropEx);
    // The child grid keeps its width; the related records take what the window gains.
    elcGrid->setStretchFactor(0, 1);
    elcGrid->setStretchFactor(1, 0);
    // A tab arranged before the panel first shows gets its child width then.
    new EventHook(elcGrid, QEvent::Show, [this] { placeChildGrid(); });
    // The label is a child of the grid, so it is moved in the grid's pixels and lies over the
    // cells. grdProp_AfterSelChange fills and shows it.
    lblTip = withName(new QLabel(QStringLiteral("提示"), grdProp), "lblTip");
    lblTip->setStyleSheet(QStringLiteral("background: yellow; border: 1px solid gray; padding: 2px"));
    lblTip->hide();
    TabProp->addWidget(elcGrid);

    auto* pictures = withName(new QWidget(TabProp), "elcPic");
    auto* pictureColumn = new QVBoxLayout(pictures);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    TabPropPic = withName(new QTabWidget(pictures), "TabPropPic");
    auto* listPage = new QWidget(TabPropPic);
    auto* listColumn = new QVBoxLayout(listPage);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    TabLstPic = withName(new QTabBar(listPage), "TabLstPic");
    TabLstPic->setDrawBase(false);
    // LoadPropPic shows this strip when there are file groups to choose from.
    TabLstPic->hide();
    lstProp = withName(new QListWidget(listPage), "lstProp");
    listColumn->addWidget(TabLstPic);
    listColumn->addWidget(lstProp);
    WebBrowser1 = withName(new QTextBrowser(TabPropPic), "WebBrowser1");
    // A clicked link does not replace the page shown; the browser only signals the click.
    WebBrowser1->setOpenLinks(false);
    grdPropPic = withName(new Flex::FlexGrid(TabPropPic), "grdPropPic");
    // The positions 0, 1 and 2 of these pages are also the values of gImgBrowMode, which is saved
    // as a setting. Reordering them would change what a saved value means.
    TabPropPic->addTab(listPage, QStringLiteral("图片列表"));
    TabPropPic->addTab(WebBrowser1, QStringLiteral("网页浏览"));
    TabPropPic->addTab(grdPropPic, QStringLiteral("表格浏览"));
    pictureColumn->addWidget(TabPropPic);
    TabProp->addWidget(pictures);

    rtfProp = withName(new QTextEdit(TabProp), "rtfProp");
    // Pasted text loses its formatting, so the remark stays plain.
    rtfProp->setAcceptRichText(false);
    // QTextEdit has no signal for the end of editing, so losing the focus serves as that moment.
    new EventHook(rtfProp, QEvent::FocusOut, [this] { rtfProp_Validate(); });
    TabProp->addWidget(rtfProp);
    TabProp->addWidget(withName(new QWidget(TabProp), "elcWord"));
    return TabProp;
}

// Runs after the pages are built, so the signals Qt sends while the first tabs are added do not
// reach these handlers.
void dlgCustomer::wirePropGrids() {
    connect(grdProp, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { grdProp_AfterRowColChange(oldRow, newRow); });
    connect(grdProp, &Flex::FlexGrid::AfterSelChange, this,
            [this](int, int, int newRow, int newCol) { grdProp_AfterSelChange(newRow, newCol); });
    connect(grdProp, &Flex::FlexGrid::AfterUserResize, this, [this](int, int col) {
        // The sum grid can have fewer columns than the records, so the index is checked before
        // use.
        if (col > 0 && col < grdPropSum->Cols()) grdPropSum->SetColWidth(col, grdProp->ColWidth(col));
    });
    // Rows change only through the tab's commands.
    connect(grdProp, &Flex::FlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
    connect(grdProp, &Flex::FlexGrid::MouseMove, this, [this](int, int, int x, int) {
        const int row = grdProp->MouseRow();
        const int col = grdProp->MouseCol();
        if (row < 0 || col < 0) return;
        bool over = row >= grdProp->FixedRows() && kActionKeys.contains(grdProp->ColKey(col).toLower());
        if (over) {
            // Text 50 pixels wide is live for 58 pixels from the column's left edge, converted to
            // twips to match x.
            const int textEnd = grdProp->ColPos(col) +
                                (grdProp->fontMetrics().horizontalAdvance(grdProp->TextMatrix(row, col)) + 8) * PropTabs::kTwipsPerPixel;
            // When the column begins left of the visible area, the whole visible part of the cell
            // counts as the link.
            over = grdProp->ColPos(col) < 0 || x <= textEnd;
        }
        if (over) {
            grdProp->viewport()->setCursor(Qt::PointingHandCursor);
            const QStringList parts = grdProp->Cell(Flex::CellProp::Data, row, col).toString().split(u'#');
            // The cell data is split at '#' and the tip is all that follows the second one:
            // "1#2#see#note" gives "see#note". Data with fewer than three parts sets no tip.
            if (parts.size() > 2) grdProp->setToolTip(parts.mid(2).join(u'#'));
        } else {
            grdProp->viewport()->unsetCursor();
            if (!grdProp->toolTip().isEmpty()) grdProp->setToolTip({});
        }
    });
    connect(grdProp, &Flex::FlexGrid::MouseUp, this, [this](int button, int, int, int) {
        if (button == 1) grdProp_Click(grdProp->MouseRow(), grdProp->MouseCol());
    });
    connect(grdProp, &Flex::FlexGrid::DblClick, this, [this] { ProcProp(3); });
    connect(grdProp, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) ShowPopupMenu(2);
    });
    connect(grdPropEx, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) ShowPopupMenu(9);
    });
    // Scrolling the sum row takes the records with it, so totals and columns stay lined up.
    connect(grdPropSum, &Flex::FlexGrid::AfterScroll, this,
            [this](int, int, int, int newLeftCol) { grdProp->SetLeftCol(newLeftCol); });

    connect(TabPropPic, &QTabWidget::currentChanged, this, [this](int page) {
        // Qt reports only the new page, so the last one is kept as a property on the widget.
        // Before the first change the property is unset and reads as 0, the first page. It is
        // updated before the switch is handled.
        const int last = TabPropPic->property("lastPage").toInt();
        TabPropPic->setProperty("lastPage", page);
        TabPropPic_Switch(last, page);
    });
    connect(TabLstPic, &QTabBar::currentChanged, this, [this](int tab) { TabLstPic_Switch(tab); });
    // The picture is read from the current tab's own table, so both a tab and a connection are
    // needed.
    connect(lstProp, &QListWidget::itemDoubleClicked, this, [this] {
        if (mcurProp && mDbAdo) mdlDraw::ListViewOpenPic(*lstProp, *mDbAdo, mcurProp->TableName, QStringLiteral("ContB"));
    });
    lstProp->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstProp, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(7); });
    connect(grdPropPic, &Flex::FlexGrid::DblClick, this, [this] { WinCmdMsg(1131); });
    connect(grdPropPic, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) ShowPopupMenu(10);
    });
}

// ---- the related-record grid

void dlgCustomer::grdProp_AfterRowColChange(int oldRow, int newRow) {
    // Loads the child grid with what belongs to the row just entered. Moving along the same row
    // leaves it alone, which saves a query for each cell.
    if (oldRow == newRow || !mcurProp || !mDbAdo) return;
    try {
        const clsProp& prop = *mcurProp;
        if (newRow < 0) return;
        // Only a tab with an order type has a table of lines; the others pass an empty name to
        // ChildSql.
        const QString lineTable = prop.OrderType != 0
                                      ? mdlJxc::GetOrderDetailTableName(PropTabQuery::LineKind(prop.OrderType))
                                      : QString();
        // A missing column or a row no longer in the grid reads as empty text, so the query
        // builder gets a value in every case.
        const auto cell = [this, newRow](const char* key) {
            const int col = grdProp->ColIndex(QLatin1String(key));
            return col >= 0 && newRow < grdProp->Rows() ? grdProp->TextMatrix(newRow, col) : QString();
        };
        const QString sql = PropTabQuery::ChildSql(prop, lineTable, cell("Code"), cell("ID"));
        // An empty statement means the tab has nothing to load, and the child grid is left as it
        // is.
        if (!sql.isEmpty()) mdlGridEx::LoadGridBySQL(*grdPropEx, *mDbAdo, sql, true, 0, true);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdProp_AfterRowColChange"), QString(), e);
    }
    // Reached after a failed load too, since the handler above does not return.
    unsetCursor();
}

void dlgCustomer::grdProp_AfterSelChange(int newRow, int newCol) {
    if (newCol < 0) return;
    // The stock tip belongs to the CLName column, matched in any letter case; entering another
    // column takes it away.
    if (grdProp->ColKey(newCol).compare(QLatin1String("CLName"), Qt::CaseInsensitive) != 0) {
        lblTip->hide();
        return;
    }
    if (newRow < grdProp->FixedRows()) return;
    try {
        clsMtl mtl;
        const int codeCol = grdProp->ColIndex(QStringLiteral("CLCode"));
        mtl.Code = codeCol >= 0 ? grdProp->TextMatrix(newRow, codeCol) : QString();
        lblTip->setText(mdlMtl::GetCKAmountText(mtl, true));
        lblTip->setProperty("Tag", grdPage->Row() >= 0 && grdPage->Col() >= 0
                                       ? grdPage->TextMatrix(grdPage->Row(), grdPage->Col())
                                       : QString());
        // The label must have its final size first, because its height decides below on which side
        // of the cell it goes.
        lblTip->adjustSize();
        // The label starts at the right edge of the cell, so the name itself stays readable.
        const int left = (grdProp->ColPos(newCol) + grdProp->ColWidth(newCol)) / PropTabs::kTwipsPerPixel;
        const int cellTop = grdProp->RowPos(newRow) / PropTabs::kTwipsPerPixel;
        // With a grid 300 pixels high, a label of 40 and a cell ending at 280, 280 + 40 = 320 does
        // not fit, so the label starts at 280 - 40 = 240.
        const int cellBottom = cellTop + grdProp->RowHeight(newRow) / PropTabs::kTwipsPerPixel;
        // Below the cell when the label fits there, else above its bottom edge.
        const int top = grdProp->height() >= lblTip->height() + cellBottom ? cellBottom : cellBottom - lblTip->height();
        lblTip->move(left, top);
        lblTip->show();
        // Raised last, so that no sibling widget covers it.
        lblTip->raise();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdProp_AfterSelChange"), QString(), e);
    }
}

// The hand cursor set by the hover test is the condition here: a click beside the text of an
// action cell does nothing.
void dlgCustomer::grdProp_Click(int row, int col) {
    if (grdProp->viewport()->cursor().shape() != Qt::PointingHandCursor) return;
    if (row < grdProp->FixedRows() || col < 0 || !mcurProp || !mDbAdo) return;
    // opergcjd shows as a link but is not run from here. Without a current object there is no tab
    // to load again.
    if (grdProp->ColKey(col).toLower() == QLatin1String("opergcjd") || mlngCurObjID <= 0) return;
    const int idCol = grdProp->ColIndex(QStringLiteral("ID"));
    // The row's own ID names the plan; a grid without an ID column gives 0.
    const int planId = idCol >= 0 ? int(std::lround(Vb::Val(grdProp->TextMatrix(row, idCol)))) : 0;
    // The forced reload shows the row's new state and runs only when the step reports success.
    if (mdlDoc::ExecPlanRecord(grdProp, *mDbAdo, mcurProp->GridType, planId)) LoadProp(mcurPropPage, mlngCurObjID, true);
}

// ---- the picture pages and the photo

void dlgCustomer::TabPropPic_Switch(int oldPage, int newPage) {
    if (oldPage == newPage) return;
    // The page number is kept for Preview, which reads gImgBrowMode, and saved as a setting.
    gImgBrowMode = newPage;
    mdlReg::SaveRegSetting(QStringLiteral("ImgBrowMode"), gImgBrowMode);
    // A fresh thumbnail page; the grid shows the last load until the next one.
    if (newPage == 1) LoadProp(mcurPropPage, mlngCurObjID, false);
}

void dlgCustomer::LoadPropPic() {
    // Removing and adding tabs changes the current index. Without the block, each such change
    // would call TabLstPic_Switch and load the property page again halfway through the rebuild.
    const QSignalBlocker quiet(TabLstPic);
    // With no tab chosen the index is -1 and is taken as 0.
    const int before = std::max(TabLstPic->currentIndex(), 0);
    while (TabLstPic->count() > 0) TabLstPic->removeTab(0);
    try {
        // Without a connection or the group table the result is null; the strip then stays empty
        // and hidden, which is not treated as an error.
        const RecordsetPtr rs = mDbAdo && mDbAdo->TableExists(QStringLiteral("HT_FileGroup"))
                                    ? mDbAdo->OpenRecordset(PropTabQuery::FileGroupsSql(
                                          mdlSystem::GetGroupFilterSql(QStringLiteral("HT_FileGroup"), QStringLiteral("ID"))))
                                    : nullptr;
        if (rs && !rs->IsEOF()) {
            // The entry for all files comes first and carries 0. It is added only when at least
            // one group exists.
            TabLstPic->setTabData(TabLstPic->addTab(QStringLiteral("全部")), 0);
            for (; !rs->IsEOF(); rs->MoveNext())
                TabLstPic->setTabData(TabLstPic->addTab(rs->ValueOr(QStringLiteral("Name")).toString()),
                                      rs->ValueOr(QStringLiteral("ID")).toInt());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadPropPic"), QString(), e);
    }
    TabLstPic->setVisible(TabLstPic->count() > 0);
    // The former position is kept where it can be: index 4 with three tabs left becomes 2.
    if (TabLstPic->count() > 0) TabLstPic->setCurrentIndex(std::min(before, TabLstPic->count() - 1));
    // Set by hand because the blocked signal does not do it. With no tabs it is 0, the same value
    // the entry for all files carries.
    mcurPropGroupID = TabLstPic->count() > 0 ? TabLstPic->tabData(TabLstPic->currentIndex()).toInt() : 0;
}

void dlgCustomer::TabLstPic_Switch(int tab) {
    // Qt reports -1 when no tab is current; that gives 0, so no group is singled out.
    mcurPropGroupID = tab >= 0 ? TabLstPic->tabData(tab).toInt() : 0;
    LoadProp(mcurPropPage, mlngCurObjID, false);
}

QString dlgCustomer::photoFolder() const {
    // Without a folder in the settings, photos go to Image beside the program.
    return gDftPathPhoto.isEmpty() ? App::Path() + QStringLiteral("/Image") : gDftPathPhoto;
}

void dlgCustomer::tbrProp_ButtonClick(const QString& key) {
    // Both buttons need a data row in the main list and a connection; the header row does not
    // count.
    if (grdPage->Row() < 1 || grdPage->Row() >= grdPage->Rows() || !mDbAdo) return;
    try {
        if (key == QLatin1String("Open")) {
            // The photo goes into the tab's own table, never into the listed records.
            if (mcurProp)
                mdlDraw::SavePhotoFile(*picPhoto, *mDbAdo, mcurProp->TableName, QStringLiteral("ContB"),
                                       QStringLiteral("ObjID"), mlngCurObjID, photoFolder());
        } else if (key == QLatin1String("Preview")) {
            // Mode 2 is the table page, where the attachment of the grid is opened. In the other
            // modes the file named in the photo's Tag is used, and an empty Tag opens nothing.
            if (gImgBrowMode == 2) {
                mdlDoc::OpenAttachmentUrl(*grdPropPic);
            } else {
                const QString file = picPhoto->property("Tag").toString();
                if (!file.isEmpty()) Os::Shell::OpenDocument(file, {photoFolder()});
            }
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrProp_ButtonClick"), key, e);
    }
}
