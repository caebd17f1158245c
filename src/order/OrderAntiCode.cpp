// The bill window's anti-counterfeit scanning: the code grid beside the
// goods grid and the two rule sets that turn a scanned package code into
// units of its goods line.
#include "order/dlgOrder.h"

#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "grid/mdlGridEx.h"
#include "order/AntiCodeSizes.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

using AntiCodeSizes::Kind;

namespace {

// One column of the code grid. Its place in kDetailCols gives its grid column, counted from 1
// because column 0 is the fixed one.
struct DetailCol {
    const char* key;
    const char* caption;
    int width;  // twips
};
// The order is binding: addAntiCodeRow fills cells by position, while antiCodeScanned and
// SumDetailAmountToRow find their columns by key. A column moved or added here needs the same
// change in addAntiCodeRow.
const DetailCol kDetailCols[] = {{"BillCode", "单据编号", 0},
                                 {"CLCode", "商品编码", 1300},
                                 {"AntiCode", "防伪码", 1300},
                                 {"BarCode", "条码", 1300},
                                 {"Amount", "数量", 600}};

// Gives a grid the columns of kDetailCols. A count of 1 means a single fixed row holding the
// captions; any other count leaves the rows unfixed and without captions.
void setUpDetailGrid(Flex::FlexGrid& grid, int rows) {
    grid.SetCols(1 + int(std::size(kDetailCols)));
    grid.SetFixedCols(1);
    grid.SetRows(rows);
    grid.SetFixedRows(rows == 1 ? 1 : 0);
    int c = 1;
    for (const DetailCol& col : kDetailCols) {
        grid.SetColKey(c, QString::fromLatin1(col.key));
        if (rows == 1) grid.SetTextMatrix(0, c, QString::fromUtf8(col.caption));
        grid.SetColWidth(c, col.width);
        if (QByteArray(col.key) == "Amount") grid.SetColDataType(c, Flex::DtDouble);
        else grid.SetColAlignment(c, Flex::AlignLeftCenter);
        ++c;
    }
    grid.SetColWidth(0, 250);
    grid.SetColHidden(1, true);  // the bill's own number, the same on every row
}

}  // namespace

// Needs the goods grid, its total row and both check boxes to exist already, since it moves the
// former and connects to the latter.
void dlgOrder::buildAntiCodeGrid() {
    grdDetail = new Flex::FlexGrid(this);
    grdDetail->setObjectName(QStringLiteral("grdDetail"));
    grdDetailSum = new Flex::FlexGrid(this);
    grdDetailSum->setObjectName(QStringLiteral("grdDetailSum"));
    grdDetailSum->setMaximumHeight(48);
    grdDetailSum->setEnabled(false);
    setUpDetailGrid(*grdDetail, 1);
    setUpDetailGrid(*grdDetailSum, 1);
    // The total grid has just this one row, so it must not stay a fixed heading.
    grdDetailSum->SetFixedRows(0);
    // The code grid stands beside the goods grid and its total row.
    if (auto* main = qobject_cast<QBoxLayout*>(layout())) {
        // The position is read before the goods grid leaves the layout, so that the combined row
        // can take its place. Removing a widget from a layout does not delete it.
        const int at = main->indexOf(grdPage);
        main->removeWidget(grdPage);
        main->removeWidget(grdSum);
        auto* left = new QVBoxLayout;
        left->addWidget(grdPage, 1);
        left->addWidget(grdSum);
        auto* right = new QVBoxLayout;
        right->addWidget(grdDetail, 1);
        right->addWidget(grdDetailSum);
        auto* both = new QHBoxLayout;
        // The stretches share the width 5 to 2: of 700 pixels the goods side gets about 500 and
        // the codes about 200.
        both->addLayout(left, 5);
        both->addLayout(right, 2);
        main->insertLayout(at, both, 1);
    }
    const auto follow = [this] { showAntiCodeGrid(); };
    connect(chkBarCodeMode, &QCheckBox::toggled, this, [this](bool on) {
        mlngBarCodeMode = on ? 1 : 0;
        showAntiCodeGrid();
    });
    connect(chkShowFZInPut, &QCheckBox::toggled, this, follow);
    // The toggled signal comes only with a change, so the starting visibility has to be set here.
    showAntiCodeGrid();
}

// The code grid and its total show only while both boxes are checked; clearing either one hides
// both but keeps the scanned rows.
void dlgOrder::showAntiCodeGrid() {
    if (mlngGridTypeD == 92) return;  // the approval steps keep the detail grid
    const bool on = chkBarCodeMode->isChecked() && chkShowFZInPut->isChecked();
    grdDetail->setVisible(on);
    grdDetailSum->setVisible(on);
    fitLinesRow();
}

// Takes the code typed or scanned into the text box; gAnitCodeMode 1 selects the second rule set,
// any other value the first. A standard exception is logged and goes no further, so the prices are
// still recalculated and the box is emptied for the next scan.
void dlgOrder::insertByAntiCodeText() {
    try {
        const QString code = txtBarCode->text().trimmed();
        if (gAnitCodeMode == 1) InsertMtlByAntiCodeEx(code);
        else InsertMtlByAntiCode(code);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("InsertMtlByCode"), {}, e);
    }
    CalcOrderMtlPrice();
    txtBarCode->clear();
}

// Looks for an exact match among the rows of the code grid only; stored bills are not searched.
bool dlgOrder::antiCodeScanned(const QString& code) const {
    const int col = grdDetail->ColIndex(QStringLiteral("AntiCode"));
    for (int r = grdDetail->FixedRows(); r < grdDetail->Rows(); ++r)
        if (grdDetail->TextMatrix(r, col) == code) return true;
    return false;
}

// Appends the code and refreshes the total, but leaves the goods line's amount alone. Callers rule
// out repeated codes first and bring the line's amount into step themselves.
void dlgOrder::addAntiCodeRow(const QString& code, const clsMtl& line, int units) {
    const int r = grdDetail->Rows();
    grdDetail->SetRows(r + 1);
    const QStringList cells = {mOrder ? mOrder->Code : QString(), line.Code, code, line.BarCode, QString::number(units)};
    for (int i = 0; i < cells.size(); ++i) grdDetail->SetTextMatrix(r, i + 1, cells[i]);
    mdlGridEx::SumOrderGrid(*grdDetail, *grdDetailSum);
}

// Returns the first matching row, or -1. Rows without a goods line are skipped, so a row returned
// from here can be passed to addToLine, which does not test for null.
int dlgOrder::lineRowOf(const std::function<bool(const clsMtl&)>& match) const {
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
        if (line && match(*line)) return r;
    }
    return -1;
}

// Adds to what the line already holds: 10 with 12 units scanned becomes 22. The line is marked
// unsaved and becomes the current one in mMtl.
void dlgOrder::addToLine(int row, int units) {
    const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    line->SetAmount(line->Amount() + Money::FromInt(units));
    line->IsSaved = false;
    mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
    mMtl = line;
}

void dlgOrder::raiseLineOf(const QString& goodsCode, int units) {
    const int row = lineRowOf([&](const clsMtl& m) { return m.Code == goodsCode; });
    if (row >= 0) addToLine(row, units);
}

// A plain barcode only chooses the goods and never counts units. A line already on the bill is
// made current with its amount unchanged; otherwise the goods are looked up and a new line is
// inserted.
void dlgOrder::takePlainBarcode(const QString& code) {
    const int row = lineRowOf([&](const clsMtl& m) { return m.BarCode == code; });
    if (row >= 0) {
        mMtl = mdlMtl::RowMtl(*grdPage, row);
        return;
    }
    const MtlPtr found = mdlGridEx::LoadMtlByField(code, mlngBusinessType, {}, QStringLiteral("BarCode"));
    if (!found || found->Code.isEmpty()) return;
    // The new line starts at zero because its units come from the package codes scanned
    // afterwards.
    found->SetAmount(Money());
    const int added = insertLine(*found, true);
    if (added >= 0) mMtl = mdlMtl::RowMtl(*grdPage, added);
}

MtlPtr dlgOrder::currentRowLine() const {
    const int row = currentDataRow();
    return row < 0 ? nullptr : mdlMtl::RowMtl(*grdPage, row);
}

// With mlngInOutType 1 the code is credited to the goods of the current line. Otherwise the goods
// are found from the code's stored record, and a line is inserted if the bill has none.
void dlgOrder::InsertMtlByAntiCode(const QString& code) {
    const AntiCodeSizes::Reading size = AntiCodeSizes::FirstRules(code, mlngInOutType == 1);
    if (size.kind == Kind::PlainBarcode) return takePlainBarcode(code);
    if (size.kind != Kind::Package) return;
    if (mlngInOutType == 1) {
        const MtlPtr line = currentRowLine();
        if (!line) return;
        mMtl = line;
        if (line->BarCode.isEmpty() || antiCodeScanned(code)) return;
        addAntiCodeRow(code, *line, size.units);
        raiseLineOf(line->Code, size.units);
        return;
    }
    if (antiCodeScanned(code)) return;
    QString barCode;
    MtlPtr stored;
    // The lookup also fills barCode and stored, both used below. If 123456789012 is not found,
    // 1234567890 is tried next; codes shorter than 10 characters get no second try.
    QString goodsCode = mdlMtl::GetMtlCodeByAntiCode(code, barCode, stored);
    // A unit code may be recorded under the box it came in: the code less its last two characters.
    if (goodsCode.isEmpty() && code.size() >= 10) goodsCode = mdlMtl::GetMtlCodeByAntiCode(code.chopped(2), barCode, stored);
    if (goodsCode.isEmpty()) return;
    int row = lineRowOf([&](const clsMtl& m) { return m.BarCode == barCode; });
    if (row >= 0) {
        addToLine(row, size.units);
    } else {
        const MtlPtr found = mdlGridEx::LoadMtlByField(goodsCode, mlngBusinessType, mOrder ? mOrder->Customer : QString(),
                                                       QStringLiteral("Code"));
        if (!found || found->Code.isEmpty()) return;
        // The new line carries the scanned units from the start, so addToLine must not run for it
        // as well.
        found->SetAmount(Money::FromInt(size.units));
        found->CusText1 = stored->CusText1;
        found->CusText2 = stored->CusText2;
        found->CusText3 = stored->CusText3;
        row = insertLine(*found, true);
        if (row < 0) return;
        mMtl = mdlMtl::RowMtl(*grdPage, row);
    }
    // Both branches have set mMtl by now, through addToLine or from the inserted row, so the code
    // is recorded against the line that received the units.
    addAntiCodeRow(code, *mMtl, size.units);
}

// Here the code never identifies the goods: a code of 8, 10 or 12 characters goes to the current
// line. Other lengths are tried as a plain barcode when receiving and ignored otherwise.
void dlgOrder::InsertMtlByAntiCodeEx(const QString& code) {
    const bool receiving = mlngInOutType == 1;
    const bool taken = code.size() == 8 || code.size() == 10 || code.size() == 12;
    if (!taken) {
        if (receiving) takePlainBarcode(code);
        return;
    }
    // Without a current data row, the last line of the bill takes the code.
    if (!receiving && currentDataRow() < 0 && grdPage->Rows() > grdPage->FixedRows()) grdPage->SetRow(grdPage->Rows() - 1);
    const MtlPtr line = currentRowLine();
    if (!line) return;
    mMtl = line;
    if (receiving) {
        if (line->BarCode.isEmpty()) return;
        const AntiCodeSizes::Reading size = AntiCodeSizes::SecondRules(code, true);
        if (antiCodeScanned(code)) return;
        addAntiCodeRow(code, *line, size.units);
        raiseLineOf(line->Code, size.units);
        return;
    }
    // A case, or a box already counted whole, holds the units scanned after it.
    if (antiCodeScanned(code.left(8)) || antiCodeScanned(code)) return;
    const AntiCodeSizes::Reading size = AntiCodeSizes::SecondRules(code, false);
    // A 12-character code is also refused when its box, the same code ending in 00, is listed:
    // 123456780305 is blocked by 123456780300, as it is by the case 12345678 above.
    if (code.size() == 12 && !code.endsWith(QStringLiteral("00")) && antiCodeScanned(code.left(10) + QStringLiteral("00")))
        return;
    addAntiCodeRow(code, *line, size.units);
    // Must follow addAntiCodeRow, because the sum is read back from the code grid.
    SumDetailAmountToRow(line->Code);
}

// Replaces the line's amount with the total of its scanned codes, unlike raiseLineOf, which adds
// to it. Rows of 12 and 1 give 13, whatever amount the line had before.
void dlgOrder::SumDetailAmountToRow(const QString& goodsCode) {
    const int row = lineRowOf([&](const clsMtl& m) { return m.Code == goodsCode; });
    if (row < 0) return;
    const int codeCol = grdDetail->ColIndex(QStringLiteral("CLCode"));
    const int amountCol = grdDetail->ColIndex(QStringLiteral("Amount"));
    Money sum;
    for (int r = grdDetail->FixedRows(); r < grdDetail->Rows(); ++r)
        if (grdDetail->TextMatrix(r, codeCol) == goodsCode) sum += RowValues::Number(grdDetail->TextMatrix(r, amountCol));
    const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    line->SetAmount(sum);
    line->IsSaved = false;
    mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
    mMtl = line;
}
