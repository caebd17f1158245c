/*
 * Opens a file chosen for import and hands it back as a reader that lists its tables and gives
 * their rows as texts. OpenSource turns away missing and empty files, then picks the opener by the
 * kind, and for databases also by the file's suffix. Workbooks and text files are loaded
 * completely on opening, so their readers answer from memory. Failures come back as an empty
 * result with the reason in error.
 */
#include "dataimport/SourceReader.h"

#include "grid/WorkbookFiles.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsFile.h"
#include "platform/office/XlsxFile.h"

#include <QFileInfo>

namespace DataImport {

namespace {

// Callers may pass no error string when the reason does not matter to them.
void tell(QString* error, const QString& why) {
    if (error) *error = why;
}

// A workbook is read whole; its sheets are then given one by one.
class WorkbookReader : public SourceReader {
public:
    explicit WorkbookReader(Office::Workbook book) : book_(std::move(book)) {}
    QStringList Tables() const override {
        QStringList names;
        for (const Office::Worksheet& sheet : book_.sheets) names << sheet.name;
        return names;
    }
    std::optional<TextRows> Rows(const QString& table, QString* error) override {
        // The first sheet of that name is taken; its cells become texts only now, when the sheet
        // is asked for.
        for (const Office::Worksheet& sheet : book_.sheets)
            if (sheet.name == table) return mdlIO::SheetTexts(sheet, error);
        tell(error, QStringLiteral("工作簿中没有工作表[%1]").arg(table));
        return std::nullopt;
    }

private:
    Office::Workbook book_;
};

// A text file is one table named after the file.
class TextReader : public SourceReader {
public:
    TextReader(QString name, TextRows rows) : name_(std::move(name)), rows_(std::move(rows)) {}
    QStringList Tables() const override { return {name_}; }
    std::optional<TextRows> Rows(const QString& table, QString* error) override {
        // Gives a copy, so the table can be asked for again.
        if (table == name_) return rows_;
        tell(error, QStringLiteral("文件中没有表[%1]").arg(table));
        return std::nullopt;
    }

private:
    QString name_;
    TextRows rows_;
};

// Judged by the suffix alone, in any case; the content is not looked at.
bool isSqliteFile(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("sys") || ext == QLatin1String("db");
}

}  // namespace

std::unique_ptr<SourceReader> OpenWorkbook(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix();
    // Told apart before reading, so that the user learns what to do instead of getting a read
    // error.
    if (suffix.compare(QLatin1String("ods"), Qt::CaseInsensitive) == 0) {
        tell(error, QStringLiteral("不能读取 .ods 工作簿，请在办公软件中将它另存为 .xlsx 后再导入"));
        return nullptr;
    }
    // Any suffix other than xls is read as xlsx, also one picked through the filter for all files.
    const bool older = suffix.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0;
    auto book = older ? Office::ReadXls(path, error) : Office::ReadXlsx(path, error);
    if (!book) return nullptr;
    // Checked here so that a reader handed out has at least one table.
    if (book->sheets.empty()) {
        tell(error, QStringLiteral("工作簿中没有工作表"));
        return nullptr;
    }
    return std::make_unique<WorkbookReader>(std::move(*book));
}

std::unique_ptr<SourceReader> OpenTextFile(const QString& path, QString* error) {
    QString why;
    auto rows = Flex::ReadCsv(path, &why);
    if (!rows) {
        tell(error, why);
        return nullptr;
    }
    // Only the last suffix goes: "goods.north.csv" becomes the table "goods.north".
    return std::make_unique<TextReader>(QFileInfo(path).completeBaseName(), std::move(*rows));
}

std::unique_ptr<SourceReader> OpenSource(SourceKind kind, const QString& path, QString* error) {
    const QFileInfo file(path);
    // False for a folder as well as for a missing path.
    if (!file.isFile()) {
        tell(error, QStringLiteral("文件不存在"));
        return nullptr;
    }
    if (file.size() == 0) {
        tell(error, QStringLiteral("文件是空的"));
        return nullptr;
    }
    switch (kind) {
    case SourceKind::Workbook: return OpenWorkbook(path, error);
    // Every database file that is not .sys or .db goes to the Access reader.
    case SourceKind::Database: return isSqliteFile(path) ? OpenSqliteFile(path, error) : OpenAccessFile(path, error);
    case SourceKind::Text: return OpenTextFile(path, error);
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

// Entries are separated by ";;" as Qt's file dialogs expect.
QString SourceFilter(SourceKind kind) {
    switch (kind) {
    case SourceKind::Workbook: return QStringLiteral("Excel 文件 (*.xls *.xlsx);;所有文件 (*)");
    case SourceKind::Database:
        return QStringLiteral("数据库文件 (*.mdb *.accdb *.sys *.db);;Access 数据库 (*.mdb *.accdb);;"
                              "本系统数据库 (*.sys *.db);;所有文件 (*)");
    case SourceKind::Text: return QStringLiteral("CSV 文件 (*.csv);;所有文件 (*)");
    }
    return {};
}

}  // namespace DataImport
