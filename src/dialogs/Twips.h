#pragma once
// Places of the dialogs' controls, designed in twips.
#include "core/mdlFormPos.h"

#include <QRect>

namespace Dialogs {

constexpr int kTw = mdlReg::kTwipsPerPixel;

inline QRect Twips(int left, int top, int width, int height) {
    return QRect(left / kTw, top / kTw, width / kTw, height / kTw);
}

}  // namespace Dialogs
