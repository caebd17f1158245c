/*
 * Replaces a whole goods catalogue by another, between a database connection and a library file.
 * Export and import both check the file with OpenFile and pass the two links to replaceCatalogue
 * in opposite order. That function empties the target's tables and refills them in one
 * transaction, choosing the copy method by the kind of database at both ends. Reasons for failure
 * travel up as text, with the empty text meaning success, until runTold logs and shows them.
 */
#include "goodsdata/GoodsLibrary.h"

#include "core/AppInfo.h"
#include "core/DbCopy.h"
#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "grid/GridCells.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqliteFile.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "stock/PriceFile.h"
#include "users/mdlPermission.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace GoodsLibrary {
namespace {

// Copies a table between two files straight from one statement to the
// other, showing its progress; the reason when it fails.
QString copyFileTable(DbLink& source, DbLink& target, const QString& table) {
    Ui::ProgressScope progress(QStringLiteral("开始复制数据"));
    const bool shown = Ui::CurrentProgressDisplay() != nullptr;
    const SqliteFile::TableCopy copy = SqliteFile::CopyTable(source, target, table, [&](int done, int total) {
        // The count is capped at the total so that the bar stays in range: 105 of 100 is shown as
        // 100.
        progress.Set(qMin(done, total), total);
        // The bar repaints; input waits, since the copy runs in a transaction.
        if (shown) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (!copy.ran) return table + QStringLiteral("：") + copy.error;
    // A single refused row is reported as a failure, which makes replaceCatalogue undo everything.
    if (copy.refused > 0) return QStringLiteral("%1：有 %2 行未能复制").arg(table).arg(copy.refused);
    return {};
}

// Copies a table through recordsets, for a set on a server.
QString copyRecordsetTable(DbLink& source, DbLink& target, const QString& table) {
    const RecordsetPtr rows = source.OpenRecordset(QStringLiteral("Select * From ") + table);
    if (!rows) return table + QStringLiteral("：") + source.LastErrorText();
    // The condition is never true, so this opens the table's columns without rows, just to append
    // to.
    const RecordsetPtr into = target.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=-1"));
    if (!into) return table + QStringLiteral("：") + target.LastErrorText();
    into->SetAppendOnly();  // a copy keeps the ids it reads
    const mdlSystem::CopyResult copy = mdlSystem::CopyRecordset(rows, into);
    if (!copy.Ok()) return QStringLiteral("%1：有 %2 行未能复制").arg(table).arg(copy.Refused);
    return {};
}

// Replaces the catalogue of the target by the source's inside one
// transaction of the target; the reason when any step fails.
QString replaceCatalogue(DbLink& source, DbLink& target) {
    // The direct statement copy needs SQLite at both ends. If either is something else, recordsets
    // are used.
    const bool files = SqliteFile::Handle(source) && SqliteFile::Handle(target);
    if (!target.BeginTrans()) return target.LastErrorText();
    // The error text passed in is built before the call, so it is read before the rollback can
    // replace it.
    const auto fail = [&](const QString& why) {
        target.RollbackTrans();
        return why;
    };
    // All old rows go before the first new one arrives. Copied rows keep their ids, which could
    // otherwise collide with rows still there.
    for (const QString& table : CatalogueTables())
        if (!target.ClearTable(table, 600)) return fail(table + QStringLiteral("：") + target.LastErrorText());
    for (const QString& table : CatalogueTables()) {
        const QString why = files ? copyFileTable(source, target, table) : copyRecordsetTable(source, target, table);
        if (!why.isEmpty()) return fail(why);
    }
    if (!target.CommitTrans()) return target.LastErrorText();
    return {};
}

void tell(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

}  // namespace

// This one list drives the clearing, the copying and the check in OpenFile. A table added here is
// also demanded of every library file, so files without it are refused.
const QStringList& CatalogueTables() {
    static const QStringList tables{QStringLiteral("Pub_CJGroup"), QStringLiteral("Pub_CJB"), QStringLiteral("SC_BOM")};
    return tables;
}

QString DefaultExportPath() { return mdlFile::JoinPath(gDftPathOutput, QStringLiteral("导出商品库.mtl")); }

bool OpenFile(DbLink& link, const QString& path, QString& error) {
    // A folder at this path is refused just like a missing file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        error = QStringLiteral("文件不存在：") + path;
        return false;
    }
    link.DataSource = path;
    // A library may come from anyone: its triggers never run and every read is bounded.
    if (!SqliteFile::OpenForeign(link)) {
        error = link.LastErrorText();
        return false;
    }
    // The first missing table ends the check and is named in the error. The link is closed again,
    // so a refused file does not stay open.
    for (const QString& table : CatalogueTables()) {
        if (link.TableExists(table)) continue;
        error = QStringLiteral("不是商品库文件，缺少表") + table;
        link.Close();
        return false;
    }
    return true;
}

// The caller owns the returned link. On failure the link is destroyed here and only the reason
// remains.
std::unique_ptr<DbLink> OpenForBrowsing(const QString& path, QString& error) {
    auto link = std::make_unique<DbLink>();
    if (!OpenFile(*link, path, error)) return nullptr;
    // The window lists the goods through this view: the file's own is never trusted.
    const QString view = QStringLiteral("v_Pub_CJB");
    // A file that already has something under the view's name is refused, not reused, so the goods
    // are listed only through a view made here.
    if (link->TableExists(view) ||
        !mdlSystem::CreateGroupView(*link, QStringLiteral("Pub_CJGroup"), QStringLiteral("Pub_CJB"), view,
                                    QStringLiteral("GroupID"), true)) {
        error = QStringLiteral("商品库文件中的 ") + view + QStringLiteral(" 无法建立：") + link->LastErrorText();
        return nullptr;
    }
    return link;
}

QString ExportCatalogue(DbLink& from, const QString& path) {
    if (path.isEmpty()) return QStringLiteral("没有选择文件");
    // Has to be noted before the template is copied, since afterwards the file exists either way.
    // It decides whether a failed export may delete the file: one that was there before is kept.
    const bool madeHere = !QFileInfo::exists(path);
    if (madeHere) {
        const QString model = mdlMtl::PriceFileTemplatePath();
        if (!QFile::copy(model, path)) return QStringLiteral("无法从模板 ") + model + QStringLiteral(" 建立文件");
        // The copy takes over the template's permissions, so a read-only template would give a
        // file that cannot be written.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    QString error;
    {
        // The link lives only in this block, so it is gone before the file may be removed below.
        // Windows does not delete a file that is still open.
        DbLink file;
        if (OpenFile(file, path, error)) error = replaceCatalogue(from, file);
    }
    if (!error.isEmpty() && madeHere) QFile::remove(path);
    return error;
}

// The file is opened and checked before the target is touched, so a wrong file changes nothing.
QString ImportCatalogue(const QString& path, DbLink& into) {
    DbLink file;
    QString error;
    if (!OpenFile(file, path, error)) return error;
    return replaceCatalogue(file, into);
}

namespace {

// Runs the file operation under the hourglass and tells its outcome.
void runTold(const char* procedure, const QString& path, const std::function<QString()>& operation,
             const QString& failed, const QString& succeeded) {
    QString error;
    {
        GridCells::WaitCursor wait;
        error = operation();
    }
    if (error.isEmpty()) return tell(succeeded);
    mdlFile::WriteErrLog("frmGoods", QString::fromLatin1(procedure), path, error);
    tell(failed + error);
}

}  // namespace

void ProcSaveDBFile(DbLink& windowDb, int msgId) {
    if (mdlSystem::CheckOperPerm(msgId, 7)) return;  // told when denied
    const QString path = mdlIO::ShowFileDialogByExt(DefaultExportPath(), QStringLiteral("mtl"));
    // An empty path means that no file was chosen, and the command ends without a message.
    if (path.isEmpty()) return;
    runTold("ProcSaveDBFile", path, [&] { return ExportCatalogue(windowDb, path); }, QStringLiteral("保存失败："),
            QStringLiteral("保存成功!"));
}

void ProcImpMtlFile(DbLink& windowDb) {
    if (!mdlSystem::IsAdministrator()) {
        return tell(QStringLiteral("需要有管理员操作权限才能执行此操作，在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"));
    }
    const QString path = mdlFile::ShowFileDialog(gDftPathOutput + u'/', QStringLiteral("mtl"));
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    // Nothing here reloads the window's lists, so the success text asks the user to close and
    // reopen it.
    runTold("ProcImpMtlFile", path, [&] { return ImportCatalogue(path, windowDb); },
            QStringLiteral("导入失败，商品资料没有改变："), QStringLiteral("导入成功，请退出该界面后，再重新开启！"));
}

}  // namespace GoodsLibrary
