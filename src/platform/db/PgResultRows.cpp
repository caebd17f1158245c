/*
 * Turns a libpq result in text format into Qt values of the types the Qt driver would give.
 * Columns describes the result's fields, while Rows builds a RowReader and has it append every
 * row. The reader settles each column's type once, from the result it is constructed with, and
 * Append then sends each value either to that column's text cache or to valueOf. The caches last
 * as long as the reader, so results appended one after another through the same reader share them.
 */
#include "platform/db/PgResultRows.h"

#include "platform/db/SqlDialectDates.h"

#include <QByteArray>
#include <QDateTime>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <limits>

namespace PgResultRows {

namespace {

// The type numbers of the server's catalogue that the driver reads as
// something other than text.
enum Oid : unsigned {
    Bool = 16, Bytea = 17, Int8 = 20, Int2 = 21, Int4 = 23, RegProc = 24, ObjectId = 26, Xid = 28, Cid = 29,
    Float4 = 700, Float8 = 701, AbsTime = 702, RelTime = 703, Date = 1082, Time = 1083, Timestamp = 1114,
    TimestampTz = 1184, TimeTz = 1266, Numeric = 1700,
};

// Gives the declared type of a column and the type of its NULLs. It has to stay in step with the
// cases of valueOf: a type added to just one of them would be announced as one thing and delivered
// as another. Types not listed are read as text in both.
QMetaType typeOf(unsigned oid) {
    switch (oid) {
    case Bool: return QMetaType::fromType<bool>();
    case Int8: return QMetaType::fromType<qlonglong>();
    case Int2: case Int4: case ObjectId: case RegProc: case Xid: case Cid: return QMetaType::fromType<int>();
    case Numeric: case Float4: case Float8: return QMetaType::fromType<double>();
    case AbsTime: case RelTime: case Date: return QMetaType::fromType<QDate>();
    case Time: case TimeTz: return QMetaType::fromType<QTime>();
    case Timestamp: case TimestampTz: return QMetaType::fromType<QDateTime>();
    case Bytea: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

QVariant realValue(const char* text, int size) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text, text + size, v);
    // The whole text must be used up, or a number with something after it would pass as its
    // leading part. A numeric too large for a double fails here as well and ends as an invalid
    // QVariant.
    if (ec == std::errc() && end == text + size) return v;
    if (qstricmp(text, "NaN") == 0) return std::numeric_limits<double>::quiet_NaN();
    if (qstricmp(text, "Infinity") == 0) return std::numeric_limits<double>::infinity();
    if (qstricmp(text, "-Infinity") == 0) return -std::numeric_limits<double>::infinity();
    return {};
}

// A timestamp without zone: the forms the server writes by default read
// digit by digit, any other through Qt's ISO reader as the driver reads it.
QVariant timestampValue(const char* text, int size) {
    // 19 characters are a date and time to the second, as in "2024-01-31 08:05:09"; 21 to 23 add a
    // point and one to three digits. Longer fractions go to Qt's reader below.
    if (size == 19 || (size > 20 && size <= 23 && text[19] == '.')) {
        QDateTime dt = SqlDialect::ReadStoredDate(QByteArrayView(text, 19));
        if (dt.isValid() && size > 20) {
            int ms = 0;
            // Missing digits count as zeros, so the fraction is scaled to milliseconds: ".5" gives
            // 5, 50, 500, and ".25" gives 250.
            for (int i = 20; i < 23; ++i) ms = ms * 10 + (i < size ? text[i] - '0' : 0);
            dt = dt.addMSecs(ms);
        }
        if (dt.isValid()) return dt;
    }
    return QDateTime::fromString(QString::fromLatin1(text, size), Qt::ISODate).toLocalTime();
}

QVariant dateValue(const char* text, int size) {
    // Ten characters fit a date with a four-digit year. Other lengths, such as a year past 9999,
    // and dates the quick reader rejects go to Qt, which gives an invalid date when it cannot read
    // them either.
    if (size == 10) {
        const QDateTime dt = SqlDialect::ReadStoredDate(QByteArrayView(text, size));
        if (dt.isValid()) return dt.date();
    }
    return QDate::fromString(QString::fromLatin1(text, size), Qt::ISODate);
}

// Expects a value that is not NULL; Append filters those out beforehand.
QVariant valueOf(unsigned oid, const char* text, int size) {
    switch (oid) {
    case Bool: return text[0] == 't';
    case Int8: {
        // The driver gives a number that is not negative as unsigned.
        if (text[0] == '-') {
            qlonglong v = 0;
            std::from_chars(text, text + size, v);
            return v;
        }
        // One column can therefore hold both signed and unsigned values, while typeOf declares it
        // qlonglong throughout.
        qulonglong v = 0;
        std::from_chars(text, text + size, v);
        return v;
    }
    case Int2: case Int4: case ObjectId: case RegProc: case Xid: case Cid: {
        int v = 0;
        std::from_chars(text, text + size, v);
        return v;
    }
    case Numeric: case Float4: case Float8: return realValue(text, size);
    case AbsTime: case RelTime: case Date: return dateValue(text, size);
    case Time: case TimeTz: return QTime::fromString(QString::fromLatin1(text, size), Qt::ISODate);
    case Timestamp: return timestampValue(text, size);
    case TimestampTz: return QDateTime::fromString(QString::fromLatin1(text, size), Qt::ISODate).toLocalTime();
    case Bytea: {
        size_t length = 0;
        unsigned char* data = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        // The length is passed on because the bytes may contain zeros. QByteArray makes its own
        // copy, so libpq's buffer can be freed right after, but not before.
        const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(length));
        PQfreemem(data);
        return bytes;
    }
    default: return QString::fromUtf8(text, size);
    }
}

}  // namespace

QVector<Column> Columns(const PGresult* result, int count) {
    constexpr int headerSize = 4;  // the server's length word in a type modifier
    QVector<Column> columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        const unsigned oid = PQftype(result, i);
        int length = PQfsize(result, i);
        const int modifier = PQfmod(result, i);
        if (oid == Numeric) {
            // The server packs a numeric's precision into the upper 16 bits of the modifier, the
            // scale below it, and adds 4. For numeric(10,2) that is 655366, and shifting by 16
            // gives back 10. A plain numeric has -1 and no length.
            if (modifier != -1) length = modifier >> 16;
        } else if (oid != Timestamp && oid != TimestampTz && length == -1 && modifier >= headerSize) {
            // A varchar(50) arrives with size -1 and modifier 54, which gives 50. A timestamp's
            // modifier is its number of fraction digits, so those types are kept out of this
            // branch.
            length = modifier - headerSize;
        }
        columns.push_back({QString::fromUtf8(PQfname(result, i)), typeOf(oid), length > 0 ? length : 0});
    }
    return columns;
}

// Only the column descriptions of shape are used, so it may hold no rows.
RowReader::RowReader(const PGresult* shape) {
    const int columnCount = PQnfields(shape);
    oids_.resize(columnCount);
    nulls_.resize(columnCount);
    textual_.resize(columnCount);
    texts_.resize(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        oids_[c] = PQftype(shape, c);
        // A NULL still carries its column's type, so the type can be read from it; it is made once
        // here and copied for each NULL found.
        nulls_[c] = QVariant(typeOf(oids_[c]));
        textual_[c] = nulls_[c].metaType() == QMetaType::fromType<QString>();
    }
}

// Keeps recently seen texts with their decoded values, so that a column repeating a few texts does
// not decode them each time. Texts longer than kBytes bypass it. Switching off is judged on a
// miss, from the 256th on: with 63 hits by then the cache goes off, with 64 it stays. Once off,
// nothing here turns it on again.
QVariant RowReader::TextColumn::Value(const char* text, int size) {
    if (off_ || size > kBytes) return QString::fromUtf8(text, size);
    // The search starts at the slot used last and wraps round, so a run of equal values is found
    // at the first comparison.
    for (int k = 0, at = last_; k < kSlots; ++k, at = (at + 1) % kSlots) {
        const Slot& slot = slots_[at];
        if (slot.size == size && std::memcmp(slot.bytes, text, size_t(size)) == 0) {
            ++hits_;
            last_ = at;
            return slot.value;
        }
    }
    // Given up once the misses far outnumber the texts found again.
    if (++misses_ >= 256 && hits_ < misses_ / 4) off_ = true;
    // The slot after the one used last is overwritten, so the text just found or stored is the
    // last to be reached.
    last_ = (last_ + 1) % kSlots;
    Slot& slot = slots_[last_];
    slot.value = QString::fromUtf8(text, size);
    slot.size = size;
    std::memcpy(slot.bytes, text, size_t(size));
    return slot.value;
}

// Adds to rows and leaves what is already there. The column count and types come from the
// constructor, so result must have the same columns in the same order.
void RowReader::Append(const PGresult* result, QVector<QVector<QVariant>>& rows) {
    const int rowCount = PQntuples(result), columnCount = int(oids_.size());
    for (int r = 0; r < rowCount; ++r) {
        // Each value made in its place: assigning over a made one copies.
        QVector<QVariant> row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            // This has to be asked first: PQgetvalue gives an empty string for NULL, which could
            // not be told from a stored empty text.
            if (PQgetisnull(result, r, c)) {
                row.emplaceBack(nulls_[c]);
                continue;
            }
            const char* text = PQgetvalue(result, r, c);
            const int size = PQgetlength(result, r, c);
            row.emplaceBack(textual_[c] ? texts_[c].Value(text, size) : valueOf(oids_[c], text, size));
        }
        rows.push_back(std::move(row));
    }
}

QVector<QVector<QVariant>> Rows(const PGresult* result) {
    QVector<QVector<QVariant>> rows;
    rows.reserve(PQntuples(result));
    RowReader reader(result);
    reader.Append(result, rows);
    return rows;
}

}  // namespace PgResultRows
