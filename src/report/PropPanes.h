#pragma once
// The design view's two panes over a template: the overview of the whole
// template (size, report kind, paging, sub-report list) and the selected
// cell (position, data field, text, picture and code kind, user value,
// hidden string, company variable). Each entry shows a setting and takes an
// edit of it; entries are numbered from 1 as the panes' rows.
#include "lookups/Dictionary.h"
#include "platform/report/ReportSheet.h"

#include <array>
#include <optional>

namespace Flex { class FlexGrid; }

namespace mdlRptProp {

struct Entry {
    QString name, value;
};

std::vector<Entry> OverviewEntries(const Report::Sheet& sheet);
// sysInfo: company variables, "l_" + lower-case code -> name.
std::vector<Entry> CellEntries(const Report::Sheet& sheet, int row, int col, const Dictionary<QString>& sysInfo);

// The editor of an entry: nothing when it takes no edit, an empty list for
// free text, else its choice list ("是|否", "..." for a button beside the text).
std::optional<QString> OverviewEditor(int entry);
std::optional<QString> CellEditor(int entry, const QString& sysInfoList);

// An edit of an entry written into the template. The overview's texts are
// trimmed; a number entry takes the text's leading number, rounded. False
// when the entry takes no edit.
bool ApplyOverview(Report::Sheet& sheet, int entry, const QString& text);
bool ApplyCell(Report::Sheet& sheet, int row, int col, int entry, const QString& text, const Dictionary<QString>& sysInfo);

// The entries written into a three-column pane (number, name, value) under
// its header row, with the pane's column widths in twips.
void FillPane(Flex::FlexGrid& grid, const std::vector<Entry>& entries, const std::array<int, 3>& widthsTwips);

}  // namespace mdlRptProp
