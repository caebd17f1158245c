// The report window's top toolbar: the query button with its date presets,
// export, the settings menu and exit.
#include "rptwindow/frmReport.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInput.h"
#include "grid/mdlIO.h"
#include "masterdata/TypeWindows.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "rptwindow/ReportPresets.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace {

// The category window of the report templates.
constexpr int kTemplateTypeList = 28;

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// The panels that hold a start and an end picker, the same four that SetPanelDefaults gives dates.
// It also guards the index: a panel number outside the set never reaches dtpStart.
bool hasDatePickers(int panel) { return panel == 0 || panel == 2 || panel == 3 || panel == 4; }

// Every toolbar command ends with the normal pointer, also after an error.
class PointerReset {
public:
    PointerReset() = default;
    // Override cursors stack up, one for each time one was set, so a single restore could leave an
    // earlier one showing; the loop empties the stack.
    ~PointerReset() {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    PointerReset(const PointerReset&) = delete;
    PointerReset& operator=(const PointerReset&) = delete;
};

}  // namespace

// A node is a group by having children, not by its key or depth. Without a selection the answer is
// false, so runSelectedReport goes on with the current report.
bool frmReport::groupNodeSelected() const {
    const TreeNode* node = treeGroup->SelectedItem();
    return node && node->Children() > 0;
}

// Runs the highlighted report, or the current one when nothing is highlighted. A report is set up
// first only if it is not the current one, so a repeated query does not go through the set-up
// again.
void frmReport::runSelectedReport() {
    if (groupNodeSelected()) {
        warn(QStringLiteral("请选择 要查询的报表！"));
        return;
    }
    // The highlighted report runs, however the highlight got there.
    if (TreeNode* node = treeGroup->SelectedItem(); node && reportIdOf(node) > 0 && reportIdOf(node) != mAnlyType)
        setUpReport(reportIdOf(node));
    LoadRsToGrid(mAnlyType);
}

void frmReport::tbrTop_ButtonClick(const QString& key) {
    // Declared outside the try, so its destructor runs after the catch block too and the pointer
    // is normal again once an error has been logged.
    PointerReset reset;
    try {
        const QString k = key.toLower();
        if (k == u"find") {
            if (mShowNav) runSelectedReport();
            else LoadRsToGrid(mAnlyType);
        } else if (k == u"export") {
            mdlIO::ProcExport(this, *grdPage, windowTitle());
        } else if (k == u"set") {
            mdlTypeWindows::OpenTypeSet(mdlTypeWindows::TypeSetMode::Configured, {}, kTemplateTypeList, window());
        } else if (k == u"printpreview") {
            int viewType = 0;
            ProcPrintPreview(viewType);
        } else if (k == u"exit") {
            close();
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonClick"), {}, e);
    }
}

// The named commands are matched first; any other key is tried as a date preset, and one that
// PresetRange does not know does nothing. A preset fills the pickers before the report runs, so
// the query sees the new dates.
void frmReport::tbrTop_ButtonMenuClick(const QString& key) {
    PointerReset reset;
    try {
        const QString k = key.toLower();
        // The templates, the default template and the reminder days are
        // every workstation's: only an administrator changes them.
        if ((k == u"rptdesign" || k == u"dftrpt" || k == u"settipdays") && !mdlSystem::CheckAdministrator()) return;
        if (k == u"rptdesign") {
            int viewType = 1;
            ProcPrintPreview(viewType);
        } else if (k == u"dftrpt") {
            // The report's ID followed by K, "12K" for report 12, the same form as the keys of the
            // catalogue's nodes.
            mdlTypeWindows::OpenTypeSet(mdlTypeWindows::TypeSetMode::Configured, QString::number(mAnlyType) + u'K',
                                        kTemplateTypeList, window());
        } else if (k == u"setbc") {
            setDayStart();
        } else if (k == u"settipdays") {
            setTipDays();
        } else if (const auto range = ReportPresets::PresetRange(k, now_().date(), dayStartTime())) {
            // The day start goes into the range, so a preset follows the shop's own day and not
            // the calendar's.
            if (hasDatePickers(mSqlConType)) {
                dtpStart[size_t(mSqlConType)]->setDateTime(range->start);
                dtpEnd[size_t(mSqlConType)]->setDateTime(range->end);
            }
            // Runs for a panel without pickers as well; its year and period then stay as the user
            // left them.
            runSelectedReport();
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonClick"), {}, e);
    }
}

// The setting is kept as text and parsed at each use; a text that is no time counts as midnight.
QTime frmReport::dayStartTime() const {
    return ReportPresets::ParseDayStart(mDayTimeStart).value_or(QTime(0, 0));
}

// Changes the start of the day for this workstation. A cancelled dialog or a text that does not
// parse leaves both the variable and the saved setting as they were.
void frmReport::setDayStart() {
    dlgInput dialog(window());
    dialog.Init(6, mDayTimeStart);
    Ui::ExecModal(dialog);
    if (dialog.mRet != 1) return;
    const QString text = dialog.txtEdit->text().trimmed();
    // Checked before it is stored, because dayStartTime would silently take a bad text for
    // midnight.
    if (!ReportPresets::ParseDayStart(text)) {
        warn(QStringLiteral("输入的不是有效的时间格式，请重新输入！"));
        return;
    }
    mDayTimeStart = text;
    mdlReg::SaveRegSetting(QStringLiteral("DayTimeStart"), mDayTimeStart);
}

// Changes the current report's reminder days in the window and in its catalogue row, where
// InitAnlyInfo reads them back. Cancelling and an empty answer both mean no change.
void frmReport::setTipDays() {
    const auto answer = Ui::InputBox(QStringLiteral("请输入相应提前提醒天数"), QStringLiteral("提醒设置"),
                                         QString::number(mTipDays));
    if (!answer || answer->trimmed().isEmpty()) return;
    bool ok = false;
    // The whole text must be an integer: "3" passes, "2.5" and "3天" are refused.
    const int days = answer->trimmed().toInt(&ok);
    if (!ok) {
        warn(QStringLiteral("提前提醒天数须是整数，未作更改。"));
        return;
    }
    mTipDays = days;
    if (gDbSys)
        gDbSys->ExecuteSql(QStringLiteral("update  ") + mTablName + QStringLiteral(" set TipDays=") +
                           QString::number(mTipDays) + QStringLiteral(" Where ID=") + QString::number(mAnlyType));
}
