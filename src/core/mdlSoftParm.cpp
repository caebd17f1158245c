#include "core/mdlSoftParm.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"

#include <QTabWidget>
#include <cmath>

namespace mdlSoftParm {
namespace {

void fatal(const QString& message) {
    mdlFile::WriteErrLog("mdlSoftPram", QStringLiteral("InitSoftParm"), QString(), message);
    mdlSystem::EndProgram();
}

// A column the row lacks leaves the global as it was.
void readText(Recordset& rs, const char* column, QString& target) {
    const QString name = QString::fromLatin1(column);
    if (rs.HasField(name)) target = rs.ValueOr(name).toString();
}

void readNumber(Recordset& rs, const char* column, int& target) {
    const QString name = QString::fromLatin1(column);
    if (!rs.HasField(name)) return;
    const double v = Vb::Val(rs.ValueOr(name).toString());
    if (std::isfinite(v) && std::fabs(v) <= 2147483647.0) target = Vb::RoundToLong(v);
}

}  // namespace

void InitEditionConstants() {
    gSoftID = 59;
    gSoftBrand = QStringLiteral("Ostrel");
    gSoftTitle = QStringLiteral("图书销售管理");
    gSoftCorp = QStringLiteral("Ostrel软件");
    gSoftCorpName = QStringLiteral("Ostrel软件");
    gSoftOpt[0] = 1;
    gSoftOptB = 0;
    App::SetTitle(gSoftBrand + gSoftTitle);
}

void InitSoftParm() {
    if (gSoftID == 0) return;
    const QString edition = QString::number(gSoftID);
    if (!gDbSys || !gDbSys->IsOpen()) {
        fatal(QStringLiteral("gDbSys 错误数据库访问出错！") + edition);
        return;
    }
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("select *  From SoftParm where SoftID= ") + edition);
    if (!rs) {
        fatal(QStringLiteral("rs 为空 数据库访问出错！") + edition + gDbSys->LastErrorText());
        return;
    }
    if (rs->RecordCount() < 1) {
        fatal(QStringLiteral("无法读取软件配置信息"));
        return;
    }
    readText(*rs, "TableGroup", gTableGroup);
    readText(*rs, "StrIndex", gStrIndex);
    readText(*rs, "RoleStrIndex", gRoleStrIndex);
    readText(*rs, "StrGridListIndex", gStrGridListIndex);
    readText(*rs, "RptStrIndex", gRptStrIndex);
    readText(*rs, "DftDBMtlFile", gDftDBMtlFile);
    readText(*rs, "TableColor", gTableColor);
    readText(*rs, "DftCfgFile", gDftCfgFile);
    readNumber(*rs, "ColorObjID", gColorObjID);
    if (gSysVer >= 3) {
        readText(*rs, "DBIDIndex", gDBIDIndex);
        readText(*rs, "CheckList", gCheckList);
    }
}

void InitEditionTabs(QTabWidget* tabs) {
    if (tabs) {
        if (tabs->count() > 8 && gUsePayroll != 1) tabs->removeTab(8);
        if (tabs->count() > 7) tabs->removeTab(7);
    }
    gSoftID = 59;
}

void ListContractReports(bool holdsContracts) {
    const QString group = QStringLiteral("8");
    QStringList groups = gRptStrIndex.split(u',', Qt::SkipEmptyParts);
    groups.removeAll(group);
    if (holdsContracts) groups << group;
    gRptStrIndex = groups.join(u',');
}

}  // namespace mdlSoftParm
