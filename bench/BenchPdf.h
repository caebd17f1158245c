#pragma once
// The bare floor's PDF: an A4 writer at 300 dpi without margins and its
// painter with a thin black pen, as the floors of the print benchmarks paint.
#include <QPainter>
#include <QPdfWriter>

struct BarePdf {
    explicit BarePdf(const QString& file) : writer(file) {
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins({});
        painter.begin(&writer);
        painter.setPen(QPen(Qt::black, 0.2 * dotsPerMm));
    }
    QPdfWriter writer;
    QPainter painter;
    const double dotsPerMm = 300 / 25.4;
};
