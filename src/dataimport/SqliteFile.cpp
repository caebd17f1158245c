#include "dataimport/SourceReader.h"

#include "platform/flexgrid/GridFile.h"

#include <cstring>
#include <sqlite3.h>

// The program's own database files (account sets, what the database export
// writes) are SQLite files; they are opened read-only and never changed.
namespace DataImport {

namespace {

QString quotedName(const QString& name) { return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"'; }

class SqliteFileReader : public SourceReader {
public:
    SqliteFileReader(sqlite3* db, QStringList tables) : db_(db), tables_(std::move(tables)) {}
    ~SqliteFileReader() override { sqlite3_close(db_); }
    QStringList Tables() const override { return tables_; }
    std::optional<TextRows> Rows(const QString& table, QString* error) override {
        if (!tables_.contains(table)) {
            if (error) *error = QStringLiteral("文件中没有表[%1]").arg(table);
            return std::nullopt;
        }
        sqlite3_stmt* st = nullptr;
        // The name comes from the file's own list of tables and goes in quoted.
        const QByteArray sql = (QStringLiteral("Select * From ") + quotedName(table)).toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return failed(error, st);
        TextRows rows;
        const int cols = sqlite3_column_count(st);
        QStringList names;
        for (int c = 0; c < cols; ++c) names << QString::fromUtf8(sqlite3_column_name(st, c));
        rows.push_back(names);
        // Each value is checked before it is taken: a cell past the bound or
        // holding a NUL (which a text column of the server refuses, and a
        // cut at it would lose the rest) refuses the table with its place.
        const Flex::ReadBounds bounds;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
            if (rows.size() > bounds.rows) return refused(error, st, Flex::TooManyRows(bounds));
            QStringList row;
            row.reserve(cols);
            for (int c = 0; c < cols; ++c) {
                const int bytes = sqlite3_column_bytes(st, c);
                // A UTF-8 text holds at least one byte per character.
                if (bytes > 4 * bounds.cellChars) return refused(error, st, Flex::CellTooLong(rows.size(), c + 1, bounds));
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                if (text && std::memchr(text, 0, size_t(sqlite3_column_bytes(st, c))))
                    return refused(error, st, Flex::CellHoldsNul(rows.size(), c + 1));
                const QString value = text ? QString::fromUtf8(text, sqlite3_column_bytes(st, c)) : QString();
                if (value.size() > bounds.cellChars) return refused(error, st, Flex::CellTooLong(rows.size(), c + 1, bounds));
                row << value;
            }
            rows.push_back(std::move(row));
        }
        if (step != SQLITE_DONE) return failed(error, st);
        sqlite3_finalize(st);
        return rows;
    }

private:
    std::optional<TextRows> refused(QString* error, sqlite3_stmt* st, const QString& why) {
        if (error) *error = why;
        sqlite3_finalize(st);
        return std::nullopt;
    }
    std::optional<TextRows> failed(QString* error, sqlite3_stmt* st) {
        if (error) *error = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return std::nullopt;
    }
    sqlite3* db_;
    QStringList tables_;
};

}  // namespace

std::unique_ptr<SourceReader> OpenSqliteFile(const QString& path, QString* error) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    QStringList tables;
    bool read = opened == SQLITE_OK &&
                sqlite3_prepare_v2(db,
                                   "Select name From sqlite_master Where type = 'table' And name Not Like 'sqlite\\_%' "
                                   "Escape '\\' Order By rowid",
                                   -1, &st, nullptr) == SQLITE_OK;
    int step = SQLITE_ROW;
    while (read && (step = sqlite3_step(st)) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    read = read && step == SQLITE_DONE;
    if (!read) {
        if (error) *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("文件无法打开");
        sqlite3_finalize(st);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_finalize(st);
    return std::make_unique<SqliteFileReader>(db, tables);
}

}  // namespace DataImport
