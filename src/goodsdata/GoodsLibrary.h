#pragma once
// Goods library files (*.mtl): a whole catalogue (groups, goods and bills
// of material) carried from one account set to another. A file is made from
// the shipped template; its price table belongs to the bill lines' price
// export and stays as it is when a catalogue is written into the file.
// Both directions replace the three tables in one transaction: a failure
// leaves the target as it was.
#include <QString>
#include <QStringList>
#include <memory>

class DbLink;

namespace GoodsLibrary {

// The catalogue's tables in the order they are copied.
const QStringList& CatalogueTables();
// The proposed name of an export: "导出商品库.mtl" in the output folder.
QString DefaultExportPath();

// Opens the file and checks that it holds the catalogue's tables; the
// reason in error when it is no goods library file.
bool OpenFile(DbLink& link, const QString& path, QString& error);

// A file opened for browsing in place of the account set: the goods view
// is made in it when missing. Nothing (the reason in error) when the file
// is no goods library file.
std::unique_ptr<DbLink> OpenForBrowsing(const QString& path, QString& error);

// The catalogue of the connection into the file, made from the template when
// it is missing (and removed again when the export fails). The empty text on
// success, otherwise the reason.
QString ExportCatalogue(DbLink& from, const QString& path);
// The catalogue of the connection replaced by the file's, ids kept. The
// empty text on success, otherwise the reason (nothing changed).
QString ImportCatalogue(const QString& path, DbLink& into);

// The window's commands over its connection: ask for the file, check the
// right, say how it went. Export needs the export right (operation 7) of the
// command; import needs the administrator.
void ProcSaveDBFile(DbLink& windowDb, int msgId);
void ProcImpMtlFile(DbLink& windowDb);

}  // namespace GoodsLibrary
