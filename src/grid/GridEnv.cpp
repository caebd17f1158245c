#include "grid/GridEnv.h"

namespace mdlGridEx {

GridEnv& Env() {
    static GridEnv env;
    return env;
}

bool OperDenied(int msgId, int oper) {
    const auto& test = Env().IsOperDenied;
    return test && test(msgId, oper);
}

}  // namespace mdlGridEx
