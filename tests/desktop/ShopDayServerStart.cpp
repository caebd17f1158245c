// The server edition's first start on a fresh server, as README's server
// section tells a newcomer: SysInfo.ini names the server and its login, the
// program asks for the password in 数据库连接设置 (tested, then 确定), offers
// to create the 项目库, takes its name in 创建项目库 and builds it with both
// demo sets; the chooser then lists them.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QDir>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kManagerDb = QStringLiteral("ostrel_mgr");  // SysInfo.ini's DBProj as shipped

void noteStepFailure(const QString& what) { NoteFailure(what); }

// The window as the newcomer sees it before answering it (the step's own
// picture shows what its answer left).
void pictureWindow(const QString& name) {
    Settle(100);
    Picture(QDir(qEnvironmentVariable("OSTREL_SHOP_DAY")).filePath(name + QStringLiteral(".png")));
}

}  // namespace

bool OnFreshServer() { return qEnvironmentVariableIsSet("OSTREL_SHOP_DAY_SERVER_PASSWORD"); }

QStringList ServerFirstStartMessages() {
    return {QStringLiteral("已经连接上远程PostgreSQL服务器，但是未创建项目库,单击确定创建项目库!"),
            QStringLiteral("已经成功创建项目库和演示帐套！")};
}

void EnterServerPassword(QDialog& connection) {
    const QString server = TextOf(Find(&connection, QStringLiteral("txtServer")));
    Require(!server.isEmpty() && !TextOf(Find(&connection, QStringLiteral("txtUserName"))).isEmpty(),
            QStringLiteral("数据库连接设置 does not show the server and login SysInfo.ini names"));
    Fill(Find(&connection, QStringLiteral("txtPwd")), qEnvironmentVariable("OSTREL_SHOP_DAY_SERVER_PASSWORD"));
    {
        Ui::PromptScript prompts(noteStepFailure);
        prompts.ThenButton(Ui::Answer::Ok);
        Click(Find(&connection, QStringLiteral("cmdTest")));
        ThrowNoted();
        const QStringList expected{QStringLiteral("连接服务器成功，但是数据库") + kManagerDb +
                                   QStringLiteral("并不存在，建议先创建数据库！")};
        Require(prompts.AskedTexts() == expected,
                QStringLiteral("测试连接 on %1 said [%2]").arg(server, prompts.AskedTexts().join(u'|')));
    }
    pictureWindow(QStringLiteral("server-password-typed"));
    Click(Find(&connection, QStringLiteral("cmdOK")));
    Require(!connection.isVisible(), QStringLiteral("数据库连接设置 stayed open after 确定"));
}

void ConfirmManagerDb(QDialog& input) {
    const QString name = TextOf(Find(&input, QStringLiteral("txtCode")));
    Require(name == kManagerDb, QStringLiteral("创建项目库 proposes \"%1\", not %2").arg(name, kManagerDb));
    pictureWindow(QStringLiteral("manager-db-proposed"));
    Click(Find(&input, QStringLiteral("cmdOK")));
    Require(!input.isVisible(), QStringLiteral("创建项目库 stayed open after 确定"));
}

void RequireBothDemoSets(QDialog& chooser) {
    auto* sets = Find<Flex::FlexGrid>(&chooser, QStringLiteral("grdPage"));
    for (const QString& set : {QStringLiteral("演示帐套（晨光书店）"), QStringLiteral("演示帐套（客房）")}) {
        bool listed = false;
        for (int r = sets->FixedRows(); r < sets->Rows() && !listed; ++r)
            for (int c = 0; c < sets->Cols() && !listed; ++c) listed = sets->TextMatrix(r, c) == set;
        Require(listed, QStringLiteral("the chooser does not list %1").arg(set));
    }
    pictureWindow(QStringLiteral("chooser-on-the-server"));
}

}  // namespace ShopDay
