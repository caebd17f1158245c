/*
 * Reads layout fields through one path: Text fetches the value as text, and Number parses that
 * text.
 */
#include "grid/LayoutFields.h"

#include "core/VbConvert.h"
#include "grid/GridCells.h"
#include "platform/db/Recordset.h"

namespace LayoutFields {

QString Text(const Recordset& rs, const QString& field) {
    return GridCells::ValueText(rs.Value(field));
}

int Number(const Recordset& rs, const QString& field) {
    // "12.5 cm" gives 12.5 and rounds to 12, while "13.5" gives 14.
    return Vb::RoundToLong(Vb::Val(Text(rs, field)));
}

std::optional<bool> YesNo(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto n = Vb::ToDouble(t)) return *n != 0;
    return std::nullopt;
}

}  // namespace LayoutFields
