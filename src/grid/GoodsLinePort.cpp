/*
 * Keeps one port pointer, null until set, and never deletes the object behind it.
 */
#include "grid/GoodsLinePort.h"

namespace mdlGridEx {

namespace {
GoodsLinePort* gPort = nullptr;
}

GoodsLinePort* SetGoodsLinePort(GoodsLinePort* port) {
    GoodsLinePort* previous = gPort;
    gPort = port;
    return previous;
}

GoodsLinePort* CurrentGoodsLinePort() { return gPort; }

}  // namespace mdlGridEx
