#pragma once
// The style cells of a bill kind: twelve pairs of a title and a field,
// three body rows and a footer row of three pairs each, numbered 0 to 11
// (row = number / 3 + 1, pair = number % 3 + 1). The kinds' delivered
// cells are in OrderSytleFiled; what the style window saves is in OrderStyle,
// which is read first.
#include <QString>
#include <QVariant>
#include <QVector>

class DbLink;

namespace BillStyles {

constexpr int kCells = 12;

struct StyleCell {
    int fieldNo = 0;
    QString title, field;
};

// The saved cells of the bill kind, or its delivered ones when none were saved.
QVector<StyleCell> ReadStyle(DbLink& db, int orderType);
// The code of the bill field whose name is the text without a leading "@"; no
// value when there is none.
QVariant GetFieldCode(DbLink& db, const QString& fieldText);
// The caption of the bill kind and all twelve cells (empty ones included, by
// FieldNo 0 to 11) in place of the kind's earlier ones, in one transaction.
// The reason when it failed (nothing written), else empty.
QString SaveStyle(DbLink& db, int orderType, const QString& caption, const QVector<StyleCell>& cells);

}  // namespace BillStyles
