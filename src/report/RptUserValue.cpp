/*
 * Replaces cell contents by named values in one walk over the sheet, first by the keys in a cell's
 * hidden string, then by the text the cell holds after that. Keys are lower-cased before the
 * lookup.
 */
#include "report/TemplateFill.h"

namespace mdlRpt {

void CalcRptUserValue(Report::Sheet& sheet, const Dictionary<QString>& parms) {
    for (int r = 1; r <= sheet.GetMaxRow(); ++r)
        for (int c = 1; c <= sheet.GetMaxCol(); ++c) {
            const Report::CellDef* cell = sheet.Cell(r, c);
            if (!cell) continue;
            const QString keys = cell->userString.trimmed().toLower();
            if (!keys.isEmpty()) {
                if (!keys.contains(u'|')) {
                    if (const QString* value = parms.Find(keys)) sheet.SetCellText(r, c, *value);
                } else {
                    // Unknown keys add nothing: "a|b|c" with a = X and c = Y gives "XY", and a
                    // list without a known key empties the cell. A single unknown key leaves the
                    // text alone.
                    QString joined;
                    for (const QString& key : keys.split(u'|'))
                        if (const QString* value = parms.Find(key)) joined += *value;
                    sheet.SetCellText(r, c, joined);
                }
            }
            if (const QString* value = parms.Find(sheet.GetCellText(r, c).trimmed().toLower()))
                sheet.SetCellText(r, c, *value);
        }
}

}  // namespace mdlRpt
