#pragma once
// A print template chosen for a layout: the file is placed in the layout's
// folder under the report folder, and its name is what the layout stores.
#include <QString>

namespace TemplateFiles {

struct Placed {
    bool ok = false;  // false: refused, cancelled or failed, and told
    QString name;     // the base name to store
};

// Copies the chosen .tab file into reportFolder/parentPath (made when
// missing) as name.tab, unless it is that file already. A file of that name
// there is replaced only after the user agreed. Refused: an older .rpt
// template (our templates are .tab files), a name holding "/", "\" or "..",
// and a layout folder outside the report folder. A copy that fails leaves
// the old file in place and is told.
Placed PlaceTemplate(const QString& chosenPath, const QString& reportFolder, const QString& parentPath);

}  // namespace TemplateFiles
