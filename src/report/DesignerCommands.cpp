/*
 * Carries out the design view's commands that write settings, marks, formulas and formats into a
 * report sheet. The toolbar handlers call in with the sheet and a selection whose rows and columns
 * count from 1; the functions keep no state of their own, so what they change lives in the sheet.
 * The number prompts are driven by one table, while the picture and code toggles all write the
 * same user value of a cell, so a cell carries one mark at a time. Messages and questions are
 * shown here, but marking the report as edited and redrawing it are left to the caller.
 */
#include "report/DesignerCommands.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/ui/Prompt.h"
#include "report/RptPictures.h"

#include <limits>

namespace mdlRptDesign {

const QString kPageNumberFormula = QStringLiteral("=\"第\"&Page()&\"页  共\"& MaxPage()&\"页\"");
const QString kNowFormula = QStringLiteral("=Now()");
const QString kPageSubtotalFormula = QStringLiteral("=FieldPageCount(\"@SumP\",0)");

namespace {

// One row of the prompt table: the command key, the texts of the input box and the pair of
// functions that read and write the setting. The lambdas capture nothing, which is what lets them
// convert to plain function pointers.
struct NumberSetting {
    const char* key;
    const char* title;
    const char* prompt;
    bool wide;  // 32-bit; the others are 16-bit
    int (*get)(const Report::Sheet&);
    void (*set)(Report::Sheet&, int);
};

// The key must equal the menu entry's object name, since that is what AskNumberSetting receives.
// SetMinRows has no field of its own in the sheet: it is the user value of cell (1, 2), so
// anything else written there changes the minimum rows.
const NumberSetting kNumberSettings[] = {
    {"SetOnePrintPageDetailZoneRows", "设置每页打印的行数",
     "说明：打印时每页显示的行数,不包括表头和表尾页脚、页前脚的行数(如果为0行,则表示没有设置每页打印的行数,系统按缺省进行分页)。 请输入每页打印的行数：",
     false, [](const Report::Sheet& s) { return s.GetOnePrintPageDetailZoneRows(); },
     [](Report::Sheet& s, int v) { s.SetOnePrintPageDetailZoneRows(v); }},
    {"SetMinRows", "每页最少打印记录数",
     "说明：设置了每页最少打印的记录数之后，如果表的记录数不足此记录数，则自动添加空行填充，如果为0则不自动填充空白行！", true,
     [](const Report::Sheet& s) { return s.GetCellUserValue(1, 2); },
     [](Report::Sheet& s, int v) { s.SetCellUserValue(1, 2, 1, 2, v); }},
    {"SetPageFooterRows", "设置打印页脚行数",
     "说明：页脚的行从报表最后一行向上算起。   如:报表共有20行,设置页脚行数是2行,则属于页脚的是第19,20行。                 请输入设置为打印页脚行数：",
     false, [](const Report::Sheet& s) { return s.GetPageFooterRows(); },
     [](Report::Sheet& s, int v) { s.SetPageFooterRows(v); }},
    {"SetPagePreFooterRows", "设置打印页前脚行数",
     "说明：页前脚的行是从报表页脚前一行开始向上算起,如果没有页脚,则从最后一行开始。 如:报表共有20行,设置的页脚行数是0行,设置的页前脚是2行,则属于页前脚的是第19,20行，如:报表共有20行,设置的页脚行数是2行,设置的页前脚是2行,则属于页脚的是第19,20行,属于页前脚的是第17,18行。         请输入设置为打印页前脚行数：",
     false, [](const Report::Sheet& s) { return s.GetPagePreFooterRows(); },
     [](Report::Sheet& s, int v) { s.SetPagePreFooterRows(v); }},
};

void Info(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information); }
void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }
bool Yes(const QString& text) { return Ui::MsgBox(text, Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes; }

}  // namespace

// Finds the table row of the key, offers the present value as the default and writes the answer
// back through the row's setter. A key that is not in the table ends the loop without a prompt.
void AskNumberSetting(Report::Sheet& sheet, const QString& key) {
    for (const NumberSetting& s : kNumberSettings) {
        if (key != QLatin1String(s.key)) continue;
        const auto answer = Ui::InputBox(QString::fromUtf8(s.prompt), QString::fromUtf8(s.title), QString::number(s.get(sheet)));
        if (!answer || answer->isEmpty()) return;
        const std::optional<int> value = Vb::ToLong(*answer);
        // The test for a value comes first, so the limits are not compared when the answer was no
        // number. An answer of 40000 is refused for the footer rows, whose upper limit is 32767,
        // but is accepted for SetMinRows, which is wide.
        const bool fits = value && (s.wide || (*value >= std::numeric_limits<qint16>::min() &&
                                               *value <= std::numeric_limits<qint16>::max()));
        if (!fits) {
            mdlFile::WriteErrLog(QStringLiteral("tbToolBarEx"), QStringLiteral("tbToolBarEx_ButtonMenuClick"),
                                 QStringLiteral("1"), QStringLiteral("not a whole number of the setting: ") + *answer);
            return;
        }
        s.set(sheet, *value);
        return;
    }
}

void AskSubRptList(Report::Sheet& sheet) {
    const auto answer = Ui::InputBox(
        QStringLiteral("说明： 设置多个子表属性例如 2,7010|15,7012 表示 从第二行打印 网格ID为7010的属性教育经历 从第15行打印网格为7012的工作经历属性 "),
        QStringLiteral("设置多个子表打印属性"), sheet.GetCellUserString(2, 2));
    // An empty answer is not a cancel here: it goes on to the next line and empties the list,
    // unlike in AskNumberSetting, where it changes nothing.
    if (!answer) return;  // cancelled: the list stays
    sheet.SetCellUserString(2, 2, 2, 2, *answer);
}

void ToggleDynamicPicture(Report::Sheet& sheet, const Selection& sel) {
    // The first cell alone decides the direction. If it is marked and its neighbours are not, a
    // Yes clears the whole selection and a No leaves it as it was.
    if (sheet.GetCellUserValue(sel.r1, sel.c1) == mdlRpt::kCellDynamicPicture) {
        if (Yes(QStringLiteral("当前状态已经是动态图片打印状态,单击是取消图片打印状态")))
            sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, 0);
        return;
    }
    sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, mdlRpt::kCellDynamicPicture);
    Info(QStringLiteral("已经成功设置为图片打印状态"));
}

void ToggleQRCode(Report::Sheet& sheet, const Selection& sel) {
    if (sheet.GetCellUserValue(sel.r1, sel.c1) != mdlRpt::kCellQRCode) {
        sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, mdlRpt::kCellQRCode);
        Info(QStringLiteral("已经成功设置二维码"));
        return;
    }
    if (!Yes(QStringLiteral("已经是二维码，是否取消二维码效果，单击是取消二维码"))) return;
    // The QR mark is taken off together with the cells' user string. ToggleCode128 clears the user
    // value only, so a string held there outlives that mark.
    sheet.SetCellUserString(sel.r1, sel.c1, sel.r2, sel.c2, QString());
    sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, 0);
}

void ToggleCode128(Report::Sheet& sheet, const Selection& sel) {
    if (sheet.GetCellUserValue(sel.r1, sel.c1) != mdlRpt::kCellCode128) {
        sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, mdlRpt::kCellCode128);
        Info(QStringLiteral("已经成功设置一维码"));
        return;
    }
    if (Yes(QStringLiteral("已经是一维码，是否取消一维码效果，单击是取消一维码效果")))
        sheet.SetCellUserValue(sel.r1, sel.c1, sel.r2, sel.c2, 0);
}

void SumVert(Report::Sheet& sheet, const Selection& sel) {
    for (int c = sel.c1; c <= sel.c2; ++c) {
        const QString letters = Report::ColumnLetters(c);
        // For a selection B3:D7 this writes =Sum(B3:B7) into B8, then the same for C and D. The
        // row r2 + 1 is overwritten, whatever it held.
        sheet.SetCellFormula(sel.r2 + 1, c, QStringLiteral("=Sum(") + letters + QString::number(sel.r1) + u':' + letters +
                                                QString::number(sel.r2) + u')');
    }
}

void SumRange(Report::Sheet& sheet, const Selection& sel) {
    SumVert(sheet, sel);
    // The row sums need a column to the right of the selection, so a selection that reaches the
    // last column widens the sheet by one first. For B3:D7 the sums go to E3 to E7, and the corner
    // cell E8 gets no formula.
    if (sel.c2 >= sheet.GetMaxCol()) sheet.SetMaxCol(sel.c2 + 1);
    for (int r = sel.r1; r <= sel.r2; ++r)
        sheet.SetCellFormula(r, sel.c2 + 1, QStringLiteral("=Sum(") + Report::ColumnLetters(sel.c1) + QString::number(r) +
                                                u':' + Report::ColumnLetters(sel.c2) + QString::number(r) + u')');
}

bool SetPageSubtotal(Report::Sheet& sheet, const Selection& sel) {
    const int rows = sheet.GetPageFooterRows() + sheet.GetPagePreFooterRows();
    if (rows < 1) {
        Warn(QStringLiteral("还未设置页脚行数或者页前脚行数，设置分页小计将无法起作用！"));
        return false;
    }
    // The difference plus one is the selected row's place counted from the bottom. With 20 rows
    // and 2 footer rows, row 19 gives 20 - 19 + 1 = 2 and passes, while row 18 gives 3 and is
    // refused.
    if (sheet.GetMaxRow() - sel.r2 + 1 > rows) {
        Warn(QStringLiteral("页脚行数为 ") + QString::number(rows) + QStringLiteral("行，设置分页小计必须在倒数 ") +
             QString::number(rows) + QStringLiteral("行设置！"));
        return false;
    }
    SetFormula(sheet, sel, kPageSubtotalFormula);
    Warn(QStringLiteral("已经成功设置缺省对SumP字段做分页小计，如果要对其他字段做分页小计，请修改SumP"));
    return true;
}

void SetFormula(Report::Sheet& sheet, const Selection& sel, const QString& formula) {
    // The sheet lays itself out afresh on its next view: no cell needs a recalculation.
    sheet.SetCellFormula(sel.r1, sel.c1, formula);
}

bool ToggleRowLabel(Report::Sheet& sheet, int activeRow) {
    // The active row matters only when no header is fixed yet; with one in place the click just
    // removes it, wherever the cursor stands.
    if (sheet.GetRowLabel() > 0) {
        sheet.SetRowLabel(0);
        return false;
    }
    if (sheet.SetRowLabel(activeRow)) {
        Info(QStringLiteral("已经成功设置将前【") + QString::number(activeRow) + QStringLiteral("】行固定行表头！"));
        return true;
    }
    Ui::MsgBox(QStringLiteral("设置固定表头失败，不能选择具有组合行的单元设置,请选择没有组合行的行设置！"), Ui::Buttons::Ok,
               Ui::Icon::Critical);
    return false;
}

void SetFinanceHead(Report::Sheet& sheet, const Selection& sel) {
    // Alignment codes are the ones the toolbar handler uses: 1 is left, 2 centre and 3 right.
    sheet.SetRangeHorzAlign(sel.r1, sel.c1, sel.r2, sel.c2, 2);
    sheet.SetCellBold(sel.r1, sel.c1, sel.r2, sel.c2, true);
}

void SetFinance(Report::Sheet& sheet, const Selection& sel) {
    sheet.SetCellShowStyle(sel.r1, sel.c1, sel.r2, sel.c2, Report::kStyleThousands, 2);
    sheet.SetRangeHorzAlign(sel.r1, sel.c1, sel.r2, sel.c2, 3);
}

void SetNormal(Report::Sheet& sheet, const Selection& sel) {
    // Only the number style goes back. The alignment set by SetFinance and the bold set by
    // SetFinanceHead stay on the cells.
    sheet.SetCellShowStyle(sel.r1, sel.c1, sel.r2, sel.c2, Report::kStyleNone, 0);
}

}  // namespace mdlRptDesign
