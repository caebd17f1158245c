// The page 缺省报表: the print templates the windows of the current layout
// offer, in their order. Adding, deleting and moving rows act on the table
// at once; a row's template is chosen through its file button, which places
// the file in the layout's report folder and stores its name.
#include "designers/dlgDBStyle.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "designers/TemplateFiles.h"
#include "grid/mdlGridEx.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>
#include <QHash>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kFileName = QStringLiteral("FileName");

// The order column as the renumbering stored it (the row numbers).
void showOrder(Flex::FlexGrid& grid) {
    const int c = grid.ColIndex(QStringLiteral("OrderNo"));
    if (c < 0) return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, c, grid.TextMatrix(r, 0));
}

}  // namespace

QWidget* dlgDBStyle::buildTemplatePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageTemplates"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrTop);
    layout->addWidget(grdProp, 1);

    grdProp->SetEditable(Flex::EditKeyboardMouse);
    // Only the template changes here, through its button: typed cells would
    // look edited and never be stored.
    connect(grdProp, &Flex::FlexGrid::BeforeEdit, this, [](int, int, bool& cancel) { cancel = true; });
    connect(grdProp, &Flex::FlexGrid::CellButtonClick, this,
            [this](int row, int col) { grdProp_CellButtonClick(row, col); });
    return page;
}

// The table the caller named, when it is one of the two template tables.
QString dlgDBStyle::templateTable() const {
    for (const QString& table : {QStringLiteral("DBTblDftRpt"), QStringLiteral("OrderDftRpt")})
        if (mstrDftRptTable.compare(table, Qt::CaseInsensitive) == 0) return table;
    return mMode == LayoutStore::Mode::Bill ? QStringLiteral("OrderDftRpt") : QStringLiteral("DBTblDftRpt");
}

void dlgDBStyle::LoadDftRptList(int id) {
    mdlGridEx::LoadGridBySQL(*grdProp, *gDbSys,
                             QStringLiteral("Select * From ") + templateTable() + QStringLiteral(" Where ObjID= ") +
                                 Sql::Num(id) + QStringLiteral(" Order By OrderNo"),
                             true, 0, true);
    if (const int c = grdProp->ColIndex(kFileName); c >= 0) grdProp->SetColComboList(c, QStringLiteral("..."));
}

void dlgDBStyle::grdProp_CellButtonClick(int row, int col) {
    if (grdProp->ColKey(col) != kFileName) return;
    const QString chosen = mdlFile::ShowFileDialog(QString(), QStringLiteral("tab"), false, gDftPathRpt);
    if (QFileInfo(chosen).completeBaseName().isEmpty()) return;
    const int pathCol = grdPage->ColIndex(QStringLiteral("ParentPath"));
    const QString parentPath =
        pathCol >= 0 && grdPage->Row() >= grdPage->FixedRows() ? grdPage->TextMatrix(grdPage->Row(), pathCol) : QString();
    const TemplateFiles::Placed placed = TemplateFiles::PlaceTemplate(chosen, gDftPathRpt, parentPath);
    if (!placed.ok) return;
    const int idCol = grdProp->ColIndex(QStringLiteral("ID"));
    const int id = int(Vb::Val(idCol >= 0 ? grdProp->TextMatrix(row, idCol) : grdProp->RowData(row).toString()));
    if (!gDbSys->ExecuteSql(QStringLiteral("Update ") + templateTable() + QStringLiteral(" Set FileName =") +
                            Sql::Text(placed.name) + QStringLiteral(" Where ID =") + Sql::Num(id))) {
        Ui::MsgBox(QStringLiteral("保存失败：") + gDbSys->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    grdProp->SetTextMatrix(row, col, placed.name);
}

void dlgDBStyle::tbrTop_ButtonClick(const QString& key) {
    static const QHash<QString, int> moves{{QStringLiteral("First"), 4}, {QStringLiteral("Top"), 4},
                                           {QStringLiteral("Up"), 2},    {QStringLiteral("Down"), 3},
                                           {QStringLiteral("Last"), 5},  {QStringLiteral("Bottom"), 5}};
    const QString table = templateTable();
    if (key == QLatin1String("Add")) {
        // The rows below the new one move down a place, so no two share an order.
        if (mdlGridEx::GridAddTableRow(*grdProp, 6, *gDbSys, table, QStringLiteral("ObjID"), mlngObjID) > 0)
            mdlGridEx::RefreshOrderNo(*grdProp, 0, 0, true, gDbSys.get(), table);
    } else if (key == QLatin1String("Delete")) {
        mdlGridEx::GridDelFromDB(*grdProp, *gDbSys, table, false);
    } else if (moves.contains(key)) {
        mdlGridEx::ProcGridMove(*grdProp, moves.value(key), true, gDbSys.get(), table);
    } else if (key == QLatin1String("Export") || key == QLatin1String("Excel")) {
        mdlIO::ProcExport(this, *grdProp, windowTitle());
    } else if (key == QLatin1String("Exit")) {
        done(QDialog::Rejected);
        return;
    }
    // 修改, 保存, 打印, 取消, 设置, Undo and UnAudit have nothing to do here.
    showOrder(*grdProp);
}
