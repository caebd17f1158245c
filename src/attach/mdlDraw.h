#pragma once
// Pictures and attachments kept in a table per owner (a goods item, a bill):
// one row per file with the file's place and, for pictures, its content.
// Shown as thumbnails in a list, added from chosen files, deleted after a
// question, renamed, and opened with the desktop's own program.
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

// One thumbnail per row (ID, FilePath, FileName), keyed by the ID and "K":
// the row's file when it lies inside root, else its stored content (ContB).
void LoadListViewPic(QListWidget& list, Recordset& rs, const QString& root = PictureRoot());
// Asks for picture files and adds one row per file for the owner, with its
// content in contentColumn; an owner of 0 or less is refused with a message.
// The number of rows added.
int ListViewAddPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                   const QString& ownerColumn, int ownerId);
// The selected picture's row, after the question.
bool ListViewDelPic(QListWidget& list, DbLink& db, const QString& table);
// A new name for the selected picture, asked for.
bool ListViewRenamePic(QListWidget& list, DbLink& db, const QString& table);
// The selected picture's file when its stored place lies inside root;
// otherwise its stored content, opened through a private copy
// (Os::PrivateFiles).
bool ListViewOpenPic(QListWidget& list, DbLink& db, const QString& table, const QString& contentColumn,
                     const QString& root = PictureRoot());
// The file of the grid's current attachment row (FilePath, RelPath,
// FileName, FileExt) inside root; defaultFolder stands in for an empty
// RelPath. Nothing without a current row or outside root.
bool OpenAttachFile(const Flex::FlexGrid& grid, const QString& root, const QString& defaultFolder);
// The file attached to the record's current row: its FilePath, else its
// RelPath and file name, each only inside root. When neither holds the
// file and files are kept in the database (contentColumn given), the row is
// read again by ID from the table and its content opened through a private
// copy. False when nothing was opened.
bool OpenAttachFileByRs(const Recordset& rs, DbLink& db, const QString& table, const QString& root,
                        const QString& contentColumn = {});

// Writes a page, one thumbnail per attachment row linking to its file:
// pictures by their own file inside root (else a private copy of the
// stored content), other files by a symbol. The page and the copies are
// private files (Os::PrivateFiles). The browser shows the page. The path
// of the page.
QString LoadHttpPic(QTextBrowser& browser, Recordset& rs, const QString& root = PictureRoot());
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
// say so. Deleting removes the rows of the grid's selected rows.
int FtpAddFile();
bool FtpEditFile(const Flex::FlexGrid& grid);
bool FtpDelFile(Flex::FlexGrid& grid, DbLink& db, const QString& table);

}  // namespace mdlDraw
