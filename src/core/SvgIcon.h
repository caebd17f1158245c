#pragma once
// Pictures drawn from small SVG texts of our own, rendered once at the sizes
// toolbars, menus and lists use (16, 24, 32 and 48 pixels).
#include <QByteArray>
#include <QIcon>

namespace SvgIcon {

QIcon Render(const QByteArray& svg);

}  // namespace SvgIcon
