// A goods line into its grid row, the computed columns of a row, and a
// query's records loaded as rows.
#include "core/DbGlobals.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "stock/GoodsGrid.h"
#include "stock/ListedGoods.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <vector>

namespace mdlMtl {

namespace {

using Cell = std::function<QString(clsMtl&)>;
// A column key with the function that makes its text. The tables of these are static, so pointers
// to their entries stay valid for as long as the writers need them.
struct KeyedCell {
    const char* key;
    Cell text;
};

Cell CellText(QString clsMtl::*field) {
    return [field](clsMtl& m) { return m.*field; };
}
Cell CellWhole(int clsMtl::*field) {
    return [field](clsMtl& m) { return QString::number(m.*field); };
}
Cell CellNumber(Money clsMtl::*field) {
    return [field](clsMtl& m) { return (m.*field).ToText(); };
}
// For values behind a getter, where CellNumber reads a plain Money field. The line is passed
// non-const, so const and non-const getters both fit.
template <class Get>
Cell CellComputed(Get get) {
    return [get](clsMtl& m) { return (m.*get)().ToText(); };
}

// Every field the grid may show, in the order they are written.
const std::vector<KeyedCell>& LineCells() {
    using M = clsMtl;
    // Built on the first call and shared by all writers. A field may stand under two keys, as Code
    // does under Code and CLCode; a key without a column in the grid is skipped when the cells are
    // placed.
    static const std::vector<KeyedCell> cells = {
        {"ID", CellWhole(&M::ID)},
        {"OrderNo", CellWhole(&M::OrderNo)},
        {"MtlType", CellWhole(&M::MtlType)},
        {"Code", CellText(&M::Code)},
        {"CodeEx", CellText(&M::CodeEx)},
        {"BarCode", CellText(&M::BarCode)},
        {"Color", CellText(&M::Color)},
        {"SizeEx", CellText(&M::SizeEx)},
        {"PinPai", CellText(&M::PinPai)},
        {"PiHao", CellText(&M::PiHao)},
        {"FCode", CellText(&M::FCode)},
        {"PosCode", CellText(&M::PosCode)},
        {"EmpMan", CellText(&M::EmpMan)},
        {"MoneyType", CellText(&M::MoneyType)},
        {"SName", CellText(&M::sName)},
        {"Name", CellText(&M::Name)},
        {"CLCode", CellText(&M::Code)},
        {"CLName", CellText(&M::Name)},
        {"GroupName", CellText(&M::GroupName)},
        {"ProductArea", CellText(&M::ProductArea)},
        {"Unit", CellText(&M::Unit)},
        {"XHType", CellText(&M::XHType)},
        {"Amount", CellComputed(&M::Amount)},
        {"AmountExec", CellNumber(&M::AmountExec)},
        {"AmountOut", CellNumber(&M::AmountOut)},
        {"KCAmount", CellComputed(&M::KCAmount)},
        {"PDAmount", CellNumber(&M::PDAmount)},
        // The book quantity of a stock-count line, whose quantity is the
        // counted one less the book one.
        {"QMAmount", [](M& m) { return (m.PDAmount - m.Amount()).ToText(); }},
        {"OriginPrice", CellComputed(&M::OriginPrice)},
        {"CJPrice", CellComputed(&M::CJPrice)},
        {"RateType", CellWhole(&M::RateType)},
        {"Price", CellComputed(&M::Price)},
        {"Price1", CellNumber(&M::Price1)},
        {"Price2", CellNumber(&M::Price2)},
        {"Agio", CellComputed(&M::Agio)},
        {"AgioFlag", CellWhole(&M::AgioFlag)},
        {"CostPrice", CellNumber(&M::CostPrice)},
        {"BuyPrice", CellNumber(&M::BuyPrice)},
        {"SalePrice", CellNumber(&M::SalePrice)},
        {"JF", CellNumber(&M::JF)},
        {"Remark", CellText(&M::Remark)},
        {"Memos", CellText(&M::Memos)},
        {"UseDate", CellWhole(&M::UseDate)},
        {"ExpDate", CellText(&M::ExpDate)},
        {"BookInDate", CellText(&M::BookInDate)},
        {"XFDate", CellText(&M::XFDate)},
        {"ColorGroupID", CellWhole(&M::ColorGroupID)},
        {"SizeGroupID", CellWhole(&M::SizeGroupID)},
        {"JS", CellNumber(&M::JS)},
        {"PerJS", [](M& m) { return m.PerJS().ToText(); }},
        {"FZUnit", [](M& m) { return m.FZUnit(); }},
        {"UBAmount", CellComputed(&M::UBAmount)},
        {"UAmount1", CellComputed(&M::UAmount1)},
        {"UAmount2", CellComputed(&M::UAmount2)},
        {"YSFY", CellNumber(&M::YSFY)},
        {"CusVal1", CellNumber(&M::CusVal1)},
        {"CusVal2", CellNumber(&M::CusVal2)},
        {"CusVal3", CellNumber(&M::CusVal3)},
        {"CusText1", CellText(&M::CusText1)},
        {"CusText2", CellText(&M::CusText2)},
        {"CusText3", CellText(&M::CusText3)},
        {"CusText4", CellText(&M::CusText4)},
        {"CusText5", CellText(&M::CusText5)},
        {"XQDate", CellText(&M::XQDate)},
        {"SJJHDate", CellText(&M::SJJHDate)},
        {"RelBillCode", CellText(&M::RelBillCode)},
        {"RelBillDate", CellText(&M::RelBillDate)},
        {"RelOrderType", CellWhole(&M::RelOrderType)},
    };
    return cells;
}

// The places are held by address, not by value: the table is built once, yet a later change of
// gMoneyLen still reaches the next cell written. Halves go to the even digit, so with 2 places
// 2.345 gives 2.34 and 2.355 gives 2.36.
Cell Rounded(Money (clsMtl::*get)() const, const int* places) {
    return [get, places](clsMtl& m) { return (m.*get)().RoundHalfEven(*places).ToText(); };
}

// A named constant because Rounded needs an address that outlives the table.
const int kPricePlaces = 4;

// The columns a line computes, in the order they are refreshed.
const std::vector<KeyedCell>& TailCells() {
    using M = clsMtl;
    // The cells are evaluated in this order, which matters for UBAmount: it runs CalcFJAmount on
    // the line, so it stands before UAmount1 and UAmount2, which are read afterwards.
    static const std::vector<KeyedCell> cells = {
        {"Amount", CellComputed(&M::Amount)},
        // A unit column asks for the quantity split into the units anew.
        {"UBAmount",
         [](M& m) {
             m.IsNeedCalcUnit = true;
             m.CalcFJAmount();
             return m.UBAmount().ToText();
         }},
        {"UAmount1", CellComputed(&M::UAmount1)},
        {"UAmount2", CellComputed(&M::UAmount2)},
        {"UPrice1", CellComputed(&M::UPrice1)},
        {"Agio", CellComputed(&M::Agio)},
        {"Cess", CellComputed(&M::Cess)},
        {"OriginPrice", CellComputed(&M::OriginPrice)},
        {"CostPrice", CellNumber(&M::CostPrice)},
        {"CJPrice", CellComputed(&M::CJPrice)},
        {"Price", Rounded(&M::Price, &kPricePlaces)},
        {"SumCess", Rounded(&M::SumCess, &gMoneyLen)},
        {"SumP", Rounded(&M::SumP, &gMoneyLen)},
        {"SumPrice", Rounded(&M::SumPrice, &gMoneyLen)},
        {"SumJF", CellComputed(&M::SumJF)},
        {"SumYH", CellComputed(&M::SumYH)},
        {"SumHK", CellComputed(&M::SumHK)},
        {"SumPEx", CellComputed(&M::SumPEx)},
        {"SumLR", CellComputed(&M::SumLR)},
        {"SumLRRate", CellComputed(&M::SumLRRate)},
        {"SumCost", CellComputed(&M::SumCost)},
        {"ExpDate", CellText(&M::ExpDate)},
    };
    return cells;
}

int KeyCol(const Flex::FlexGrid& grd, const char* key) { return grd.ColIndex(QLatin1String(key)); }

// The grid's columns of a table's cells, looked up by key once for a run of rows.
struct PlacedCell {
    // The two pointers own nothing; they lead into the static cell table and its key literals.
    int col;
    const Cell* text;
    const char* key;
};

// A table's cells placed in the grid once, written into row after row; a
// text equal to the one written above it in its column shares that one's
// storage (a count's thousands of lines repeat most of their figures).
struct PlacedCells {
    std::vector<PlacedCell> cells;
    // Runs parallel to cells: above[i] belongs to cells[i], not to grid column i.
    std::vector<QString> above;  // the text last written in each column

    // The column indexes are fixed here, so a writer must not be kept across a change of the
    // grid's columns. The table must outlive the object, which points into it.
    PlacedCells(const Flex::FlexGrid& grd, const std::vector<KeyedCell>& table) {
        for (const KeyedCell& cell : table) {
            const int c = KeyCol(grd, cell.key);
            if (c > 0) cells.push_back({c, &cell.text, cell.key});
        }
        // Each entry starts as a null string, which compares equal to an empty text, so a column
        // of blanks needs no storage at all.
        above.resize(cells.size());
    }

    void Write(Flex::FlexGrid& grd, clsMtl& mtl, int row) {
        for (size_t i = 0; i < cells.size(); ++i) {
            QString text = (*cells[i].text)(mtl);
            QString& last = above[i];
            // QString assignment shares the buffer instead of copying characters. A column showing
            // the same price in 1000 successive rows thus refers to one text; a differing text
            // becomes the one to share from then on.
            if (text == last) text = last;
            else last = text;
            grd.SetTextMatrix(row, cells[i].col, text);
        }
    }
};

// Red is the lowest byte: 0x80 is 128, 0xE4 is 228 and 0x3A is 58.
constexpr qint64 kChangedColour = 0x3AE480;     // RGB(128, 228, 58)
constexpr qint64 kReturnedColour = 0x80000010;  // the system's button shadow

// The tests run from weakest to strongest, each painting over the one before. An unsaved line with
// a negative quantity ends up in the returned colour on its first columns; with EditFlag 1 the
// whole row takes the changed colour, whatever was painted earlier.
void ColourByState(Flex::FlexGrid& grd, const clsMtl& mtl, int row) {
    // The last column painted, counted from 0: a grid of 10 columns gives 3, so four columns are
    // coloured; a grid of 2 gives 1.
    const int firstCols = std::min(3, grd.Cols() - 1);
    if (!mtl.IsSaved) grd.SetCell(Flex::CellProp::BackColor, row, 0, row, firstCols, kChangedColour);
    if (mtl.Amount() < Money() || mtl.TDFlag != 0)
        grd.SetCell(Flex::CellProp::BackColor, row, 0, row, firstCols, kReturnedColour);
    if (mtl.EditFlag == 1) grd.SetCell(Flex::CellProp::BackColor, row, 0, row, grd.Cols() - 1, kChangedColour);
}

}  // namespace

bool UpdateMtlToGrid(Flex::FlexGrid& grd, const MtlPtr& mtl, int lngRow, bool bUpdateTail) {
    if (!mtl) return false;
    // The line must be attached before the computed columns are refreshed, because
    // UpdateTailGridByRow takes it from the row. It stays attached even if writing a cell fails.
    SetRowMtl(grd, lngRow, mtl);
    // Looks the columns up anew on every call; for many rows, one LineCellWriter kept over the
    // loop avoids that.
    if (!LineCellWriter(grd).Write(*mtl, lngRow)) return false;
    if (bUpdateTail) UpdateTailGridByRow(grd, lngRow);
    return true;
}

void UpdateTailGridByRow(Flex::FlexGrid& grd, int lngRow) { TailCellWriter(grd).Write(lngRow); }

// Derives from PlacedCells so that the header needs only a forward declaration and the placing
// code stays private to this source.
struct LineCellWriter::Columns : PlacedCells {
    using PlacedCells::PlacedCells;
};

LineCellWriter::LineCellWriter(Flex::FlexGrid& grd) : grd_(grd), columns_(std::make_unique<Columns>(grd, LineCells())) {}

// Defined here because the unique_ptr can delete Columns only where that type is complete.
LineCellWriter::~LineCellWriter() = default;

// Lists only keys that found a column above 0, in the order of the table. ListedColumns uses them
// to decide what to read from the database.
QStringList LineCellWriter::Keys() const {
    QStringList keys;
    for (const PlacedCell& cell : columns_->cells) keys << QLatin1String(cell.key);
    return keys;
}

bool LineCellWriter::Write(clsMtl& mtl, int row) {
    // The ordinal counts from the first data row: with 2 fixed rows, row 2 shows 1 and row 6 shows
    // 5.
    grd_.SetTextMatrix(row, 0, QString::number(row - grd_.FixedRows() + 1));
    try {
        columns_->Write(grd_, mtl, row);
    } catch (const std::exception& e) {
        // Logged under this name for every user of the writer, the two loaders included.
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UpdateMtlToGrid"), {}, e);
        return false;
    }
    // Comes after the cells, so a row whose writing failed is not coloured.
    ColourByState(grd_, mtl, row);
    return true;
}

struct TailCellWriter::Columns : PlacedCells {
    using PlacedCells::PlacedCells;
};

TailCellWriter::TailCellWriter(Flex::FlexGrid& grd) : grd_(grd), columns_(std::make_unique<Columns>(grd, TailCells())) {}

TailCellWriter::~TailCellWriter() = default;

void TailCellWriter::Write(int row) {
    const MtlPtr mtl = RowMtl(grd_, row);
    if (mtl) return Write(*mtl, row);
    // A row without a line counts as an error only if the grid shows at least one computed column;
    // otherwise there was nothing to refresh.
    if (!columns_->cells.empty())
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UpdateTailGridByRow"), QString::number(row), VbError::ObjectRequired());
}

// Stops at the first cell that throws: the cells before it keep their new text, those after it
// their old one. The failure is only logged, the caller is not told.
void TailCellWriter::Write(clsMtl& mtl, int row) {
    try {
        columns_->Write(grd_, mtl, row);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("UpdateTailGridByRow"), QString::number(row), e);
    }
}

namespace {

// Empties the data rows and fills them with drawing held, then the first row
// is the current one; false when fill found nothing or failed.
bool RefillRows(Flex::FlexGrid& grd, const char* proc, const std::function<bool(Ui::ProgressScope&)>& fill) {
    Ui::ProgressScope progress(QStringLiteral("正在加载分部分项数据到网格"));
    // The old rows go before fill runs, so a failed or empty load leaves an empty grid, not the
    // previous content.
    grd.SetRows(grd.FixedRows());
    grd.SetRedraw(false);
    bool loaded = false;
    // Exceptions end here so that redrawing is switched on again below on every way out of fill.
    try {
        if (fill(progress)) {
            if (grd.Rows() > grd.FixedRows()) {
                grd.SetRow(grd.FixedRows());
                grd.ShowCell(grd.Row(), grd.Col());
            }
            loaded = true;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QLatin1String(proc), {}, e);
    }
    grd.SetRedraw(true);
    return loaded;
}

// The columns of source a list of the writer's cells reads: a text column
// sets only its own field, so one the grid does not show is left out; any
// other column, and those that feed a computed cell or the row's colour
// whatever type a view gives them, stay (a code or a name read under either
// of its two names). Empty (all of them) when the columns cannot be told.
QStringList ListedColumns(DbLink& db, const QString& source, const LineCellWriter& writer) {
    const QString from = Sql::Name(source);
    // The condition is never true, so the query brings no records, only the description of the
    // columns.
    const RecordsetPtr rs = from.isEmpty() ? nullptr : db.OpenRecordset(QStringLiteral("Select * From ") + from +
                                                                        QStringLiteral(" Where 1=-1"));
    if (!rs) return {};
    QSet<QString> shown;
    // Keys and field names are compared in lower case throughout, so names added below must be
    // lower case too.
    for (const QString& key : writer.Keys()) shown << key.toLower();
    // If either name is shown, both count as shown. A grid with only a CLCode column still needs
    // the record's Code column, as both cells show the same field.
    const auto sameField = [&](const char* a, const char* b) {
        if (shown.contains(QLatin1String(a)) || shown.contains(QLatin1String(b))) shown << QLatin1String(a) << QLatin1String(b);
    };
    sameField("code", "clcode");
    sameField("name", "clname");
    // Kept even if the grid has no such column: QMAmount, for example, is pdamount less amount,
    // tdflag and editflag decide the colour, and id finds the rows of a record in
    // LoadGoodsRsToGrid. A new computed cell needs its source fields added here.
    for (const char* fed : {"id", "fzunit", "amount", "amountout", "pdamount", "originprice", "cjprice", "agio", "cess",
                            "uamount1", "uamount2", "ubamount", "uprice1", "sump", "snlen", "ysfy", "js", "mtltype",
                            "tdflag", "editflag", "costprice", "cusval1", "cusval2", "cusval3", "jf"})
        shown << QLatin1String(fed);
    QStringList columns;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const FieldInfo& field = rs->Field(i);
        if (mdlDoc::GetFieldTypeClass(field.Type) != 0 || shown.contains(field.Name.toLower())) columns << field.Name;
    }
    return columns;
}

// The ids the statement lists, in its order.
std::vector<int> ListedIds(DbLink& db, const QString& idsSql) {
    const RecordsetPtr rs = db.OpenRecordset(idsSql);
    // Thrown rather than returned as an empty list, so that RefillRows logs the database's
    // message; an empty list means no goods matched.
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    std::vector<int> ids;
    ids.reserve(size_t(rs->RecordCount()));
    // Takes the first column of the statement, whatever its name, so the id must be selected
    // first.
    for (; !rs->IsEOF(); rs->MoveNext()) ids.push_back(rs->Value(0).toInt());
    return ids;
}

}  // namespace

bool LoadMtlRsToGrid(Flex::FlexGrid& grd, DbLink& db, const QString& strSql) {
    return RefillRows(grd, "LoadMtlRsToGrid", [&](Ui::ProgressScope& progress) {
        const RecordsetPtr rs = db.OpenRecordset(strSql);
        if (!rs || rs->RecordCount() < 1) return false;
        const int total = rs->RecordCount();
        LineCellWriter writer(grd);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int row = grd.Rows();
            grd.SetRows(row + 1);
            auto mtl = std::make_shared<clsMtl>();
            mtl->Serial(true, *rs);
            // Set before the writing, because ColourByState would paint an unsaved line as
            // changed.
            mtl->IsSaved = true;
            // Each row gets a line object of its own, which later edits and UpdateTailGridByRow
            // work on.
            SetRowMtl(grd, row, mtl);
            writer.Write(*mtl, row);
            progress.Set(row, total);
        }
        return true;
    });
}

bool LoadGoodsRsToGrid(Flex::FlexGrid& grd, DbLink& db, const QString& idsSql, const QString& source) {
    SetListSource(grd, source);
    return RefillRows(grd, "LoadGoodsRsToGrid", [&](Ui::ProgressScope& progress) {
        const std::vector<int> ids = ListedIds(db, idsSql);
        if (ids.empty()) return false;
        const int first = grd.FixedRows();
        // All rows are made at once, in list order; the records then fill them in whatever order
        // they arrive.
        grd.SetRows(first + int(ids.size()));
        std::vector<std::pair<int, int>> rowsOf;  // goods id, row
        rowsOf.reserve(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            grd.SetRowData(first + int(i), ids[i]);
            rowsOf.push_back({ids[i], first + int(i)});
        }
        // Sorted by id for the binary search below. Ids 7, 3, 7 from row 1 on become (3,2), (7,1),
        // (7,3), so a goods listed twice has its rows side by side.
        std::sort(rowsOf.begin(), rowsOf.end());
        // Indexed by grid row, fixed rows included, to spare an offset; the entries of the fixed
        // rows are not used.
        std::vector<bool> filled(size_t(grd.Rows()), false);
        LineCellWriter writer(grd);
        clsMtl line;  // one for all: a listed row keeps no line
        qint64 done = 0;
        const bool read = ReadGoodsRecords(db, source, ids, [&](Recordset& rs) {
            // The object is reused, so it is reset first: a field the next record does not set
            // would otherwise show the previous goods' value.
            line = clsMtl();
            line.Serial(true, rs);
            line.IsSaved = true;
            // Compares ids only, so the 0 in the searched pair has no effect. With the ids above,
            // a record with id 7 fills rows 1 and 3; an id that is not listed gives an empty range
            // and writes nothing.
            const auto same = std::equal_range(rowsOf.begin(), rowsOf.end(), std::pair{line.ID, 0},
                                               [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto it = same.first; it != same.second; ++it) {
                writer.Write(line, it->second);
                // Marks that the record was found, whether or not every cell could be written, so
                // such a row is not taken for a deleted goods.
                filled[size_t(it->second)] = true;
                progress.Set(++done, qint64(ids.size()));
            }
        }, ListedColumns(db, source, writer));
        if (!read) {
            // Takes back the rows already filled, so that no partial list remains; the exception
            // then makes RefillRows log the reason and return false.
            grd.SetRows(first);
            throw std::runtime_error(db.LastErrorText().toStdString());
        }
        // Goods deleted between the two reads leave the list.
        std::vector<int> gone;
        for (int r = first; r < grd.Rows(); ++r)
            if (!filled[size_t(r)]) gone.push_back(r);
        if (!gone.empty()) {
            grd.RemoveRows(gone);
            // The writer numbered the rows by their old positions. If the second of three goods is
            // gone, the last one still shows 3 and becomes 2.
            for (int r = first; r < grd.Rows(); ++r) grd.SetTextMatrix(r, 0, QString::number(r - first + 1));
        }
        // False when every listed goods was deleted in the meantime, the same answer as for an
        // empty list.
        return grd.Rows() > first;
    });
}

}  // namespace mdlMtl
