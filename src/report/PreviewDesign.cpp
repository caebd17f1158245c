// The report window's design tab: the active cell's format on the
// toolbars, its entries in the panes, and keeping or dropping changes.
#include "report/frmPreview.h"

#include "core/mdlFile.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Prompt.h"
#include "report/TemplateFill.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QToolBar>

namespace {

// Looks among the bar's own actions only. Menu entries belong to their menu and can carry the same
// key, as AutoWrap does in the menu of the Format button. The result is null when the bar has no
// such button.
QAction* Button(QToolBar* bar, const QString& key) { return bar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly); }

}  // namespace

bool frmPreview::mayWriteTemplates() {
    // A template is every workstation's print: only an administrator changes one.
    return mdlSystem::CheckAdministrator();
}

// Writes the design to its own file. The kept bytes and mbEdited change only after the file was
// written, so after a failure the question about unsaved changes still comes and a No still goes
// back to the last good state.
bool frmPreview::saveTemplate() {
    if (!mayWriteTemplates()) return false;
    Report::Sheet& sheet = ExcelRpt->sheet();
    if (!sheet.SaveFile(mstrFileName)) {
        Ui::MsgBox(QStringLiteral("保存文件【") + mstrFileName + QStringLiteral("】失败！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    mvRptBuf = sheet.SaveToBuffer();
    mbEdited = false;
    return true;
}

bool frmPreview::keepOrDropDesign(bool mayCancel) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    // Both flags are needed: cellSelected sets mbEdited at a mere selection of a cell, and
    // Modified tells whether the sheet itself differs.
    if (!mbEdited || !sheet.Modified()) return true;
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("报表已经修改,是否保存更改?"),
                                         mayCancel ? Ui::Buttons::YesNoCancel : Ui::Buttons::YesNo, Ui::Icon::Question);
    if (answer == Ui::Answer::Cancel) return false;
    // True means that the caller may go on. When a cancel is allowed, a failed save holds the user
    // back; when it is not, the caller goes on regardless.
    if (answer == Ui::Answer::Yes) return saveTemplate() || !mayCancel;
    // Dropped: the template as it was opened or last saved.
    sheet.LoadFromBuffer(mvRptBuf);
    mbEdited = false;
    return true;
}

void frmPreview::tabChanged(int tab) {
    // The old tab has to be read before it is replaced, because tabRpt_Switch gets both.
    const int old = currentTab_;
    currentTab_ = tab;
    tabRpt_Switch(old, tab);
}

void frmPreview::cellSelected(int row, int col) {
    if (tabRpt->currentIndex() != 1) return;
    // A cell without a definition gives null and is shown with the defaults: left, vertically
    // centred and 10 points.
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
        {"Italic", cell && cell->italic},
        {"Underline", cell && cell->underline},
        {"AutoWrap", ExcelRpt->AutoWrap()},
    };
    // setChecked does not emit triggered, so showing a format does not run the button's command on
    // the cell.
    for (const auto& [key, on] : pressed)
        if (QAction* a = Button(tbToolBar, QString::fromLatin1(key))) a->setChecked(on);
    if (QAction* a = Button(tbRptEx, QStringLiteral("SetRowLabel"))) a->setChecked(ExcelRpt->sheet().GetRowLabel() > 0);
    // The size list stores quarter points as its data, so 10.5 points are looked up as 42. A size
    // that is not listed leaves the box as it was.
    const int at = cmbFontSize->findData(int(std::lround((cell ? cell->size : 10) * 4)));
    if (at >= 0) cmbFontSize->setCurrentIndex(at);
    if (cell && !cell->fontName.isEmpty() && cmbFontName->findText(cell->fontName) >= 0)
        cmbFontName->setCurrentIndex(cmbFontName->findText(cell->fontName));
    mbEdited = true;
    // The entry is removed and added again so that it appears once, with the check mark of the
    // present wrap state.
    ExcelRpt->DeletePopupMenuItem(QStringLiteral("设置文字自动换行"));
    ExcelRpt->AddPopupMenuItem(QStringLiteral("设置文字自动换行"),
                               QStringLiteral("ChinaExcel.AutoWrap = Not ChinaExcel.AutoWrap"), 2, ExcelRpt->AutoWrap());
    LoadPropField(row, col);
}
