/*
 * Fills the in-memory dictionaries of units, currencies, discount kinds and member grades from the
 * open account set, and serves two lookups that go straight to its tables. InitSysParms reloads
 * both conversion dictionaries and the parameter set and then picks the current currency; the two
 * loaders of named rows run on their own, and UpdateMemberGrade calls the one for grades when it
 * finds none. Each load empties its dictionary before it tests the connection, so a failure leaves
 * it empty or partly filled.
 */
#include "lookups/SysParms.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlParmSet.h"

#include <cmath>

Dictionary<clsUnit> gUnitTranDict;
Dictionary<clsUnit> gMoneyTranDict;
QString gMoneyType;
CalcParmDict gYHTypeDict;
CalcParmDict gMemGradeDict;

namespace mdlSystem {
namespace {

void logInitSysParms(const QString& why) { mdlFile::WriteErrLog("mdlSystem", QStringLiteral("InitSysParms"), {}, why); }

// Fills the dictionary from the conversion table; a second row of a name is
// logged and left out. The base of the last row read, "" without rows.
QString loadConversions(Dictionary<clsUnit>& dict, const QString& table) {
    dict.RemoveAll();
    QString base;
    if (!gDbAdo) return base;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By OrderNo"));
    if (!rs) {
        logInitSysParms(gDbAdo->LastErrorText());
        return base;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        clsUnit unit{rs->ValueOr(QStringLiteral("BaseUnit")).toString(), rs->ValueOr(QStringLiteral("Name")).toString(),
                     Vb::Val(rs->ValueOr(QStringLiteral("XS")).toString())};
        // Overwritten by each row, so the row with the highest OrderNo decides the result, even
        // when its name is a duplicate that is not stored.
        base = unit.BaseUnit;
        const QString key = unit.Name + u'K';
        if (dict.Exists(key))
            logInitSysParms(QStringLiteral("重复的名称：") + unit.Name);
        else
            dict.Add(key, std::move(unit));
    }
    return base;
}

// Loads rows keyed by ID "K" until the first failure, which is logged; a
// row without a name stops the loading there.
void loadNamedRows(CalcParmDict& dict, const char* proc, const QString& sql, const QString& valueColumn,
                   const QString& codeColumn) {
    dict.RemoveAll();
    auto fail = [proc](const QString& why) { mdlFile::WriteErrLog("mdlSystem", QString::fromLatin1(proc), {}, why); };
    if (!gDbAdo) return fail(QStringLiteral("帐套未打开"));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) return fail(gDbAdo->LastErrorText());
    try {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QVariant name = rs->Value(QStringLiteral("Name"));
            // The rows added before this one stay in the dictionary.
            if (name.isNull()) return fail(QStringLiteral("名称为空的记录"));
            clsCalcParm parm;
            parm.Key = rs->Value(QStringLiteral("ID")).toString() + u'K';
            parm.Name = name.toString();
            parm.Value = Vb::Val(rs->Value(valueColumn).toString());
            parm.Code = rs->Value(codeColumn).toString();
            // A separate copy, so that the key does not depend on parm, which the next line moves
            // from.
            const QString key = parm.Key;
            dict.Add(key, std::move(parm));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlSystem", QString::fromLatin1(proc), {}, e);
    }
}

}  // namespace

void InitSysParms() {
    if (!gDbAdo) logInitSysParms(QStringLiteral("帐套未打开"));
    loadConversions(gUnitTranDict, QStringLiteral("Sys_UnitTran"));
    // Only the currency table's base is kept; the one returned for the units is dropped.
    const QString base = loadConversions(gMoneyTranDict, QStringLiteral("Sys_MoneyTran"));
    LoadParmSet();
    gMoneyType = base.isEmpty() ? QStringLiteral("人民币") : base;
}

void InitYHType() {
    loadNamedRows(gYHTypeDict, "InitYHType", QStringLiteral("Select * From Mem_YHType "), QStringLiteral("Agio"),
                  QStringLiteral("YHType"));
}

void InitMemGrade() {
    loadNamedRows(gMemGradeDict, "InitMemGrade", QStringLiteral("Select * From Mem_Grade Order By Data Desc "),
                  QStringLiteral("Data"), QStringLiteral("Agio"));
}

bool UpdateMemberGrade(int memberId, double points) {
    if (gMemGradeDict.IsEmpty()) InitMemGrade();
    // Grades run from the highest threshold down, so the first one passed is the highest. With
    // thresholds 1000, 500 and 0, a total of 500 fails the strict test at 1000 and 500 and takes
    // the grade at 0.
    for (const auto& [key, grade] : gMemGradeDict) {
        if (!(grade.Value < points)) continue;
        return gDbAdo && gDbAdo->ExecuteSql(QStringLiteral("Update Member Set YHAgio=") + Sql::Num(Vb::Val(grade.Code)) +
                                            QStringLiteral(" ,MemGrade=") + Sql::Text(grade.Name) +
                                            QStringLiteral(" Where ID=") + Sql::Num(memberId));
    }
    return false;
}

int GetIdByCode(const QString& code, const QString& table) {
    const QString t = Sql::Name(table);
    // A table name cannot be quoted like a value, so one that is unfit for SQL ends the lookup
    // here.
    if (t.isEmpty() || !gDbAdo) return 0;
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where Code=") + Sql::Text(code));
    if (!rs || rs->IsEOF()) return 0;
    const double id = Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString());
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined; an ID of 3000000000 gives 0.
    return std::abs(id) <= 2147483647.0 ? int(id) : 0;
}

}  // namespace mdlSystem
