/*
 * Loads the drop-down definitions into gTypeListDict, maps field names onto list codes, and finds
 * or adds a field's definition row. InitSysComboList has to run before TypeListText can find an
 * entry; it leaves each list text as a marker that TypeListText replaces on first use.
 * GetTypeListID does not use the dictionary but queries Pub_TypeList itself, after
 * TypeListCodeOfField has turned the field into its code.
 */
#include "lookups/TypeLists.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlSystemDb.h"
#include "lookups/ListHelpers.h"
#include "lookups/SysParms.h"
#include "platform/ui/Prompt.h"

#include <QHash>

CalcParmDict gTypeListDict;
int gSubVer = 0;

namespace mdlSystem {

void InitSysComboList(DbLink& db) {
    GetAccountDbVersion(db);
    gTypeListDict.RemoveAll();
    if (const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Pub_TypeList Order By ID"))) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // In sets of version 12 or lower NotDropDown is not consulted, and the row counts as
            // shown.
            const int hidden = gDBVer > 12 ? int(Vb::Val(rs->ValueOr(QStringLiteral("NotDropDown")).toString())) : 0;
            const QString key = rs->ValueOr(QStringLiteral("Code")).toString().toLower();
            // A hidden row is passed over without taking its code, so a later visible row with the
            // same code still gets in.
            if (hidden != 0 || gTypeListDict.Exists(key)) continue;
            clsCalcParm parm;
            parm.Name = rs->ValueOr(QStringLiteral("tblName")).toString();
            parm.Key = rs->ValueOr(QStringLiteral("DataField")).toString();
            if (parm.Key.isEmpty()) parm.Key = QStringLiteral("ID");
            parm.Func = QStringLiteral("null");
            gTypeListDict.Add(key, std::move(parm));
        }
    } else {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("InitSysComboList"), {}, db.LastErrorText());
    }
    // Runs even when the list query failed, and reads through gDbAdo, not db, so the global
    // connection must be open by now.
    InitSysParms();
    gSubVer = 6;
}

std::optional<QString> TypeListText(const QString& listCode) {
    clsCalcParm* entry = gTypeListDict.Find(listCode);
    if (!entry) return std::nullopt;
    // An empty result replaces the marker as well, so an empty list is not computed again until
    // the dictionary is rebuilt.
    if (entry->Func == QLatin1String("null")) entry->Func = GetTypeDetailList(listCode, entry->Name);
    return entry->Func;
}

// The map is built once, on the first call. "InCk" gives "CkSet", while an unmapped "Brand" comes
// back with its letter case kept, so a caller must lower the result before looking it up in
// gTypeListDict.
QString TypeListCodeOfField(const QString& field) {
    static const QHash<QString, QString> shared = [] {
        QHash<QString, QString> m;
        // Names must be given in lower case here, since the lookup lowers the field before
        // searching.
        auto map = [&m](std::initializer_list<const char*> names, const char* code) {
            for (const char* n : names) m.insert(QString::fromLatin1(n), QString::fromLatin1(code));
        };
        map({"department", "indepartment", "outdepartment", "olddepartment", "newdepartment", "pzdepartment",
             "usedepartment"},
            "Department");
        map({"headship", "oldheadship", "newheadship"}, "HeadShip");
        map({"inck", "outck", "ckname", "ckset"}, "CkSet");
        map({"memcardtype"}, "memcardtype");
        map({"tech", "zcname"}, "Tech");
        map({"pyzw"}, "headship");
        map({"zzmm"}, "Visage");
        map({"skmode", "fkmode"}, "SFKMode");
        map({"inaccount", "outaccount"}, "Bank");
        map({"newbgman"}, "bgman");
        map({"empman", "reqman"}, "empman");
        map({"pzman"}, "pzman");
        map({"customer", "j_corpname"}, "customer");
        map({"y_corpname"}, "vender");  // the vendors' field, as everywhere else
        map({"certtype", "idclass"}, "certtype");
        map({"bycont"}, "bytype");
        map({"djcont", "jycont"}, "djtype");
        return m;
    }();
    return shared.value(field.toLower(), field);
}

int GetTypeListID(const QString& field) {
    if (!gDbAdo) return 0;
    const QString code = TypeListCodeOfField(field);
    // Codes compare without regard to letter case, whatever the engine's "=" does.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_TypeList  Where LCase(Code)=") +
                                                  Sql::Text(code.toLower()));
    if (!rs) return 0;
    if (!rs->IsEOF()) return int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
    if (Ui::MsgBox(QStringLiteral("系统中不存在 字段 【") + code + QStringLiteral("】的下拉内容！单击确定将会自动添加下拉内容"),
                   Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
        return 0;
    bool ok = false;
    // New definitions grow downwards: with -3 as the smallest ID the new row gets -4.
    const int id = mdlIndex::GetMinID(*gDbAdo, QStringLiteral("Pub_TypeList"), QStringLiteral("ID"), &ok) - 1;
    // Without this stop a failed query's result would be used to form the new ID.
    if (!ok) throw VbError(VbErr::InternalError, gDbAdo->LastErrorText());
    // The recordset that found no row is reused to add one. gTypeListDict is not changed, so the
    // new list enters it with the next InitSysComboList.
    rs->AddNew();
    rs->SetValue(QStringLiteral("ID"), id);
    rs->SetValue(QStringLiteral("GridType"), 12);
    rs->SetValue(QStringLiteral("Code"), code);
    rs->SetValue(QStringLiteral("Name"), code);
    if (!rs->Update()) throw VbError(VbErr::InternalError, rs->LastError());
    return id;
}

}  // namespace mdlSystem
