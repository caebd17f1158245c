#include "core/mdlMachine.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlSysSetting.h"
#include "core/StartupGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/os/Host.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDateTime>
#include <QSet>
#include <QFontDatabase>

QString gUserName;

namespace mdlMachine {

QString GetLocalIP(const QString& hostName) { return Os::Host::ResolveIPv4(hostName); }
QString GetMachineName() { return Os::Host::MachineName(); }
QString GetWinUserName() { return Os::Host::UserName(); }

}  // namespace mdlMachine

namespace mdlSystem {
namespace {

std::function<bool()>& reconnectHook() {
    static std::function<bool()> hook;
    return hook;
}

QString thisRunsRow() { return QStringLiteral(" Where BillCode=") + Sql::Text(gStartTimeText); }

}  // namespace

bool AddLoginRecord(const QString& userName) {
    if (!gDbAdo) return false;
    const QDateTime now = QDateTime::currentDateTime();
    QString columns = QStringLiteral("BillCode, Action, LoginUserName, ComputerName, ComputerIP, ComputerUser, Resultion, OccurTime");
    QString values = Sql::Text(gStartTimeText) + u',' + Sql::Text(QStringLiteral("Login")) + u',' + Sql::Text(userName) +
                     u',' + Sql::Text(gComputerName) + u',' + Sql::Text(gLocalIP) + u',' + Sql::Text(gWinUserName) +
                     u',' + Sql::Text(QStringLiteral("1")) + u',' + Sql::DateTime(now);
    // The login counts in the user statistics (登录次数) as the operation
    // log's rows count there: in its year and month, flagged as a login.
    if (gDBVer >= 13 &&
        gDbAdo->ColumnNames(QStringLiteral("Sys_Log")).contains(QStringLiteral("FlagL"), Qt::CaseInsensitive)) {
        columns += QStringLiteral(", TJYear, TJMonth, FlagL");
        values += u',' + Sql::Num(now.date().year()) + u',' + Sql::Num(now.date().month()) + QStringLiteral(",1");
    }
    return gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Log (") + columns + QStringLiteral(") Values (") + values + u')',
                              600);
}

bool SetLoginResult(int result) {
    if (!gDbAdo) return false;
    return gDbAdo->ExecuteSql(
        QStringLiteral("Update Sys_Log Set Resultion=") + Sql::Text(QString::number(result)) + thisRunsRow(), 600);
}

bool CheckLoginConflict(const QString& userName, const QString& ip) {
    const bool given = !userName.isEmpty() && !ip.isEmpty();
    const QString user = given ? userName : gUserName;
    const QString address = given ? ip : gLocalIP;
    RecordsetPtr rs;
    if (gDbAdo)
        rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Log Where LoginUserName=") + Sql::Text(user) +
                                   QStringLiteral(" And Resultion='1' And Action='Login' And BillCode>") +
                                   Sql::Text(gStartTimeText) + QStringLiteral(" Order By BillCode"));
    if (!rs) {
        // An open connection makes itself again at its next statement once the
        // server is back; replacing it here would fail every save until the
        // next tick, and would pull it from under an operation that runs events.
        if (gDbAdo && gDbAdo->IsOpen()) {
            mdlFile::WriteErrLog("mdlSystem", QStringLiteral("CheckLoginConflict"), {}, gDbAdo->LastErrorText());
            return true;
        }
        const auto& reconnect = reconnectHook();
        if (!reconnect || !reconnect())
            Ui::MsgBox(QStringLiteral("因为长时间不动，PostgreSQL连接自动断开了,请关闭软件之后再重新打开！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
        return true;
    }
    bool stay = true;
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        const QString otherIP = rs->ValueOr(QStringLiteral("ComputerIP")).toString();
        if (otherIP != address) {
            Ui::MsgBox(QStringLiteral("系统检测到用户名【") + user + QStringLiteral("】,在IP=[") + otherIP +
                           QStringLiteral("]上登录！您将被迫下线！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            stay = false;
        }
    }
    gDbAdo->ExecuteSql(QStringLiteral("Update Sys_Log Set OccurTime=") + Sql::DateTime(QDateTime::currentDateTime()) +
                           thisRunsRow(),
                       600);
    return stay;
}

bool IsUserOnline(const QString&, const QString&) { return true; }

void SetAccountReconnect(std::function<bool()> reconnect) { reconnectHook() = std::move(reconnect); }

bool Is64BitWindows() { return Os::Host::Is64BitSystem(); }

int GetWindowsPlatform() { return 0; }

void FillFontCombo(QComboBox* box) {
    box->addItems(QFontDatabase::families());
    box->setCurrentText(QStringLiteral("宋体"));
}

void FillFontSizeCombo(QComboBox* box) {
    static const struct {
        const char* text;
        int quarterPoints;
    } kNamed[] = {{"初号", 168}, {"小初", 144}, {"一号", 105}, {"小一", 96}, {"二号", 87},
                  {"小二", 72},  {"三号", 63},  {"小三", 60},  {"四号", 57}, {"小四", 48},
                  {"五号", 42},  {"小五", 36},  {"六号", 30},  {"小六", 27}};
    for (const auto& size : kNamed) box->addItem(QString::fromUtf8(size.text), size.quarterPoints);
    for (int points : {8, 9}) box->addItem(QString::number(points), points * 4);
    for (int points = 10; points <= 36; points += 2) box->addItem(QString::number(points), points * 4);
    box->setCurrentIndex(11);
}

}  // namespace mdlSystem

namespace mdlJxc {

bool AddLogInfoEx(const QString& billCode, const QString& operation, const QString& action, int force) {
    if ((force == 0 && gAutoLog == 0) || !gDbAdo) return false;
    const QDateTime now = QDateTime::currentDateTime();
    QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("BillCode"), Sql::Text(billCode)},       {QStringLiteral("Action"), Sql::Text(action)},
        {QStringLiteral("Operation"), Sql::Text(operation)},     {QStringLiteral("LoginUserName"), Sql::Text(gUserName)},
        {QStringLiteral("ComputerName"), Sql::Text(gComputerName)}, {QStringLiteral("ComputerIP"), Sql::Text(gLocalIP)},
        {QStringLiteral("ComputerUser"), Sql::Text(gWinUserName)}, {QStringLiteral("OccurTime"), Sql::DateTime(now)}};
    // The statistics columns belong to account sets above version 12 only.
    if (gDBVer >= 13) {
        fields << std::pair{QStringLiteral("TJYear"), Sql::Num(now.date().year())}
               << std::pair{QStringLiteral("TJMonth"), Sql::Num(now.date().month())};
        if (action == QLatin1String("Login") || action == QStringLiteral("登陆"))
            fields << std::pair{QStringLiteral("FlagL"), QStringLiteral("1")};
        else if (action != QLatin1String("LoginOut") && action != QStringLiteral("退出"))
            fields << std::pair{QStringLiteral("FlagO"), QStringLiteral("1")};
    }

    QSet<QString> present;
    for (const QString& c : gDbAdo->ColumnNames(QStringLiteral("Sys_Log"))) present.insert(c.toLower());
    QStringList names, values;
    for (const auto& [name, value] : fields)
        if (present.contains(name.toLower())) names << name, values << value;
    if (names.isEmpty()) return false;
    if (gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Log (") + names.join(u',') + QStringLiteral(") Values (") +
                           values.join(u',') + u')'))
        return true;
    mdlFile::WriteErrLog("mdlJXC", QStringLiteral("AddLogInfoEx"), {}, gDbAdo->LastErrorText());
    return false;
}

}  // namespace mdlJxc
