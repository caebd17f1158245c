/*
 * Translates field names and period words into the fixed names other form code tests for.
 * PrepareFieldCombo resolves a name through GetBaseFieldName first, so one comparison covers all
 * the aliases of a source. The answers of GetDateUnitFormat choose the branch in CalcNextDate.
 */
#include "forms/FieldNames.h"

#include "core/DbGlobals.h"
#include "forms/CmbListSources.h"
#include "forms/Controls.h"

#include <QComboBox>
#include <QHash>

QString gUserDept;

namespace mdlControl {

QString GetBaseFieldName(const QString& fieldName) {
    // Built once, on the first call. The keys must be written in lower case, because the lookup
    // lowers the name it is given.
    static const QHash<QString, QString> bases = [] {
        QHash<QString, QString> m;
        const auto map = [&m](std::initializer_list<const char*> names, const char* base) {
            for (const char* n : names) m.insert(QString::fromLatin1(n), QString::fromLatin1(base));
        };
        map({"oldgwtype", "newgwtype"}, "gwtype");
        map({"jyknowledge"}, "knowledge");
        map({"empman", "lrman", "reqman", "bxman", "lyman", "wxman", "pzman"}, "empman");
        map({"bgman", "newbgman", "linkman"}, "bgman");
        map({"newaddress", "address", "sgaddress", "syaddress"}, "address");
        map({"newteam", "oldteam"}, "useteam");
        map({"jsdw", "vender", "fbvender", "factory", "skcorp", "y_corpname"}, "vender");
        map({"wxdepartment", "bydepartment", "jsdepartment", "indepartment", "outdepartment", "usedepartment",
             "fkdepartment", "newdepartment", "olddepartment"},
            "department");
        map({"newprojname", "oldprojname"}, "projname");
        map({"customer", "j_corpname", "kpcorp"}, "customer");
        return m;
    }();
    return bases.value(fieldName.toLower(), fieldName);
}

}  // namespace mdlControl

namespace mdlJxc {

int PrepareFieldCombo(QComboBox* combo, const QString& fieldName) {
    // Lowered again because a name outside the table returns in its own case: "Department" is no
    // key and comes back unchanged, while "WXDepartment" gives "department".
    const QString base = mdlControl::GetBaseFieldName(fieldName).toLower();
    if (base == QStringLiteral("zzcxtype")) {
        mdlSystem::LoadCmbList(combo, fieldName, true, 0);
        return 0;
    }
    if (base == QStringLiteral("department")) {
        // In a box that is not editable this selects the department only if its entry is already
        // in the list; an editable box shows the text either way.
        if (gUseDftDept == 1 && combo) FormCtrl::SetText(*combo, gUserDept);
        return 1;
    }
    return 0;
}

// The word must match exactly, without blanks around it. CalcNextDate takes the empty answer as no
// usable unit.
QString GetDateUnitFormat(const QString& unitWord) {
    if (unitWord == QStringLiteral("年")) return QStringLiteral("yyyy");
    if (unitWord == QStringLiteral("月")) return QStringLiteral("m");
    if (unitWord == QStringLiteral("日")) return QStringLiteral("d");
    if (unitWord == QStringLiteral("小时")) return QStringLiteral("h");
    return {};
}

}  // namespace mdlJxc
