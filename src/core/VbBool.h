#pragma once
// A text read as a yes/no value, as the settings windows read their check
// cells: "True" or "False" in any letter case, or a number (any but 0 is
// yes); nothing for any other text.
#include "core/VbConvert.h"

#include <QString>
#include <optional>

namespace Vb {

inline std::optional<bool> ToBool(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    if (const std::optional<double> v = ToDouble(trimmed)) return *v != 0;
    return std::nullopt;
}

}  // namespace Vb
