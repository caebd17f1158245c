/*
 * Shows the Sys_Info records in a grid and writes edits, moves, additions and deletions to the
 * database as they happen. Load comes first: it checks the administrator right, styles the grid,
 * decides whether it can be edited and calls LoadSysInfo. Toolbar keys pass through ButtonClick
 * and menu entries through CmdExecute, and both end in the same methods. Each loaded row carries
 * its record's ID as row data, by which edits and moves find the record whatever its position. A
 * failed edit or move reloads the grid, so it shows what is stored.
 */
#include "admin/dlgSysInfo.h"

#include "admin/AdminRights.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlIndex.h"
#include "grid/GridRowDelete.h"
#include "grid/mdlGridEx.h"
#include "grid/mdlIO.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCursor>
#include <algorithm>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kGridType = 529;
const QString kCont = QStringLiteral("Cont");
const QString kTable = QStringLiteral("Sys_Info");
const QString kAddCaption = QStringLiteral("增加参数");

enum InfoPopupId { kAddRow = 1, kDeleteRows = 2, kExport = 3 };

// For these two codes LoadSysInfo leaves the content cell empty and BeforeEdit refuses the edit.
// Both uses belong together: saveContent writes the cell's text back, so an edit started from the
// empty cell would replace the stored value. Spaces around the code and letter case do not matter.
bool hiddenContent(const QString& code) {
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("RGNTYPE") || c == QLatin1String("PROJTYPE");
}

}  // namespace

dlgSysInfo::dlgSysInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("dlgSysInfo"));
    setWindowTitle(QStringLiteral("单位资料"));
    auto* tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    const std::pair<const char*, const char*> buttons[] = {
        {"refresh", "刷新"}, {"add", "增加"}, {"delete", "删除"}, {"export", "导出"}, {"first", "置顶"},
        {"up", "上移"},      {"down", "下移"}, {"last", "置底"},   {"exit", "退出"}};
    for (const auto& [key, caption] : buttons) {
        QAction* a = tbrTop->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(key));
        // key is copied into the lambda as a pointer to a string literal, which lives as long as
        // the program, so it stays valid after the local array is gone.
        connect(a, &QAction::triggered, this, [this, key] { ButtonClick(QString::fromLatin1(key)); });
    }
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbrTop);
    layout->addWidget(grdPage, 1);
    resize(720, 480);
    CmdBars = new Bars::CommandBars(this);
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { CmdExecute(id); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) ShowPopupMenu();
    });

    // Setting cancel stops an edit before it begins. The value under the code ZYLB is shown but
    // cannot be changed here; the codes of hiddenContent are neither shown nor changed.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        const QString key = grdPage->ColKey(col);
        if (key != kCont) cancel = true;  // only the values are edited
        else if (grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Code"))) == QLatin1String("ZYLB")) cancel = true;
        else if (hiddenContent(grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Code"))))) cancel = true;
    });
    // Saves cell by cell as each edit ends, so the window needs no save button and has nothing
    // pending when it closes.
    connect(grdPage, &Flex::FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (grdPage->ColKey(col) == kCont) saveContent(row);
    });
}

dlgSysInfo::~dlgSysInfo() { mdlReg::SaveFormPos(this); }

bool dlgSysInfo::Load() {
    if (!AdminRights::CheckAdministrator()) return false;
    mdlReg::LoadFormPos(this);
    grdPage->SetTag(kTable);
    mdlGridEx::InitGrid(grdPage, kGridType, true, msgId_);
    // SetMsgID has to run before Load: while msgId_ is 0 no edit right is looked up and the grid
    // is editable. The same 0 skips the checks in AddRow and DeleteRows.
    const bool readOnly = msgId_ != 0 && mdlSystem::IsOperDenied(msgId_, 3);
    grdPage->SetEditable(readOnly ? 0 : 2);
    LoadSysInfo();
    return true;
}

void dlgSysInfo::LoadSysInfo() {
    if (!gDbAdo) return;
    // Cutting the grid back to its fixed rows before the query means a failed query leaves an
    // empty list, not old rows that look current.
    grdPage->SetRows(grdPage->FixedRows());
    // ID settles the order among records with the same OrderNo, so equal numbers do not make rows
    // change places between loads.
    RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Info Order By OrderNo, ID"));
    if (!rs) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadSysInfo"), {}, gDbAdo->LastErrorText());
        return;
    }
    const QStringList keys = {QStringLiteral("ID"), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("IsOrg")};
    while (!rs->IsEOF()) {
        const int r = grdPage->Rows();
        grdPage->SetRows(r + 1);
        for (const QString& key : keys) {
            const int c = grdPage->ColIndex(key);
            // A column missing from the grid's layout or a field missing from the table is passed
            // over, and the rest of the row still loads.
            if (c >= 0 && rs->HasField(key)) grdPage->SetTextMatrix(r, c, rs->Value(key).toString());
        }
        // Column 0 counts the values from 1 whatever the number of fixed rows: with one fixed row,
        // grid row 3 shows 3.
        grdPage->SetTextMatrix(r, 0, QString::number(r - grdPage->FixedRows() + 1));
        // saveContent, move and AddRow look the record up by this number, so it must be set for
        // each row, even if the layout has no ID column.
        grdPage->SetRowData(r, rs->ValueOr(QStringLiteral("ID")).toLongLong());
        const int c = grdPage->ColIndex(kCont);
        if (c >= 0 && !hiddenContent(rs->ValueOr(QStringLiteral("Code")).toString()))
            grdPage->SetTextMatrix(r, c, rs->ValueOr(kCont).toString());
        rs->MoveNext();
    }
}

void dlgSysInfo::saveContent(int row) {
    // The value is quoted by Sql::Text, so an apostrophe typed into it does not end the literal.
    const QString sql = QStringLiteral("Update Sys_Info Set Cont=") + Sql::Text(grdPage->TextMatrix(row, grdPage->ColIndex(kCont))) +
                        QStringLiteral(" Where ID=") + Sql::Num(grdPage->RowData(row).toLongLong());
    if (!gDbAdo || !gDbAdo->ExecuteSql(sql)) {
        const QString reason = gDbAdo ? gDbAdo->LastErrorText() : QString();
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_AfterEdit"), {}, reason);
        Ui::MsgBox(QStringLiteral("保存失败！") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Critical);
        // Replaces the text that could not be saved with the stored value.
        LoadSysInfo();
    }
}

// Moves the current row (by: -1 up, 1 down, a large number to an end) and
// writes every row's position into OrderNo in one transaction.
void dlgSysInfo::move(int by) {
    const int first = grdPage->FixedRows(), last = grdPage->Rows() - 1, row = grdPage->Row();
    if (!gDbAdo || row < first) return;
    // The clamp turns a step past either end into the end itself: with values in rows 1 to 5, row
    // 3 moved by a large negative number lands on 1. Moving row 5 down gives 5 again, and the next
    // line leaves without a write.
    const int to = std::clamp(row + by, first, last);
    if (to == row) return;
    // The grid is rearranged first, so that the loop below reads the IDs in their new order.
    grdPage->SetRowPosition(row, to);
    grdPage->SetRow(to);
    bool saved = gDbAdo->BeginTrans();
    // Renumbers all rows, not just the ones that moved, so gaps and duplicates disappear: stored
    // numbers 5, 5, 9 become 1, 2, 3. The first failure ends the loop, and a failed BeginTrans
    // keeps it from starting.
    for (int r = first; saved && r <= last; ++r) {
        grdPage->SetTextMatrix(r, 0, QString::number(r - first + 1));
        saved = gDbAdo->ExecuteSql(QStringLiteral("Update Sys_Info Set OrderNo=") + Sql::Num(r - first + 1) +
                                   QStringLiteral(" Where ID=") + Sql::Num(grdPage->RowData(r).toLongLong()));
    }
    if (saved) saved = gDbAdo->CommitTrans();
    if (saved) return;
    // Read before the rollback, because a further call on the connection could replace the error
    // text.
    const QString reason = gDbAdo->LastErrorText();
    // When BeginTrans itself failed there is no transaction to roll back.
    if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
    mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonClick"), {}, reason);
    Ui::MsgBox(QStringLiteral("保存失败！") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Critical);
    LoadSysInfo();  // the grid shows the order that is stored
}

// A new value under a code of its own, put last; its content is then typed
// into the grid.
void dlgSysInfo::AddRow() {
    // A true result from CheckOperPerm means refused here, so the method ends before anything is
    // asked.
    if ((msgId_ != 0 && mdlSystem::CheckOperPerm(msgId_, 2)) || !gDbAdo) return;
    const std::optional<QString> typed = Ui::InputBox(QStringLiteral("请输入参数代码："), kAddCaption);
    // A cancelled prompt has no value and becomes an empty code, which ends the method just as a
    // blank entry does.
    const QString code = typed.value_or(QString()).trimmed();
    if (code.isEmpty()) return;
    if (gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Info Where Code=") + Sql::Text(code)).toInt() > 0) {
        Ui::MsgBox(QStringLiteral("参数代码【") + code + QStringLiteral("】已经存在！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const std::optional<QString> name = Ui::InputBox(QStringLiteral("请输入参数名称："), kAddCaption, code);
    // Only a cancelled prompt stops here; a name left blank is accepted.
    if (!name) return;
    bool ok = false;
    const int id = mdlIndex::GetNewID(*gDbAdo, kTable, {}, &ok);
    // The new number is the count of values shown plus one: with one fixed row and Rows() at 4
    // there are 3 values, so OrderNo becomes 4.
    const QString sql = QStringLiteral("Insert Into Sys_Info (ID, Code, Name, Cont, OrderNo) Values (") + Sql::Num(id) + u',' +
                        Sql::Text(code) + u',' + Sql::Text(name->trimmed()) + QStringLiteral(", '', ") +
                        Sql::Num(grdPage->Rows() - grdPage->FixedRows() + 1) + u')';
    // If no new ID could be had, ok is false and the insert is not attempted.
    if (!ok || !gDbAdo->ExecuteSql(sql)) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcAddCLInfo"), {}, gDbAdo->LastErrorText());
        Ui::MsgBox(QStringLiteral("增加参数失败！") + u'\r' + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Critical);
        return;
    }
    LoadSysInfo();
    // The reload rebuilt the rows, so the new one is found by its ID and made current, ready for
    // its content to be typed.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (grdPage->RowData(r).toLongLong() == id) grdPage->SetRow(r);
}

void dlgSysInfo::DeleteRows() {
    if ((msgId_ != 0 && mdlSystem::CheckOperPerm(msgId_, 4)) || !gDbAdo) return;
    mdlGridEx::GridDelFromDB(*grdPage, *gDbAdo, kTable, true);
}

void dlgSysInfo::Export() { mdlIO::ProcExport(this, *grdPage, windowTitle()); }

void dlgSysInfo::ShowPopupMenu() {
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    popup->AddButton(kAddRow, kAddCaption);
    popup->AddButton(kDeleteRows, QStringLiteral("删除参数"));
    popup->AddButton(kExport, QStringLiteral("导出信息")).SetBeginGroup(true);
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

void dlgSysInfo::CmdExecute(int id) {
    switch (id) {
        case kAddRow: AddRow(); break;
        case kDeleteRows: DeleteRows(); break;
        case kExport: Export(); break;
        default: break;
    }
}

void dlgSysInfo::ButtonClick(const QString& key) {
    const QString k = key.toLower();
    // 1048576 is far beyond the rows of such a list, so move clamps it to an end, yet small enough
    // that adding it to a row number cannot overflow an int.
    constexpr int kFar = 1 << 20;
    if (k == QLatin1String("refresh")) LoadSysInfo();
    else if (k == QLatin1String("add")) AddRow();
    else if (k == QLatin1String("delete")) DeleteRows();
    else if (k == QLatin1String("excel") || k == QLatin1String("export")) Export();
    else if (k == QLatin1String("first")) move(-kFar);
    else if (k == QLatin1String("up")) move(-1);
    else if (k == QLatin1String("down")) move(1);
    else if (k == QLatin1String("last")) move(kFar);
    else if (k == QLatin1String("exit")) close();
}
