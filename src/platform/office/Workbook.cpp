#include "platform/office/Workbook.h"

#include <QRegularExpression>

namespace Office {

Cell& Worksheet::At(int row, int col) {
    if (int(rows.size()) <= row) rows.resize(row + 1);
    auto& line = rows[row];
    if (int(line.size()) <= col) line.resize(col + 1);
    return line[col];
}

QString Worksheet::Text(int row, int col) const {
    if (row < 0 || row >= int(rows.size()) || col < 0 || col >= int(rows[row].size())) return {};
    return rows[row][col].value.toString();
}

Worksheet& Workbook::AddSheet(const QString& name) {
    sheets.push_back({});
    sheets.back().name = name;
    return sheets.back();
}

std::optional<double> PlainNumber(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9]\\d{0,11})(\\.\\d{1,6})?$"));
    if (!plain.match(text).hasMatch()) return std::nullopt;
    return text.toDouble();
}

QString ColumnName(int col) {
    QString name;
    for (int n = col + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

int ColumnIndex(const QString& letters) {
    int n = 0;
    for (QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z') break;
        n = n * 26 + (u - u'A' + 1);
    }
    return n - 1;
}

}  // namespace Office
