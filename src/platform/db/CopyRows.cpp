#include "platform/db/CopyRows.h"

#include "platform/db/DbLink.h"
#include "platform/db/DbLinkWatch.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <libpq-fe.h>

namespace CopyRows {

bool Takes(const DbLink& db) { return db.DbType == DbEngine::PostgreSQL; }

namespace {

void appendText(QByteArray& out, const QByteArray& text) {
    const char* from = text.constData();
    const char* const end = from + text.size();
    for (const char* at = from; at < end; ++at) {
        const char c = *at;
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r') continue;
        out.append(from, at - from);
        out += '\\';
        out += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
        from = at + 1;
    }
    out.append(from, end - from);
}

// A name as the server spells an unquoted one, quoted: the program's tables
// and columns were made without quotes.
QByteArray serverName(const QString& name) { return '"' + name.toLower().toUtf8() + '"'; }

// The data go to the server a piece at a time: it reads one piece while
// the next is made.
constexpr qsizetype kPiece = 1 << 16;

PGresult* copyIn(PGconn* conn, const QByteArray& statement, qsizetype rows, qsizetype columns, const Cell& cell) {
    PGresult* started = ExecWatched(conn, statement.constData());
    if (PQresultStatus(started) != PGRES_COPY_IN) return started;
    PQclear(started);
    QByteArray piece;
    piece.reserve(kPiece + 4096);
    bool sent = true;
    const auto send = [&] {
        sent = PQputCopyData(conn, piece.constData(), int(piece.size())) == 1;
        piece.resize(0);  // keeps its room for the next piece
    };
    for (qsizetype r = 0; sent && r < rows; ++r) {
        for (qsizetype c = 0; c < columns; ++c) {
            if (c > 0) piece += '\t';
            AppendValue(piece, cell(r, c));
        }
        piece += '\n';
        if (piece.size() >= kPiece) send();
    }
    if (sent && !piece.isEmpty()) send();
    // Rows that could not all be sent end the statement as failed: none of them stays.
    PQputCopyEnd(conn, sent ? nullptr : "the rows could not all be sent");
    PGresult* last = NextResult(conn);
    while (PGresult* more = NextResult(conn)) PQclear(more);
    return last;
}

// Null as the driver binds it: a null text or date is one too.
bool isNull(const QVariant& value) {
    if (value.isNull()) return true;
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isNull();
    case QMetaType::QDate: return !value.toDate().isValid();
    case QMetaType::QDateTime: return !value.toDateTime().isValid();
    default: return false;
    }
}

}  // namespace

void AppendValue(QByteArray& out, const QVariant& value) {
    if (isNull(value)) {
        out += "\\N";
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: out += value.toBool() ? "-1" : "0"; return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: out += QByteArray::number(value.toLongLong()); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: out += QByteArray::number(value.toULongLong()); return;
    case QMetaType::Float:
    case QMetaType::Double: out += QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest); return;
    case QMetaType::QDate: out += value.toDate().toString(Qt::ISODate).toLatin1(); return;
    case QMetaType::QDateTime:
        out += value.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        return;
    default: appendText(out, value.toString().toUtf8()); return;
    }
}

bool Append(DbLink& db, const QString& table, const QStringList& columns, qsizetype rows, const Cell& cell) {
    if (rows < 1) return true;
    QByteArrayList names;
    for (const QString& column : columns) names << serverName(column);
    const QByteArray statement = "COPY " + serverName(table) + " (" + names.join(',') + ") FROM STDIN";
    return db.RunOnServer([&](PGconn* conn) { return copyIn(conn, statement, rows, columns.size(), cell); });
}

}  // namespace CopyRows
