/*
 * Creates the hooks, all unset, on first use and shares them.
 */
#include "grid/GridEnv.h"

namespace mdlGridEx {

GridEnv& Env() {
    static GridEnv env;
    return env;
}

}  // namespace mdlGridEx
