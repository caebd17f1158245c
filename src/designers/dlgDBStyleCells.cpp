// The cell grid of the layout designer: title/content pairs of the current
// layout, each content cell keeping the id of its stored row as cell data.
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "grid/GridRowDelete.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QHash>
#include <QPoint>

namespace {

// The keys are those LoadTableField gives, such as Field2 or Title2. The line number column gets
// neither, so both tests fail for it.
bool isContentColumn(const QString& key) { return key.left(5) == QLatin1String("Field"); }
bool isTitleColumn(const QString& key) { return key.left(5) == QLatin1String("Title"); }

}  // namespace

// A cell without data reads as 0, which stands for no stored row.
int dlgDBStyle::cellId(int row, int col) const { return grdField->Cell(Flex::CellProp::Data, row, col).toInt(); }

void dlgDBStyle::setCellId(int row, int col, int id) { grdField->SetCell(Flex::CellProp::Data, row, col, id); }

void dlgDBStyle::LoadFieldList(int gridType) {
    // The lists' columns are offered where the table really has them.
    const QString table = LayoutStore::LayoutTable(*gDbSys, mMode, mlngObjID);
    // The column list stays empty when no account database is open or the layout names no table.
    const QStringList columns = gDbAdo && !table.isEmpty() ? gDbAdo->ColumnNames(table) : QStringList();
    // mFields and the two combo lists have to be renewed together, because grdField_ValidateEdit
    // looks up the entry picked from a list in mFields.
    mFields = LayoutStore::FieldList(*gDbSys, mMode, mlngObjID, gridType, columns);
    mstrFieldComboList = LayoutStore::FieldComboList(mFields);
    mstrTitleComboList = LayoutStore::TitleComboList(mFields);
}

void dlgDBStyle::connectCellGrid() {
    grdField->SetEditable(Flex::EditKeyboardMouse);
    grdField->SetSelectionMode(Flex::SelListBox);
    connect(grdField, &Flex::FlexGrid::BeforeEdit, this, [this](int, int col, bool&) {
        const QString key = grdField->ColKey(col);
        if (isContentColumn(key)) grdField->SetComboList(mstrFieldComboList);
        else if (isTitleColumn(key)) grdField->SetComboList(mstrTitleComboList);
    });
    connect(grdField, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString& item, bool& cancel) {
                grdField_ValidateEdit(row, col, text, item, cancel);
            });
    // Comes after grdField_ValidateEdit has written the caption into the title cell, so the
    // content text is built from the new title.
    connect(grdField, &Flex::FlexGrid::AfterEdit, this, [this](int row, int col) {
        // An emptied content cell stays empty; its title stays beside it.
        if (isContentColumn(grdField->ColKey(col)) && !grdField->TextMatrix(row, col).isEmpty())
            grdField->SetTextMatrix(row, col, u'@' + grdField->TextMatrix(row, col - 1));
    });
    // Moving onto a title cell leaves the property panel on the content cell shown before.
    connect(grdField, &Flex::FlexGrid::AfterRowColChange, this, [this](int, int, int newRow, int newCol) {
        if (newRow >= grdField->FixedRows() && isContentColumn(grdField->ColKey(newCol))) LoadFieldProp(cellId(newRow, newCol));
    });
    connect(grdField, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) ShowPopupMenu(1);
    });
}

// Stores a title or content edit before the grid takes it; cancel refuses the edit when nothing
// could be stored. A chosen field also sets its title and moves the property panel to the stored
// cell.
void dlgDBStyle::grdField_ValidateEdit(int row, int col, QString& text, const QString& item, bool& cancel) {
    const QString key = grdField->ColKey(col);
    if (isTitleColumn(key)) {
        // The title belongs to the same stored row as the content cell on its right, so the id is
        // read from there.
        const int id = cellId(row, col + 1);
        if (!told(LayoutStore::StoreTitle(*gDbSys, mMode, id, text))) {
            cancel = true;
            return;
        }
        setCellId(row, col, id);
        return;
    }
    if (!isContentColumn(key)) return;
    const int id = cellId(row, col);
    if (text.isEmpty()) {
        // A cell with id 0 has nothing stored, so it is emptied without touching the database.
        if (id > 0 && !told(LayoutStore::ClearField(*gDbSys, mMode, id))) cancel = true;
        else setCellId(row, col, 0);
        return;
    }
    const LayoutStore::FieldChoice* chosen = nullptr;
    // The choice is matched by the key of the picked entry, not by the text; typed text that comes
    // without an entry finds no field and is refused.
    for (const LayoutStore::FieldChoice& f : mFields)
        if (!item.isEmpty() && QString::number(f.key) == item) chosen = &f;
    if (!chosen) {
        Ui::MsgBox(QStringLiteral("[") + text + QStringLiteral("]不是可选的字段，请从列表中选择字段！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        cancel = true;
        return;
    }
    // Gets the cell's former id and answers with the id of the row now stored, which both cells of
    // the pair then carry.
    const LayoutStore::Stored stored = LayoutStore::PlaceField(*gDbSys, mMode, mlngObjID, row, col, id, *chosen);
    if (!told(stored)) {
        cancel = true;
        return;
    }
    grdField->SetTextMatrix(row, col - 1, chosen->caption);
    setCellId(row, col, stored.id);
    setCellId(row, col - 1, stored.id);
    // text is handed back to the grid: for a field captioned 编号 the title cell shows 编号 and the
    // content cell @编号.
    text = u'@' + chosen->caption;
    LoadFieldProp(stored.id);
}

void dlgDBStyle::numberRows(int from) {
    // Never starts above the first data row, so the heading keeps its text.
    for (int r = std::max(from, grdField->FixedRows()); r < grdField->Rows(); ++r)
        grdField->SetTextMatrix(r, 0, QString::number(r));
}

void dlgDBStyle::ProcAdd() {
    const int r = grdField->Row();
    if (r < grdField->FixedRows()) return;
    if (!told(LayoutStore::InsertLine(*gDbSys, mMode, mlngObjID, r))) return;
    grdField->AddItem(QString(), r + 1 < grdField->Rows() ? r + 1 : -1);
    numberRows(r + 1);
}

void dlgDBStyle::ProcRowDelete(int mode) {
    const int r = grdField->Row();
    if (r < grdField->FixedRows()) return;
    if (mode == 4) {
        QString message;
        std::vector<int> rows;
        if (!mdlGridEx::ShowDelMsg(*grdField, message, rows)) return;
        // The stored lines go first; if that fails, the grid keeps its rows and still matches the
        // database.
        if (!told(LayoutStore::DeleteLines(*gDbSys, mMode, mlngObjID, rows))) return;
        grdField->RemoveRows(rows);
        numberRows(1);
        return;
    }
    int c = grdField->Col();
    if (c < 1) return;
    // On a title the content column to its right is meant, so 3 becomes 4 and either cell of a
    // pair deletes the whole pair.
    if (c % 2 == 1) ++c;
    if (!told(LayoutStore::DeleteCellAt(*gDbSys, mMode, mlngObjID, r, c))) return;
    grdField->SetTextMatrix(r, c, {});
    grdField->SetTextMatrix(r, c - 1, {});
    setCellId(r, c, 0);
    setCellId(r, c - 1, 0);
    LoadFieldProp(0);
}

// Looks for duplicates among the stored cells, whereas HasSame goes through the texts in the grid.
bool dlgDBStyle::HasSameEx() {
    const QStringList lines = LayoutStore::DuplicateLines(*gDbSys, mMode, mlngObjID);
    if (lines.isEmpty()) return false;
    Ui::MsgBox(LayoutStore::kDuplicateMessage + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

bool dlgDBStyle::HasSame() {
    // The key is known by its field, whatever its caption (编号, 序号).
    if (LayoutStore::PlacesKeyField(*gDbSys, mMode, mlngObjID)) {
        Ui::MsgBox(LayoutStore::kKeyFieldMessage, Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    }
    // Remembers where each content text was first seen, with the row as x and the column as y, so
    // that the message can name both places. The search stops at the first repeat.
    QHash<QString, QPoint> seen;
    for (int i = grdField->FixedRows(); i < grdField->Rows(); ++i) {
        // With one fixed column this visits 2, 4, 6 and so on, the content columns only.
        for (int k = grdField->FixedCols() + 1; k < grdField->Cols(); k += 2) {
            const QString t = grdField->TextMatrix(i, k);
            // Empty cells and the remark field may stand more than once; the comparison needs the
            // "@" because content texts carry it.
            if (t.isEmpty() || t == u'@' + LayoutStore::kRemarkCaption) continue;
            if (seen.contains(t)) {
                const QPoint first = seen.value(t);
                Ui::MsgBox(t + QStringLiteral(" 在第[") + QString::number(first.x()) + QStringLiteral("行，第") +
                               QString::number(first.y()) + QStringLiteral("列]和第[") + QString::number(i) +
                               QStringLiteral("行，第") + QString::number(k) + QStringLiteral("列]已经有该字段 重复选择使用了！"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                return true;
            }
            seen.insert(t, QPoint(i, k));
        }
    }
    return false;
}
