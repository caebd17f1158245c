// Tables between databases: a list's tables exported into a copy of the
// blank account set, and imported back from such a file.
#include "grid/mdlIO.h"
#include "grid/mdlIOSteps.h"

#include "core/DbCopy.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"
#include "platform/os/Shell.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace mdlIO {
namespace {

const QString kNotDatabase = QStringLiteral("不是有效的数据库文件，无法导入！");

// One table; linkShift moves its link field (the main rows' shift), the id
// shift of this table is handed back for its dependants.
bool copyOne(int mode, DbLink& source, DbLink& destination, const OwnedTable& table, int linkShift, CopyOutcome& out,
             int* idShift) {
    const auto fail = [&](const QString& why) {
        out.ok = false;
        out.error = table.name + QStringLiteral("：") + why;
        return false;
    };
    // An empty name counts as done, which lets a list without a group table pass through. Leaving
    // here, before ClearTable, also means that a table missing in the source keeps its rows in the
    // destination, even in replace mode.
    if (table.name.isEmpty() || !source.TableExists(table.name)) return true;
    // The name becomes part of the statement text, where a bound parameter cannot stand for a
    // table. An empty result is treated as a name that must not be used.
    const QString name = Sql::Name(table.name);
    if (name.isEmpty()) return fail(QStringLiteral("表名不合法"));
    if (!destination.TableExists(table.name)) {
        // Not a failure: the name is collected and the copy goes on.
        out.leftOut << table.name;
        return true;
    }
    // The source is opened before the destination is emptied, so a table that cannot be read fails
    // with the destination rows still in place.
    const RecordsetPtr rows = source.OpenRecordset(QStringLiteral("Select * From ") + name);
    if (!rows) return fail(source.LastErrorText());
    if (mode == kCopyReplace && !destination.ClearTable(name, 600)) return fail(destination.LastErrorText());
    int shift = 0;
    if (mode == kCopyAppend) {
        bool okMax = true, okMin = true;
        // With 40 as the destination's largest id and 5 as the source's smallest, the shift is 40
        // - 5 + 1 = 36. Source row 5 then becomes 41 and row 8 becomes 44, so no shifted id meets
        // an existing one and gaps between ids are kept.
        shift = mdlIndex::GetMaxID(destination, name, {}, &okMax) - mdlIndex::GetMinID(source, name, {}, &okMin) + 1;
        if (!okMax || !okMin) return fail(QStringLiteral("无法读取ID"));
    }
    // The condition is never true, so the recordset has the table's fields but no rows; it serves
    // only to take the new ones.
    const RecordsetPtr target = destination.OpenRecordset(QStringLiteral("Select * From ") + name + QStringLiteral(" Where 1=-1"));
    if (!target) return fail(destination.LastErrorText());
    // The table's own ids move by its own shift, the link field by that of the main table. If the
    // main rows moved by 36, a dependent row pointing at 8 must point at 44. Replace leaves both
    // unshifted, so links still match.
    const mdlSystem::CopyResult copy =
        mdlSystem::CopyRecordsetShifted(rows, target, shift, table.link, mode == kCopyAppend ? linkShift : 0);
    // A single refused row fails the whole table, and the caller is expected to roll back what was
    // already written.
    if (!copy.Ok()) {
        const QString why = destination.LastErrorText();
        return fail(QStringLiteral("有 %1 行未能复制 %2").arg(copy.Refused).arg(why));
    }
    out.rows += copy.Copied;
    // Handed out only after a complete copy, so dependants never follow a shift whose rows did not
    // arrive.
    if (idShift) *idShift = shift;
    return true;
}

// The list window's tables, asked of it by name (a window without them gives none).
struct ListTables {
    QString group, table, list;
};
// The list's tab tables and, after them, the child table of its entry form
// (a window without one, as a document window, gives none).
QString withChildTable(QWidget* window, const QString& list) {
    QString child;
    // The method is looked up first because invokeMethod prints a warning when it does not exist.
    // A missing method, a failed call and an empty answer all leave the list unchanged.
    if (window->metaObject()->indexOfMethod("GetTableChild()") < 0 ||
        !QMetaObject::invokeMethod(window, "GetTableChild", Qt::DirectConnection, Q_RETURN_ARG(QString, child)) ||
        child.isEmpty())
        return list;
    return list + u'|' + child;
}
// Calls the window's methods by name, so this code needs no knowledge of its class. A method that
// cannot be invoked gives nothing at all, while one that throws gives an empty text. For the main
// table name that empty text is refused as well, since there would be nothing to export.
std::optional<ListTables> askListTables(QWidget* window) {
    ListTables t;
    const auto ask = [window](const char* member, QString& value) {
        try {
            return QMetaObject::invokeMethod(window, member, Qt::DirectConnection, Q_RETURN_ARG(QString, value));
        } catch (const std::exception&) {
            value.clear();  // a list without built tabs has none
            return true;
        }
    };
    if (!ask("GetTableGroup", t.group) || !ask("GetTableName", t.table) || !ask("GetTablePropList", t.list))
        return std::nullopt;
    if (t.table.isEmpty()) return std::nullopt;
    // Appended after the tabs, the child table goes through the same checks in OwnedTables as they
    // do.
    t.list = withChildTable(window, t.list);
    return t;
}

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

}  // namespace

QList<OwnedTable> OwnedTables(DbLink& source, const QString& table, const QString& list) {
    QList<OwnedTable> owned;
    const auto listed = [&owned](const QString& name) {
        return std::any_of(owned.begin(), owned.end(),
                           [&name](const OwnedTable& t) { return t.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& entry : list.split(u'|', Qt::SkipEmptyParts)) {
        const QString name = entry.trimmed();
        // Names are compared without regard to case. For table "T", the list "T|Tab1|tab1|JXC_X"
        // comes down to "Tab1": the table itself, the repeat and the bill table are dropped.
        // Copying a table twice would empty it again in replace mode or double its rows in append
        // mode.
        const bool repeated = name.compare(table, Qt::CaseInsensitive) == 0 || listed(name);
        if (repeated || name.startsWith(QLatin1String("JXC_"), Qt::CaseInsensitive)) continue;
        if (!source.TableExists(name)) {
            owned.push_back({name, {}});  // passed over by the copy, never emptied
        } else if (source.ColumnExists(name, QStringLiteral("ObjID"))) {
            owned.push_back({name, QStringLiteral("ObjID")});
        } else if (source.ColumnExists(name, QStringLiteral("PID"))) {
            owned.push_back({name, QStringLiteral("PID")});
        }
    }
    return owned;
}

CopyOutcome ProcCopyTable(int mode, DbLink& source, DbLink& destination, const QString& table, const QString& list) {
    CopyOutcome out;
    int shift = 0;
    // The main table has to come first, because its shift is what the dependants' link fields
    // need. Each dependant computes an id shift of its own, which nobody asks for. On failure the
    // outcome still counts the rows of the tables copied before it.
    if (!copyOne(mode, source, destination, {table, {}}, 0, out, &shift)) return out;
    for (const OwnedTable& dependant : OwnedTables(source, table, list))
        if (!copyOne(mode, source, destination, dependant, shift, out, nullptr)) return out;
    return out;
}

void OfferFile(const QString& file) {
    if (Ui::MsgBox(QStringLiteral("已成功导出,是否打开相应的文件? 单击是打开相应的文件！"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) == Ui::Answer::Yes)
        Os::Shell::OpenDocument(file, {QFileInfo(file).absolutePath()});
}

void OfferFolder(const QString& folder) {
    if (Ui::MsgBox(QStringLiteral("已成功导出,是否打开相应的目录? 单击是打开相应的文件夹目录！"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) == Ui::Answer::Yes)
        Os::Shell::OpenDocument(folder, {folder});
}

bool ExportListTables(QWidget* window, const QString& file, const QString& folder) {
    const QString name = window ? window->objectName() : QString();
    // Only these two windows are asked for their tables; any other, or none, ends in the refusal
    // below.
    const auto tables = name == QLatin1String("dlgCustomer") || name == QLatin1String("frmDocument")
                            ? askListTables(window)
                            : std::nullopt;
    if (!tables) {
        Ui::MsgBox(QStringLiteral("当前窗体的内容不支持导出到数据库文件！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (!gDbAdo || !gDbAdo->IsOpen()) return false;
    const auto failed = [&](const QString& why) {
        mdlFile::WriteErrLog(window, QStringLiteral("ProcExport"), file, why);
        warn(QStringLiteral("导出失败：") + why);
        return false;
    };
    Ui::CursorScope busy(Qt::WaitCursor);
    const QString blank = mdlSystem::DataFilePath(QStringLiteral("tmpqz.sys"));
    // QFile::copy refuses an existing target, so the old file is removed first, and one that
    // cannot be removed ends the export before anything is copied.
    if (QFileInfo::exists(file) && !QFile::remove(file)) return failed(QStringLiteral("文件无法覆盖：") + file);
    if (!QFile::copy(blank, file)) return failed(QStringLiteral("无法复制空帐套 ") + blank + QStringLiteral(" 到 ") + file);
    // The copy takes over the permissions of the blank file; if that is read-only, the database
    // could not be written without this.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    CopyOutcome out;
    {
        DbLink target;
        target.DbType = DbEngine::SQLite;
        target.DataSource = file;
        if (!target.Open()) return failed(target.LastErrorText());
        if (!target.BeginTrans()) return failed(target.LastErrorText());
        // Replace mode empties whatever rows the blank account set brings along and keeps the
        // source ids, so references between groups, records and tab rows stay valid.
        out = ProcCopyTable(kCopyReplace, *gDbAdo, target, tables->group, {});
        if (out.ok) {
            const CopyOutcome rows = ProcCopyTable(kCopyReplace, *gDbAdo, target, tables->table, tables->list);
            // The second outcome is merged into the first by hand, so the row count and the
            // left-out tables cover the groups too.
            out.ok = rows.ok;
            out.error = rows.error;
            out.rows += rows.rows;
            out.leftOut << rows.leftOut;
        }
        if (!out.ok) {
            target.RollbackTrans();
            // Closed before the removal, since an open file may not be deletable on Windows. No
            // half-filled export stays behind.
            target.Close();
            QFile::remove(file);
            return failed(out.error);
        }
        if (!target.CommitTrans()) return failed(target.LastErrorText());
    }
    if (!out.leftOut.isEmpty())
        warn(QStringLiteral("以下表在导出文件中没有，未导出：") + out.leftOut.join(QStringLiteral("，")));
    OfferFolder(folder);
    return true;
}

bool ProcImportTable(const QString& tableGroup, const QString& table, const QString& list) {
    try {
        const QString file = mdlFile::ShowFileDialog({}, QStringLiteral("sys"));
        if (file.isEmpty() || !gDbAdo) return false;
        DbLink source;
        source.DbType = DbEngine::SQLite;
        source.DataSource = file;
        // A file without the list's table is no export of this list.
        if (!source.Open() || !source.TableExists(table)) {
            Ui::MsgBox(kNotDatabase, Ui::Buttons::Ok, Ui::Icon::Information);
            return false;
        }
        mdlJxc::AddLogInfoEx(QStringLiteral("ProcImportTable"), QStringLiteral("导入操作"),
                                QStringLiteral("导入") + tableGroup + u'|' + table, 0);
        // Only an import with a group table replaces existing rows, so only that one asks for
        // consent. Nothing has been changed up to this point.
        if (!tableGroup.isEmpty() &&
            Ui::MsgBox(QStringLiteral("此次导入操作将删除现有的左边分组信息和主表信息,操作是不可逆的，建议先备份数据库之后再执行此操作,"
                                      "单击确定开始导入！"),
                       Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
            return false;
        Ui::CursorScope busy(Qt::WaitCursor);
        if (!gDbAdo->BeginTrans()) {
            warn(QStringLiteral("导入失败：") + gDbAdo->LastErrorText());
            return false;
        }
        CopyOutcome out;
        if (tableGroup.isEmpty()) {
            // Without a group table the rows are added under new ids and the existing ones stay.
            out = ProcCopyTable(kCopyAppend, source, *gDbAdo, table, list);
        } else {
            out = ProcCopyTable(kCopyReplace, source, *gDbAdo, tableGroup, {});
            if (out.ok) {
                // The next call overwrites the outcome, so the number of group rows is saved first
                // and added back for the final message.
                const int groups = out.rows;
                out = ProcCopyTable(kCopyReplace, source, *gDbAdo, table, list);
                out.rows += groups;
            }
        }
        // The commit is tried only after a complete copy. Both kinds of failure share this branch,
        // and the reason is read before the rollback, which is a database call of its own.
        if (!out.ok || !gDbAdo->CommitTrans()) {
            const QString why = out.ok ? gDbAdo->LastErrorText() : out.error;
            gDbAdo->RollbackTrans();
            mdlFile::WriteErrLog("mdlIO", QStringLiteral("ProcImportTable"), file, why);
            warn(QStringLiteral("导入失败，帐套中的数据没有改变：") + why);
            return false;
        }
        Ui::MsgBox(QStringLiteral("导入完成，共导入 %1 行。").arg(out.rows), Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    } catch (const std::exception& e) {
        // The exception may have come before BeginTrans, so the rollback depends on a transaction
        // being open.
        if (gDbAdo && gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        mdlFile::WriteErrLog("mdlIO", QStringLiteral("ProcImportTable"), QString(), e);
        return false;
    }
}

}  // namespace mdlIO
