/*
 * Copies one picked goods record into condition fields by name, passing over whether a field took
 * its text.
 */
#include "rptwindow/ReportFieldRules.h"

#include "bills/clsMtl.h"

namespace ReportFieldRules {

void PutGoods(mdlSystem::FieldTexts& fields, bool hasCLCode, clsMtl& goods) {
    const auto put = [&fields](const char* field, const QString& text) {
        fields.SetFieldText(QString::fromLatin1(field), text);
    };
    if (hasCLCode) {
        put("CLCode", goods.Code);
    } else {
        put("Custom10", goods.Code);
        // Has to come before the writes below: a zero quantity then shows as 1 in Custom9,
        // JGAmount and Amount alike.
        if (goods.Amount().IsZero()) goods.SetAmount(Money::FromInt(1));
        put("Custom9", goods.Amount().ToText());
        put("Custom8", goods.Name);
    }
    put("CLName", goods.Name);
    put("Unit", goods.Unit);
    put("XHType", goods.XHType);
    put("JGAmount", goods.Amount().ToText());
    put("Amount", goods.Amount().ToText());
    goods.SetAmount(Money::FromInt(1));
}

}  // namespace ReportFieldRules
