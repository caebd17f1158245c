#pragma once
// The steps the exports of mdlIO share between their files.
#include <QString>

class QWidget;

namespace mdlIO {

// "已成功导出..." with Yes opening the written file, or its folder, on the desktop.
void OfferFile(const QString& file);
void OfferFolder(const QString& folder);

// The database type of the export: a copy of the blank account set holding
// the list window's group table, table, tab tables and the child table its
// GetTableChild names (contacts), written in one transaction. Another window is refused with a message.
bool ExportListTables(QWidget* window, const QString& file, const QString& folder);

}  // namespace mdlIO
