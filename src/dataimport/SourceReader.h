#pragma once
// The files an import reads: workbooks (.xlsx, .xls), database files (our
// own SQLite files .sys and .db, Access files .mdb and .accdb) and
// comma-separated text. Each is opened behind one interface that names its
// sheets or tables and gives one of them as rows of texts, the first row
// the column names; nothing is ever written to the file.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace DataImport {

using TextRows = std::vector<QStringList>;

// The source kinds in the order of the window's choice.
enum class SourceKind { Workbook = 0, Database = 1, Text = 2 };

class SourceReader {
public:
    virtual ~SourceReader() = default;
    // Sheet or table names in the file's own order; a text file has one,
    // its file name.
    virtual QStringList Tables() const = 0;
    // The table as rows of texts, its column names first (a workbook's first
    // row); nothing, with the reason in error, when it cannot be read.
    virtual std::optional<TextRows> Rows(const QString& table, QString* error) = 0;
};

// The reader of the file for its kind; nothing, with the reason in error,
// when the file is missing, empty, damaged or of another kind. An
// OpenDocument sheet (.ods) is not read: the reason says to save it as .xlsx.
std::unique_ptr<SourceReader> OpenSource(SourceKind kind, const QString& path, QString* error);

// The readers behind it, one per file format.
std::unique_ptr<SourceReader> OpenWorkbook(const QString& path, QString* error);
std::unique_ptr<SourceReader> OpenSqliteFile(const QString& path, QString* error);
std::unique_ptr<SourceReader> OpenAccessFile(const QString& path, QString* error);
std::unique_ptr<SourceReader> OpenTextFile(const QString& path, QString* error);

// The file-dialog filter of the kind.
QString SourceFilter(SourceKind kind);

}  // namespace DataImport
