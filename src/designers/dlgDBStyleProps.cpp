// The property panel beside the cell grid: the stored properties of the
// current cell, coded values shown by their labels, each accepted edit
// written to the cell's row at once.
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/ComboList.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

// Entries are parted by | and pair a code with its label as #code;label. These lists serve the
// editor, while the labels in properties() serve the display, so a new code needs an entry in both
// to be offered and shown by name.
const QString kStyles = QStringLiteral(
    "|#0;文本型|#1;下拉框型|#2;日期型|#3;CheckBox型|#5;图片型|#5;上传图片型|#7;富文本|#8;备注说明|#11;树形下拉框");
const QString kDateFormats = QStringLiteral("|#0;短整型2008-08-08|#1;长整型 2008-08-08 08:08:08|");
const QString kButtons = QStringLiteral("|#0;无按钮|#1;Button按钮|#2;UpDown按钮|");
const QString kDataTypes = QStringLiteral("|#0;普通文本型|#1;数字型|");
const QString kYesNo = QStringLiteral("|#01;是|#0;否|");

// The labels the panel shows for coded values (the style 8 reads in full
// here, and the style 3 shows as its number).
struct Label {
    int code;
    const char* text;
};
// One row of the panel. The column name is used to read the value, is kept in the hidden Code
// column and comes back from there when an edit is stored. With no labels the value is shown as
// stored.
struct Property {
    const char* column;
    const char* caption;
    std::vector<Label> labels;
};
// The order here is the order of the panel's rows. ID has to stay first and without labels,
// because grdPropEx_ValidateEdit takes the cell's id from the first row below the header. Several
// codes may share a label: a DataType of 1 and one of 5 both read 数字型, so the shown text doesn't
// tell which is stored.
const std::vector<Property>& properties() {
    static const std::vector<Property> rows{
        {"ID", "ID", {}},
        {"Title", "标题", {}},
        {"Code", "编码", {}},
        {"Row", "所在行", {}},
        {"Col", "所在列", {}},
        {"RowCount", "行数", {}},
        {"ColCount", "列数", {}},
        {"Style", "控件格式",
         {{0, "文本型"}, {1, "下拉框型"}, {2, "日期型"}, {5, "图片型"}, {7, "富文本"}, {8, "备注说明行"}, {11, "树形下拉框"}}},
        {"HasButton", "是否有按钮", {{0, "无按钮"}, {1, "Button按钮"}, {2, "UpDown按钮"}}},
        {"CmbStyle", "下拉类型", {}},
        {"IsLocked", "是否锁定", {{0, "否"}, {1, "是"}}},
        {"NotNull", "是否必填", {{0, "否"}, {1, "是"}}},
        {"DataFormat", "日期样式", {{0, "短整型2008-08-08"}, {1, "长整型 2008-08-08 08:08:08"}}},
        // The shipped cells keep the column types of the grid layouts (8 text, 5 number, ...).
        {"DataType", "文本类型", {{0, "普通文本型"}, {1, "数字型"}, {3, "整数型"}, {5, "数字型"}, {7, "日期型"}, {8, "普通文本型"}}},
    };
    return rows;
}

// Expects the column name in lower case, as grdPropEx_BeforeEdit passes it. A column without a
// list gives an empty string.
QString listOf(const QString& code) {
    if (code == QLatin1String("style")) return kStyles;
    if (code == QLatin1String("dataformat")) return kDateFormats;
    if (code == QLatin1String("hasbutton")) return kButtons;
    if (code == QLatin1String("datatype")) return kDataTypes;
    if (code == QLatin1String("notnull") || code == QLatin1String("islocked") || code == QLatin1String("ismultiline"))
        return kYesNo;
    return {};
}

}  // namespace

// Sets up the columns and the header row; the data rows come from LoadFieldProp. The keys given
// here are what the other panel methods look columns up by, so renaming one means changing those
// lookups too.
void dlgDBStyle::buildPropPanel() {
    grdPropEx->SetCols(4);
    grdPropEx->SetRows(1);
    grdPropEx->SetFixedRows(1);
    grdPropEx->SetFixedCols(1);
    const char* keys[] = {"", "Code", "Name", "Value"};
    const char* captions[] = {"", "", "属性", "值"};
    for (int c = 0; c < 4; ++c) {
        grdPropEx->SetColKey(c, QString::fromLatin1(keys[c]));
        grdPropEx->SetTextMatrix(0, c, QString::fromUtf8(captions[c]));
    }
    // The hidden column carries the database column name of each row, which the edit handlers need
    // and the user doesn't.
    grdPropEx->SetColHidden(1, true);
    grdPropEx->SetColWidth(0, 240);
    grdPropEx->SetColWidth(2, 1200);
    grdPropEx->SetColWidth(3, 2400);
    grdPropEx->SetColAlignment(3, Flex::AlignLeftCenter);  // numbers and labels alike, where the eye looks
    grdPropEx->SetEditable(Flex::EditKeyboardMouse);
}

// The handlers answer through cancel, a reference into the grid's own call, so they have to run
// directly inside the signal for the grid to see a refusal.
void dlgDBStyle::connectPropPanel() {
    connect(grdPropEx, &Flex::FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) { grdPropEx_BeforeEdit(row, col, cancel); });
    connect(grdPropEx, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString& item, bool& cancel) {
                grdPropEx_ValidateEdit(row, col, text, item, cancel);
            });
}

// Rebuilds the panel from the stored row of cell id, one line for each entry of properties().
void dlgDBStyle::LoadFieldProp(int id) {
    const int codeCol = grdPropEx->ColIndex(QStringLiteral("Code")), nameCol = grdPropEx->ColIndex(QStringLiteral("Name")),
              valueCol = grdPropEx->ColIndex(QStringLiteral("Value"));
    // Cutting back to the header comes before the query, so an id without a row leaves an empty
    // panel instead of the previous cell's values.
    grdPropEx->SetRows(grdPropEx->FixedRows());
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From ") + LayoutStore::FieldTable(mMode) +
                                                  QStringLiteral(" Where ID=") + Sql::Num(id));
    if (!rs || rs->IsEOF()) return;
    for (const Property& p : properties()) {
        const int r = grdPropEx->Rows();
        grdPropEx->SetRows(r + 1);
        const QString column = QString::fromLatin1(p.column);
        grdPropEx->SetTextMatrix(r, codeCol, column);
        grdPropEx->SetTextMatrix(r, nameCol, QString::fromUtf8(p.caption));
        QString value = rs->ValueOr(column).toString();
        if (!p.labels.empty()) {
            // A label is used only when the number equals its code exactly: 2.5 is cut to 2 but
            // differs from it, so it stays 2.5. A code without a label stays a number as well.
            const int code = int(Vb::Val(value));
            for (const Label& l : p.labels)
                if (l.code == code && Vb::Val(value) == code) value = QString::fromUtf8(l.text);
        }
        grdPropEx->SetTextMatrix(r, valueCol, value);
    }
}

// Lets only the Value column be edited, and there not the cell's identity or position. For the
// remaining rows it prepares the choices before the editor opens.
void dlgDBStyle::grdPropEx_BeforeEdit(int row, int col, bool& cancel) {
    const QString key = grdPropEx->ColKey(col);
    if (key != QLatin1String("Value")) {
        cancel = true;
        return;
    }
    const QString code = grdPropEx->TextMatrix(row, grdPropEx->ColIndex(QStringLiteral("Code"))).toLower();
    // The field code is the cell's own: it changes by choosing another field in the cell grid.
    if (code == QLatin1String("row") || code == QLatin1String("col") || code == QLatin1String("id") ||
        code == QLatin1String("code")) {
        cancel = true;
        return;
    }
    // Set for plain text rows too, with an empty list, so that the choices of a row edited earlier
    // don't carry over.
    grdPropEx->SetComboList(listOf(code));
}

// Stores an accepted edit at once, so there is no later save step. After a changed Title the cell
// grid is brought in line: field cells sit in the even columns from 2, each with its title one
// column to the left, so a match in column 4 rewrites column 3.
void dlgDBStyle::grdPropEx_ValidateEdit(int row, int col, const QString& text, const QString& item, bool& cancel) {
    if (grdPropEx->ColKey(col) != QLatin1String("Value")) return;
    const int codeCol = grdPropEx->ColIndex(QStringLiteral("Code"));
    // The panel keeps no id of its own; it is read back from the ID row, the first below the
    // header.
    const int id = int(Vb::Val(grdPropEx->TextMatrix(grdPropEx->FixedRows(), grdPropEx->ColIndex(QStringLiteral("Value")))));
    const QString column = grdPropEx->TextMatrix(row, codeCol);
    // The column goes in twice, in lower case and as spelled in properties(). When the update
    // isn't accepted, cancel keeps the grid from taking a value that the table doesn't hold.
    if (!told(LayoutStore::UpdateCellProp(*gDbSys, mMode, id, column.toLower(), column, text, item))) {
        cancel = true;
        return;
    }
    // The grid shows the title beside the field.
    if (column == QLatin1String("Title"))
        for (int r = grdField->FixedRows(); r < grdField->Rows(); ++r)
            for (int c = 2; c < grdField->Cols(); c += 2)
                if (cellId(r, c) == id) grdField->SetTextMatrix(r, c - 1, text);
}
