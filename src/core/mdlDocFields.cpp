#include "core/mdlDocFields.h"

#include "core/VbConvert.h"

namespace mdlDoc {

int GetFieldTypeClass(int adoType) {
    if ((adoType >= 2 && adoType <= 6) || adoType == 14 || (adoType >= 16 && adoType <= 21) || adoType == 131)
        return 1;
    if (adoType == 7 || (adoType >= 133 && adoType <= 135)) return 2;
    if (adoType == 11) return 3;
    return 0;
}

bool StrToBoolSafe(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    const auto number = Vb::ToDouble(t);
    return number && *number != 0;
}

}  // namespace mdlDoc
