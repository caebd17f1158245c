#include "dataimport/AccessFile.h"
#include "dataimport/SourceReader.h"

#include "platform/flexgrid/GridFile.h"

#include <QDataStream>
#include <QFileInfo>
#include <mdbtools.h>

#include <algorithm>
#include <functional>
#include <utility>

// Access files (.mdb, .accdb) are read through the library of mdbtools,
// read-only: the ordinary tables of the file (no MSys tables), each value as
// text the way the library gives it, dates in one plain form. A damaged
// file can make the library allocate without end or crash, so it only ever
// runs in a bounded child process; a child that dies tells the import why. A table
// whose rows do not add up to the count its definition keeps is damaged and
// refused whole.
namespace DataImport {

namespace {

constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr const char* kDateFormat = "%Y-%m-%d";

AccessLimits& limits() {
    static AccessLimits current;
    return current;
}

// What the child hands back: a mark, then the texts or the refusal.
constexpr char kRead = 'R', kRefused = 'X';

MdbHandle* openMdb(const QString& path) {
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (mdb && !mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        return nullptr;
    }
    if (mdb) {
        mdb_set_date_fmt(mdb, kDateTimeFormat);
        mdb_set_shortdate_fmt(mdb, kDateFormat);
    }
    return mdb;
}

QStringList userTables(MdbHandle* mdb) {
    QStringList tables;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry)) tables << QString::fromUtf8(entry->object_name);
    }
    return tables;
}

// In the child: the table's rows within the import's bounds, or the refusal.
std::optional<TextRows> tableRows(MdbHandle* mdb, const QString& table, QString& why) {
    MdbCatalogEntry* entry =
        userTables(mdb).contains(table) ? mdb_get_catalogentry_by_name(mdb, table.toUtf8().constData()) : nullptr;
    MdbTableDef* def = entry ? mdb_read_table(entry) : nullptr;
    if (!def || !mdb_read_columns(def)) {
        if (def) mdb_free_tabledef(def);
        why = QStringLiteral("无法读取表[%1]").arg(table);
        return std::nullopt;
    }
    mdb_rewind_table(def);
    const unsigned cols = def->num_cols;
    std::vector<std::vector<char>> values(cols, std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(cols, 0);
    QStringList names;
    std::vector<bool> binary(cols, false);
    for (unsigned c = 0; c < cols; ++c) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
        names << QString::fromUtf8(col->name);
        // Pictures and other binary values are no texts to import.
        binary[c] = col->col_type == MDB_OLE || col->col_type == MDB_BINARY;
        mdb_bind_column(def, int(c) + 1, values[c].data(), &lengths[c]);
    }
    const Flex::ReadBounds bounds;
    TextRows rows;
    rows.push_back(names);
    while (mdb_fetch_row(def)) {
        if (rows.size() > bounds.rows) {
            why = Flex::TooManyRows(bounds);
            break;
        }
        QStringList row;
        row.reserve(int(cols));
        for (unsigned c = 0; c < cols && why.isEmpty(); ++c) {
            const int length = std::clamp(lengths[c], 0, int(MDB_BIND_SIZE));
            const QString value = length > 0 && !binary[c] ? QString::fromUtf8(values[c].data(), length) : QString();
            if (value.contains(QChar(0))) why = Flex::CellHoldsNul(rows.size(), qsizetype(c) + 1);
            else if (value.size() > bounds.cellChars) why = Flex::CellTooLong(rows.size(), qsizetype(c) + 1, bounds);
            row << value;
        }
        if (!why.isEmpty()) break;
        rows.push_back(std::move(row));
    }
    // The table's definition keeps its row count. A damaged data page reads
    // as rows lost, rows made up of nothing, or both: the count tells.
    const qsizetype read = qsizetype(rows.size()) - 1;
    if (why.isEmpty() && read != qsizetype(def->num_rows))
        why = QStringLiteral("表[%1]已损坏：文件记有 %2 行，读出 %3 行，不能导入").arg(table).arg(def->num_rows).arg(read);
    mdb_free_tabledef(def);
    if (!why.isEmpty()) return std::nullopt;
    return rows;
}

// Runs work on the file in a bounded child process (Os::RunBounded): what
// it wrote, or nothing with the reason.
std::optional<QByteArray> inChild(const QString& path, const std::function<QByteArray(MdbHandle*)>& work,
                                  QString* error) {
    const AccessLimits bound = limits();
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&](const QString& why) {
        if (error) *error = QStringLiteral("Access 文件[%1]").arg(name) + why;
        return std::nullopt;
    };
    const Os::ChildResult got = Os::RunBounded(bound, [&] {
        MdbHandle* mdb = openMdb(path);
        if (!mdb) return QByteArray(1, kRefused) + QStringLiteral("不是可以读取的 Access 数据库文件").toUtf8();
        QByteArray out = work(mdb);
        mdb_close(mdb);
        return out;
    });
    switch (got.end) {
    case Os::ChildEnd::Done: break;
    case Os::ChildEnd::NotStarted: return refuse(QStringLiteral("无法读取：不能启动读取进程"));
    case Os::ChildEnd::TooMuchOutput:
        return refuse(QStringLiteral("的内容超过 %1 MB，不能导入").arg(bound.outputBytes / (1024 * 1024)));
    case Os::ChildEnd::OutOfTime:
        return refuse(QStringLiteral("读取超出了 %1 秒的时间限制，文件可能已损坏，不能导入").arg(bound.seconds));
    case Os::ChildEnd::Failed: return refuse(QStringLiteral("读取失败（超出内存限制或文件已损坏），不能导入"));
    }
    if (got.output.front() == kRefused) return refuse(QStringLiteral("：") + QString::fromUtf8(got.output.mid(1)));
    return got.output.mid(1);
}

class AccessReader : public SourceReader {
public:
    AccessReader(QString path, QStringList tables) : path_(std::move(path)), tables_(std::move(tables)) {}
    QStringList Tables() const override { return tables_; }

    std::optional<TextRows> Rows(const QString& table, QString* error) override {
        const auto bytes = inChild(path_, [&table](MdbHandle* mdb) {
            QString why;
            const std::optional<TextRows> rows = tableRows(mdb, table, why);
            if (!rows) return QByteArray(1, kRefused) + why.toUtf8();
            QByteArray out(1, kRead);
            QDataStream stream(&out, QIODevice::WriteOnly | QIODevice::Append);
            stream << quint32(rows->size());
            for (const QStringList& row : *rows) stream << row;
            return out;
        }, error);
        if (!bytes) return std::nullopt;
        QDataStream stream(*bytes);
        quint32 count = 0;
        stream >> count;
        TextRows rows;
        rows.reserve(std::min<quint32>(count, 1 << 20));
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QStringList row;
            stream >> row;
            rows.push_back(std::move(row));
        }
        if (stream.status() != QDataStream::Ok) {
            if (error) *error = QStringLiteral("无法读取表[%1]").arg(table);
            return std::nullopt;
        }
        return rows;
    }

private:
    QString path_;
    QStringList tables_;
};

}  // namespace

AccessLimits SetAccessLimits(AccessLimits bound) { return std::exchange(limits(), bound); }

std::unique_ptr<SourceReader> OpenAccessFile(const QString& path, QString* error) {
    const auto bytes = inChild(path, [](MdbHandle* mdb) {
        QByteArray out(1, kRead);
        QDataStream stream(&out, QIODevice::WriteOnly | QIODevice::Append);
        stream << userTables(mdb);
        return out;
    }, error);
    if (!bytes) return nullptr;
    QStringList tables;
    QDataStream stream(*bytes);
    stream >> tables;
    if (stream.status() != QDataStream::Ok) {
        if (error) *error = QStringLiteral("不是可以读取的 Access 数据库文件");
        return nullptr;
    }
    return std::make_unique<AccessReader>(path, std::move(tables));
}

}  // namespace DataImport
