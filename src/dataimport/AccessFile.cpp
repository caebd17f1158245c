#include "dataimport/SourceReader.h"

#include <mdbtools.h>

// Access files (.mdb, .accdb) are read through the library of mdbtools,
// read-only: the ordinary tables of the file (no MSys tables), each value as
// text the way the library gives it, dates in one plain form.
namespace DataImport {

namespace {

constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr const char* kDateFormat = "%Y-%m-%d";

class AccessReader : public SourceReader {
public:
    explicit AccessReader(MdbHandle* mdb) : mdb_(mdb) {
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (mdb_is_user_table(entry)) tables_ << QString::fromUtf8(entry->object_name);
        }
    }
    ~AccessReader() override { mdb_close(mdb_); }
    QStringList Tables() const override { return tables_; }

    std::optional<TextRows> Rows(const QString& table, QString* error) override {
        MdbCatalogEntry* entry = tables_.contains(table) ? mdb_get_catalogentry_by_name(mdb_, table.toUtf8().constData()) : nullptr;
        MdbTableDef* def = entry ? mdb_read_table(entry) : nullptr;
        if (!def || !mdb_read_columns(def)) {
            if (def) mdb_free_tabledef(def);
            if (error) *error = QStringLiteral("无法读取表[%1]").arg(table);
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
        TextRows rows;
        rows.push_back(names);
        while (mdb_fetch_row(def)) {
            QStringList row;
            row.reserve(int(cols));
            for (unsigned c = 0; c < cols; ++c)
                row << (lengths[c] > 0 && !binary[c] ? QString::fromUtf8(values[c].data(), lengths[c]) : QString());
            rows.push_back(std::move(row));
        }
        mdb_free_tabledef(def);
        return rows;
    }

private:
    MdbHandle* mdb_;
    QStringList tables_;
};

}  // namespace

std::unique_ptr<SourceReader> OpenAccessFile(const QString& path, QString* error) {
    MdbHandle* mdb = mdb_open(path.toLocal8Bit().constData(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        if (mdb) mdb_close(mdb);
        if (error) *error = QStringLiteral("不是可以读取的 Access 数据库文件");
        return nullptr;
    }
    mdb_set_date_fmt(mdb, kDateTimeFormat);
    mdb_set_shortdate_fmt(mdb, kDateFormat);
    return std::make_unique<AccessReader>(mdb);
}

}  // namespace DataImport
