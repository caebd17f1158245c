// The report window's design tab: the switch between preview and design,
// the active cell's format on the toolbar, and keeping or dropping changes.
#include "report/frmPreview.h"

#include "core/mdlFile.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Prompt.h"
#include "report/TemplateFill.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>

namespace {

QAction* Button(QToolBar* bar, const QString& key) { return bar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly); }

}  // namespace

bool frmPreview::saveTemplate() {
    Report::Sheet& sheet = ExcelRpt->sheet();
    if (!sheet.SaveFile(mstrFileName)) {
        Ui::MsgBox(QStringLiteral("报表文件保存失败：") + mstrFileName, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    mvRptBuf = sheet.SaveToBuffer();
    mbEdited = false;
    return true;
}

bool frmPreview::keepOrDropDesign(bool mayCancel) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    if (!mbEdited || !sheet.Modified()) return true;
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("报表已经修改,是否保存更改?"),
                                         mayCancel ? Ui::Buttons::YesNoCancel : Ui::Buttons::YesNo, Ui::Icon::Question);
    if (answer == Ui::Answer::Cancel) return false;
    if (answer == Ui::Answer::Yes) return saveTemplate() || !mayCancel;
    // Dropped: the template as it was opened or last saved.
    sheet.LoadFromBuffer(mvRptBuf);
    mbEdited = false;
    return true;
}

void frmPreview::tabChanged(int tab) {
    if (tab == currentTab_) return;
    if (currentTab_ == 1 && !keepOrDropDesign(true)) {
        const QSignalBlocker quiet(tabRpt);
        tabRpt->setCurrentIndex(1);
        return;
    }
    currentTab_ = tab;
    AdjustRptChange(tab);
    PrintPreviewEx(tab);
}

void frmPreview::cellSelected(int row, int col) {
    if (tabRpt->currentIndex() != 1) return;
    const Report::CellDef* cell = ExcelRpt->sheet().Cell(row, col);
    const Qt::Alignment align = cell ? cell->align : Qt::AlignLeft | Qt::AlignVCenter;
    const std::pair<const char*, bool> pressed[] = {
        {"Horz Left", (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft},
        {"Horz Center", bool(align & Qt::AlignHCenter)},
        {"Horz Right", bool(align & Qt::AlignRight)},
        {"Vert Top", bool(align & Qt::AlignTop)},
        {"Vert Center", bool(align & Qt::AlignVCenter)},
        {"Vert Bottom", bool(align & Qt::AlignBottom)},
        {"Bold", cell && cell->bold},
        {"AutoWrap", ExcelRpt->AutoWrap()},
    };
    for (const auto& [key, on] : pressed)
        if (QAction* a = Button(tbToolBar, QString::fromLatin1(key))) a->setChecked(on);
    if (QAction* a = Button(tbRptEx, QStringLiteral("SetRowLabel"))) a->setChecked(ExcelRpt->sheet().GetRowLabel() > 0);
    const int at = cmbFontSize->findData(int(std::lround((cell ? cell->size : 10) * 4)));
    if (at >= 0) cmbFontSize->setCurrentIndex(at);
    mbEdited = true;
    ExcelRpt->DeletePopupMenuItem(QStringLiteral("设置文字自动换行"));
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置文字自动换行"),
                               QStringLiteral("ChinaExcel.AutoWrap = Not ChinaExcel.AutoWrap"), 2, ExcelRpt->AutoWrap());
}

void frmPreview::designClick(const QString& key) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    const int row = ExcelRpt->designer->currentRow() + 1, col = ExcelRpt->designer->currentColumn() + 1;
    if (key == QStringLiteral("Save")) {
        saveTemplate();
        return;
    }
    if (key == QStringLiteral("MainSub")) {
        sheet.SetCellUserValue(1, 1, 1, 1, chkMainSub->isChecked() ? mdlRpt::kRoadMainSub : 0);
    } else if (row < 1 || col < 1) {
        return;
    } else if (key.startsWith(QLatin1String("Horz "))) {
        sheet.SetRangeHorzAlign(row, col, row, col, key.endsWith(QLatin1String("Left")) ? 1 : key.endsWith(QLatin1String("Center")) ? 2 : 3);
    } else if (key.startsWith(QLatin1String("Vert "))) {
        sheet.SetRangeVertAlign(row, col, row, col, key.endsWith(QLatin1String("Top")) ? 1 : key.endsWith(QLatin1String("Center")) ? 2 : 3);
    } else if (key == QStringLiteral("Bold")) {
        const Report::CellDef* cell = sheet.Cell(row, col);
        sheet.SetCellBold(row, col, row, col, !(cell && cell->bold));
    } else if (key == QStringLiteral("FontSize")) {
        // The sizes carry quarter points; a typed size is in points.
        const QVariant quarters = cmbFontSize->currentData();
        sheet.SetCellFontSize(row, col, row, col,
                              quarters.isValid() ? quarters.toDouble() / 4 : cmbFontSize->currentText().toDouble());
    } else if (key == QStringLiteral("SetRowLabel")) {
        // The rows down to the selected one repeat on every page; again takes them off.
        if (!sheet.SetRowLabel(sheet.GetRowLabel() > 0 ? 0 : row))
            Ui::MsgBox(QStringLiteral("合并的单元格跨过了表头的末行，不能设置固定表头行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    mbEdited = true;
    ExcelRpt->Refresh();
    ExcelRpt->designer->setCurrentCell(row - 1, col - 1);
    cellSelected(row, col);
}
