/*
 * Moves layouts between the program's database and a style file the user picks, with one call of
 * the one-layout copy per layout. Both entry points test the direction and the right, get a path,
 * open it as a link, copy, close the link and then report. An empty path, from a cancelled dialog
 * or a failed preparation, ends the run when the link is to be opened. A layout that fails is
 * noted and the loop goes on with the next.
 */
#include "grid/GridStyleFile.h"

#include "core/DbGlobals.h"
#include "core/LayoutMerge.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "grid/GridStyle.h"
#include "grid/LayoutRight.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqliteFile.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

namespace mdlGridEx {
namespace {

// Bound to a scope, so an early return also puts the cursor back; Qt stacks override cursors, so
// set and restore must pair up.
struct Hourglass {
    // Worked out before the constructor's body, so both ends take the same decision. It is false
    // under a plain QCoreApplication, where the cursor calls of QGuiApplication must not be made.
    const bool on = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    Hourglass() {
        if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Hourglass() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

// A style file may come from anyone: it is opened as a foreign file.
bool openStyleFile(DbLink& link, const QString& path) {
    if (path.isEmpty()) return false;
    link.DataSource = path;
    return SqliteFile::OpenForeign(link);
}

QString askImportFile() { return mdlFile::ShowFileDialog(QString(), QStringLiteral("grd")); }

// The target of an export, made from the template when it is new; empty
// when the user cancelled or the template is missing (the user was told).
QString prepareExportFile(const QString& proposedName) {
    const QString templatePath = StyleTemplatePath();
    if (!QFileInfo::exists(templatePath)) {
        Ui::MsgBox(QStringLiteral("模版文件") + templatePath + QStringLiteral("不存在，无法导出！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return {};
    }
    QString target = Ui::GetSaveFileName(QStringLiteral("保存样式文件"), proposedName,
                                         QStringLiteral("设计样式文件(*.grd)"));
    if (target.isEmpty()) return {};
    // "stock" becomes "stock.grd", while "stock.txt" keeps its own suffix.
    if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".grd");
    // A target that exists is not replaced by the template: it is opened as it stands, so layouts
    // exported into it earlier stay and new ones join them.
    if (!QFileInfo::exists(target) && !QFile::copy(templatePath, target)) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridDispImpExp"), target, QStringLiteral("无法复制模版文件"));
        Ui::MsgBox(QStringLiteral("无法创建样式文件：") + target, Ui::Buttons::Ok, Ui::Icon::Warning);
        return {};
    }
    if (QFile f(target); !(f.permissions() & QFileDevice::WriteUser))
        f.setPermissions(f.permissions() | QFileDevice::WriteUser);  // the template may ship read-only
    return target;
}

// The names the one-layout copy needs for one sort of layout. The first three are plain Latin-1;
// "what" is UTF-8 text for the user and is converted as such.
struct LayoutKind {
    const char* master;
    const char* detail;
    const char* key;
    const char* what;
};
constexpr LayoutKind kGridLayout{"GridList", "GridDisp", "GridType", "表格样式"};
constexpr LayoutKind kBillLayout{"OrderList", "OrderField", "ObjID", "单据样式"};
constexpr LayoutKind kRecordLayout{"DBTblList", "DBTblField", "ObjID", "录入样式"};

bool copy(int direction, int id, const LayoutKind& kind, DbLink& other) {
    return GridDispImpExpSingle(direction, id, QString::fromLatin1(kind.master), QString::fromLatin1(kind.detail),
                                QString::fromLatin1(kind.key), other);
}

}  // namespace

QString StyleTemplatePath() { return mdlFile::JoinPath(mdlSystem::DataFolder(), QStringLiteral("style.grd")); }

void GridDispImpExp(int direction, Flex::FlexGrid* grid, int gridType, int billId, int recordId) {
    if (direction != 1 && direction != -1) return;
    // Only an import needs the design right to go on; an export without it merely leaves out
    // saving the widths below.
    if (direction == 1 && !CheckDesignRight()) return;
    // The widths on screen go into the shared layout only for a user who may design it.
    if (direction == -1 && grid && gridType != 0 && MayDesignLayouts()) SaveGridColWidth(grid, gridType);
    // The grid type is the proposed name: 37 ends up as "37.grd". The widths are stored by now, so
    // they stay even when the dialog is cancelled.
    const QString path = direction == 1 ? askImportFile() : prepareExportFile(QString::number(gridType));
    DbLink link;
    if (!openStyleFile(link, path)) return;
    QStringList failed;
    const std::pair<int, const LayoutKind*> layouts[] = {{gridType, &kGridLayout}, {billId, &kBillLayout}, {recordId, &kRecordLayout}};
    for (const auto& [id, kind] : layouts) {
        if (id == 0) continue;
        if (!copy(direction, id, *kind, link)) failed << QString::fromUtf8(kind->what) + u' ' + QString::number(id);
        // Kinds are told apart by address. Only the grid is restyled on the spot; for a bill or
        // record layout the closing message asks the user to reopen the window.
        if (direction == 1 && kind == &kGridLayout && grid) ReloadGridStyle(grid, gridType, 0);
    }
    // Closed ahead of the message boxes, so the file is not held open while they wait for an
    // answer.
    link.Close();
    if (!failed.isEmpty()) {
        // A layout the file lacks (or that could not be copied) was left as it was.
        Ui::MsgBox((direction == 1 ? QStringLiteral("样式文件中没有以下样式或无法读取，未导入：\n")
                                   : QStringLiteral("以下样式未能导出：\n")) +
                       failed.join(u'\n'),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (direction == 1)
        Ui::MsgBox(QStringLiteral("成功导入") +
                       (billId != 0 || recordId != 0
                            ? QStringLiteral(", 请先退出该窗体，然后重新进入该窗体以使导入样式的生效！")
                            : QString()),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    else
        Ui::MsgBox(QStringLiteral("成功导出！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

void GridDispImpExpList(int direction, const QString& condition) {
    if (direction != 1 && direction != -1) return;
    if (!gDbSys || (direction == 1 && !CheckDesignRight())) return;
    const QString path = direction == 1 ? askImportFile() : prepareExportFile(QString());
    DbLink link;
    if (!openStyleFile(link, path)) return;
    Hourglass hourglass;
    // An import lists the grid types found in the file, an export those of the system database;
    // the copy below gets the file's link either way.
    DbLink& source = direction == 1 ? link : *gDbSys;
    if (!source.TableExists(QStringLiteral("GridList"))) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridDispImpExp"), path, QStringLiteral("样式文件中没有数据表 GridList"));
        Ui::MsgBox(QStringLiteral("不是设计样式文件：") + path, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    QString sql = QStringLiteral("Select * From GridList");
    const QString trimmed = condition.trimmed();
    // "GridType>5" gives "Where GridType>5", and "and GridType>5" gives "Where 1=1 and
    // GridType>5". The test is case-sensitive, so a leading "and" must be in lower case. An import
    // ignores the condition.
    if (direction == -1 && !trimmed.isEmpty())
        sql += (trimmed.startsWith(QLatin1String("and")) ? QStringLiteral(" Where 1=1 ") : QStringLiteral(" Where ")) + trimmed;
    const RecordsetPtr rows = source.OpenRecordset(sql);
    if (!rows) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridDispImpExp"), sql, source.LastErrorText());
        return;
    }
    const int total = rows->RecordCount();
    int done = 0, failed = 0;
    {
        // The inner block ends the progress display before the message boxes below come up.
        Ui::ProgressScope progress(QStringLiteral("开始导出"), direction == -1);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const int gridType = Vb::RoundToLong(Vb::Val(rows->ValueOr(QStringLiteral("GridType")).toString()));
            if (!copy(direction, gridType, kGridLayout, link)) ++failed;
            progress.Set(++done, total);
        }
    }
    link.Close();
    if (failed > 0)
        Ui::MsgBox(QStringLiteral("有 %1 个表格样式未能%2，详见错误日志！").arg(failed).arg(direction == 1 ? QStringLiteral("导入") : QStringLiteral("导出")),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    else if (direction == -1)
        Ui::MsgBox(QStringLiteral("成功导出！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

}  // namespace mdlGridEx
