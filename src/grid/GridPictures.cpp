/*
 * Paints the row mark in code, once, and asks the application's current Qt style for the other
 * icons on each call, so those follow a change of style.
 */
#include "grid/GridPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace GridPictures {

QIcon RowMark() {
    // Built on the first call, not at program start: a QPixmap needs a running QGuiApplication,
    // which does not exist yet while namespace-level constants are built.
    static const QIcon mark = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x20, 0x20));
        p.drawPolygon(QPolygon({{4, 2}, {13, 5}, {4, 8}}));
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.drawLine(4, 2, 4, 14);
        return QIcon(pixmap);
    }();
    return mark;
}

QIcon GroupNode() { return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon); }

QIcon ChildNode() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

QIcon DeleteButton() { return QApplication::style()->standardIcon(QStyle::SP_DialogDiscardButton); }

QIcon MoveUpButton() { return QApplication::style()->standardIcon(QStyle::SP_ArrowUp); }

QIcon MoveDownButton() { return QApplication::style()->standardIcon(QStyle::SP_ArrowDown); }

}  // namespace GridPictures
