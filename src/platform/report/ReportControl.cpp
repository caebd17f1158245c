/*
 * Shows one sheet through a stack of two widgets: its filled pages, or a table whose cells the
 * user edits. Refresh loads the sheet into the widget the mode asks for, and a text typed into the
 * table goes straight back into the sheet. The table signals a change for the program's own
 * filling as well as for typing, so filling_ tells the two apart. The table counts rows and
 * columns from 0, the sheet and the outward signal from 1. Menu commands act on the table's active
 * cell and are recognised by parts of their text.
 */
#include "platform/report/ReportControl.h"

#include "platform/report/ReportPictures.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportView.h"
#include "platform/ui/Prompt.h"

#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Report {

namespace {

// 96 pixels to an inch of 25.4 mm: a column of 20 mm comes to 75.6 and is cut to 75 pixels.
constexpr double kPixelsPerMm = 96 / 25.4;

// Decides which menu entries are enabled, so it has to accept the same commands as RunCommand: one
// missing here is greyed out, one missing there does nothing when chosen. Apart from AutoWrap only
// the end of the text counts, so a prefix makes no difference.
bool Known(const QString& command) {
    return command.endsWith(QLatin1String("OnSetCellUserValue")) ||
           command.endsWith(QLatin1String("OnSetCellUserStringValue")) ||
           command.endsWith(QLatin1String("OnChooseFont")) || command.contains(QLatin1String("AutoWrap"));
}

}  // namespace

ReportControl::ReportControl(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    view = new ReportView(stack_);
    designer = new QTableWidget(stack_);
    designer->setObjectName(QStringLiteral("designer"));
    designer->setContextMenuPolicy(Qt::CustomContextMenu);
    designer->setSelectionMode(QAbstractItemView::ContiguousSelection);
    stack_->addWidget(view);
    stack_->addWidget(designer);
    layout->addWidget(stack_);
    // Qt reports -1 when no cell is current; that, and the changes caused by a refill, are not a
    // choice of the user.
    connect(designer, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (!filling_ && row >= 0 && col >= 0) emit CellSelected(row + 1, col + 1);
    });
    connect(designer, &QTableWidget::cellChanged, this, &ReportControl::cellEdited);
    connect(designer, &QWidget::customContextMenuRequested, this, &ReportControl::popupMenu);
}

void ReportControl::DesignMode(bool design) {
    design_ = design;
    Refresh();
}

void ReportControl::Refresh() {
    if (design_) {
        fillDesigner();
        stack_->setCurrentWidget(designer);
    } else {
        view->SetPages(sheet_.Pages(), sheet_.PageSettings());
        stack_->setCurrentWidget(view);
    }
}

void ReportControl::fillDesigner() {
    // Stays true until the last cell is set: each setItem below fires cellChanged, and cellEdited
    // would write the text back as if it had been typed.
    filling_ = true;
    designer->clear();
    // Spans belong to the view and not to the items, so those of the previous fill are dropped
    // separately.
    designer->clearSpans();
    designer->setRowCount(sheet_.GetMaxRow());
    designer->setColumnCount(sheet_.GetMaxCol());
    for (int c = 1; c <= sheet_.GetMaxCol(); ++c)
        designer->setColumnWidth(c - 1, int(sheet_.ColWidthMm(c) * kPixelsPerMm));
    for (int r = 1; r <= sheet_.GetMaxRow(); ++r)
        for (int c = 1; c <= sheet_.GetMaxCol(); ++c) {
            const CellDef* cell = sheet_.Cell(r, c);
            if (!cell) continue;
            auto* item = new QTableWidgetItem(cell->text);
            QFont font = designer->font();
            font.setBold(cell->bold);
            item->setFont(font);
            item->setTextAlignment(cell->align);
            // A picture shows in its cell as it will print, fitted into the cell.
            if (!cell->picture.isEmpty()) {
                // Read as the pages read it: a regular file inside the picture folder.
                const QPixmap picture = QPixmap::fromImage(ReadPicture(cell->picture, {PictureFolder()}));
                // A picture that cannot be read leaves the cell with its text alone.
                if (!picture.isNull())
                    item->setData(Qt::DecorationRole,
                                  picture.scaled(QSize(designer->columnWidth(c - 1), designer->rowHeight(r - 1) * cell->rowSpan),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
            designer->setItem(r - 1, c - 1, item);
            // A span past the last column is cut there: a cell at col 4 (from 0) with span 5 on a
            // sheet of 6 columns spans 2.
            const int span = std::min(cell->span, sheet_.GetMaxCol() - cell->col);
            if (span > 1 || cell->rowSpan > 1) designer->setSpan(r - 1, c - 1, cell->rowSpan, span);
        }
    filling_ = false;
}

void ReportControl::cellEdited(int row, int col) {
    if (filling_) return;
    const QTableWidgetItem* item = designer->item(row, col);
    // A typed text keeps its fields and formulas: the designer writes templates.
    sheet_.SetCellFormula(row + 1, col + 1, item ? item->text() : QString());
}

void ReportControl::SetAutoWrap(bool on) {
    autoWrap_ = on;
    // Keeps the tick of the menu entry in step with the switch, whoever changed it.
    for (MenuItem& item : menu_)
        if (item.command.contains(QLatin1String("AutoWrap"))) item.checked = on;
}

ReportControl::Range ReportControl::GetSelectRange() const {
    const QList<QTableWidgetSelectionRange> ranges = designer->selectedRanges();
    // Table rows 0 to 2 and columns 1 to 3 come back as {1, 2, 3, 4}: both corners belong to the
    // range.
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& r = ranges.front();
        return {r.topRow() + 1, r.leftColumn() + 1, r.bottomRow() + 1, r.rightColumn() + 1};
    }
    const int row = ActiveRow(), col = ActiveCol();
    if (row < 1 || col < 1) return {};
    return {row, col, row, col};
}

// Qt's -1 for no current row becomes 0, which GetSelectRange tests as below 1.
int ReportControl::ActiveRow() const { return designer->currentRow() + 1; }

int ReportControl::ActiveCol() const { return designer->currentColumn() + 1; }

void ReportControl::AddPopupMenuItem(const QString& caption, const QString& command, int kind, bool checked) {
    if (command.contains(QLatin1String("AutoWrap"))) autoWrap_ = checked;
    menu_.push_back({caption, command, kind, checked});
}

void ReportControl::DeletePopupMenuItem(const QString& caption) {
    // Entries that share the caption all go.
    std::erase_if(menu_, [&caption](const MenuItem& m) { return m.caption == caption; });
}

void ReportControl::popupMenu(const QPoint& at) {
    QMenu menu(this);
    for (const MenuItem& item : menu_) {
        if (item.kind == 3) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.caption);
        action->setCheckable(item.kind == 2);
        action->setChecked(item.checked);
        action->setEnabled(Known(item.command));
        // The lambda keeps its own copy of the command, so it does not depend on the entry in
        // menu_.
        connect(action, &QAction::triggered, this, [this, command = item.command] { RunCommand(command); });
    }
    menu.exec(designer->viewport()->mapToGlobal(at));
}

void ReportControl::RunCommand(const QString& command) {
    const int row = designer->currentRow() + 1, col = designer->currentColumn() + 1;
    // Without an active cell nothing runs, not even the AutoWrap switch.
    if (row < 1 || col < 1) return;
    if (command.endsWith(QLatin1String("OnSetCellUserValue"))) {
        const auto value = Ui::InputBox(QStringLiteral("用户自定义数值："), QStringLiteral("设置用户自定义数值"),
                                        QString::number(sheet_.GetCellUserValue(row, col)));
        // An empty result leaves the sheet as it was; here and below only a given value is stored.
        if (value) sheet_.SetCellUserValue(row, col, row, col, value->trimmed().toInt());
    } else if (command.endsWith(QLatin1String("OnSetCellUserStringValue"))) {
        const auto text = Ui::InputBox(QStringLiteral("用户自定义字符串："), QStringLiteral("设置用户自定义字符串"),
                                       sheet_.GetCellUserString(row, col));
        if (text) sheet_.SetCellUserString(row, col, row, col, *text);
    } else if (command.endsWith(QLatin1String("OnChooseFont"))) {
        const CellDef* cell = sheet_.Cell(row, col);
        QFont initial = designer->font();
        // A position without a cell starts the font dialog at 10 points, not bold.
        initial.setPointSizeF(cell ? cell->size : 10);
        initial.setBold(cell && cell->bold);
        if (const auto font = Ui::GetFont(initial, QStringLiteral("设置单元字体"))) {
            sheet_.SetCellBold(row, col, row, col, font->bold());
            sheet_.SetCellFontSize(row, col, row, col, font->pointSizeF());
            // The table's items hold their own copy of the font, so they are rebuilt; the user
            // values above are not shown in the table and need no refill.
            fillDesigner();
        }
    } else if (command.contains(QLatin1String("AutoWrap"))) {
        SetAutoWrap(!autoWrap_);
    }
}

}  // namespace Report
