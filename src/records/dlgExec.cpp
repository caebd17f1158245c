/*
 * Shows check items as grid rows and lets a click on 通过 or 不通过 set a row's result. EditExecCont is
 * the way in from a child grid: it hands the cell's JSON to Init, runs the dialog modally and
 * writes back what confirm collected in mObjRet. Without OK mObjRet stays empty and the child row
 * is not touched. Collect needs just a grid, no open dialog.
 */
#include "records/dlgExec.h"

#include "core/mdlFormPos.h"
#include "dialogs/Twips.h"
#include "grid/GridJson.h"
#include "grid/GridOperCols.h"
#include "grid/GridStyle.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "shell/frmMain.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

const QString kPassed = QStringLiteral("通过");
// Room to the right of an operation text that still counts as on it, in twips.
constexpr int kTextMargin = 60;

bool isOperKey(const QString& key) {
    const QString k = key.toLower();
    return k == QLatin1String("operpass") || k == QLatin1String("opernopass") || k == QLatin1String("operexec");
}

}  // namespace

dlgExec::dlgExec(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgExec"));
    setWindowTitle(QStringLiteral("输入框"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(11484 / Dialogs::kTw, 7632 / Dialogs::kTw);
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->setGeometry(Dialogs::Twips(0, 0, 11364, 6600));
    // Starts with the header alone, so a type that LoadEx does not fill shows no data rows.
    grdPage->SetRows(grdPage->FixedRows());
    cmdOK = new QPushButton(QStringLiteral("确  定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Dialogs::Twips(8520, 6720, 1215, 375));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取  消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Dialogs::Twips(9840, 6720, 1215, 375));
    connect(cmdOK, &QPushButton::clicked, this, &dlgExec::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        mRet = 2;
        reject();
    });
    connect(grdPage, &Flex::FlexGrid::MouseMove, this,
            [this](int, int, int x, int) { mouseMoved(x); });
    connect(grdPage, &Flex::FlexGrid::MouseUp, this, [this](int button, int, int x, int) {
        if (button == 1) ClickOper(grdPage->MouseRow(), grdPage->MouseCol(), x);
    });
}

void dlgExec::Init(int lngType, const QString& strJson) {
    type_ = lngType;
    LoadEx(lngType, strJson);
}

void dlgExec::LoadEx(int lngType, const QString& strJson) {
    setWindowTitle(QStringLiteral("输入框"));
    if (lngType != 0) return;
    // The columns of the item grid type must exist before the JSON rows are put into them; the
    // operation cells are added to the finished rows.
    mdlGridEx::InitGrid(grdPage, kItemGridType, true, 0);
    mdlGridEx::LoadGridFromJson(*grdPage, strJson);
    mdlGridEx::AddOperPassCol(*grdPage);
}

bool dlgExec::IsOverOperText(int row, int col, int x) const {
    if (row < grdPage->FixedRows() || row >= grdPage->Rows() || col < grdPage->FixedCols() || col >= grdPage->Cols())
        return false;
    if (!isOperKey(grdPage->ColKey(col))) return false;
    const int left = grdPage->ColPos(col);
    if (left < 0) return false;
    // The text width is measured in pixels and turned into twips, the unit of x and ColPos. A text
    // 600 twips wide in a column that starts at 1500 reacts from 1500 to 2160, margin included;
    // the rest of the cell does not.
    const int text = Flex::PixelsToTwips(QFontMetrics(grdPage->font()).horizontalAdvance(grdPage->TextMatrix(row, col)));
    return x >= left && x <= left + text + kTextMargin;
}

bool dlgExec::ClickOper(int row, int col, int x) {
    if (!IsOverOperText(row, col, x)) return false;
    const int resultCol = grdPage->ColIndex(QStringLiteral("Result"));
    if (resultCol < 0) return false;
    // The cell's own text becomes the result, so the text of the passing cell has to equal
    // kPassed, which Collect compares with.
    grdPage->SetTextMatrix(row, resultCol, grdPage->TextMatrix(row, col));
    return true;
}

void dlgExec::mouseMoved(int x) {
    if (IsOverOperText(grdPage->MouseRow(), grdPage->MouseCol(), x)) grdPage->viewport()->setCursor(Qt::PointingHandCursor);
    else grdPage->viewport()->unsetCursor();
}

dlgExec::Results dlgExec::Collect(const Flex::FlexGrid& grid) {
    Results r;
    r.JsonGrid = mdlGridEx::GridToJson(grid);
    const int nameCol = grid.ColIndex(QStringLiteral("Name")), resultCol = grid.ColIndex(QStringLiteral("Result"));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString result = resultCol < 0 ? QString() : grid.TextMatrix(row, resultCol);
        // Whatever is not exactly 通过 counts as not passed, an empty result included. Items A (通过),
        // B (empty) and C (不通过) give "B C ". Without a Name column a row still adds its blank,
        // which keeps the overall result at 不通过.
        if (result != kPassed) r.NoPass += (nameCol < 0 ? QString() : grid.TextMatrix(row, nameCol)) + u' ';
    }
    r.Result = r.NoPass.isEmpty() ? kPassed : QStringLiteral("不通过");
    return r;
}

void dlgExec::confirm() {
    mRet = 1;
    mObjRet = Collect(*grdPage);
    accept();
}

void dlgExec::done(int result) {
    // QDialog leads accept and reject through done, so the position is saved whether the user
    // confirms or cancels.
    mdlReg::SaveFormPosEx(this, objectName() + QString::number(type_));
    QDialog::done(result);
}

namespace mdlDoc {

bool EditExecCont(Flex::FlexGrid& grid, int row, int col) {
    if (row < grid.FixedRows() || row >= grid.Rows() || grid.ColKey(col).toLower() != QLatin1String("execcont")) return false;
    dlgExec dialog(frmMain::Instance());
    dialog.Init(0, grid.TextMatrix(row, col));
    Ui::ExecModal(dialog);
    if (dialog.mRet != 1 || !dialog.mObjRet) return false;
    grid.SetTextMatrix(row, col, dialog.mObjRet->JsonGrid);
    const auto put = [&](const QString& key, const QString& text) {
        // A grid that lacks one of the two columns is passed over without a message.
        if (const int c = grid.ColIndex(key); c >= 0) grid.SetTextMatrix(row, c, text);
    };
    put(QStringLiteral("Result"), dialog.mObjRet->Result);
    put(QStringLiteral("NoPass"), dialog.mObjRet->NoPass);
    return true;
}

}  // namespace mdlDoc
