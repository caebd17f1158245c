/*
 * Shows, adds, renames, deletes and opens the attachments of a record in an icon list, a grid or
 * an HTML page. A list item carries a key made of row ID and list tag, from which the row ID is
 * taken back for SQL, and the path as stored. Opening looks for that path inside the allowed roots
 * first and otherwise may write the content kept in the database back into the picture folder.
 * Adding ties file copies to a database transaction: a failure rolls back the rows and removes the
 * copies, and the list changes only after the commit.
 */
#include "attach/mdlDraw.h"

#include "attach/AttachFiles.h"
#include "attach/Thumbnails.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "grid/GridLoad.h"
#include "grid/GridRowDelete.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/PrivateFiles.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace mdlDraw {

namespace {

// Qt::UserRole itself holds the item's key, so the path needs a role of its own.
constexpr int kPathRole = Qt::UserRole + 1;

// Row 12 in a list tagged "A" gives "12KA". The tag keeps lists of different tables apart, whose
// row IDs may coincide, both among the kept thumbnails and among the used keys.
QString keyOf(const QListWidget& list, qlonglong id) {
    return QString::number(id) + u'K' + list.property("Tag").toString();
}

// Keys used by adding during this run: a row deleted and added again under
// the same ID does not show the thumbnail of its predecessor.
QSet<QString>& usedKeys() {
    static QSet<QString> keys;
    return keys;
}

QListWidgetItem* addItem(QListWidget& list, const QString& key, const QString& caption, const QString& path,
                         const QIcon& icon) {
    list.setViewMode(QListView::IconMode);
    list.setIconSize(QSize(Thumbnails::kSize, Thumbnails::kSize));
    // Created with the list as its parent, so the item is appended at once and owned by the list.
    auto* item = new QListWidgetItem(icon, caption, &list);
    item->setData(Qt::UserRole, key);
    item->setData(kPathRole, path);
    return item;
}

// Takes the row ID back out of the key by cutting at the first "K": "12KA" gives 12. The digits
// come first, so a "K" within the tag does not matter. Without an item the result is 0.
int itemId(const QListWidgetItem* item) {
    const QString key = item ? item->data(Qt::UserRole).toString() : QString();
    return key.left(key.indexOf(u'K')).toInt();
}

// The first selected item, else the current one; null when the list has neither, which callers
// have to test.
QListWidgetItem* selected(QListWidget& list) {
    const QList<QListWidgetItem*> items = list.selectedItems();
    return items.isEmpty() ? list.currentItem() : items.first();
}

QString cell(const Flex::FlexGrid& grid, int row, const char* key) {
    const int col = grid.ColIndex(QString::fromLatin1(key));
    // A column the grid lacks reads as an empty text, so grids without RelPath or FileExt can
    // still be used. Column 0 is treated like a missing one.
    return col > 0 ? grid.TextMatrix(row, col) : QString();
}

bool open(const QString& path, const QString& root) {
    // An empty path simply gives false, so callers can hand over the result of restore without
    // testing it.
    return !path.isEmpty() && Os::Shell::OpenDocument(path, AttachFiles::OpenRoots(root)) == Os::Shell::OpenResult::Opened;
}

// The stored place as a file inside one of the roots, else empty.
QString insideRoots(const QString& stored, const QString& root) {
    // The first root that holds the file wins: a relative place found under both the given root
    // and the shared folder comes from the given root.
    for (const QString& r : AttachFiles::OpenRoots(root)) {
        const QString path = StoredFileInRoot(stored, r);
        if (!path.isEmpty()) return path;
    }
    return {};
}

// The content of a file kept in the database, restored into the picture
// folder (a file of the same name and size there is taken as it): the
// path opened, or empty.
QString restore(const QString& stored, const QByteArray& content) {
    // Only the name of a stored text: a row naming "../x" writes nothing outside the folder.
    const QString fileName = AttachFiles::FileNameOf(stored);
    // Empty content is turned down too; otherwise a row without stored content would leave an
    // empty file behind.
    if (content.isEmpty() || fileName.isEmpty() || fileName == QLatin1String("..")) return {};
    const QString folder = AttachFiles::PictureRoot();
    QString path = AttachFiles::Join(folder, fileName);
    // Without this reuse, opening the same row twice would leave both "a.jpg" and "a_1.jpg" in the
    // folder.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == content.size()) return path;
    path = AttachFiles::FreePath(folder, fileName);
    return AttachFiles::WriteNew(path, content) ? path : QString();
}

QByteArray contentOf(DbLink& db, const QString& table, qlonglong id, const QString& column) {
    const QString t = Sql::Name(table);
    const QString c = Sql::Name(column);
    // Table and column names cannot be quoted like values, so they go through Sql::Name, and an
    // empty result ends the call before any SQL is built.
    if (t.isEmpty() || c.isEmpty()) return {};
    return db.Scalar(QStringLiteral("Select ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ID=") +
                     Sql::Num(id))
        .toByteArray();
}

// A row's file name: FileName and FileExt; rows written before FileName lost its extension already carry it.
QString shownName(const QString& name, const QString& ext) {
    // "photo" with "jpg" gives "photo.jpg", "photo.JPG" with "jpg" stays as it is, and "a.b" with
    // "jpg" gives "a.b.jpg".
    return ext.isEmpty() || name.endsWith(u'.' + ext, Qt::CaseInsensitive) ? name : name + u'.' + ext;
}

// The fields that opening needs, in one shape for a grid row and a recordset row, so that both
// ways of opening share openRow.
struct AttachRow {
    qlonglong id = 0;
    QString filePath, fileName, fileExt, relPath;
};

// The row's file by the set's rules; a file kept in the database is restored first.
bool openRow(const AttachRow& row, const QString& root, const QString& defaultFolder, const QString& table,
             DbLink* db, const QString& contentColumn) {
    // The row's own folder goes before the default one. An absolute or climbing folder ends the
    // call here, before a directory is made from it.
    const std::optional<QString> rel = AttachFiles::RelFolder(row.relPath.isEmpty() ? defaultFolder : row.relPath);
    if (!rel) return false;
    QString path;
    const QString shared = AttachFiles::SharedRoot();
    if (!shared.isEmpty()) {
        const QString folder = AttachFiles::Join(shared, *rel);
        QDir().mkpath(folder);
        // With the shared folder in use, only the file name of the stored path counts:
        // "D:\pics\a.jpg" with the folder "Cust/C001" is looked for as Cust/C001/a.jpg below the
        // shared folder. The folder itself is created even if the file turns out not to be there.
        path = AttachFiles::Join(folder, AttachFiles::FileNameOf(row.filePath));
    } else {
        path = row.filePath;
    }
    const QString found = insideRoots(path, root);
    if (!found.isEmpty()) return open(found, root);
    if (gFileSaveToDB != 1) return false;
    // The default folder plays no part in restoring: a row with an empty RelPath has its file
    // placed directly in the picture folder.
    const std::optional<QString> ownRel = AttachFiles::RelFolder(row.relPath);
    if (!ownRel) return false;
    const QString name = AttachFiles::FileNameOf(shownName(row.fileName, row.fileExt));
    if (name.isEmpty() || name == QLatin1String("..")) return false;
    const QString local = AttachFiles::Join(AttachFiles::Join(AttachFiles::PictureRoot(), *ownRel), name);
    // A file of that name in the row's folder is opened as the local copy, without the size
    // comparison restore makes. WriteNew below is therefore reached only when no such file was
    // found.
    if (QFileInfo(local).isFile()) return open(local, root);
    if (!db) return false;
    const QByteArray content = contentOf(*db, table, row.id, contentColumn);
    return !content.isEmpty() && AttachFiles::WriteNew(local, content) && open(local, root);
}

}  // namespace

QString PictureRoot() { return AttachFiles::PictureRoot(); }

QString StoredFileInRoot(const QString& stored, const QString& root) {
    const QString place = QString(stored.trimmed()).replace(u'\\', u'/');
    if (place.isEmpty() || root.trimmed().isEmpty()) return {};
    // A relative place such as "Cust\C001\a.jpg" is looked up below root. An absolute one is kept
    // as it is and has to pass the check that it lies inside root.
    const QString path = QDir::isRelativePath(place) ? QDir(root).filePath(place) : place;
    // The shell's own check: the file exists, and lies inside root once links are resolved.
    const QUrl url = Os::Shell::DocumentUrl(path, {root});
    // A folder is turned down as well: only a regular file gives a path, and the other cases give
    // an empty text.
    return url.isEmpty() || !QFileInfo(url.toLocalFile()).isFile() ? QString() : url.toLocalFile();
}

void LoadListViewPic(QListWidget& list, Recordset& rs, const QString& root) {
    list.clear();
    list.setUpdatesEnabled(false);
    // The content column is optional in the query. Without it, a row whose file is not found gets
    // the plain white square.
    const bool stored = rs.HasField(QStringLiteral("ContB"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString place = rs.ValueOr(QStringLiteral("FilePath")).toString();
        const QString path = StoredFileInRoot(place, root);
        QString caption = rs.ValueOr(QStringLiteral("FileName")).toString();
        // A row without a name is captioned from its path: "D:\pic\a.b.jpg" gives "a.b".
        if (caption.isEmpty()) caption = QFileInfo(AttachFiles::FileNameOf(place)).completeBaseName();
        const QString key = keyOf(list, rs.ValueOr(QStringLiteral("ID")).toLongLong());
        // A row whose file is gone, or that never had one, shows its stored content.
        const QIcon icon = Thumbnails::Of(key, path, path.isEmpty() && stored ? rs.ValueOr(QStringLiteral("ContB")).toByteArray()
                                                                              : QByteArray());
        // The item keeps the place as stored, not the resolved path, so opening resolves it again
        // against the roots valid at that moment.
        addItem(list, key, caption, place, icon);
    }
    list.setUpdatesEnabled(true);
}

// Adds all the chosen files or none: one failure undoes the files handled before it. The result is
// the number added; 0 stands alike for a cancelled dialog, a refused call and a failure.
int ListViewAddPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId, const QString& subFolder, int groupId, int mode) {
    if (ownerId < 1) {
        Ui::MsgBox(QStringLiteral("无主项目或者主属性，无法增加图片"), Ui::Buttons::Ok, Ui::Icon::None);
        return 0;
    }
    const QString t = Sql::Name(table);
    if (mode == 1 || t.isEmpty()) return 0;
    const std::optional<QString> sub = AttachFiles::RelFolder(subFolder);
    if (!sub) {
        Ui::MsgBox(QStringLiteral("附件目录不能在图片目录之外：") + subFolder, Ui::Buttons::Ok, Ui::Icon::Warning);
        return 0;
    }
    const QStringList files = Ui::GetOpenFileNames(QStringLiteral("选用图片文件"), {},
                                                   mdlFile::FilterOfKind(QStringLiteral("picex")).filter);
    if (files.isEmpty()) return 0;
    const QString folder = AttachFiles::Join(AttachFiles::PictureRoot(), *sub);
    struct Added {
        QString key, caption, path, chosen;
    };
    std::vector<Added> added;
    QStringList copies;
    // A working copy: the new keys are taken over only after the commit, so a failed call reserves
    // none. Inserting into it as the loop goes keeps the files of one call apart as well.
    QSet<QString> keys = usedKeys();
    QString error;
    bool ok = QDir().mkpath(folder) && db.BeginTrans();
    // Either step of the line above may have failed. If the folder exists, it was the transaction,
    // and the database has the reason.
    if (!ok) error = QDir(folder).exists() ? db.LastErrorText() : QStringLiteral("无法建立目录：") + folder;
    for (const QString& chosen : files) {
        if (!ok) break;
        const QFileInfo info(chosen);
        QFile source(chosen);
        if (!source.open(QIODevice::ReadOnly)) {
            ok = false;
            error = QStringLiteral("无法读取文件：") + chosen;
            break;
        }
        // A file chosen from the picture folder itself is kept where it is.
        QString target = AttachFiles::Join(folder, info.fileName());
        // canonicalFilePath resolves links and is empty for a missing file, so a target that does
        // not exist yet differs from the chosen file and is copied. A file already lying in the
        // folder is not entered in copies, and so a rollback does not delete the user's original.
        if (QFileInfo(target).canonicalFilePath() != info.canonicalFilePath()) {
            target = AttachFiles::FreePath(folder, info.fileName());
            if (!QFile::copy(chosen, target)) {
                ok = false;
                error = QStringLiteral("复制文件失败：") + chosen;
                break;
            }
            copies << target;
        }
        // A condition no row meets: the recordset brings the table's columns and serves only to
        // add the new row.
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where 1=-1"));
        if (!rs) {
            ok = false;
            break;
        }
        // The ID offered may have been used earlier in this run, by a row since deleted. It is
        // then raised until its key is new: if 15 was added and deleted and is offered again, the
        // row becomes 16.
        qlonglong id = mdlIndex::GetNewID(db, table, {}, &ok);
        if (!ok) break;
        while (keys.contains(keyOf(list, id))) ++id;
        const QString key = keyOf(list, id);
        keys.insert(key);
        // Writing to a column the table lacks throws. The exception is caught here so that the
        // rollback and the removal of the copies below still run.
        try {
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), id);
            rs->SetValue(QStringLiteral("FileName"), info.completeBaseName());
            rs->SetValue(QStringLiteral("FilePath"), target);
            rs->SetValue(QStringLiteral("FileExt"), info.suffix());
            rs->SetValue(QStringLiteral("FileLength"), info.size());
            if (!ownerColumn.isEmpty()) rs->SetValue(ownerColumn, ownerId);
            if (groupId > 0) rs->SetValue(QStringLiteral("GroupID"), groupId);
            // The content on every engine: another workstation restores it, and the bill window opens nothing else.
            if (!contentColumn.isEmpty() && info.size() > 0) rs->SetValue(contentColumn, source.readAll());
            ok = rs->Update();
            if (!ok) error = rs->LastError();
        } catch (const std::exception& e) {
            // A table without the attachment's columns.
            ok = false;
            error = QString::fromStdString(e.what());
        }
        added.push_back({key, info.completeBaseName(), target, chosen});
    }
    // A contract with pictures counts as archived.
    const QString upper = table.toUpper();
    if (ok && (upper == QLatin1String("HT_IMG") || upper == QLatin1String("HT_IMG2")) && db.TableExists(QStringLiteral("HTB")))
        ok = db.ExecuteSql(QStringLiteral("Update HTB Set GDFlag=1, GDState=") + Sql::Text(QStringLiteral("已归档")) +
                           QStringLiteral(" Where ID=") + Sql::Num(ownerId));
    if (ok) ok = db.CommitTrans();
    if (!ok) {
        // The reason is fetched before the rollback, which uses the same connection. A more
        // precise text set by the failing step goes first.
        if (error.isEmpty()) error = db.LastErrorText();
        if (db.InTransaction()) db.RollbackTrans();
        for (const QString& copy : copies) QFile::remove(copy);
        mdlFile::WriteErrLog(QStringLiteral("mdlDraw"), QStringLiteral("ListViewAddPic"), table, error);
        Ui::MsgBox(QStringLiteral("增加附件失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return 0;
    }
    usedKeys() = keys;
    // Items appear only once their rows are committed, so a failed call leaves the list as it was.
    // Replace is used because the key is new and has to show this file.
    for (const Added& a : added) addItem(list, a.key, a.caption, a.path, Thumbnails::Replace(a.key, a.path, {}));
    return int(added.size());
}

// Deletes the table row and the list item; the picture file on disk stays. The item goes only
// after the statement succeeded, so that list and table agree.
bool ListViewDelPic(QListWidget& list, DbLink& db, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString t = Sql::Name(table);
    if (!item || t.isEmpty()) return false;
    if (Ui::MsgBox(QStringLiteral("确实要删除选定的图片信息？"), Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    if (!db.ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where ID=") + Sql::Num(itemId(item)))) return false;
    // Destroying a QListWidgetItem also takes it out of its list.
    delete item;
    return true;
}

bool ListViewRenamePic(QListWidget& list, DbLink& db, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString t = Sql::Name(table);
    if (!item || t.isEmpty()) return false;
    const std::optional<QString> name = Ui::InputBox(QStringLiteral("请输入图片名称"), Ui::AppTitle(), item->text());
    if (!name || name->isEmpty()) return false;
    // Only the shown name changes. FilePath and the file on disk keep their old name, so the
    // stored path still leads to the file.
    if (!db.ExecuteSql(QStringLiteral("Update  ") + t + QStringLiteral("  Set FileName =") + Sql::Text(*name) +
                       QStringLiteral(" Where ID=") + Sql::Num(itemId(item))))
        return false;
    item->setText(*name);
    return true;
}

bool ListViewOpenPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                     const QString& root) {
    QListWidgetItem* item = selected(list);
    const QString t = Sql::Name(table);
    if (!item || t.isEmpty()) return false;
    // The path remembered by the item spares a query; the table is asked only when the item has
    // none.
    QString place = item->data(kPathRole).toString();
    if (place.isEmpty())
        place = db.Scalar(QStringLiteral("Select FilePath From ") + t + QStringLiteral(" Where ID=") + Sql::Num(itemId(item)))
                    .toString();
    const QString found = insideRoots(place, root);
    if (!found.isEmpty()) return open(found, root);
    // Added on another workstation, or kept elsewhere: its content comes back into the picture folder.
    QString name = AttachFiles::FileNameOf(place);
    // A row without a path may still have content, and restoring needs a file name for it, so the
    // name is put together from FileName and FileExt.
    if (name.isEmpty()) {
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select FileName, FileExt From ") + t +
                                                 QStringLiteral(" Where ID=") + Sql::Num(itemId(item)));
        if (rs && !rs->IsEOF())
            name = shownName(rs->ValueOr(QStringLiteral("FileName")).toString(), rs->ValueOr(QStringLiteral("FileExt")).toString());
    }
    return open(restore(name, contentOf(db, table, itemId(item), contentColumn)), root);
}

bool OpenAttachFile(const Flex::FlexGrid& grid, const QString& root, const QString& defaultFolder, const QString& table,
                    DbLink* db, const QString& contentColumn) {
    const int row = grid.Row();
    // The current row has to be a data row. Row 0 is refused even in a grid without fixed rows.
    if (row < grid.FixedRows() || row < 1 || row >= grid.Rows()) return false;
    const AttachRow attach{cell(grid, row, "ID").toLongLong(), cell(grid, row, "FilePath"), cell(grid, row, "FileName"),
                           cell(grid, row, "FileExt"), cell(grid, row, "RelPath")};
    // Without a connection of its own the call uses the program's main one. If that is missing
    // too, files on disk still open and only the restoring from the database is left out.
    return openRow(attach, root, defaultFolder, table, db ? db : gDbAdo.get(), contentColumn);
}

bool OpenAttachFileByRs(const Recordset& rs, DbLink& db, const QString& table, const QString& root,
                        const QString& contentColumn) {
    if (rs.IsEOF() || rs.IsBOF()) return false;
    const AttachRow attach{rs.ValueOr(QStringLiteral("ID")).toLongLong(), rs.ValueOr(QStringLiteral("FilePath")).toString(),
                           rs.ValueOr(QStringLiteral("FileName")).toString(), rs.ValueOr(QStringLiteral("FileExt")).toString(),
                           rs.ValueOr(QStringLiteral("RelPath")).toString()};
    // Reads the current row and does not move the recordset. There is no default folder here, so
    // an empty RelPath means the root itself.
    return openRow(attach, root, {}, table, &db, contentColumn);
}

namespace {

// The order matters: pageCell uses the value as an index into its hints, so a new kind needs its
// hint at the same position.
enum class FileKind { Picture, Video, Document };

FileKind kindOf(const QString& ext) {
    static const QStringList pictures = {"jpg", "gif", "bmp", "ico", "png", "jpeg", "svg"};
    static const QStringList videos = {"avi", "dat", "mkv", "vob", "flv", "mp4", "m4v",
                                       "swf", "wmv", "asf", "asx", "mpg", "mpeg", "mpe"};
    const QString e = ext.toLower();
    if (pictures.contains(e)) return FileKind::Picture;
    // The extension is expected without its dot. One in neither list, or an empty one, counts as a
    // document.
    return videos.contains(e) ? FileKind::Video : FileKind::Document;
}

// The web server's address with its scheme and without a trailing "/"; empty without one.
QString serverBase() {
    QString base = gServerHTTP.trimmed();
    if (base.isEmpty()) return {};
    if (!base.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        base = QStringLiteral("http://") + base;
    if (base.endsWith(u'/')) base.chop(1);
    return base;
}

// One attachment on the page: the target of a click, the image to show (empty for the page's own
// document sign) and the image's alternative text.
struct PageCell {
    QString link, picture, hint;
};

// On the shop's web server the file lies under its FilePath folder; without
// one, the file inside root or a private copy of the stored content.
PageCell pageCell(Recordset& rs, const QString& root, const QString& server, const QString& shown, FileKind kind) {
    static const QString hints[] = {QStringLiteral("点击查看大图"), QStringLiteral("点击查看视频"), QStringLiteral("点击查看相应文档")};
    PageCell cell;
    cell.hint = hints[int(kind)];
    if (!server.isEmpty()) {
        QUrl link(server);
        link.setPath(link.path() + u'/' + rs.ValueOr(QStringLiteral("FilePath")).toString() + u'/' + shown);
        cell.link = link.toString(QUrl::FullyEncoded);
        cell.picture = kind == FileKind::Picture ? cell.link
                                                 : server + (kind == FileKind::Video ? QStringLiteral("/video.jpg") : QStringLiteral("/word.jpg"));
        return cell;
    }
    QString file = StoredFileInRoot(rs.ValueOr(QStringLiteral("FilePath")).toString(), root);
    // The row ID in front keeps two rows with the same file name apart, for example "7_a.jpg" and
    // "9_a.jpg".
    if (file.isEmpty() && rs.HasField(QStringLiteral("ContB")))
        file = Os::PrivateFiles::WriteNew(rs.ValueOr(QStringLiteral("ID")).toString() + u'_' + shown,
                                          rs.ValueOr(QStringLiteral("ContB")).toByteArray());
    cell.link = file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString();
    // Local videos and documents have no picture to offer, so the page shows its document sign for
    // them.
    if (kind == FileKind::Picture) cell.picture = cell.link;
    return cell;
}

}  // namespace

QString LoadHttpPic(QTextBrowser& browser, Flex::FlexGrid& grid, Recordset& rs, const QString& root) {
    grid.SetRows(grid.FixedRows());
    mdlGridEx::LoadGridByRs(grid, rs, true, 0, true);
    const QString server = serverBase();
    // Two table rows grow side by side, pictures above and names below. Each record adds one cell
    // to both, which keeps a name under its picture.
    QString pictures, names;
    // Filling the grid may leave the recordset at its end, so the second pass starts again from
    // the first row.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QString ext = rs.ValueOr(QStringLiteral("FileExt")).toString();
        const QString name = rs.ValueOr(QStringLiteral("FileName")).toString();
        const QString shown = shownName(name, ext);
        // Rows without FileExt are judged by the extension within their name.
        const FileKind kind = kindOf(ext.isEmpty() ? QFileInfo(name).suffix() : ext);
        const PageCell cell = pageCell(rs, root, server, shown, kind);
        // Every value quoted and escaped: names with blanks or quotes stay whole.
        const QString picture = cell.picture.isEmpty()
                                    ? QStringLiteral("<span style=\"font-size:48px\">&#128196;</span>")
                                    : QStringLiteral("<img width=\"100\" height=\"100\" src=\"%1\" border=\"0\" alt=\"%2\">")
                                          .arg(cell.picture.toHtmlEscaped(), cell.hint);
        pictures += QStringLiteral("<td><a href=\"%1\" target=\"_blank\">%2</a></td>").arg(cell.link.toHtmlEscaped(), picture);
        names += QStringLiteral("<td>") + shown.toHtmlEscaped() + QStringLiteral(" </td>");
    }
    const QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table><tr>") + pictures +
                         QStringLiteral("</tr><tr>") + names + QStringLiteral("</tr></table></body></html>");
    const QString path = Os::PrivateFiles::WriteNew(QStringLiteral("index.html"), page.toUtf8());
    browser.clearHistory();
    // QTextBrowser does not load a source again that it already shows. Going through an empty one
    // makes it read the page even if the path is the same as before.
    browser.setSource(QUrl());
    browser.setSource(QUrl::fromLocalFile(path));
    // Leaves the recordset on its first row for the caller, not behind the last one.
    rs.MoveFirst();
    return path;
}

// Keeps one photo per owner: the owner's rows are deleted and the new one is added in one
// transaction, so a failure brings the old row back. The old photo's file stays on disk. On
// success the label shows the picture and its Tag holds the path of the copy.
bool SavePhotoFile(QLabel& picture, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId, const QString& folder) {
    const QString t = Sql::Name(table);
    const QString owner = Sql::Name(ownerColumn);
    if (t.isEmpty() || owner.isEmpty()) return false;
    const QString chosen = Ui::GetOpenFileName(QStringLiteral("选择图片文件"), {},
                                               QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;所有文件 (*)"));
    if (chosen.isEmpty()) return false;
    QFile source(chosen);
    if (!source.open(QIODevice::ReadOnly)) {
        Ui::MsgBox(QStringLiteral("无法读取图片文件：") + chosen, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    const QByteArray content = source.readAll();
    QDir().mkpath(folder);
    // The name is settled before the row is written, because the row stores this path; the file
    // itself follows later.
    const QString copy = AttachFiles::FreePath(folder, QFileInfo(chosen).fileName());
    // The old photo goes only when the new one is stored.
    bool ok = db.BeginTrans() &&
              db.ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where ") + owner + u'=' + Sql::Num(ownerId));
    QString error;
    if (ok) {
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where 1=0"));
        ok = rs != nullptr;
        if (ok) try {
            const QFileInfo info(copy);
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), mdlIndex::GetNewID(db, table));
            rs->SetValue(ownerColumn, ownerId);
            rs->SetValue(QStringLiteral("FilePath"), copy);
            rs->SetValue(QStringLiteral("FileName"), info.completeBaseName());
            // These columns differ between photo tables and are filled only where they exist. ID,
            // owner, FilePath and FileName are required: a missing one ends in the exception
            // below.
            if (rs->HasField(QStringLiteral("FileExt"))) rs->SetValue(QStringLiteral("FileExt"), info.suffix());
            if (rs->HasField(QStringLiteral("FileLength"))) rs->SetValue(QStringLiteral("FileLength"), int(content.size()));
            if (!contentColumn.isEmpty() && rs->HasField(contentColumn)) rs->SetValue(contentColumn, content);
            ok = rs->Update();
            if (!ok) error = rs->LastError();
        } catch (const std::exception& e) {
            // A table without the photo's columns.
            ok = false;
            error = QString::fromStdString(e.what());
        }
    }
    // Copied after the row and before the commit: a row that fails costs no copy, and a copy that
    // fails still rolls back the deletion of the old row.
    if (ok) ok = QFile::copy(chosen, copy);
    if (ok) ok = db.CommitTrans();
    if (!ok) {
        if (error.isEmpty()) error = db.LastErrorText();
        if (db.InTransaction()) db.RollbackTrans();
        QFile::remove(copy);
        Ui::MsgBox(QStringLiteral("保存图片失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    QPixmap shown;
    shown.loadFromData(content);
    // The box is at least 128 in each direction: a label of 60 x 200 has its picture fitted into
    // 128 x 200.
    picture.setPixmap(shown.scaled(picture.size().expandedTo(QSize(Thumbnails::kSize, Thumbnails::kSize)), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation));
    picture.setProperty("Tag", copy);
    return true;
}

// Makes the selected attachment the picture of a record in another table. The attachment table is
// only read, and only when the item has no path; the path goes into ImgUrl as stored, without a
// look at whether the file exists.
bool ListViewSetImgUrl(QListWidget& list, DbLink& db, const QString& attachTable, int recordId, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString a = Sql::Name(attachTable);
    const QString t = Sql::Name(table);
    if (!item || a.isEmpty() || t.isEmpty()) return false;
    QString path = item->data(kPathRole).toString();
    if (path.isEmpty())
        path = db.Scalar(QStringLiteral("Select FilePath From ") + a + QStringLiteral(" Where ID=") + Sql::Num(itemId(item)))
                   .toString();
    if (path.isEmpty()) return false;
    return db.ExecuteSql(QStringLiteral("Update  ") + t + QStringLiteral("  Set ImgUrl =") + Sql::Text(path) +
                         QStringLiteral(" Where ID=") + Sql::Num(recordId));
}

// With "C001", "2" and "a.jpg", mode 0 gives "a.jpg", mode 1 "C001/a.jpg" and mode 2 "C001_2",
// without the caption. Other modes give an empty text.
QString JoinPicPath(const QString& name, const QString& second, const QString& caption, int mode) {
    switch (mode) {
        case 0: return caption;
        case 1: return name + u'/' + caption;
        case 2: return name + u'_' + second;
        default: return {};
    }
}

int FtpAddFile() {
    Ui::MsgBox(QStringLiteral("本程序不提供FTP附件服务，请使用列表模式管理附件！"), Ui::Buttons::Ok, Ui::Icon::Warning);
    return 0;
}

bool FtpEditFile(const Flex::FlexGrid& grid) {
    if (grid.Row() < grid.FixedRows() || grid.Row() >= grid.Rows()) {
        Ui::MsgBox(QStringLiteral("请选定要修改的行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // Shows the same message as adding; the result is false in either case, so a caller sees that
    // nothing was changed.
    FtpAddFile();
    return false;
}

bool FtpDelFile(Flex::FlexGrid& grid, DbLink& db, const QString& table) {
    const QString t = Sql::Name(table);
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    bool any = false;
    // The selection may include heading rows; at least one data row is needed for a deletion.
    for (int i = 0; i < grid.SelectedRows(); ++i) any = any || grid.SelectedRow(i) >= grid.FixedRows();
    if (!any) {
        Ui::MsgBox(QStringLiteral("请选定要删除的行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (t.isEmpty() || idCol < 0) return false;
    QString question;
    std::vector<int> rows;
    // Asks the user and fills rows with the rows to delete; a false result ends the call before
    // the database is touched.
    if (!mdlGridEx::ShowDelMsg(grid, question, rows)) return false;
    // Heading rows hold no record ID, so they are dropped before their text could end up in a
    // statement.
    std::erase_if(rows, [&](int row) { return row < grid.FixedRows(); });
    // The last chosen first, as the rows were listed; one log row names them all.
    std::reverse(rows.begin(), rows.end());
    QString statement, ids;
    bool ok = db.BeginTrans();
    for (int row : rows) {
        if (!ok) break;
        const QString id = Sql::IntFrom(grid.TextMatrix(row, idCol));
        statement = QStringLiteral("Delete From ") + t + QStringLiteral(" Where ID =") + id;
        ok = db.ExecuteSql(statement);
        ids += u',' + id;
    }
    if (ok) ok = db.CommitTrans();
    if (!ok) {
        if (db.InTransaction()) db.RollbackTrans();
        return false;
    }
    // The grid follows only after the commit, so a failed deletion leaves its rows on show.
    grid.RemoveRows(rows);
    // The log gets the last statement run, and in its text the IDs of all rows, as in ",9,7", cut
    // after 100 characters.
    mdlJxc::AddLogInfoEx(statement, QStringLiteral("删除"), QStringLiteral("删除") + ids.left(100), 1);
    return true;
}

}  // namespace mdlDraw
