#include "designers/BillStyles.h"

#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <stdexcept>

namespace BillStyles {
namespace {

QVector<StyleCell> readFrom(DbLink& db, const QString& table, int orderType) {
    QVector<StyleCell> cells;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where OrderType =") +
                                             Sql::Num(orderType) + QStringLiteral(" Order By FieldNo"));
    if (!rs) return cells;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        StyleCell cell;
        cell.fieldNo = int(Vb::Val(rs->ValueOr(QStringLiteral("FieldNo")).toString()));
        if (cell.fieldNo < 0 || cell.fieldNo >= kCells) continue;  // beyond the style grid
        cell.title = rs->ValueOr(QStringLiteral("Title")).toString();
        cell.field = rs->ValueOr(QStringLiteral("Field")).toString();
        cells << cell;
    }
    return cells;
}

}  // namespace

QVector<StyleCell> ReadStyle(DbLink& db, int orderType) {
    const QVector<StyleCell> saved = readFrom(db, QStringLiteral("OrderStyle"), orderType);
    return saved.isEmpty() ? readFrom(db, QStringLiteral("OrderSytleFiled"), orderType) : saved;
}

QVariant GetFieldCode(DbLink& db, const QString& fieldText) {
    const QString name = fieldText.startsWith(u'@') ? fieldText.mid(1) : fieldText;
    if (name.isEmpty()) return {};
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From OrderField Where Name =") + Sql::Text(name));
    if (!rs || rs->IsEOF()) return {};
    return rs->ValueOr(QStringLiteral("Code")).toString();
}

QString SaveStyle(DbLink& db, int orderType, const QString& caption, const QVector<StyleCell>& cells) {
    QString error;
    try {
        if (!db.BeginTrans()) throw std::runtime_error(db.LastErrorText().toStdString());
        const auto run = [&db](const QString& sql) {
            if (!db.ExecuteSql(sql, 600)) throw std::runtime_error(db.LastErrorText().toStdString());
        };
        run(QStringLiteral("Update  OrderList Set Caption =") + Sql::Text(caption) + QStringLiteral(" Where OrderType =") +
            Sql::Num(orderType));
        run(QStringLiteral("Delete From OrderStyle Where OrderType =") + Sql::Num(orderType));
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From OrderStyle Where 1=-1"));
        if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
        for (int no = 0; no < kCells; ++no) {
            StyleCell cell;
            for (const StyleCell& given : cells)
                if (given.fieldNo == no) cell = given;
            rs->AddNew();
            rs->SetValue(QStringLiteral("OrderType"), orderType);
            rs->SetValue(QStringLiteral("FieldNo"), no);
            rs->SetValue(QStringLiteral("Title"), cell.title);
            rs->SetValue(QStringLiteral("Field"), cell.field);
            rs->SetValue(QStringLiteral("Code"), GetFieldCode(db, cell.field));
            if (!rs->Update()) throw std::runtime_error(rs->LastError().toStdString());
        }
        if (!db.CommitTrans()) throw std::runtime_error(db.LastErrorText().toStdString());
        return {};
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (db.InTransaction()) db.RollbackTrans();
    return error.isEmpty() ? QStringLiteral("OrderStyle") : error;
}

}  // namespace BillStyles
