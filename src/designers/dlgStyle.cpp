/*
 * Lists the bill kinds of one business group in a grid and keeps one of them, mlngOrderType, as
 * the current kind whose caption stands in the box below. Init only stores the kind and the group;
 * the first showEvent reads the database with them, so Init has to come first. Choosing a group
 * refills the grid, and moving to another row changes the current kind. Cell edits and a chosen
 * template are written at once through storeOrderCell, the caption box by OK; both paths end in
 * storeKindCell, which builds the update.
 */
#include "designers/dlgStyle.h"

#include "core/DbGlobals.h"
#include "core/ToolbarIcons.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The business groups, as OrderList.BusinessType numbers them.
constexpr std::pair<const char*, int> kGroups[] = {
    {"所有单据", 0}, {"进货管理", 1}, {"销售管理", 2}, {"仓库管理", 3}, {"现金银行", 5}};

// The bill-kind cells a user edits, each stored at once.
const QStringList kOrderCells{"PreCode", "Caption", "RptFileName"};

// Cuts the grid down to its header row and takes the columns in list order, so the first fixedCols
// entries become the fixed ones. Other methods find a column by its key through ColIndex or
// ColKey, not by its number.
void Setup(Flex::FlexGrid& grid, int fixedCols, const QList<std::tuple<const char*, const char*, int>>& cols) {
    grid.SetCols(int(cols.size()));
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    for (int c = 0; c < grid.Cols(); ++c) {
        const auto& [key, caption, width] = cols.at(c);
        grid.SetColKey(c, QString::fromLatin1(key));
        grid.SetTextMatrix(0, c, QString::fromUtf8(caption));
        grid.SetColWidth(c, width);
    }
    grid.SetEditable(Flex::EditKeyboardMouse);
}

}  // namespace

dlgStyle::dlgStyle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgStyle"));
    setWindowTitle(QStringLiteral("单据样式设计"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~(Qt::WindowMinMaxButtonsHint));

    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    for (const auto& [caption, value] : kGroups) cmbType->addItem(QString::fromUtf8(caption), value);
    tbrToolBar = new QToolBar(this);
    tbrToolBar->setObjectName(QStringLiteral("tbrToolBar"));
    tbrToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const auto& [key, caption] : {std::pair{"OK", "确定"}, std::pair{"Close", "关闭"}}) {
        QAction* action = tbrToolBar->addAction(QString::fromUtf8(caption));
        // The key becomes the action's object name and is also what ButtonClick compares, so the
        // two must stay the same.
        const QString name = QString::fromLatin1(key);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { ButtonClick(name); });
    }
    mdlSystem::SetToolbarIcons(tbrToolBar);

    grdOrderList = new Flex::FlexGrid(this);
    grdOrderList->setObjectName(QStringLiteral("grdOrderList"));
    buildOrderList();
    txtCaption = new QLineEdit(this);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));

    auto* top = new QHBoxLayout;
    top->addWidget(cmbType);
    top->addWidget(tbrToolBar, 1);
    auto* current = new QHBoxLayout;
    current->addWidget(new QLabel(QStringLiteral("当前单据："), this));
    current->addWidget(txtCaption, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdOrderList, 1);
    layout->addLayout(current);
    setFixedSize(720, 420);

    // activated comes only from a choice by the user, so setting the index in showEvent does not
    // load the list a second time.
    connect(cmbType, &QComboBox::activated, this, [this](int index) {
        mlngBusinessType = cmbType->itemData(index).toInt();
        LoadOrderList(mlngBusinessType);
    });
    connect(grdOrderList, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { orderRowChanged(oldRow, newRow); });
    // The name column stays read-only because its key is not in kOrderCells; the two leading
    // columns are refused by their position.
    connect(grdOrderList, &Flex::FlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        cancel = col < grdOrderList->FixedCols() || !kOrderCells.contains(grdOrderList->ColKey(col));
    });
    // A failed save cancels the edit, so the grid does not keep a text that the database did not
    // take.
    connect(grdOrderList, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString&, bool& cancel) {
                cancel = !storeOrderCell(row, grdOrderList->ColKey(col), text);
            });
    connect(grdOrderList, &Flex::FlexGrid::CellButtonClick, this, [this](int row, int col) { chooseTemplate(row, col); });
}

void dlgStyle::buildOrderList() {
    Setup(*grdOrderList, 2,
          {{"", "", 240}, {"OrderType", "类型", 600}, {"PreCode", "前缀", 700}, {"Name", "名称", 1800},
           {"Caption", "标题", 1800}, {"RptFileName", "缺省报表", 2400}});
    // The template cells open the file chooser.
    grdOrderList->SetColComboList(grdOrderList->ColIndex(QStringLiteral("RptFileName")), QStringLiteral("..."));
}

void dlgStyle::Init(int lngOrderType, int lngBusinessType) {
    mlngOrderType = lngOrderType;
    mlngBusinessType = lngBusinessType;
}

// Loads once, on the first show. A group that is not in the box gives -1: the box then shows no
// choice and no kinds are listed, but the caption of the current kind is still read. loaded_ also
// tells done that there is a position to save.
void dlgStyle::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    const int group = cmbType->findData(mlngBusinessType);
    {
        const QSignalBlocker quiet(cmbType);
        cmbType->setCurrentIndex(group);
    }
    if (group >= 0) LoadOrderList(mlngBusinessType);
    LoadStyle(mlngOrderType);
    mdlReg::LoadFormPos(this);
}

// Fills the grid with the kinds of a group and goes back to the row of mlngOrderType if it is
// among them. If it is not, the current kind and the caption box stay as they were. A failed query
// is logged and leaves just the header row.
void dlgStyle::LoadOrderList(int businessType) {
    Flex::FlexGrid& g = *grdOrderList;
    int current = -1;
    {
        // Row changes during the fill must not reach orderRowChanged: it would overwrite
        // mlngOrderType, which the loop below still compares with.
        const QSignalBlocker quiet(g);
        g.SetRows(g.FixedRows());
        if (!gDbSys) return;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList where BusinessType =") +
                                                      Sql::Num(businessType) + QStringLiteral(" Order  By ID"));
        if (!rs) {
            mdlFile::WriteErrLog(this, QStringLiteral("LoadOrderList"), QString(), gDbSys->LastErrorText());
            return;
        }
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int r = g.Rows();
            g.SetRows(r + 1);
            const int orderType = int(Vb::Val(rs->ValueOr(QStringLiteral("OrderType")).toString()));
            // The kind's number travels with the row as its data; orderRowChanged and
            // storeOrderCell read it from there, not from the shown text.
            g.SetRowData(r, orderType);
            for (const char* key : {"OrderType", "Name", "Caption", "PreCode", "RptFileName"})
                g.SetTextMatrix(r, g.ColIndex(QString::fromLatin1(key)), rs->ValueOr(QString::fromLatin1(key)).toString());
            if (orderType == mlngOrderType) current = r;
        }
    }
    if (current < 0) return;
    // The blocker is out of scope by now, so a row change made here can reach orderRowChanged.
    g.SetRow(current);
    g.ShowCell(current, g.FixedCols());
}

void dlgStyle::orderRowChanged(int oldRow, int newRow) {
    // A move within one row changes no kind, and a row number below FixedRows, such as the
    // header's 0, has no kind behind it.
    if (oldRow == newRow || newRow < grdOrderList->FixedRows()) return;
    mlngOrderType = grdOrderList->RowData(newRow).toInt();
    LoadStyle(mlngOrderType);
}

void dlgStyle::LoadStyle(int orderType) {
    if (!gDbSys) return;
    // The caption is read from the database and not from the grid, so this also works for a kind
    // that the listed group does not contain.
    const RecordsetPtr kind = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList Where OrderType =") + Sql::Num(orderType));
    if (!kind || kind->IsEOF()) return;
    txtCaption->setText(kind->ValueOr(QStringLiteral("Caption")).toString());
}

bool dlgStyle::SaveCaption(int orderType) { return storeKindCell(orderType, QStringLiteral("Caption"), txtCaption->text(), "SaveStyle"); }

bool dlgStyle::storeOrderCell(int row, const QString& key, const QString& text) {
    // The key goes into the update as a bare column name, without quoting, so only the names in
    // kOrderCells may pass.
    if (!kOrderCells.contains(key)) return false;
    mlngOrderType = grdOrderList->RowData(row).toInt();
    return storeKindCell(mlngOrderType, key, text, "grdOrderList_ValidateEdit");
}

// Writes one column of one kind: with orderType 3 and key PreCode, only PreCode changes, where
// OrderType is 3. A missing connection returns false without a message; a failed statement is
// logged and told to the user. step only labels the log entry with the place that asked.
bool dlgStyle::storeKindCell(int orderType, const QString& key, const QString& text, const char* step) {
    if (!gDbSys) return false;
    const QString sql = QStringLiteral("Update  OrderList Set ") + key + QStringLiteral(" =") + Sql::Text(text) +
                        QStringLiteral(" Where OrderType =") + Sql::Num(orderType);
    if (gDbSys->ExecuteSql(sql, 600)) return true;
    const QString error = gDbSys->LastErrorText();
    mdlFile::WriteErrLog(this, QString::fromLatin1(step), sql, error);
    Ui::MsgBox(QStringLiteral("保存失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

void dlgStyle::chooseTemplate(int row, int col) {
    if (grdOrderList->ColKey(col) != QLatin1String("RptFileName")) return;
    const QString file = mdlFile::ShowFileDialog(QString(), QStringLiteral("tab"));
    if (file.isEmpty()) return;
    // Only the last suffix and the folder are dropped: "D:/rpt/sale.v2.tab" is stored as
    // "sale.v2".
    const QString name = QFileInfo(file).completeBaseName();
    // The cell shows the new name only after the update has succeeded.
    if (storeOrderCell(row, QStringLiteral("RptFileName"), name)) grdOrderList->SetTextMatrix(row, col, name);
}

void dlgStyle::ButtonClick(const QString& key) {
    if (key == QLatin1String("OK")) {
        // A failed save keeps the window open with the typed caption still in the box, so the user
        // can try again.
        if (!SaveCaption(mlngOrderType)) return;
        mRet = 1;
        done(QDialog::Accepted);
    } else if (key == QLatin1String("Close")) {
        // Closing this way undoes nothing: cell edits were stored when they were made.
        mRet = 2;
        done(QDialog::Rejected);
    }
}

void dlgStyle::done(int result) {
    // Escape comes through here as well as both buttons. The position is saved once, and only for
    // a window that was shown, since it is first loaded in showEvent.
    if (loaded_ && !closed_) {
        closed_ = true;
        mdlReg::SaveFormPos(this);
    }
    QDialog::done(result);
}

void dlgStyle::Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgStyle"), [](const mdlNav::WindowRequest& r) {
        // The dialog lives on the stack and is gone when the opener returns; its mRet is not
        // handed back.
        dlgStyle dialog(frmMain::Instance());
        dialog.Init(r.Arg(QStringLiteral("Init"), 0).toInt(), r.Arg(QStringLiteral("Init"), 1).toInt());
        Ui::ExecModal(dialog);
    });
}
