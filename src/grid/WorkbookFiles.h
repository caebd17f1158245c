#pragma once
// Grids and workbooks: the grid control saves and loads .xlsx files through
// the office layer once the program installs it, and tables of texts are
// read from a .csv or .xlsx file alike.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Office { struct Worksheet; }

namespace mdlIO {

// Makes FlexGrid::SaveGrid / LoadGrid with the workbook format real.
void InstallWorkbookFiles();

// The first sheet of a .xlsx file, or a .csv file, as rows of texts
// (numbers written as they read); nothing, with the reason in error, when
// the file cannot be read or its sheet's rectangle passes 5,000,000 cells.
std::optional<std::vector<QStringList>> ReadTable(const QString& file, QString* error = nullptr);

// One sheet read already as rows of texts, with the same bound and message.
std::optional<std::vector<QStringList>> SheetTexts(const Office::Worksheet& sheet, QString* error = nullptr);

}  // namespace mdlIO
