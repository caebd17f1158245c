#pragma once
// The file field of a form (a "filepath" or "gdpath" field with its
// button): the chosen file is kept where the set keeps attachments. While
// files go to the shared folder (UseServerShare 1) it is copied there, below
// the record's relative folder, and the field keeps the file's name;
// otherwise the field keeps the chosen file's full path. FileExt, FileName
// and RelPath follow where the form has them.
#include <QString>
#include <optional>

class ControlItem;
class ControlItems;

namespace FileField {

struct Placed {
    QString text;     // the served field's text
    QString ext;      // without the dot
    QString name;     // without folder and extension
    QString relPath;  // the relative folder
};

// Where the chosen file goes. A file of the same name on the shared folder is
// replaced only when the user agrees; a relative folder that climbs out of
// the shared folder, a folder that cannot be made and a failed copy are
// reported. Nothing when the file was not placed.
std::optional<Placed> Place(const QString& chosen, const QString& relPath);
struct Choice {
    QString chosen;               // the chosen path, empty when the choice was cancelled
    std::optional<Placed> placed;  // where it went; nothing when it was cancelled or refused
};
// Asks for a file and, once it is placed, fills the field of the name and
// the file fields; a refused or failed placing changes no field.
Choice Choose(ControlItems& items, const QString& fieldName, const QString& relPath);
// The click of a file field's button in any window: the record entry dialog
// gives its record's relative folder and keeps the placed file
// (mstrFileName, emptied by a cancel, kept as it was by a refusal) and the
// folder it went to; another window keeps no relative folder.
void ChooseForButton(ControlItems& items, ControlItem& button);

}  // namespace FileField
