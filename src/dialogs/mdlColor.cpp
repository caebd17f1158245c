/*
 * Keeps text and background colours per type id in two arrays and moves them between the INI
 * defaults, the settings grid and the type table. DesignColorGrid lays out the columns first, then
 * InitSetting adds one row per type and stores its id as row data, which the later steps use to
 * find the slot. PickCellColor changes only the grid's cells and the caller's number;
 * SaveTypeColors carries the cells into the database and the arrays. A colour of 0 in the arrays
 * matches an invalid variant in a cell.
 */
#include "dialogs/mdlColor.h"

#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/clsIniFile.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QColorDialog>
#include <array>
#include <stdexcept>

namespace mdlColor {
namespace {

// From -1 to 20 this gives 22 slots.
constexpr int kSlots = kLastId - kFirstId + 1;
std::array<qint32, kSlots> foreColors{};
std::array<qint32, kSlots> backColors{};

bool hasSlot(int id) { return id >= kFirstId && id <= kLastId; }
// Shifts the id so that -1 lands on index 0 and 20 on index 21. It checks nothing itself, so
// hasSlot has to be asked first.
size_t slot(int id) { return size_t(id - kFirstId); }

// An invalid variant leaves the cell without a colour of its own, where the number 0 would be a
// colour value.
QVariant cellColour(qint32 number) { return number == 0 ? QVariant() : QVariant(number); }

// Red goes into the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. An
// invalid colour gives 0.
qint32 numberOf(const QColor& c) { return c.isValid() ? qint32(c.red() | (c.green() << 8) | (c.blue() << 16)) : 0; }

void setGridBackground(FlexGrid& grid, const QColor& colour) {
    // Works on a copy of the current palette, so the other colour roles stay as they are.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, colour);
    grid.setPalette(palette);
}

// A default colour of the section: the slot's own key when it has one, else
// the key shared by every slot; a value that is no whole number gives 0.
qint32 defaultColour(const QString& key, int id) {
    // For key "ForeColor" and id 3 this looks for "ForeColor3" first; if that is missing or empty,
    // "ForeColor" decides.
    QString text = gIniFile.ReadStringEx(QStringLiteral("Color"), key + QString::number(id), QString()).toString();
    if (text.isEmpty()) text = gIniFile.ReadStringEx(QStringLiteral("Color"), key, 0).toString();
    const std::optional<int> number = Vb::ToLong(text);
    return number ? *number : 0;
}

}  // namespace

// The names in the type's colours, with a sample of each in its column.
static void paintRow(FlexGrid& grid, int row, int id) {
    // Columns 1 and 2 carry the real text and background colours. Columns 3 and 4 show each colour
    // as a cell background, so even the text colour's sample is a background.
    grid.SetCell(Flex::CellProp::ForeColor, row, 1, row, 2, cellColour(ForeColor(id)));
    grid.SetCell(Flex::CellProp::BackColor, row, 3, cellColour(ForeColor(id)));
    grid.SetCell(Flex::CellProp::BackColor, row, 1, row, 2, cellColour(BackColor(id)));
    grid.SetCell(Flex::CellProp::BackColor, row, 4, cellColour(BackColor(id)));
}

qint32 ForeColor(int id) { return hasSlot(id) ? foreColors[slot(id)] : 0; }
qint32 BackColor(int id) { return hasSlot(id) ? backColors[slot(id)] : 0; }

bool SetColors(int id, qint32 fore, qint32 back) {
    if (!hasSlot(id)) return false;
    foreColors[slot(id)] = fore;
    backColors[slot(id)] = back;
    return true;
}

void ResetColorTable() {
    foreColors.fill(0);
    backColors.fill(0);
}

qint32 NumberOf(const QVariant& cellColour) {
    return cellColour.isValid() ? numberOf(cellColour.value<QColor>()) : 0;
}

void DesignColorGrid(FlexGrid& grid) {
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetCols(6);
    grid.SetFixedCols(1);
    grid.SetColWidth(0, 270);
    struct Column {
        const char* key;
        const char* heading;
        int width;
    };
    // Entry c - 1 belongs to grid column c, because column 0 is the narrow fixed one.
    // PickCellColor looks up the key "ForeColor", so the keys are more than labels.
    const Column columns[] = {{"Name1", "类别", 1830}, {"Name2", "名称", 2310}, {"ForeColor", "前景颜色", 825},
                              {"BackColor", "背景颜色", 885}, {"ID", "ID", 900}};
    for (int c = 1; c <= 5; ++c) {
        const Column& column = columns[c - 1];
        grid.SetColKey(c, QString::fromLatin1(column.key));
        grid.SetTextMatrix(0, c, QString::fromUtf8(column.heading));
        grid.SetColWidth(c, column.width);
    }
    grid.SetColComboList(3, QStringLiteral("..."));
    grid.SetColComboList(4, QStringLiteral("..."));
    grid.SetColHidden(5, true);
    grid.SetOutlineCol(1);
}

void InitSetting(FlexGrid& grid) {
    // Drops the old rows before any check, so without a list id or a connection only the heading
    // remains.
    grid.SetRows(grid.FixedRows());
    if (gColorObjID == 0 || !gDbAdo) return;
    const QString table = Sql::Name(gTableColor);
    const RecordsetPtr rs = table.isEmpty() ? nullptr
                                            : gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ObjID=") +
                                                                    Sql::Num(gColorObjID) + QStringLiteral(" Order By OrderNo"));
    if (!rs) return;
    try {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // The row count before growing is the index of the new row: with one fixed row, the
            // first record goes into row 1.
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            const int id = int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
            grid.SetRowData(row, id);
            // An id such as 21 ends the loading here. Its row is already in the grid with its id
            // but without names, and the records after it are not read; the handler below logs the
            // message.
            if (!hasSlot(id)) throw std::out_of_range("类别ID超出颜色表范围: " + std::to_string(id));
            grid.SetRowOutlineLevel(row, int(Vb::Val(rs->ValueOr(QStringLiteral("RowOutlineLevel")).toString())));
            grid.SetTextMatrix(row, 1, rs->ValueOr(QStringLiteral("Name1")).toString());
            grid.SetTextMatrix(row, 2, rs->ValueOr(QStringLiteral("Name")).toString());
            paintRow(grid, row, id);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlColor", QStringLiteral("InitSetting"), QString(), e);
    }
    // Stands after the handler so that rows loaded before a failure are marked as well.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) grid.SetIsSubtotal(row, true);
}

void SaveTypeColors(FlexGrid& grid) {
    const QString table = Sql::Name(gTableColor);
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int id = grid.RowData(row).toInt();
        // Both colours are read from the name cell in column 1, which paintRow and PickCellColor
        // keep up to date, not from the samples.
        const qint32 fore = NumberOf(grid.Cell(Flex::CellProp::ForeColor, row, 1));
        const qint32 back = NumberOf(grid.Cell(Flex::CellProp::BackColor, row, 1));
        if (!table.isEmpty() && gDbAdo) {
            const QString where = QStringLiteral(" Where ID=") + Sql::Num(id) + QStringLiteral(" And ObjID=") + Sql::Num(gColorObjID);
            gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set ForeColor =") + Sql::Num(fore) + where);
            gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set BackColor =") + Sql::Num(back) + where);
        }
        // Runs even without a table or connection, so the choice then still holds in memory; an id
        // without a slot is ignored.
        SetColors(id, fore, back);
    }
    // Reads the same palette role that setGridBackground sets.
    mdlReg::SaveRegSetting(QStringLiteral("ObjBackColor9"), numberOf(grid.palette().color(QPalette::Base)));
}

void LoadColorTable(FlexGrid& grid) {
    // Slots -1 and 11 to 20 are left alone and keep their present colours.
    for (int id = 0; id <= 10; ++id)
        SetColors(id, defaultColour(QStringLiteral("ForeColor"), id), defaultColour(QStringLiteral("BackColor"), id));
    setGridBackground(grid, QApplication::palette().color(QPalette::Base));
    // The rows show the defaults, so that saving keeps them rather than the
    // colours they showed before.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) paintRow(grid, row, grid.RowData(row).toInt());
}

void PickCellColor(FlexGrid& grid, int row, int col, qint32& colour) {
    try {
        const bool foreColumn = col == grid.ColIndex(QStringLiteral("ForeColor"));
        QColorDialog dialog(grid.window());
        dialog.setObjectName(QStringLiteral("QColorDialog"));
        dialog.setWindowTitle(foreColumn ? QStringLiteral("字体颜色") : QStringLiteral("背景颜色"));
        // Both colour columns show their sample as a cell background, so that is the starting
        // colour for either.
        const QVariant start = grid.Cell(Flex::CellProp::BackColor, row, col);
        if (start.isValid()) dialog.setCurrentColor(start.value<QColor>());
        // Leaves before colour or a cell is touched, which is how a cancel keeps everything.
        if (Ui::ExecModal(dialog) != QDialog::Accepted) return;
        colour = numberOf(dialog.currentColor());
        // Paints the names first, then the sample that was clicked. The in-memory table stays
        // unchanged until SaveTypeColors reads the cells.
        grid.SetCell(foreColumn ? Flex::CellProp::ForeColor : Flex::CellProp::BackColor, row, 1, row, 2, cellColour(colour));
        grid.SetCell(Flex::CellProp::BackColor, row, col, cellColour(colour));
    } catch (const std::exception&) {
        // A failed pick changes nothing.
    }
}

}  // namespace mdlColor
