#pragma once
// The stored side of the layout designer: a layout's cells as the cell grid
// shows them, the fields a layout's grid type offers, and every change the
// designer makes to the layout tables of the system database. A change that
// takes more than one statement (a cell with its new id, a line shifting the
// lines below it) is one transaction; a failure leaves the tables as they
// were and says why. The tables reach SQL only as the two fixed names of
// the designer's mode.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DbLink;

namespace LayoutStore {

// Bill layouts (OrderList with their cells in OrderField) or record layouts
// (DBTblList with DBTblField).
enum class Mode { Bill, Record };

QString ListTable(Mode mode);
QString FieldTable(Mode mode);
// The grid type of the designer's layout list: 114 bills, 115 records.
int ListGridType(Mode mode);
// The grid type of the default print templates' list.
inline constexpr int kTemplateGridType = 116;

struct Cell {
    int id = 0;
    int row = 0;
    int col = 0;  // the content column: 2 for layout column 1, 4, 6 ...
    QString title, field;
};

// A layout's cells laid out as the designer's grid shows them.
struct CellSheet {
    bool found = false;  // the layout row exists
    int lines = 0;       // layout lines (grid rows below the header)
    int cols = 0;        // designer columns: two per layout column
    QString tblName;
    std::vector<Cell> cells;  // those within cols, by line and column
};
// The lines are the layout's Rows, or the highest line in use when that is
// above 10, and always reach the last cell; a cell beyond Cols is left out.
CellSheet ReadCells(DbLink& db, Mode mode, int layoutId);

// A field that a content cell offers: a column of the layout's grid type,
// or the remark line (key -1).
struct FieldChoice {
    int key = -1;   // GridDisp.ID, or kLayoutFieldKey on for a field only a layout places
    QString code;   // the field (GridDisp.Key); "" for the remark line
    QString caption;
    bool IsRemark() const { return key == -1; }
};
inline const QString kRemarkCaption = QStringLiteral("备注说明行");
// The table the layout's records or bills are stored in (a bill kind's header table).
QString LayoutTable(DbLink& db, Mode mode, int layoutId);
constexpr int kLayoutFieldKey = 1 << 30;
// True for the record's key field (ID): no form places or writes it.
bool IsKeyField(const QString& code);
// The fields a layout can place: the grid type's columns in display order;
// then the fields placed by the layout and by the other layouts over its
// table (a bill kind's header fields), with their titles; then the columns of
// the table's other lists. Given the table's columns, a list's column the
// table lacks is left out (and other lists are read only then). Each field
// once, never the key; last the remark line.
std::vector<FieldChoice> FieldList(DbLink& db, Mode mode, int layoutId, int gridType, const QStringList& tableColumns = {});
inline const QString kKeyFieldMessage = QStringLiteral("ID不能放在设计录入界面！");
// True when a cell of the layout holds the key field.
bool PlacesKeyField(DbLink& db, Mode mode, int layoutId);
// The drop-downs of content cells ("|#id;@caption" …) and of title cells.
QString FieldComboList(const std::vector<FieldChoice>& fields);
QString TitleComboList(const std::vector<FieldChoice>& fields);

// The outcome of a change: the stored cell's id, or why nothing was stored.
struct Stored {
    bool ok = false;
    int id = 0;
    QString error;
};
// The work in one transaction: everything it wrote stays, or nothing.
Stored InTransaction(DbLink& db, const std::function<Stored()>& work);

// A cell row to insert; unless said otherwise it spans one line and one
// layout column as a plain text box.
struct NewCell {
    int row = 0;
    int col = 0;
    QString code, title, field;
    int style = 0;
    int hasButton = 0;
    int dataType = 0;
    int rowCount = 1;
    int colCount = 1;
};
// Inserts the cell under a new id; run it inside the change's transaction.
Stored InsertCell(DbLink& db, Mode mode, int layoutId, const NewCell& cell);

// Places the field in the content cell (row, col). A cell that holds a row
// (existingId) keeps it: its field, code and title change, its style and
// flags stay. The remark line replaces whatever stands at the position by a
// new row of style 8 coded "rem_ark" + row + col. The title becomes the
// field's caption.
Stored PlaceField(DbLink& db, Mode mode, int layoutId, int row, int col, int existingId, const FieldChoice& field);
// An emptied content cell: its row goes, the title in the grid stays.
Stored ClearField(DbLink& db, Mode mode, int id);
// A title beside a placed field; a title beside an empty content cell is
// refused, as it would belong to no row.
Stored StoreTitle(DbLink& db, Mode mode, int id, const QString& title);
// A line inserted below line afterRow: the lines below move one down.
Stored InsertLine(DbLink& db, Mode mode, int layoutId, int afterRow);
// The lines removed with their cells, the lines below each moving up.
Stored DeleteLines(DbLink& db, Mode mode, int layoutId, std::vector<int> rows);
// The cell at line row, content column col removed.
Stored DeleteCellAt(DbLink& db, Mode mode, int layoutId, int row, int col);

// The cells of the layout whose Code stands more than once, one line each
// (" 在第[row行，第col列]字段[CodeTitle] ！"); empty when there are none.
QStringList DuplicateLines(DbLink& db, Mode mode, int layoutId);
inline const QString kDuplicateMessage = QStringLiteral("设计出现重复字段,请根据提示信息修改");

// A header value of the layout list typed into the column of that key:
// texts as typed, AutoCode True only for the number 1, every other column
// a number, checked before it is written.
Stored UpdateHeader(DbLink& db, Mode mode, int layoutId, const QString& key, const QString& text);

// A cell property of the panel: its code (lower case as the panel keeps
// it), the typed text and the code of the chosen list item (empty when
// typed). Codes that the panel does not write give ok with id 0.
Stored UpdateCellProp(DbLink& db, Mode mode, int id, const QString& code, const QString& column,
                      const QString& text, const QString& itemCode);

}  // namespace LayoutStore
