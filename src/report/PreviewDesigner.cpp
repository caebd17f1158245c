// The report window's designer: the toolbars of the design view and their
// commands on the template in the report control.
#include "report/frmPreview.h"

#include "core/AppInfo.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "grid/mdlIO.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportView.h"
#include "platform/ui/MenuButton.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "printing/barcodes/dlgQRCode.h"
#include "report/DesignerCommands.h"
#include "report/TemplateFill.h"
#include "report/dlgDesignChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using Entries = std::initializer_list<std::pair<const char*, const char*>>;

const QString kPrintPreviewCaption = QStringLiteral("Ostrel打印预览");

// The key becomes the action's object name. Handlers and findChild look buttons up by it, so it
// must be unique among the buttons of one bar.
QAction* AddButton(QToolBar* bar, const char* key, const char* caption, const char* tip, bool checkable = false) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(key));
    a->setToolTip(QString::fromUtf8(tip));
    a->setCheckable(checkable);
    return a;
}

// Fills a button's menu with entries named by their command keys. Nothing is connected here: a
// caller that wants the entries to act must connect them itself. The menu belongs to the bar and
// goes with it.
QMenu* AddMenu(QToolBar* bar, QAction* button, Entries entries) {
    auto* menu = new QMenu(bar);
    for (const auto& [key, caption] : entries) menu->addAction(QString::fromUtf8(caption))->setObjectName(QString::fromLatin1(key));
    // These buttons only hold their menu: a click anywhere opens it.
    Ui::SetButtonMenu(button, menu, Ui::MenuOpens::ByButton);
    return menu;
}

// The fields of the data the template prints: the head's, then those of the lines the head lacks.
dlgDesignChoice::Entries DataFields(const Recordset* head, const Recordset* lines) {
    dlgDesignChoice::Entries out;
    QSet<QString> seen;
    for (const auto& [rs, part] : {std::pair{head, "表头"}, std::pair{lines, "明细"}}) {
        if (!rs) continue;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QString name = rs->Field(i).Name;
            // Names are compared without regard to case. A head with ID and Name and lines with id
            // and Qty give ID, Name and Qty, with ID listed under the head. As the head is read
            // first, it wins.
            if (seen.contains(name.toLower())) continue;
            seen.insert(name.toLower());
            out << qMakePair(QString::fromUtf8(part) + QStringLiteral("：") + name, name);
        }
    }
    return out;
}

// The functions a cell's formula may use; %1 stands for a field chosen next.
struct FormulaFunction {
    // The text is what the user reads in the list and the formula is what goes into the cell. They
    // are kept apart because the text also explains the function.
    const char* text;
    QString formula;
};
const std::vector<FormulaFunction>& FormulaFunctions() {
    // Built at the first call and not at program start: two entries copy constants defined in
    // another source file, and C++ does not fix the order in which the globals of different files
    // are initialised.
    static const std::vector<FormulaFunction> functions = {
        {"Sum(字段)：一个字段的合计", QStringLiteral("=Sum(%1)")},
        {"FieldPageCount(字段)：一个字段的分页小计", QStringLiteral("=FieldPageCount(%1)")},
        {"Count()：明细的行数", QStringLiteral("=Count()")},
        {"Page()：页码", QStringLiteral("=Page()")},
        {"MaxPage()：总页数", QStringLiteral("=MaxPage()")},
        {"第几页共几页", mdlRptDesign::kPageNumberFormula},
        {"Now()：打印时间", mdlRptDesign::kNowFormula},
    };
    return functions;
}

// The order is part of the command. The menus put an entry for all lines in front, so the place
// here plus one is the part number given to the sheet: the first name is part 1 and the last is
// part 10. Moving a name changes which line it draws.
constexpr const char* kBorderParts[] = {"外框线", "上表格线", "下表格线", "左表格线", "右表格线",
                                        "上下框线", "左右框线", "内框线",   "横框线",   "竖框线"};

}  // namespace

// Creates the three design bars and wires each command to a handler by its key. A new button
// therefore needs two things: a row in the table here and a branch for its key in the handler. The
// first bar gets a line of its own, and the other two share the line below.
void frmPreview::buildDesignBars(QLayout* layout) {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    const std::tuple<const char*, const char*, const char*, bool> first[] = {
        {"New", "新建", "新报表", false},          {"Open", "打开", "打开", false},
        {"Save", "保存", "保存", false},           {"SaveAs", "另存为", "另存为", false},
        {nullptr, nullptr, nullptr, false},        {"PrintPreview", "预览", "打印预览", false},
        {"Print", "打印", "打印", false},          {"PrintPaperSet", "页面", "页面设置", false},
        {"PrintSet", "打印机", "打印设置", false}, {nullptr, nullptr, nullptr, false},
        {"Cut", "剪切", "剪切", false},            {"Copy", "拷贝", "拷贝", false},
        {"Paste", "粘贴", "粘贴", false},          {nullptr, nullptr, nullptr, false},
        {"Bold", "粗", "粗体", true},              {"Italic", "斜", "斜体", true},
        {"Underline", "下划", "下划线", true},     {nullptr, nullptr, nullptr, false},
        {"AutoWrap", "换行", "设置文字自动换行", true}, {"Horz Left", "左", "居左", true},
        {"Horz Center", "中", "横向居中", true},   {"Horz Right", "右", "居右", true},
        {nullptr, nullptr, nullptr, false},        {"Vert Top", "上", "居上", true},
        {"Vert Center", "中", "纵向居中", true},   {"Vert Bottom", "下", "居下", true},
        {nullptr, nullptr, nullptr, false},        {"Line Style", "线型", "线型设置", false},
        {"SlashLine", "斜线", "斜线设置", false},  {nullptr, nullptr, nullptr, false},
    };
    for (const auto& [key, caption, tip, checkable] : first) {
        // A row with a null key stands for a separator, and must be caught before the key is
        // turned into a string.
        if (!key) {
            tbToolBar->addSeparator();
            continue;
        }
        QAction* a = AddButton(tbToolBar, key, caption, tip, checkable);
        // The lambda owns a QString copy of the key, so nothing in it refers to the table, which
        // is gone when this function returns.
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { tbToolBar_ButtonClick(k); });
    }
    // An action group is exclusive by default, so pressing one of the horizontal buttons releases
    // the other two, and likewise for the vertical ones. Members are found by the start of their
    // key, so a new key beginning with Horz or Vert would join the group.
    for (const char* group : {"Horz", "Vert"}) {
        auto* buttons = new QActionGroup(tbToolBar);
        for (QAction* a : tbToolBar->actions())
            if (a->objectName().startsWith(QLatin1String(group))) buttons->addAction(a);
    }
    for (const auto& [key, caption, tip, all] : {std::tuple{"ClearCellBorder", "清线", "清除画线", "所有表线"},
                                                 std::tuple{"DrawLine", "画线", "画边框线", "画所有线"}}) {
        QAction* a = AddButton(tbToolBar, key, caption, tip);
        auto* menu = new QMenu(tbToolBar);
        // This entry comes first and so becomes part 0, all lines; the parts of kBorderParts
        // follow from 1.
        menu->addAction(QString::fromUtf8(all));
        for (const char* part : kBorderParts) menu->addAction(QString::fromUtf8(part));
        const QList<QAction*> parts = menu->actions();
        for (int i = 0; i < parts.size(); ++i) {
            // The part number is added to the name, from DrawLine0 to DrawLine10, which keeps the
            // names within a menu distinct. The handler gets the key and the number separately and
            // does not take the name apart.
            parts[i]->setObjectName(QString::fromLatin1(key) + QString::number(i));
            connect(parts[i], &QAction::triggered, this, [this, k = QString::fromLatin1(key), i] { tbToolBar_ButtonMenuClick(k, i); });
        }
        Ui::SetButtonMenu(a, menu);
    }
    cmbLineStyle = new QComboBox(tbToolBar);
    cmbLineStyle->setObjectName(QStringLiteral("cmbLineStyle"));
    for (const char* style : {"细线", "中线", "粗线", "点线", "虚线", "点划线", "点点划线"}) cmbLineStyle->addItem(QString::fromUtf8(style));
    cmbLineStyle->setCurrentIndex(-1);  // no style until the user picks one
    tbToolBar->addWidget(cmbLineStyle);
    chkMainSub = new QCheckBox(QStringLiteral("是否为主从"), tbToolBar);
    chkMainSub->setObjectName(QStringLiteral("chkMainSub"));
    tbToolBar->addWidget(chkMainSub);
    // clicked comes from the user only. With toggled, each setChecked while a template is opened
    // would write to the sheet.
    connect(chkMainSub, &QCheckBox::clicked, this, &frmPreview::mainSubClicked);

    tbRptEx = new QToolBar(this);
    tbRptEx->setObjectName(QStringLiteral("tbRptEx"));
    const std::tuple<const char*, const char*, const char*> second[] = {
        {"cell combination", "组合", "单元组合"},   {"cell uncombination", "取消组合", "单元取消组合"},
        {nullptr, nullptr, nullptr},                {"insert cell", "插入单元", "插入单元格"},
        {"insert row", "插行", "前插行"},           {"insert col", "插列", "前插列"},
        {"ClearCell", "清除", "清除单元"},          {"DeleteCell", "删单元", "删除单元"},
        {"DeleteRow", "删行", "删除行"},            {"DeleteCol", "删列", "删除列"},
        {nullptr, nullptr, nullptr},                {"cell backcolor", "背景色", "单元背景色"},
        {"text color", "字色", "字体颜色"},         {nullptr, nullptr, nullptr},
        {"Sum", "求和", "求和"},                    {"function", "函数", "函数列表"},
        {nullptr, nullptr, nullptr},                {"databasewizard", "字段", "数据库向导"},
        {"OnSetCellUserStringValue", "字符串", "设置用户自定义字符串"},
    };
    for (const auto& [key, caption, tip] : second) {
        if (!key) {
            tbRptEx->addSeparator();
            continue;
        }
        connect(AddButton(tbRptEx, key, caption, tip), &QAction::triggered, this,
                [this, k = QString::fromLatin1(key)] { tbRptEx_ButtonClick(k); });
    }
    // The format button and its one entry run nothing: the cell format is set on tbToolBar.
    AddMenu(tbRptEx, AddButton(tbRptEx, "Format", "设置", "报表设置"), {{"AutoWrap", "文本自动换行"}});
    // Made outside the table because it is checkable, which the rows of this table cannot express.
    // It goes through the same handler as the others.
    connect(AddButton(tbRptEx, "SetRowLabel", "固定表头", "设置固定行表头", true), &QAction::triggered, this,
            [this] { tbRptEx_ButtonClick(QStringLiteral("SetRowLabel")); });
    cmbFontName = new QComboBox(tbRptEx);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontSize = new QComboBox(tbRptEx);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    // Editable, so that a size missing from the list can be typed; fontSizeChosen handles both
    // cases.
    cmbFontSize->setEditable(true);
    tbRptEx->addWidget(cmbFontName);
    tbRptEx->addWidget(cmbFontSize);
    // activated is emitted for a choice by the user and not for setCurrentIndex. That lets
    // cellSelected show a cell's font without writing it back over the selection.
    connect(cmbFontName, &QComboBox::activated, this, &frmPreview::fontNameChosen);
    connect(cmbFontSize, &QComboBox::activated, this, &frmPreview::fontSizeChosen);

    tbToolBarEx = new QToolBar(this);
    tbToolBarEx->setObjectName(QStringLiteral("tbToolBarEx"));
    // Connects each entry of a menu to one handler, which gets the entry's object name as the
    // command. The entry is also the sender, so the connection ends with it and the captured
    // pointer is not used after that.
    const auto entries = [this](QMenu* menu) {
        for (QAction* entry : menu->actions())
            connect(entry, &QAction::triggered, this, [this, entry] { tbToolBarEx_ButtonMenuClick(entry->objectName()); });
    };
    // These keys are compared letter for letter in tbToolBarEx_ButtonMenuClick, and the ones for
    // the number prompts again in the settings table of DesignerCommands. A key that matches no
    // branch there does nothing.
    entries(AddMenu(tbToolBarEx, AddButton(tbToolBarEx, "General", "常规操作", "常规操作"),
                    {{"databasewizard", "设置取数向导"},
                     {"PrintPaperSet", "页面设置"},
                     {"PrintSet", "打印设置"},
                     {"SetOnePrintPageDetailZoneRows", "设置每页打印行数"},
                     {"SetMinRows", "设置每页打印最少记录数"},
                     {"SetPageFooterRows", "设置打印页脚行数"},
                     {"SetPagePreFooterRows", "设置打印页前脚行数"},
                     {"InsertImageFile", "插入图片"},
                     {"InsertImageFileCell", "插入图片到单元格"},
                     {"SetAutoImg", "设置为动态图片格式"},
                     {"SetCellFinanceHeadType", "设置财务表头"},
                     {"SetCellFinanceType", "设置财务表览"},
                     {"SetCellNormalType", "删除财务类型"},
                     {"SetSubRptList", "设置多个子表"},
                     {"setqrcode", "设置二维码"},
                     {"barcode", "设置条形码"},
                     {"seecode", "条码样式查看"}}));
    entries(AddMenu(tbToolBarEx, AddButton(tbToolBarEx, "Func", "函数公式", "函数公式"),
                    {{"OnFunctionList", "公式向导"},
                     {"SumVert", "纵向求和"},
                     {"FieldPageCount", "设置分页小计"},
                     {"PAGE", "设置打印页码"},
                     {"Now", "设置打印时间"}}));
    layout->addWidget(tbToolBar);
    auto* second_row = new QHBoxLayout;
    second_row->addWidget(tbRptEx, 1);
    second_row->addWidget(tbToolBarEx);
    // The cast is not checked, so the caller must pass a QVBoxLayout; a layout of another kind
    // would be undefined behaviour.
    static_cast<QVBoxLayout*>(layout)->addLayout(second_row);
}

// Rebuilds the design grid after a command and puts the cursor and the selection back. Both are
// read before Refresh, since they are kept in the widget that is rebuilt.
void frmPreview::redrawDesign() {
    const Report::ReportControl::Range sel = ExcelRpt->GetSelectRange();
    const int row = ExcelRpt->ActiveRow(), col = ExcelRpt->ActiveCol();
    ExcelRpt->Refresh();
    // A command may have removed the rows or columns under the cursor. If the active cell no
    // longer exists, there is nothing to go back to and the toolbars are left alone.
    if (row < 1 || col < 1 || row > ExcelRpt->designer->rowCount() || col > ExcelRpt->designer->columnCount()) return;
    // The report control counts rows and columns from 1 and the table widget from 0, hence the
    // subtraction here and in the range below.
    ExcelRpt->designer->setCurrentCell(row - 1, col - 1);
    // The far edge is clipped to the new size. If rows 18 to 20 of 22 were deleted, 19 rows remain
    // and the selection becomes rows 18 to 19, which are 17 and 18 in the widget.
    if (sel.r1 > 0)
        ExcelRpt->designer->setRangeSelected(QTableWidgetSelectionRange(sel.r1 - 1, sel.c1 - 1,
                                                                        std::min(sel.r2, ExcelRpt->designer->rowCount()) - 1,
                                                                        std::min(sel.c2, ExcelRpt->designer->columnCount()) - 1),
                                             true);
    // Called directly so that the buttons show the format just written, even if the current cell
    // did not change.
    cellSelected(row, col);
}

// Runs a button of the first bar. Commands on the whole report come first and return, so they work
// without a selection. The format commands need one and end together in the edited mark and the
// redraw.
void frmPreview::tbToolBar_ButtonClick(const QString& key) {
    // The window is not put into an always-on-top band: a top-most window
    // would hide the dialogs and other windows of the program.
    Report::Sheet& sheet = ExcelRpt->sheet();
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    try {
        if (key == u"Open") return openDesign();
        if (key == u"Save") return saveDesign();
        if (key == u"SaveAs") return saveDesignAs();
        if (key == u"PrintPreview") return previewDesign(false);
        if (key == u"Print") return previewDesign(true);
        if (key == u"PrintPaperSet") return pageSetup();
        if (key == u"PrintSet") return tbToolBarEx_ButtonMenuClick(key);
        if (key == u"Line Style") return cmbLineStyle->showPopup();
        if (s.r1 < 1) return;
        const Report::CellDef* first = sheet.Cell(s.r1, s.c1);
        if (key == u"Bold" || key == u"Italic" || key == u"Underline") {
            // The first cell decides for the whole selection, and a cell without a definition
            // counts as plain. If the first cell is bold and the rest are not, one click makes all
            // of them plain and the next makes all of them bold.
            const bool on = !(first && (key == u"Bold" ? first->bold : key == u"Italic" ? first->italic : first->underline));
            if (key == u"Bold") sheet.SetCellBold(s.r1, s.c1, s.r2, s.c2, on);
            else if (key == u"Italic") sheet.SetCellItalic(s.r1, s.c1, s.r2, s.c2, on);
            else sheet.SetCellUnderline(s.r1, s.c1, s.r2, s.c2, on);
        } else if (key == u"AutoWrap") {
            // The wrap state is read from and set through the control, not through the sheet with
            // a range as for the other formats.
            ExcelRpt->SetAutoWrap(!ExcelRpt->AutoWrap());
        } else if (key.startsWith(u"Horz ") || key.startsWith(u"Vert ")) {
            // Left and top give 1, both centres 2, and right and bottom 3. The same three codes
            // serve the horizontal and the vertical call.
            const int align = key.endsWith(u"Left") || key.endsWith(u"Top") ? 1 : key.endsWith(u"Center") ? 2 : 3;
            if (key.startsWith(u"Horz ")) sheet.SetRangeHorzAlign(s.r1, s.c1, s.r2, s.c2, align);
            else sheet.SetRangeVertAlign(s.r1, s.c1, s.r2, s.c2, align);
        } else if (key == u"SlashLine") {
            sheet.SetCellSlash(s.r1, s.c1, s.r2, s.c2, !(first && first->slash));
        } else {
            return;  // New, Cut, Copy, Paste: the sheet's own keys serve
        }
        mbEdited = true;
        redrawDesign();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("tbToolBar_ButtonClick"), QString(), e);
    }
}

// Draws or clears the border lines of one part, where 0 means all of them. Drawing also takes the
// place of the chosen style in cmbLineStyle, so the order of that list matters as well.
void frmPreview::tbToolBar_ButtonMenuClick(const QString& buttonKey, int part) {
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    if (s.r1 < 1) return;
    if (buttonKey == u"DrawLine") ExcelRpt->sheet().DrawCellBorder(s.r1, s.c1, s.r2, s.c2, cmbLineStyle->currentIndex(), part);
    else ExcelRpt->sheet().ClearCellBorder(s.r1, s.c1, s.r2, s.c2, part);
    redrawDesign();
}

// Runs a button of the second bar. Each command here needs a selection, including the two passed
// on to the other handler. The branches that change the sheet themselves fall through to the
// edited mark and the redraw at the end.
void frmPreview::tbRptEx_ButtonClick(const QString& key) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    if (s.r1 < 1) return;
    // Opens the colour choice on the cell's present colour, or on white when none is set. A cancel
    // gives an empty result, so the callers write no colour. The chosen one is stored in the
    // #rrggbb form of QColor::name.
    const auto color = [&](const QString& caption, const QString& now) {
        const std::optional<QColor> chosen = Ui::GetColor(now.isEmpty() ? QColor(Qt::white) : QColor(now), caption);
        return chosen ? std::optional<QString>(chosen->name()) : std::nullopt;
    };
    const Report::CellDef* first = sheet.Cell(s.r1, s.c1);
    if (key == u"cell combination" || key == u"cell uncombination") {
        sheet.CombineCells(s.r1, s.c1, s.r2, s.c2, key == u"cell combination");
    } else if (key == u"insert cell") {
        sheet.InsertCells(s.r1, s.c1, s.r2);
    } else if (key == u"insert row") {
        // Insertions start from the first selected row or column, whereas the deletions below take
        // in the whole selected span.
        sheet.InsertDataRow(s.r1);
    } else if (key == u"insert col") {
        sheet.InsertCol(s.c1);
    } else if (key == u"ClearCell") {
        sheet.ClearCells(s.r1, s.c1, s.r2, s.c2);
    } else if (key == u"DeleteCell") {
        sheet.DeleteCells(s.r1, s.c1, s.r2, s.c2);
    } else if (key == u"DeleteRow") {
        sheet.DeleteRows(s.r1, s.r2);
    } else if (key == u"DeleteCol") {
        sheet.DeleteCols(s.c1, s.c2);
    } else if (key == u"cell backcolor") {
        if (const auto c = color(QStringLiteral("单元背景色"), first ? first->backColor : QString()))
            sheet.SetCellBackColor(s.r1, s.c1, s.r2, s.c2, *c);
    } else if (key == u"text color") {
        if (const auto c = color(QStringLiteral("字体颜色"), first ? first->textColor : QString()))
            sheet.SetCellTextColor(s.r1, s.c1, s.r2, s.c2, *c);
    } else if (key == u"Sum") {
        mdlRptDesign::SumRange(sheet, {s.r1, s.c1, s.r2, s.c2});
    } else if (key == u"function" || key == u"databasewizard") {
        // Returns at once because the other handler does its own marking and redrawing; a
        // cancelled choice there must not count as an edit.
        return tbToolBarEx_ButtonMenuClick(key == u"function" ? QStringLiteral("OnFunctionList") : key);
    } else if (key == u"OnSetCellUserStringValue") {
        ExcelRpt->RunCommand(QStringLiteral("ChinaExcel.OnSetCellUserStringValue"));
    } else if (key == u"SetRowLabel") {
        const bool fixed = mdlRptDesign::ToggleRowLabel(sheet, ExcelRpt->ActiveRow());
        // The click has already flipped the check mark by the time this runs. When the header
        // could not be fixed, for instance over combined rows, the mark has to be set back to the
        // true state.
        tbRptEx->findChild<QAction*>(key, Qt::FindDirectChildrenOnly)->setChecked(fixed);
    } else {
        return;
    }
    mbEdited = true;
    redrawDesign();
}

// Runs the entries of the two menus, and also some buttons that the other bars pass on. The
// branches are ordered by what they need: first those that leave the cells alone and return, then
// the settings of the whole sheet, and after the selection check those that write to cells.
void frmPreview::tbToolBarEx_ButtonMenuClick(const QString& key) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const Report::ReportControl::Range r = ExcelRpt->GetSelectRange();
    const mdlRptDesign::Selection s{r.r1, r.c1, r.r2, r.c2};
    try {
        if (key == u"PrintPaperSet") return pageSetup();
        if (key == u"PrintSet") {
            // The machine's printers; the first entry is its default printer.
            dlgDesignChoice::Entries printers{{QStringLiteral("（默认打印机）"), QString()}};
            for (const QString& name : Os::Printers::Names()) printers << qMakePair(name, name);
            // A cancelled choice gives no value and leaves the printer as it was. The printer
            // belongs to the window, not to the template, so the report is not marked as edited.
            if (const auto printer = dlgDesignChoice::Choose(this, QStringLiteral("打印设置"),
                                                             QStringLiteral("选择打印这张报表的打印机："), printers, mstrPrinter))
                SetPrinterName(*printer);
            return;
        }
        if (key == u"seecode") {
            dlgQRCode codes(this);  // over the designer that asked for it
            codes.Init(QStringLiteral("Equipment"));
            Ui::ExecModal(codes);
            return;
        }
        // The keys are matched by their form, a Set in front and Rows at the end. A new entry of
        // that form lands here without another branch, but it needs a row in the settings table,
        // or no prompt appears.
        if (key.startsWith(u"Set") && (key.endsWith(u"Rows") || key == u"SetOnePrintPageDetailZoneRows")) {
            mdlRptDesign::AskNumberSetting(sheet, key);
        } else if (key == u"SetSubRptList") {
            mdlRptDesign::AskSubRptList(sheet);
        } else if (s.r1 < 1) {
            return;
        } else if (key == u"databasewizard") {
            const auto field = dlgDesignChoice::Choose(this, QStringLiteral("设置取数向导"), QStringLiteral("选择单元格取数的字段："),
                                                       DataFields(mrsMain.get(), mrsSub.get()));
            if (!field) return;
            // A field is written in square brackets, so the choice of Qty puts [Qty] into the
            // first selected cell. The rest of the selection is not touched.
            sheet.SetCellFormula(s.r1, s.c1, u'[' + *field + u']');
        } else if (key == u"OnFunctionList") {
            dlgDesignChoice::Entries functions;
            for (const FormulaFunction& f : FormulaFunctions()) functions << qMakePair(QString::fromUtf8(f.text), f.formula);
            auto formula = dlgDesignChoice::Choose(this, QStringLiteral("公式向导"), QStringLiteral("选择单元格的函数："), functions);
            if (!formula) return;
            // Some functions need a field, which a second dialog asks for: =Sum(%1) with Qty
            // becomes =Sum(Qty). The cell is written only after both choices, so a cancel in
            // either dialog leaves it unchanged.
            if (formula->contains(QStringLiteral("%1"))) {
                const auto field = dlgDesignChoice::Choose(this, QStringLiteral("公式向导"), QStringLiteral("选择函数的字段："),
                                                           DataFields(mrsMain.get(), mrsSub.get()));
                if (!field) return;
                formula = formula->arg(*field);
            }
            sheet.SetCellFormula(s.r1, s.c1, *formula);
        } else if (key == u"InsertImageFile" || key == u"InsertImageFileCell") {
            chooseImage();
        } else if (key == u"SetAutoImg") {
            mdlRptDesign::ToggleDynamicPicture(sheet, s);
        } else if (key == u"setqrcode") {
            mdlRptDesign::ToggleQRCode(sheet, s);
        } else if (key == u"barcode") {
            mdlRptDesign::ToggleCode128(sheet, s);
        } else if (key == u"SetCellFinanceHeadType") {
            mdlRptDesign::SetFinanceHead(sheet, s);
        } else if (key == u"SetCellFinanceType") {
            mdlRptDesign::SetFinance(sheet, s);
        } else if (key == u"SetCellNormalType") {
            mdlRptDesign::SetNormal(sheet, s);
        } else if (key == u"SumVert") {
            mdlRptDesign::SumVert(sheet, s);
        } else if (key == u"FieldPageCount") {
            // The result can be left unused, because the function tells the user itself why it
            // refused.
            mdlRptDesign::SetPageSubtotal(sheet, s);
        } else if (key == u"PAGE") {
            mdlRptDesign::SetFormula(sheet, s, mdlRptDesign::kPageNumberFormula);
        } else if (key == u"Now") {
            mdlRptDesign::SetFormula(sheet, s, mdlRptDesign::kNowFormula);
        } else {
            return;
        }
        mbEdited = true;
        redrawDesign();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("tbToolBarEx"), QStringLiteral("tbToolBarEx_ButtonMenuClick"),
                             QString::number(tabRpt->currentIndex()), e);
    }
}

// The picture is kept in the program's picture folder (copied there from
// elsewhere) and the template names it inside that folder, so that the
// template prints it on another machine too.
void frmPreview::chooseImage() {
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    const QString folder = Report::PictureFolder();
    // Without a picture folder the dialog starts in the work folder, and the picture's absolute
    // path is what the template gets.
    const QString file = Ui::GetOpenFileName(QStringLiteral("插入图片"), folder.isEmpty() ? gDftPathWork : folder,
                                             QStringLiteral("图片文件 (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (file.isEmpty() || s.r1 < 1) return;
    QString kept = QFileInfo(file).absoluteFilePath();
    if (!folder.isEmpty()) {
        const QDir pictures(folder);
        // A relative path that climbs out with two dots lies outside the folder: seen from
        // pictures, a file in its sibling folder other is ../other/logo.png and gets copied. A
        // file in a subfolder gives sub/logo.png and is used where it lies.
        if (QDir::cleanPath(pictures.relativeFilePath(kept)).startsWith(QStringLiteral(".."))) {
            // Creates the folder itself, with its parents, when it does not exist yet; copying
            // into a missing folder would fail.
            pictures.mkpath(QStringLiteral("."));
            QString target = pictures.filePath(QFileInfo(file).fileName());
            // Another picture of that name stays: this one gets a number.
            for (int n = 1; QFileInfo::exists(target); ++n)
                target = pictures.filePath(QFileInfo(file).completeBaseName() + QStringLiteral("_%1.").arg(n) + QFileInfo(file).suffix());
            // QFile::copy does not overwrite and returns false on failure. The cell is then left
            // as it was, so the template does not name a picture that was not copied.
            if (!QFile::copy(file, target)) {
                Ui::MsgBox(QStringLiteral("图片无法复制到图片文件夹：") + QDir::toNativeSeparators(folder), Ui::Buttons::Ok,
                           Ui::Icon::Warning);
                return;
            }
            kept = target;
        }
        kept = pictures.relativeFilePath(kept);
    }
    ExcelRpt->sheet().SetCellPicture(s.r1, s.c1, kept);
}

// Writes the main and sub setting into the user value of cell (1, 1), from which OpenRptFile and
// openDesign set the check box again. The message is only a warning: the setting is changed
// whatever the user makes of it.
void frmPreview::mainSubClicked() {
    if (mlLoaded == 1)
        Ui::MsgBox(QStringLiteral("对于一般的打印单个出库单，入库单等应设置为主从报表，就是一条主表记录和一个从表记录，切勿随意更改！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    ExcelRpt->sheet().SetCellUserValue(1, 1, 1, 1, chkMainSub->isChecked() ? mdlRpt::kRoadMainSub : 0);
    mbEdited = true;
}

// Applies the font to the whole selection. Without a selection nothing is written, although the
// box keeps showing the chosen name.
void frmPreview::fontNameChosen() {
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    if (s.r1 < 1) return;
    ExcelRpt->sheet().SetCellFontName(s.r1, s.c1, s.r2, s.c2, cmbFontName->currentText());
    mbEdited = true;
    redrawDesign();
}

void frmPreview::fontSizeChosen() {
    const Report::ReportControl::Range s = ExcelRpt->GetSelectRange();
    if (s.r1 < 1) return;
    // The listed sizes carry quarter points; a typed size is in points.
    const int at = cmbFontSize->findText(cmbFontSize->currentText());
    const QVariant quarters = at >= 0 ? cmbFontSize->itemData(at) : QVariant();
    const double points = quarters.isValid() ? quarters.toDouble() / 4 : Vb::Val(cmbFontSize->currentText());
    // A size of zero or below is dropped without a message, and the report is not marked as
    // edited.
    if (points <= 0) return;
    ExcelRpt->sheet().SetCellFontSize(s.r1, s.c1, s.r2, s.c2, points);
    mbEdited = true;
    redrawDesign();
}

// Saves to the report's own file, or asks for a name when the sheet came from a grid, which is
// told by how mstrFileName begins.
void frmPreview::saveDesign() {
    Report::Sheet& sheet = ExcelRpt->sheet();
    if (mstrFileName.startsWith(QStringLiteral("表格"))) {
        // The right to write is checked here because this branch calls SaveFile directly; the
        // other branch gets the same check inside saveTemplate.
        if (!mayWriteTemplates()) return;
        // A sheet made from a grid has no file of its own: the user names one.
        const QString file = Ui::GetSaveFileName(QStringLiteral("保存报表"), gDftPathRpt, QStringLiteral("报表文件 (*.tab)"));
        if (!file.isEmpty() && !sheet.SaveFile(file))
            Ui::MsgBox(QStringLiteral("保存文件【") + file + QStringLiteral("】失败！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Only the success is reported here. A failed write has already been announced by
    // saveTemplate.
    if (saveTemplate())
        Ui::MsgBox(QStringLiteral("保存文件【") + mstrFileName + QStringLiteral("】成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

void frmPreview::saveDesignAs() {
    if (!mayWriteTemplates()) return;
    Report::Sheet& sheet = ExcelRpt->sheet();
    // The proposal is the present name in the report folder without its extension, which is passed
    // to the dialog separately.
    const QString proposed = QDir(gDftPathRpt).filePath(QFileInfo(mstrFileName).completeBaseName());
    const QString chosen = mdlIO::ShowFileDialogByExt(proposed, QStringLiteral("tab"), QString());
    if (chosen.isEmpty()) return;
    // The template's own file still lacks the changes: a later switch or close asks about them.
    const bool modified = sheet.Modified();
    if (!sheet.SaveFile(chosen)) {
        Ui::MsgBox(QStringLiteral("另存为文件【") + chosen + QStringLiteral("】失败！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Puts back the flag read before the save. The copy does not become the current template
    // either: mstrFileName stays, so a later save still goes to the original file.
    sheet.SetModified(modified);
    Ui::MsgBox(QStringLiteral("另存为文件【") + chosen + QStringLiteral("】成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

// Opens another template in the design view. openTemplate changes mstrFileName as well, so a
// following save goes to the new file.
void frmPreview::openDesign() {
    const QString file = Ui::GetOpenFileName(QStringLiteral("打开报表"), gDftPathRpt, QStringLiteral("报表文件 (*.tab)"));
    if (file.isEmpty() || !openTemplate(file)) return;
    // The opened template is the one a later "No" returns to.
    mvRptBuf = ExcelRpt->sheet().SaveToBuffer();
    chkMainSub->setChecked(ExcelRpt->sheet().GetCellUserValue(1, 1) == mdlRpt::kRoadMainSub);
    ExcelRpt->DesignMode(true);
}

// Shows or prints the design with real data and then restores it. The build replaces the sheet's
// contents, so the design is kept as bytes, lent to PrintPreviewEx through mvRptBuf and loaded
// again at the end.
void frmPreview::previewDesign(bool print) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const QByteArray design = sheet.SaveToBuffer(), opened = mvRptBuf;
    const bool modified = sheet.Modified();
    // The build starts from the design as it stands, then the design comes back.
    mvRptBuf = design;
    PrintPreviewEx(0);
    // The opened template returns to the buffer right after the build. Otherwise a later No in
    // keepOrDropDesign would go back to the unsaved design instead of the template.
    mvRptBuf = opened;
    if (print) {
        Print();
    } else {
        QDialog window(this);
        window.setObjectName(QStringLiteral("frmPrintPreview"));
        window.setWindowTitle(kPrintPreviewCaption);
        auto* layout = new QVBoxLayout(&window);
        auto* view = new Report::ReportView(&window);
        view->setObjectName(QStringLiteral("view"));
        // The pages are taken from the built sheet, so showing or printing them has to come before
        // the design is loaded again below.
        view->SetPages(sheet.Pages(), sheet.PageSettings());
        layout->addWidget(view);
        window.resize(size());
        Ui::ExecModal(window);
    }
    sheet.LoadFromBuffer(design);
    // The flag goes back to what it was before the preview, so that keepOrDropDesign still asks
    // about changes that have not been saved.
    sheet.SetModified(modified);
    ExcelRpt->DesignMode(true);
}

void frmPreview::pageSetup() {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const Report::PageSetup now = sheet.PageSettings();
    // The system's page set-up on a printer that stands for the sheet's page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const bool wide = now.width > now.height;
    // The page size is given upright and the orientation turns it. A sheet of 297 by 210 mm goes
    // in as 210 by 297 with Landscape; given as it is, it would be turned a second time. The fuzzy
    // match lets a nearly standard size be taken as the standard one.
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(std::min(now.width, now.height), std::max(now.width, now.height)),
                                                QPageSize::Millimeter, {}, QPageSize::FuzzyMatch),
                                      wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(now.left, now.top, now.right, now.bottom), QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPageSetup"));
    dialog.setWindowTitle(QStringLiteral("页面设置"));
    if (Ui::ExecModal(dialog) != QDialog::Accepted) return;
    const QPageLayout chosen = printer.pageLayout();
    const QRectF paper = chosen.fullRect(QPageLayout::Millimeter);  // turned as the orientation says
    const QMarginsF margins = chosen.margins(QPageLayout::Millimeter);
    // Margins that use up the paper leave no room to print, and the equal case is refused too: 105
    // mm on each side of a 210 mm sheet is too much. The sheet keeps its earlier settings then.
    if (margins.left() + margins.right() >= paper.width() || margins.top() + margins.bottom() >= paper.height()) {
        Ui::MsgBox(QStringLiteral("边距超过了纸张的大小！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Starts from a copy of the present settings, so whatever the dialog does not cover keeps its
    // value.
    Report::PageSetup page = now;
    page.width = paper.width(), page.height = paper.height();
    page.left = margins.left(), page.top = margins.top(), page.right = margins.right(), page.bottom = margins.bottom();
    sheet.SetPageSettings(page);
    mbEdited = true;
}
