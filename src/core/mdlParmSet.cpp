#include "core/mdlParmSet.h"

#include "core/DbCopy.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <cmath>
#include <optional>
#include <string>

namespace mdlSystem {
namespace {

// The query of one code; the code goes in quoted.
QString codeQuery(const QString& code) {
    return QStringLiteral("Select * From Pub_ParmSet  Where Code=") + Sql::Text(code);
}

std::optional<QString> cached(const QString& code) {
    const auto& cache = ParmSetCache();
    const auto it = cache.constFind(code);
    if (it == cache.constEnd()) return std::nullopt;
    return *it;
}

// Reading rules of the load.
void readWhole(const char* code, int& target) {
    const auto text = cached(QString::fromLatin1(code));
    if (!text) {
        target = 0;
        return;
    }
    if (const auto v = Vb::ToLong(*text)) target = *v;
}

int leadingWhole(const QString& text) {
    const double v = Vb::Val(text);
    return std::isfinite(v) && std::fabs(v) <= 2147483647.0 ? Vb::RoundToLong(v) : 0;
}

void readNumber(const char* code, int& target, int without = 0) {
    const auto text = cached(QString::fromLatin1(code));
    target = text ? leadingWhole(*text) : without;
}

void readText(const char* code, QString& target) { target = cached(QString::fromLatin1(code)).value_or(QString()); }

void copyIntoGlobals() {
    const auto cess = cached(QStringLiteral("Cess"));
    gCess = cess ? Vb::Val(*cess) : 0;
    readWhole("NeedAudit", gNeedAudit);
    readWhole("AuditSame", gAuditSame);
    readWhole("AllowSameMakeOrder", gAllowSameMakeOrder);
    readWhole("OnlySeeMe", gOnlySeeMe);
    readWhole("YYCheck", gYYCheck);
    readWhole("DelState", gDelState);
    readWhole("PrintOne", gPrintOne);
    readWhole("PrintFlagAuth", gPrintFlagAuth);
    readWhole("UseSysUGruopDept", gUseSysUGruopDept);
    readWhole("MergeDeptGroup", gMergeDeptGroup);
    readWhole("UseDftDept", gUseDftDept);
    readWhole("OnlySeeDept", gOnlySeeDept);
    readWhole("OnlyOperMe", gOnlyOperMe);
    readWhole("PrintExec", gPrintExec);
    readWhole("AllowZeroKC", gAllowZeroKC);
    readWhole("AllowFKCJZ", gAllowFKCJZ);
    readWhole("THAutoCalcDD", gTHAutoCalcDD);
    readNumber("GoodsPriceCalcType", gGoodsPriceCalcType);
    readNumber("AutoBuildLLD", gAutoBuildLLD);
    readText("StrBarCodeMode", gStrBarCodeMode);
    readNumber("AmountLen", gAmountLen);
    readNumber("MoneyLen", gMoneyLen);
    readNumber("ZDDays", gZDDays, 22);
    readNumber("WHDays", gWHDays, 22);
    readNumber("UseZRDaysLY", gUseZRDaysLY);
    readNumber("UseZRDaysWH", gUseZRDaysWH);
    gImgSaveMode = 0;  // pictures start in files in every run
    readText("ServerFTP", gServerFTP);
    readText("ServerHTTP", gServerHTTP);
    readText("FtpUser", gFtpUser);
    readText("FtpPwd", gFtpPwd);
    readWhole("ImgPath", gImgPath);
    readText("ServerSharePath", gServerSharePath);
    readText("SoftVerPath", gSoftVerPath);
    readNumber("SoftVerDB", gSoftVerDB);
    readText("SoftVerUser", gSoftVerUser);
    readText("SoftVerPwd", gSoftVerPwd);
    int share = 0;
    readNumber("UseServerShare", share);
    gUseServerShare = QString::number(share);
    readNumber("FileSaveToDB", gFileSaveToDB);
    readNumber("UsePayroll", gUsePayroll);
    readNumber("UsePermGroup", gUsePermGroup);
    readNumber("HotelEdition", gHotelSoftID);
    if (gHotelSoftID != 21 && gHotelSoftID != 22 && gHotelSoftID != 24) gHotelSoftID = 0;
    gRptStrIndex = ReportGroupsOfEdition(gRptStrIndex, gHotelSoftID);
    for (int i = 0; i < int(gJFParm.size()); ++i) readText(("JFParm" + std::to_string(i)).c_str(), gJFParm[i]);
}

}  // namespace

QString ReportGroupsOfEdition(const QString& groups, int hotelEdition) {
    const QString hotel = QString::number(kHotelReportGroup);
    QStringList ids = groups.split(u',', Qt::SkipEmptyParts);
    ids.removeAll(hotel);
    if (hotelEdition != 0) ids << hotel;
    return ids.join(u',');
}

namespace {

void writeRow(DbLink& db, const QString& code, const QString& value) {
    const RecordsetPtr rs = db.OpenRecordset(codeQuery(code));
    if (!rs) return;
    try {
        if (rs->RecordCount() < 1) {
            rs->AddNew();
            rs->SetValue(QStringLiteral("Code"), code);
        }
        rs->SetValue(QStringLiteral("Value"), value);
        if (code.left(9) == QLatin1String("fieldlist")) rs->SetValue(QStringLiteral("ParentID"), -1);
        rs->Update();
    } catch (const std::exception&) {
        // an older table without one of the columns: the row stays as it was
    }
}

void cacheValue(const QString& code, const QString& value) { ParmSetCache().insert(code, value); }

}  // namespace

QHash<QString, QString>& ParmSetCache() {
    static QHash<QString, QString> cache;
    return cache;
}

void LoadParmSet() {
    auto& cache = ParmSetCache();
    if (!gDbAdo) return;
    for (int attempts = 0;;) {
        cache.clear();
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_ParmSet Where ParentID>=0 Order By ID"));
        if (!rs) {
            Ui::MsgBox(QStringLiteral("检测到数据库结构过旧，可能需要升级,请联系开发商升级数据库！"), Ui::Buttons::Ok,
                       Ui::Icon::Warning);
            return;
        }
        if (rs->RecordCount() > 0) {
            for (; !rs->IsEOF(); rs->MoveNext()) {
                const QString code = rs->ValueOr(QStringLiteral("Code")).toString();
                if (!code.isEmpty() && !cache.contains(code))
                    cache.insert(code, rs->ValueOr(QStringLiteral("Value")).toString());
            }
            break;
        }
        if (attempts >= 2) return;
        if (!gDbTemp || !gDbTemp->IsOpen()) OpenDbTemp();
        const bool copied = gDbTemp && gDbTemp->IsOpen() && DBUpdateTableSysToAdo(*gDbTemp, QStringLiteral("Pub_ParmSet"));
        if (!copied) {
            Ui::MsgBox(QStringLiteral("系统检测到您的配置文件[") + QStringLiteral("tmpqz.sys") +
                           QStringLiteral("]不是最新版本！请联系我们升级最新版本！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            InitParmSetTable();
        }
        ++attempts;
    }
    copyIntoGlobals();
}

QVariant GetParmValue(const QString& code, const QString& defaultValue) {
    if (!gDbAdo) return {};
    const RecordsetPtr rs = gDbAdo->OpenRecordset(codeQuery(code));
    if (!rs) return {};
    if (rs->RecordCount() < 1) return defaultValue;
    return rs->ValueOr(QStringLiteral("Value")).toString();
}

QString GetParmValueCached(const QString& code, const QString& defaultValue) {
    if (const auto value = cached(code)) return *value;
    // A row another workstation added, or one the load leaves out, keeps its value.
    const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(codeQuery(code)) : nullptr;
    if (!rs) return defaultValue;
    if (rs->RecordCount() > 0) {
        const QString stored = rs->ValueOr(QStringLiteral("Value")).toString();
        cacheValue(code, stored);
        return stored;
    }
    SetParmValue(code, defaultValue);
    return defaultValue;
}

void SetParmValue(const QString& code, const QString& value) {
    if (gDbAdo) writeRow(*gDbAdo, code, value);
    cacheValue(code, value);
}

void SetParmValueDB(DbLink& db, const QString& code, const QString& value) { writeRow(db, code, value); }

void InitParmSetTable() {
    if (!gDbAdo) return;
    if (gDbAdo->TableExists(QStringLiteral("Pub_ParmSet"))) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_ParmSet Where 1=-1"));
        if (!rs) return;
        const std::pair<const char*, int> rows[] = {
            {"NeedAudit", 1},          {"AllowSameMakeOrder", 1}, {"AllowZeroKC", 1},
            {"AllowFKCJZ", 1},         {"THAutoCalcDD", 1},       {"GoodsPriceCalcType", 0},
            {"AutoBuildLLD", 0},       {"AmountLen", 2},          {"MoneyLen", 2},
        };
        for (const auto& [code, value] : rows) AddParmRow(*rs, 1, QString::fromLatin1(code), QString::number(value));
        return;
    }
    // Value holds text: paths, server names and field lists as well as numbers.
    gDbAdo->ExecuteSql(QStringLiteral("CREATE TABLE [Pub_ParmSet] ( ") + QStringLiteral(" [ParentID] [int] NULL  DEFAULT (0), ") +
                           QStringLiteral(" [ID] [int] NULL  DEFAULT (0),") + QStringLiteral(" [Code] [nvarchar] (50) NULL ,") +
                           QStringLiteral(" [Name] [nvarchar] (50) NULL ,") + QStringLiteral(" [OrderNo] [int] NULL  DEFAULT (0),") +
                           QStringLiteral(" [Value] [nvarchar] (255) NULL  DEFAULT ('0'),") +
                           QStringLiteral("  [IsSys] [int] NULL )ON [PRIMARY]"),
                       600);
    Ui::MsgBox(QStringLiteral("系统参数表不存在，请联系开发商索取最新版本数据库！"));
}

void AddParmRow(Recordset& rs, int parentId, const QString& code, const QVariant& value) {
    try {
        rs.AddNew();
    } catch (const std::exception&) {
        return;
    }
    for (const auto& [field, v] : {std::pair{QStringLiteral("Code"), QVariant(code)},
                                   std::pair{QStringLiteral("ParentID"), QVariant(parentId)},
                                   std::pair{QStringLiteral("Value"), value}}) {
        try {
            rs.SetValue(field, v);
        } catch (const std::exception&) {
        }
    }
    try {
        if (!rs.Update()) rs.CancelUpdate();
    } catch (const std::exception&) {
    }
}

int DaysInMonth(int year, int month) {
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    return first.isValid() ? first.daysInMonth() : 0;
}

}  // namespace mdlSystem
