// The scripted user's program: the program as it ships (the same libraries,
// wiring and start-up) run from the program folder OSTREL_BIN_DIR (by
// default Bin beside this executable), then driven by the smoke run
// (OSTREL_SMOKE_SCREENSHOT, OSTREL_SMOKE_COMMANDS, OSTREL_SMOKE_WALK,
// OSTREL_SMOKE_FIRST_START) or the shop day (OSTREL_SHOP_DAY, on a fresh
// server with OSTREL_SHOP_DAY_SERVER_PASSWORD).
#include "ShopDay.h"
#include "SmokeRun.h"

#include "app/GuardedApplication.h"
#include "app/Wiring.h"
#include "core/AppInfo.h"
#include "platform/os/MemoryPolicy.h"

namespace {

QString programFolder() {
    const QString named = qEnvironmentVariable("OSTREL_BIN_DIR");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Bin") : named;
}

}  // namespace

int main(int argc, char** argv) {
    Os::KeepFreedMemoryForReuse();
    GuardedApplication app(argc, argv);
    App::SetPath(programFolder());
    mdlMain::StartHooks hooks = Wiring::InstallAll();
    hooks.ShowWzdFile = [chooser = hooks.ShowWzdFile] {
        chooser();
        SmokeRun::AfterChooser();
        ShopDay::AfterChooser();
    };
    SmokeRun::Start();
    ShopDay::Start();
    return mdlMain::SubMain(hooks);
}
