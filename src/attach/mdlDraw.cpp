#include "attach/mdlDraw.h"

#include "core/AppInfo.h"
#include "core/mdlIndex.h"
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
#include <QTextBrowser>
#include <QUrl>

namespace mdlDraw {

namespace {

constexpr int kThumb = 96;

QListWidgetItem* addItem(QListWidget& list, int id, const QString& name, const QPixmap& picture) {
    auto* item = new QListWidgetItem(QIcon(picture.scaled(kThumb, kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                                     name, &list);
    item->setData(Qt::UserRole, QString::number(id) + u'K');
    return item;
}

int itemId(const QListWidgetItem* item) {
    QString key = item ? item->data(Qt::UserRole).toString() : QString();
    key.chop(1);
    return key.toInt();
}

QListWidgetItem* selected(QListWidget& list) {
    const QList<QListWidgetItem*> items = list.selectedItems();
    return items.isEmpty() ? list.currentItem() : items.first();
}

QString cell(const Flex::FlexGrid& grid, int row, const char* key) {
    const int col = grid.ColIndex(QString::fromLatin1(key));
    return col > 0 ? grid.TextMatrix(row, col) : QString();
}

// Opens the stored file when it lies inside root, else the row's stored
// content through a private copy; false when neither can be opened.
bool openStoredOrContent(const QString& stored, const QString& root, const QString& name, const QByteArray& content) {
    const QString inside = StoredFileInRoot(stored, root);
    if (!inside.isEmpty()) return Os::Shell::OpenDocument(inside, {root}) == Os::Shell::OpenResult::Opened;
    if (content.isEmpty()) return false;
    const QString copy = Os::PrivateFiles::WriteNew(name, content);
    if (copy.isEmpty()) return false;
    return Os::Shell::OpenDocument(copy, {Os::PrivateFiles::Folder()}) == Os::Shell::OpenResult::Opened;
}

}  // namespace

QString PictureRoot() { return gDftPathPhoto.isEmpty() ? App::Path() + QStringLiteral("/Image") : gDftPathPhoto; }

QString StoredFileInRoot(const QString& stored, const QString& root) {
    const QString place = QString(stored.trimmed()).replace(u'\\', u'/');
    if (place.isEmpty() || root.trimmed().isEmpty()) return {};
    const QString path = QDir::isRelativePath(place) ? QDir(root).filePath(place) : place;
    // The shell's own check: the file exists, and lies inside root once links are resolved.
    const QUrl url = Os::Shell::DocumentUrl(path, {root});
    return url.isEmpty() || !QFileInfo(url.toLocalFile()).isFile() ? QString() : url.toLocalFile();
}

void LoadListViewPic(QListWidget& list, Recordset& rs, const QString& root) {
    list.setViewMode(QListView::IconMode);
    list.setIconSize(QSize(kThumb, kThumb));
    const bool stored = rs.HasField(QStringLiteral("ContB"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString path = StoredFileInRoot(rs.ValueOr(QStringLiteral("FilePath")).toString(), root);
        QPixmap picture;
        if (!path.isEmpty()) picture.load(path);
        // A row whose file is gone, or that never had one, shows its stored content.
        if (picture.isNull() && stored) picture.loadFromData(rs.ValueOr(QStringLiteral("ContB")).toByteArray());
        addItem(list, rs.ValueOr(QStringLiteral("ID")).toInt(), rs.ValueOr(QStringLiteral("FileName")).toString(), picture);
    }
}

int ListViewAddPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId) {
    if (ownerId <= 0) {
        Ui::MsgBox(QStringLiteral("无主项目或者主属性，无法增加图片"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return 0;
    }
    const QStringList files = Ui::GetOpenFileNames(QStringLiteral("选择图片"), {},
                                                   QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif);;所有文件 (*)"));
    const QString t = Sql::Name(table);
    if (files.isEmpty() || t.isEmpty()) return 0;
    int added = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray content = file.readAll();
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where 1=0"));
        if (!rs) return added;
        const int id = mdlIndex::GetNewID(db, table);
        const QFileInfo info(path);
        rs->AddNew();
        rs->SetValue(QStringLiteral("ID"), id);
        rs->SetValue(ownerColumn, ownerId);
        rs->SetValue(QStringLiteral("FilePath"), info.absoluteFilePath());
        rs->SetValue(QStringLiteral("FileName"), info.fileName());
        if (rs->HasField(QStringLiteral("FileExt"))) rs->SetValue(QStringLiteral("FileExt"), info.suffix());
        if (rs->HasField(QStringLiteral("FileLength"))) rs->SetValue(QStringLiteral("FileLength"), int(content.size()));
        if (!contentColumn.isEmpty() && rs->HasField(contentColumn)) rs->SetValue(contentColumn, content);
        if (!rs->Update()) continue;
        QPixmap picture;
        picture.loadFromData(content);
        addItem(list, id, info.fileName(), picture);
        ++added;
    }
    return added;
}

bool ListViewDelPic(QListWidget& list, DbLink& db, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString t = Sql::Name(table);
    if (!item || t.isEmpty()) return false;
    if (Ui::MsgBox(QStringLiteral("确实要删除选定的图片信息？"), Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    if (!db.ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where ID=") + Sql::Num(itemId(item)))) return false;
    delete item;
    return true;
}

bool ListViewRenamePic(QListWidget& list, DbLink& db, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString t = Sql::Name(table);
    if (!item || t.isEmpty()) return false;
    const std::optional<QString> name = Ui::InputBox(QStringLiteral("请输入图片名称"), Ui::AppTitle(), item->text());
    if (!name || name->isEmpty()) return false;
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
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where ID=") +
                                             Sql::Num(itemId(item)));
    if (!rs || rs->IsEOF()) return false;
    const QString name = QString::number(itemId(item)) + u'_' + rs->ValueOr(QStringLiteral("FileName")).toString();
    return openStoredOrContent(rs->ValueOr(QStringLiteral("FilePath")).toString(), root, name,
                               rs->HasField(contentColumn) ? rs->ValueOr(contentColumn).toByteArray() : QByteArray());
}

bool OpenAttachFile(const Flex::FlexGrid& grid, const QString& root, const QString& defaultFolder) {
    const int row = grid.Row();
    if (row < grid.FixedRows() || row >= grid.Rows()) return false;
    QString name = QFileInfo(cell(grid, row, "FileName")).fileName();
    const QString ext = cell(grid, row, "FileExt");
    if (!ext.isEmpty() && !name.endsWith(u'.' + ext)) name += u'.' + ext;
    // The stored folder, else the relative one, and only inside the attachment folder of the account set.
    const QString stored = cell(grid, row, "FilePath");
    QString path = stored.isEmpty() ? QString() : StoredFileInRoot(QDir(stored).filePath(name), root);
    if (path.isEmpty()) {
        const QString rel = cell(grid, row, "RelPath").isEmpty() ? defaultFolder : cell(grid, row, "RelPath");
        path = StoredFileInRoot(QDir(rel).filePath(name), root);
    }
    return !path.isEmpty() && Os::Shell::OpenDocument(path, {root}) == Os::Shell::OpenResult::Opened;
}

namespace {

const QStringList kPictureExts = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                  QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("svg")};

QString freeName(const QDir& folder, const QString& fileName) {
    const QFileInfo info(fileName);
    QString name = info.fileName();
    for (int n = 1; folder.exists(name); ++n)
        name = info.completeBaseName() + u'_' + QString::number(n) + (info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
    return name;
}

}  // namespace

QString LoadHttpPic(QTextBrowser& browser, Recordset& rs, const QString& root) {
    QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table><tr>");
    int n = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++n) {
        const QString name = rs.ValueOr(QStringLiteral("FileName")).toString();
        QString ext = rs.ValueOr(QStringLiteral("FileExt")).toString().toLower();
        if (ext.isEmpty()) ext = QFileInfo(name).suffix().toLower();
        // A page links only files inside root and private copies of stored contents.
        QString file = StoredFileInRoot(rs.ValueOr(QStringLiteral("FilePath")).toString(), root);
        if (file.isEmpty() && rs.HasField(QStringLiteral("ContB")))
            file = Os::PrivateFiles::WriteNew(rs.ValueOr(QStringLiteral("ID")).toString() + u'_' + name,
                                              rs.ValueOr(QStringLiteral("ContB")).toByteArray());
        const QString link = QUrl::fromLocalFile(file).toString();
        // Files that are no pictures show a document symbol.
        const QString thumb = kPictureExts.contains(ext)
                                  ? QStringLiteral("<img src=\"%1\" width=\"96\">").arg(link.toHtmlEscaped())
                                  : QStringLiteral("<span style=\"font-size:48px\">&#128196;</span>");
        if (n > 0 && n % 4 == 0) page += QStringLiteral("</tr><tr>");
        page += QStringLiteral("<td align=\"center\"><a href=\"%1\">%2</a><br>%3</td>")
                    .arg(link.toHtmlEscaped(), thumb, name.toHtmlEscaped());
    }
    page += QStringLiteral("</tr></table></body></html>");
    const QString path = Os::PrivateFiles::WriteNew(QStringLiteral("index.html"), page.toUtf8());
    browser.clearHistory();
    browser.setSource(QUrl());
    browser.setSource(QUrl::fromLocalFile(path));
    rs.MoveFirst();
    return path;
}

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
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    const QString copy = dir.filePath(freeName(dir, QFileInfo(chosen).fileName()));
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
            rs->SetValue(QStringLiteral("FileName"), info.fileName());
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
    picture.setPixmap(shown.scaled(picture.size().expandedTo(QSize(kThumb, kThumb)), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation));
    picture.setProperty("Tag", copy);
    return true;
}

bool ListViewSetImgUrl(QListWidget& list, DbLink& db, const QString& attachTable, int recordId, const QString& table) {
    QListWidgetItem* item = selected(list);
    const QString a = Sql::Name(attachTable);
    const QString t = Sql::Name(table);
    if (!item || a.isEmpty() || t.isEmpty()) return false;
    const QVariant path = db.Scalar(QStringLiteral("Select FilePath From ") + a + QStringLiteral(" Where ID=") +
                                    Sql::Num(itemId(item)));
    if (!path.isValid()) return false;
    return db.ExecuteSql(QStringLiteral("Update  ") + t + QStringLiteral("  Set ImgUrl =") + Sql::Text(path.toString()) +
                         QStringLiteral(" Where ID=") + Sql::Num(recordId));
}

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
    FtpAddFile();
    return false;
}

bool FtpDelFile(Flex::FlexGrid& grid, DbLink& db, const QString& table) {
    const QString t = Sql::Name(table);
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    std::vector<int> rows;
    for (int i = 0; i < grid.SelectedRows(); ++i)
        if (grid.SelectedRow(i) >= grid.FixedRows()) rows.push_back(grid.SelectedRow(i));
    if (rows.empty()) {
        Ui::MsgBox(QStringLiteral("请选定要删除的行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (t.isEmpty() || idCol < 0) return false;
    bool ok = db.BeginTrans();
    for (int row : rows) {
        if (!ok) break;
        ok = db.ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where ID=") +
                           Sql::IntFrom(grid.TextMatrix(row, idCol)));
    }
    if (ok) ok = db.CommitTrans();
    if (!ok) {
        if (db.InTransaction()) db.RollbackTrans();
        return false;
    }
    grid.RemoveRows(rows);
    return true;
}

bool OpenAttachFileByRs(const Recordset& rs, DbLink& db, const QString& table, const QString& root,
                        const QString& contentColumn) {
    if (rs.IsEOF() || rs.IsBOF()) return false;
    const QString stored = rs.ValueOr(QStringLiteral("FilePath")).toString();
    const QString name = QFileInfo(QString(stored).replace(u'\\', u'/')).fileName();
    QString path = StoredFileInRoot(stored, root);
    const QString rel = rs.ValueOr(QStringLiteral("RelPath")).toString();
    if (path.isEmpty() && !rel.isEmpty()) path = StoredFileInRoot(QDir(rel).filePath(name), root);
    if (!path.isEmpty()) return Os::Shell::OpenDocument(path, {root}) == Os::Shell::OpenResult::Opened;
    if (contentColumn.isEmpty()) return false;
    const QString t = Sql::Name(table);
    const RecordsetPtr row = t.isEmpty() ? nullptr
                                         : db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where ID=") +
                                                            Sql::Num(rs.ValueOr(QStringLiteral("ID")).toLongLong()));
    if (!row || row->IsEOF() || !row->HasField(contentColumn)) return false;
    return openStoredOrContent({}, root, row->ValueOr(QStringLiteral("ID")).toString() + u'_' + name,
                               row->ValueOr(contentColumn).toByteArray());
}

}  // namespace mdlDraw
