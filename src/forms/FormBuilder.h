#pragma once
// A whole input form from layout rows: per field a caption label, the input
// control of its style and its side buttons, on a grid whose cell sizes the
// layout gives. The side buttons take the right end of the input area, which
// is narrowed by their width, so that no button reaches the next column. Sizes are in twips inside the frame; the form starts 120
// from its left and top edges.
#include <QString>
#include <vector>

class ControlItems;
class Recordset;

namespace mdlControl {

struct FormLayout {
    int lblWidth = 0, ColWidth = 0, RowHeight = 0, SpaceColWidth = 0, SpaceRowHeight = 0;
};

struct LayoutField {
    QString Code, Title;
    int Style = 0, Row = 0, Col = 0, RowCount = 0, ColCount = 0;
    int HasButton = 0, DataType = 0, DataFormat = 0, IsLocked = 0, NotNull = 0, CmbStyle = 0;
};

// One control of the form, with the arguments AddCtrl takes.
struct PlannedControl {
    int Type = 0;
    QString Code, Caption;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int IsMul = 0, DataType = 0, NotNull = 0, CmbStyle = 0;
    bool Blue = false;      // the caption of a remark line
    bool Locked = false;    // IsLocked 1 on a text or a drop-down
    bool Password = false;  // "pwd" and "pwdex"
};

struct FormPlan {
    std::vector<PlannedControl> Controls;
    int Rows = 0;  // the lines of the form: RowCount of the first field of each line
};

// Where every control of the fields goes (the fields in their layout order).
FormPlan PlanForm(const FormLayout& layout, const std::vector<LayoutField>& fields);

// Builds the form into the collection from the layout recordset (on its
// first row; read to its end). A missing column keeps the previous row's
// value; a bad Style, Row, Col, RowCount or ColCount, an empty recordset or
// a control whose settings cannot be made ends the build with a log line,
// what was made so far staying.
void InitControls(ControlItems& items, Recordset& rs);

}  // namespace mdlControl
