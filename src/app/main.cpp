// The entry procedure: the program put together, the start-up sequence, then
// the event loop.
#include "GuardedApplication.h"
#include "Wiring.h"

#include "platform/os/MemoryPolicy.h"

int main(int argc, char** argv) {
    Os::KeepFreedMemoryForReuse();
    GuardedApplication app(argc, argv);
    mdlMain::StartHooks hooks = Wiring::InstallAll();
    return mdlMain::SubMain(hooks);
}
