/*
 * Lists the payroll months of the chosen scheme in one of two modes: mode 0 opens, adds and
 * deletes months, mode 1 closes and reopens them. Init sets the mode before the first show, when
 * formLoad arranges the buttons and loads the lists. A change of scheme sets mlngZTID, which
 * adding a month and opening one rely on. New months, flags and absent days are checked against
 * the user's rights and written to the database before the grid shows them. After an opening the
 * caller finds the month in the members ProcOpenFile sets.
 */
#include "payroll/dlgWzdGZ.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlIndex.h"
#include "dialogs/KeyedToolbar.h"
#include "dialogs/dlgInputDate.h"
#include "grid/GridLoad.h"
#include "grid/GridRowDelete.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "payroll/PeriodRecords.h"
#include "payroll/SchemeBox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/EscapeCloses.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"
#include "usermgr/OperatorManager.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The grid's layout is set up, its column widths saved and its column dialog opened under this one
// number; the three must agree for a changed layout to come back.
constexpr int kPeriodGrid = 8001;
const QString kPeriodTable = QStringLiteral("GZ_GZZT");
enum WizardCommand { kWizardColumns = 1, kSetDefault = 2, kClearDefault = 3, kSchemeRights = 4 };
// The rights of the window's command: 工资表 in mode 0, 月度处理 in mode 1.
enum Operation { kAddRight = 2, kEditRight = 3, kDeleteRight = 4, kCloseRight = 5 };

// Finds an action by its object name, which has to equal the key given to KeyedToolbar. An unknown
// key gives null, and formLoad uses the result unchecked, so its key lists must match the
// toolbar's.
QAction* button(QToolBar* bar, const char* key) { return bar->findChild<QAction*>(QString::fromLatin1(key)); }

}  // namespace

dlgWzdGZ::dlgWzdGZ(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgWzdGZ"));
    setWindowTitle(QStringLiteral("打开工资表"));  // opened from 工资表: the caption names it
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tbrTop = Dialogs::KeyedToolbar(this, QStringLiteral("tbrTop"),
                                   {{"OK", "打开"},
                                    {"Cancel", "取消"},
                                    {"Add", "新建"},
                                    {"Delete", "删除"},
                                    {"Import", "导入"},
                                    {"Set", "设置"},
                                    {"Audit", "结账"},
                                    {"UnAudit", "反结账"}},
                                   [this](const QString& key) { ButtonClick(key); });
    Label1 = new QLabel(QStringLiteral("请选择工资帐套"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbZT = new QComboBox(this);
    cmbZT->setObjectName(QStringLiteral("cmbZT"));
    cmbZT->setMinimumWidth(260);
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    auto* schemeRow = new QHBoxLayout;
    schemeRow->setContentsMargins(8, 6, 8, 6);
    schemeRow->setSpacing(8);
    schemeRow->addWidget(Label1);
    schemeRow->addWidget(cmbZT);
    schemeRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrTop);
    layout->addLayout(schemeRow);
    layout->addWidget(grdPage, 1);
    setFixedSize(640, 400);
    CmdBars = new Bars::CommandBars(this);
    Ui::CloseOnEscape(*this);

    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { CmdExecute(id); });
    // Fires when the user changes the scheme. LoadSchemeBox blocks the signal, so code that fills
    // the box calls chooseScheme itself.
    connect(cmbZT, &QComboBox::currentIndexChanged, this, [this] { chooseScheme(); });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] {
        // In mode 1 a double click does nothing, since that mode has no opening of months.
        if (mode_ == 0) ProcOpenFile();
    });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int buttonNo, int, int, int) {
        if (buttonNo == Flex::ButtonRight) ShowPopupMenu(0);
    });
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        // True refuses the edit: only the absent days can be typed, and validateEdit then decides
        // whether the text is stored.
        cancel = grdPage->ColKey(col).compare(QLatin1String("QQDays"), Qt::CaseInsensitive) != 0;
    });
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString&, bool& cancel) { validateEdit(row, col, text, cancel); });
}

// Has to run before the first show: formLoad reads the mode once for the caption and the buttons,
// and a later change would alter only the rights checked and the double click. ModalResult returns
// to 0, so that 1 can only come from a month opened afterwards.
void dlgWzdGZ::Init(int lType) {
    mode_ = lType;
    ModalResult = 0;
}

void dlgWzdGZ::showEvent(QShowEvent* event) {
    // Loads once per dialog. A show after hide() keeps the list, the selection and the scheme as
    // they were.
    if (!loaded_) {
        loaded_ = true;
        formLoad();
    }
    QDialog::showEvent(event);
}

void dlgWzdGZ::formLoad() {
    if (mode_ == 1) setWindowTitle(QStringLiteral("月末处理"));
    mdlGridEx::InitGrid(grdPage, kPeriodGrid, true, 0);
    // 缺勤天数 is typed into the grid; BeforeEdit keeps every other column shut.
    grdPage->SetEditable(Flex::EditKeyboardMouse);
    mdlReg::LoadFormPos(this);
    // The constructor creates the buttons of both modes; here those of the other mode are hidden,
    // so one toolbar serves both.
    for (const char* key : {"OK", "Cancel", "Add", "Delete"}) button(tbrTop, key)->setVisible(mode_ == 0);
    for (const char* key : {"Import", "Set"}) button(tbrTop, key)->setVisible(false);
    for (const char* key : {"Audit", "UnAudit"}) button(tbrTop, key)->setVisible(mode_ == 1);
    if (!gDbAdo) return;
    Payroll::LoadSchemeBox(*cmbZT, *gDbAdo);
    // Needed after the silent LoadSchemeBox, or the list would stay empty until the user picked
    // another scheme.
    chooseScheme();
}

void dlgWzdGZ::chooseScheme() {
    // Stored before the early return, so that mlngZTID is 0 when no scheme is chosen and
    // ProcAddDelFile then refuses to add a month.
    mlngZTID = Payroll::ChosenId(*cmbZT);
    // Leaves only the header rows. Without this the months of the former scheme would stay on
    // screen when nothing is loaded below.
    grdPage->SetRows(grdPage->FixedRows());
    if (mlngZTID == 0 || !gDbAdo) return;
    mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, Payroll::PeriodListSql(mlngZTID), true, 0, false);
}

// Keys are compared in lower case, so the toolbar's UnAudit arrives as unaudit. A key without a
// branch here is ignored.
void dlgWzdGZ::ButtonClick(const QString& key) {
    const QString k = key.toLower();
    if (k == QLatin1String("ok")) ProcOpenFile();
    else if (k == QLatin1String("add")) ProcAddDelFile(2);
    else if (k == QLatin1String("delete") || k == QLatin1String("del")) ProcAddDelFile(4);
    else if (k == QLatin1String("exit") || k == QLatin1String("cancel")) close();
    else if (k == QLatin1String("audit")) setMonthClosed(true);
    else if (k == QLatin1String("unaudit")) setMonthClosed(false);
}

void dlgWzdGZ::ShowPopupMenu(int iType) {
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    if (iType == 0) {
        popup->AddButton(kWizardColumns, QStringLiteral("显示隐藏列"));
        popup->AddButton(kSetDefault, QStringLiteral("设置为缺省帐套"));
        popup->AddButton(kClearDefault, QStringLiteral("取消缺省帐套"));
        // Which schemes each operator sees: the administrator's own command.
        if (mdlSystem::IsAdministrator()) popup->AddButton(kSchemeRights, QStringLiteral("帐套分组权限")).SetBeginGroup(true);
    }
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

void dlgWzdGZ::CmdExecute(int id) {
    if (id == kWizardColumns) {
        dlgGridSet::Open(frmMain::Instance(), grdPage, kPeriodGrid, 0, nullptr, true);
        return;
    }
    if (id == kSchemeRights) {
        // The menu offers this command to administrators only, and the right is checked again here
        // because CmdExecute can be called with the id directly.
        if (mdlSystem::CheckAdministrator()) OperatorManager::OpenGroupSettings(QStringLiteral("GZ_ZTB"), this);
        // The group settings may have changed which schemes are visible, so the box is filled
        // again; the list follows by hand, as the filling sends no signal.
        if (gDbAdo) Payroll::LoadSchemeBox(*cmbZT, *gDbAdo);
        chooseScheme();
        return;
    }
    if (id != kSetDefault && id != kClearDefault) return;
    const int row = currentDataRow();
    // CheckOperPerm returns true when the right is refused, so true means leave, here and at its
    // other calls.
    if (row < 0 || !gDbAdo || mdlSystem::CheckOperPerm(commandId(), kEditRight)) return;
    const int period = currentPeriodId();
    if (!Payroll::SetDefault(*gDbAdo, period, id == kSetDefault)) {
        Ui::MsgBox(QStringLiteral("设置缺省帐套失败：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const int col = grdPage->ColIndex(QStringLiteral("IsDft"));
    if (col < 0) return;
    // SetDefault clears the flag in the whole scheme before setting it, so the grid must untick
    // the other rows as well. With months in rows 1 to 3 and row 3 made the default, rows 1 and 2
    // are unticked and row 3 ticked. Clearing the default changes only the current row.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (id == kSetDefault || r == row) grdPage->SetTextMatrix(r, col, Flex::CheckedText(id == kSetDefault && r == row));
}

// The rights are looked up under the command belonging to the mode: kEditRight, for example, is
// checked for 1305 in mode 0 and for 1308 in mode 1.
int dlgWzdGZ::commandId() const { return mode_ == 1 ? 1308 : 1305; }

// The current row if it holds a month, otherwise -1. With one header row and four rows in all, 1
// to 3 are valid, while 0 and 4 give -1.
int dlgWzdGZ::currentDataRow() const {
    const int row = grdPage->Row();
    return row >= grdPage->FixedRows() && row < grdPage->Rows() ? row : -1;
}

// Gives 0 when no month is current or the grid has no ID column, so callers check currentDataRow
// first.
int dlgWzdGZ::currentPeriodId() const {
    const int row = currentDataRow();
    const int col = grdPage->ColIndex(QStringLiteral("ID"));
    return row < 0 || col < 0 ? 0 : Vb::RoundToLong(Vb::Val(grdPage->TextMatrix(row, col)));
}

void dlgWzdGZ::ProcOpenFile() {
    const int row = currentDataRow();
    if (row < 0) {
        Ui::MsgBox(QStringLiteral("请选定要打开的帐套！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Read strictly here: a cell that is no number ends the opening with a log entry instead of
    // becoming month 0.
    const std::optional<int> id = Vb::ToLong(grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("ID"))));
    if (!id || !gDbAdo) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcOpenFile"), {}, QStringLiteral("ID 不是数字"));
        return;
    }
    DbLink& db = *gDbAdo;
    mlngGZZTID = *id;
    // This comes from the list as it was loaded and may be out of date. AddMissingStaff reads the
    // flag again inside its transaction, so a month closed meanwhile on another workstation still
    // gets no rows.
    mlngIsJZ = Flex::TextIsTrue(grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("IsJZ")))) ? 1 : 0;
    db.ExecuteSql(QStringLiteral("Delete From GZ_GZDetail Where ID=0 "));
    FileName = grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Name")));
    // Both counts are -1 when they cannot be read. With 12 staff and 10 rows the user is asked;
    // with 12 and -1 the check on rows prevents a question based on a failed count, and a staff
    // count of -1 is never the larger.
    const int staff = Payroll::SchemeStaffCount(db, mlngZTID);
    const int rows = Payroll::PeriodStaffCount(db, mlngGZZTID);
    // A closed month opens as it stands: no staff are added to it.
    if (mlngIsJZ == 0 && staff > rows && rows >= 0 &&
        Ui::MsgBox(QStringLiteral("帐套的员工数[") + QString::number(staff) + QStringLiteral("]大于工资表的员工数[") +
                       QString::number(rows) + QStringLiteral("]，是否把那些员工加入到工资表中？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes &&
        Payroll::AddMissingStaff(db, mlngGZZTID, mlngZTID) < 0)
        Ui::MsgBox(QStringLiteral("加入员工失败，工资表没有改变：") + db.LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
    // Reached also when the user declines or the adding fails: the month then opens with the rows
    // it has.
    ModalResult = 1;
    hide();
}

// lOper is 2 to add a month and 4 to delete the selected ones; other values do nothing.
void dlgWzdGZ::ProcAddDelFile(int lOper) {
    if (!gDbAdo) return;
    DbLink& db = *gDbAdo;
    if (lOper == 4) {
        if (currentDataRow() < 0 || mdlSystem::CheckOperPerm(commandId(), kDeleteRight)) return;
        const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
        const int nameCol = grdPage->ColIndex(QStringLiteral("Name"));
        // A closed month keeps its salary rows: none of the selection goes.
        for (int i = 0; i < grdPage->SelectedRows(); ++i) {
            const int r = grdPage->SelectedRow(i);
            // A selection may take in header rows, which hold no month.
            if (r < grdPage->FixedRows()) continue;
            // Asked of the database and not of the IsJZ cell, because another workstation may have
            // closed the month since the list was read.
            const std::optional<bool> closed = Payroll::IsClosed(db, Vb::RoundToLong(Vb::Val(grdPage->TextMatrix(r, idCol))));
            // A state that cannot be read counts as closed, so in doubt nothing is deleted.
            if (closed.value_or(true)) {
                Ui::MsgBox(QStringLiteral("帐套") + grdPage->TextMatrix(r, nameCol) +
                               QStringLiteral("已经结账，不能删除！请先反结账。"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                return;
            }
        }
        // Reached only after every selected month was read as open. One closed month among several
        // stops the whole deletion above, before a row is removed.
        mdlGridEx::GridDelFromDBEx(*grdPage, db, kPeriodTable, QStringLiteral("GZ_GZDetail"));
        return;
    }
    if (lOper != 2 || mlngZTID == 0 || mdlSystem::CheckOperPerm(commandId(), kAddRight)) return;
    dlgInputDate input(this);
    input.Init();
    Ui::ExecModal(input);
    // Leaving the date dialog in another way than with its OK result adds nothing.
    if (input.Modal != 1) return;
    const int year = Vb::RoundToLong(Vb::Val(input.mlngYear));
    const int month = Vb::RoundToLong(Vb::Val(input.mlngMonth));
    // Checked before AddPeriod, which takes both numbers as they come: 2024 and 12 pass, 2024 and
    // 13 do not.
    if (year < 1900 || year > 9999 || month < 1 || month > 12) {
        Ui::MsgBox(QStringLiteral("请输入正确的年份和月份！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    QString error;
    bool exists = false;
    const std::optional<Payroll::NewPeriod> p =
        Payroll::AddPeriod(db, mlngZTID, year, month, QDate::currentDate(), &error, &exists);
    // Tested before p, which is empty in this case too: a month already there is no failure and
    // has its own message.
    if (exists) {
        Ui::MsgBox(QStringLiteral("帐套 已经存在,请重新输入!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (!p) {
        Ui::MsgBox(QStringLiteral("新建帐套失败，数据没有改变：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // The grid row only once the month is stored.
    const int row = mdlGridEx::GridAddRow(grdPage, true);
    // Column 0 shows the running row number and is no field of the month.
    grdPage->SetTextMatrix(row, 0, QString::number(row));
    const auto put = [&](const char* key, const QString& text) {
        const int col = grdPage->ColIndex(QString::fromLatin1(key));
        // Skips a field the layout lacks, for which ColIndex gives a negative number, and never
        // overwrites the row number in column 0.
        if (col > 0) grdPage->SetTextMatrix(row, col, text);
    };
    // These cells repeat what AddPeriod has just stored, so the list needs no reload. The order by
    // year and month is applied again at the next load.
    put("ID", QString::number(p->id));
    put("ZTID", QString::number(mlngZTID));
    put("Name", p->name);
    put("GZDate", mdlPrint::FormatDateYMD(p->made));
    put("GZYear", QString::number(year));
    put("GZMonth", QString::number(month));
    put("GZDays", QString::number(p->days));
    put("QQDays", QStringLiteral("0"));
    put("IsJZ", Flex::CheckedText(false));
    put("IsDft", Flex::CheckedText(false));
}

// Deletes the month's salary rows and builds them anew, so values entered in them are lost. A
// failure rolls back and leaves the old rows; without an open database the result is false.
bool dlgWzdGZ::InitGZZTInfo(int lGZZTID, int lZTID) { return gDbAdo && Payroll::InitGZZTInfo(*gDbAdo, lGZZTID, lZTID); }

// Closes or reopens the current month, in the order selection, right, present state, confirmation,
// write, grid cell. Each step that fails or is declined ends it with the month unchanged.
void dlgWzdGZ::setMonthClosed(bool closed) {
    const int row = currentDataRow();
    if (row < 0 || !gDbAdo) {
        Ui::MsgBox(closed ? QStringLiteral("请选定要结账的帐套！") : QStringLiteral("请选定要反结账的帐套！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
    if (mdlSystem::CheckOperPerm(commandId(), kCloseRight)) return;
    const int col = grdPage->ColIndex(QStringLiteral("IsJZ"));
    const QString name = grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Name")));
    const int period = currentPeriodId();
    const std::optional<bool> now = Payroll::IsClosed(*gDbAdo, period);
    // The fresh state is compared, so a month already closed elsewhere is reported and not closed
    // twice. If the state cannot be read, the user is still asked, and a failing write is reported
    // below.
    if (now && *now == closed) {
        Ui::MsgBox(QStringLiteral("帐套") + name + (closed ? QStringLiteral("已经结账！") : QStringLiteral("还没有结账！")),
                   Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    if (Ui::MsgBox((closed ? QStringLiteral("确定要结账帐套") : QStringLiteral("确定要反结账帐套")) + name +
                       QStringLiteral("吗？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    if (!Payroll::SetClosed(*gDbAdo, period, closed)) {
        Ui::MsgBox(QStringLiteral("结账状态没有改变：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Only after the write succeeded; the tick is also what ProcOpenFile reads to decide whether
    // staff may be added.
    if (col >= 0) grdPage->SetTextMatrix(row, col, Flex::CheckedText(closed));
}

// Runs before the grid accepts the typed text. The value is written to the database here, and
// cancel is set when that does not succeed, so the cell never shows days that were not stored.
void dlgWzdGZ::validateEdit(int row, int col, QString& editText, bool& cancel) {
    const QString key = grdPage->ColKey(col);
    if (key.compare(QLatin1String("IsDft"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("IsJZ"), Qt::CaseInsensitive) == 0)
        return;
    if (key.compare(QLatin1String("QQDays"), Qt::CaseInsensitive) != 0) {
        cancel = true;
        return;
    }
    // Unchanged text needs neither the right nor a write.
    if (editText == grdPage->TextMatrix(row, col) || !gDbAdo) return;
    if (mdlSystem::CheckOperPerm(commandId(), kEditRight)) {
        cancel = true;
        return;
    }
    const std::optional<double> days = Vb::ToDouble(editText.trimmed());
    // Text that is no number gives no value and is refused like a negative one: abc and -1 fail, 0
    // and 1.5 pass.
    if (!days || *days < 0) {
        Ui::MsgBox(QStringLiteral("缺勤天数只能是不小于0的数字！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        cancel = true;
        return;
    }
    // Taken from the edited row and not from currentPeriodId, as the edit belongs to the row the
    // event names.
    const int period = Vb::RoundToLong(Vb::Val(grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("ID")))));
    // Three outcomes: true is stored, false means no open month matched the update, and no value
    // means the statement failed. The last two get separate messages.
    const std::optional<bool> stored = Payroll::SetAbsentDays(*gDbAdo, period, *days);
    if (stored && !*stored) {
        // Closed here or on another workstation since the list was read.
        Ui::MsgBox(QStringLiteral("帐套") + grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Name"))) +
                       QStringLiteral("已经结账，不能修改！请先反结账。"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        cancel = true;
    } else if (!stored) {
        Ui::MsgBox(QStringLiteral("缺勤天数没有保存：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        cancel = true;
    }
}

// Saves once, on the first closing of a dialog that was shown. Without loaded_ a dialog never
// shown would store the widths of a grid not yet set up and a scheme index of -1.
void dlgWzdGZ::done(int result) {
    if (loaded_ && !unloaded_) {
        unloaded_ = true;
        mdlGridEx::SaveGridColWidth(grdPage, kPeriodGrid);
        mdlReg::SaveFormPos(this);
        Payroll::SaveSchemeBox(*cmbZT);
    }
    QDialog::done(result);
}
