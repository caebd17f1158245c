#pragma once
// Pictures and attachments kept in a table per owner (a goods item, a bill,
// a record): one row per file, the file copied into the picture folder and
// its content in the row. Shown as thumbnails in a list, added from chosen files, deleted after
// a question, renamed, and opened with the desktop's own program.
#include <QString>

class DbLink;
class QLabel;
class QListWidget;
class QTextBrowser;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlDraw {

// The folder of the set's pictures: the photo folder, else Image in the program's folder.
QString PictureRoot();
// A stored file place as a path inside root: a relative place is taken
// under root, and the file must exist inside root once links are resolved
// (an absolute place elsewhere, "..", or a link out of root gives nothing).
// Empty when refused.
QString StoredFileInRoot(const QString& stored, const QString& root);

// One thumbnail per row (ID, FilePath, FileName), keyed by the ID, "K" and
// the list's "Tag" property: the row's file when it lies inside root, else
// its stored content (ContB). An empty FileName shows the file's base name.
void LoadListViewPic(QListWidget& list, Recordset& rs, const QString& root = PictureRoot());
// Asks for files and adds one row per file for the owner: the file copied
// into the picture folder (or its sub-folder) under a free name, FileName
// its base name, FilePath the copy, the content in contentColumn, GroupID
// the group when above 0.
// A contract's pictures (HT_IMG, HT_IMG2) mark it archived. All in one
// transaction: a failure is reported and leaves nothing. An owner below 1 is
// refused with a message; mode 1 (the document camera) adds nothing. The
// number of rows added.
int ListViewAddPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId, const QString& subFolder = {}, int groupId = 0,
                   int mode = 0);
// The selected picture's row, after the question.
bool ListViewDelPic(QListWidget& list, DbLink& db, const QString& table);
// A new name for the selected picture, asked for.
bool ListViewRenamePic(QListWidget& list, DbLink& db, const QString& table);
// The selected picture's file when its stored place lies inside root or the
// shared folder; otherwise its stored content, restored into the picture
// folder under the file's name (or a free one) and opened there.
bool ListViewOpenPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                     const QString& root = PictureRoot());
// The file of the grid's current attachment row (ID, FilePath, RelPath,
// FileName, FileExt). While files are kept on the shared folder it is the
// shared folder, RelPath (defaultFolder when empty; the folder is made) and
// the file name of FilePath; otherwise FilePath. A missing file, while files
// are kept in the database (FileSaveToDB 1), is the picture folder, RelPath
// and FileName.FileExt, restored there from the table's row (contentColumn)
// when absent. Only files inside root, the picture or the shared folder
// open; a RelPath that climbs out ("..") opens nothing. Nothing without a
// current row. The database is the open account set when none is given.
bool OpenAttachFile(const Flex::FlexGrid& grid, const QString& root, const QString& defaultFolder,
                    const QString& table = {}, DbLink* db = nullptr, const QString& contentColumn = QStringLiteral("ContB"));
// The same for the record's current row, without a default folder.
bool OpenAttachFileByRs(const Recordset& rs, DbLink& db, const QString& table, const QString& root,
                        const QString& contentColumn = QStringLiteral("ContB"));

// Fills the grid with the rows (cut back to its fixed rows first) and writes
// a page of two rows: per attachment a linked thumbnail, then its name. With the shop's web server (ServerHTTP) the links are the server,
// FilePath and the file's name, and videos and documents show the server's
// video.jpg and word.jpg; without one, pictures link their own file inside
// root (else a private copy of the stored content) and other files show a
// symbol. The page and the copies are private files (Os::PrivateFiles).
// The browser shows the page. The path of the page.
QString LoadHttpPic(QTextBrowser& browser, Flex::FlexGrid& grid, Recordset& rs, const QString& root = PictureRoot());
// Asks for a picture file; when one is chosen, the owner's photo rows give
// way to one new row (ID, FilePath, FileName, FileExt, FileLength, the
// content) in one transaction, the file is copied into the folder under a
// free name, and the picture box shows it (its "Tag" property the copy's
// path). False when nothing was chosen or the save failed (reported).
bool SavePhotoFile(QLabel& picture, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId, const QString& folder);
// The selected attachment's FilePath becomes ImgUrl of the record.
bool ListViewSetImgUrl(QListWidget& list, DbLink& db, const QString& attachTable, int recordId, const QString& table);
// The folder text of a picture: mode 0 the caption, 1 name "/" caption,
// 2 name "_" second, any other mode nothing.
QString JoinPicPath(const QString& name, const QString& second, const QString& caption, int mode);

// Attachments on an FTP server are not offered here: adding and editing
// say so. Deleting removes the records of the grid's selected rows after
// the question, in one transaction, and writes one operation-log row naming
// the last statement and the ids deleted.
int FtpAddFile();
bool FtpEditFile(const Flex::FlexGrid& grid);
bool FtpDelFile(Flex::FlexGrid& grid, DbLink& db, const QString& table);

}  // namespace mdlDraw
